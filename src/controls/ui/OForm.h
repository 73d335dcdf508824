// Base of the program's windows: one font that shows all ten interface languages and the colour
// scheme, driven by the "Tag" of the window and of its children.
//
// Colour markers (Farbmarke in Stil.h, applied each time a window is shown):
//   window itself, FarbeSchema             background window blue (214, 227, 247)
//   TShape, FarbeSchema / FarbeFensterblau fill cyan blue (0, 189, 242) / window blue
//   TPanel, FarbeSchema / FarbeFensterblau background cyan blue / window blue
//   QLabel, FarbeSchema and the unit tags  text in the title-bar colour of the system palette
// Any other tag (FarbeEigen) keeps the colours the window gave the element itself.
#pragma once

#include "Stil.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QStringList>
#include <QWidget>

class QObject;
class QPaintEvent;
class QKeyEvent;
class QShowEvent;

// The colour marker of a widget: the dynamic property "Tag" (0 when not set).
int Tag(const QObject* objekt);
void TagSetzen(QObject* objekt, int tag);

QColor TitelleistenFarbe();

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

// Window base for non-modal windows and pages. The help key (F1) opens the help at the help
// context of the focused control, or of the nearest parent that has one (property "HelpContext").
class TOForm : public QWidget {
    Q_OBJECT
public:
    explicit TOForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The same for windows that are shown modally (exec()).
class TODialog : public QDialog {
    Q_OBJECT
public:
    explicit TODialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// F1 in `fenster`: shows the help of its focused control's context. True when the key was F1.
bool HilfetasteBehandeln(QWidget* fenster, QKeyEvent* event);
