// Base of the program's windows: one font that shows all ten interface languages and the colour
// scheme, driven by the "Tag" of the window and of its children.
//
// Colour markers (applied each time a window is shown):
//   window itself, tag 0          background window blue (214, 227, 247)
//   TShape, tag 0 / 99            fill cyan blue (0, 189, 242) / window blue
//   TPanel, tag 0 / 99            background cyan blue / window blue
//   QLabel, tag 0, 3, 4, 5, 6     text in the title-bar colour of the system palette
// Any other tag keeps the colours the window gave the element itself.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QStringList>
#include <QWidget>

class QObject;
class QPaintEvent;
class QShowEvent;

// The colour marker of a widget: the dynamic property "Tag" (0 when not set).
int Tag(const QObject* objekt);
void TagSetzen(QObject* objekt, int tag);

QColor FensterBlau(); // RGB(214, 227, 247), the program's window colour
QColor CyanBlau();    // RGB(0, 189, 242)
QColor TitelleistenFarbe();

// Font families of every window: Arial (or its metric twin Liberation Sans) for the Latin and Cyrillic
// scripts, then the CJK faces so that Chinese and Korean texts do not end up in the Japanese glyph
// forms of the system's fallback.
QStringList SchriftFamilien();
// A font of those families with the given pixel size (0: leave the size to the parent) and weight.
QFont OstrelSchrift(int pixel = 0, bool fett = false);

// The window font: only the families are set, so size and style still come from the application and
// children that follow their parent's font take it over, while children with a font of their own keep it.
void FensterSchriftSetzen(QWidget* fenster);
// Applies the colour markers to the window and to every widget below it. Windows that are not a
// TOForm (main window, dialogs) call this from their showEvent.
void FarbenAnwenden(QWidget* fenster);
// Places a window that is about to be shown in the middle of its screen (the primary screen when it
// has none yet).
void AufBildschirmMitte(QWidget* fenster);

// Rectangle shape: a frame that fills itself with its brush colour and draws a 1-pixel border.
class TShape : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor BrushColor READ BrushColor WRITE setBrushColor)
    Q_PROPERTY(QColor PenColor READ PenColor WRITE setPenColor)
public:
    explicit TShape(QWidget* parent = nullptr);
    QColor BrushColor() const { return brush_; }
    void setBrushColor(const QColor& farbe);
    QColor PenColor() const { return pen_; }
    void setPenColor(const QColor& farbe);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
};

// Panel: a frame whose background is painted with the palette's window colour.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
};

// Window base for non-modal windows and pages.
class TOForm : public QWidget {
    Q_OBJECT
public:
    explicit TOForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;
};

// The same for windows that are shown modally (exec()).
class TODialog : public QDialog {
    Q_OBJECT
public:
    explicit TODialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;
};
