/*
 * Gives windows and dialogs the program's font, colours and F1 help. The constructors set the
 * font; each show event runs FarbenAnwenden, which reads the tags of the window and its
 * descendants and recolours them before the base class handles the event. Tags are a dynamic
 * property, so any QObject can carry one, and they have to be set before the window is shown to
 * count for that showing.
 */
#include "OForm.h"

#include "Fehler.h"
#include "Hilfe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QVariant>

namespace {

const char* const kTag = "Tag";

void HintergrundSetzen(QWidget* w, const QColor& farbe) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// A missing property reads as 0, which is FarbeSchema: untagged elements are coloured by the
// scheme.
int Tag(const QObject* objekt) {
    return objekt ? objekt->property(kTag).toInt() : 0;
}

void TagSetzen(QObject* objekt, int tag) {
    if (objekt) objekt->setProperty(kTag, tag);
}

QColor TitelleistenFarbe() {
    // Qt has no title-bar colour of its own; the highlight of the active palette is the system's
    // accent colour and reads the same way on the light window blue.
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

void FensterSchriftSetzen(QWidget* fenster) {
    // Only the families become explicit: size and style keep coming from the application font, and
    // Qt's font inheritance hands the families to every child without a font of its own.
    QFont f = fenster->font();
    f.setFamilies(SchriftFamilien());
    fenster->setFont(f);
}

void FarbenAnwenden(QWidget* fenster) {
    if (!fenster) return;
    // A window with another tag keeps its background, but its children are still coloured below.
    if (Tag(fenster) == FarbeSchema) HintergrundSetzen(fenster, FensterBlau());

    const auto kinder = fenster->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        const int tag = Tag(w);
        if (auto* shape = qobject_cast<TShape*>(w)) {
            if (tag == 0)
                shape->setBrushColor(CyanBlau());
            else if (tag == FarbeFensterblau)
                shape->setBrushColor(FensterBlau());
        } else if (qobject_cast<TPanel*>(w)) {
            if (tag == 0)
                HintergrundSetzen(w, CyanBlau());
            else if (tag == FarbeFensterblau)
                HintergrundSetzen(w, FensterBlau());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // Unit labels get the same colour as untagged ones; which of the tags 3 to 6 they
            // carry makes no difference here.
            if (tag == FarbeSchema || (tag >= EinheitLeistung && tag <= EinheitTempDifferenz)) {
                QPalette pal = label->palette();
                pal.setColor(QPalette::WindowText, TitelleistenFarbe());
                label->setPalette(pal);
            }
        }
    }
}

void AufBildschirmMitte(QWidget* fenster) {
    QScreen* screen = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame geometry includes the title bar, and move() places the frame's corner, so the
    // window is centred with its frame.
    QRect r = fenster->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    fenster->move(r.topLeft());
}

TShape::TShape(QWidget* parent) : QFrame(parent) {}

void TShape::setBrushColor(const QColor& farbe) {
    if (brush_ == farbe) return;
    brush_ = farbe;
    update();
}

void TShape::setPenColor(const QColor& farbe) {
    if (pen_ == farbe) return;
    pen_ = farbe;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(pen_);
    p.setBrush(brush_);
    // An outline one pixel wide reaches one pixel past the rectangle's size: at width 100 the
    // rectangle is 99 wide and covers columns 0 to 99, instead of losing its right edge.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

TOForm::TOForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    FensterSchriftSetzen(this);
}

void TOForm::showEvent(QShowEvent* event) {
    FarbenAnwenden(this);
    QWidget::showEvent(event);
}

void TOForm::keyPressEvent(QKeyEvent* event) {
    if (!HilfetasteBehandeln(this, event)) QWidget::keyPressEvent(event);
}

void TODialog::keyPressEvent(QKeyEvent* event) {
    if (!HilfetasteBehandeln(this, event)) QDialog::keyPressEvent(event);
}

bool HilfetasteBehandeln(QWidget* fenster, QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) return false;
    QWidget* fokus = fenster->focusWidget();
    // The focused control decides the help topic; without one inside the window, the window itself
    // does.
    const int kontext = HilfeKontext(fokus && fenster->isAncestorOf(fokus) ? fokus : fenster);
    // An error in the help is shown by Ausfuehren, and the key is still accepted so that it does
    // not travel on to the parent.
    Ausfuehren(fenster, [kontext, fenster] { HilfeZeigen(kontext, fenster); });
    event->accept();
    return true;
}

TODialog::TODialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    FensterSchriftSetzen(this);
}

void TODialog::showEvent(QShowEvent* event) {
    FarbenAnwenden(this);
    QDialog::showEvent(event);
}
