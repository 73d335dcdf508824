#include "Hilfe.h"

#include "Defs.h"
#include "Stil.h"

#include <algorithm>

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

QString HilfeDatei(int kontext) {
    const QString name = QString::number(kontext) + QStringLiteral(".html");
    const QString ordner = DateiSuchen(ProgVerz, QStringLiteral("help"));
    QString datei = DateiSuchen(DateiSuchen(ordner, SprachCode), name);
    if (!QFileInfo::exists(datei)) datei = DateiSuchen(DateiSuchen(ordner, QStringLiteral("De")), name);
    return datei;
}

QTextBrowser* HilfeFenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Hilfe"))
            if (auto* b = qobject_cast<QTextBrowser*>(w)) return b;
    return nullptr;
}

namespace {

// The window the help belongs to: the program's main window, or without one (a window on its own,
// as in tests) the outermost window above `von`.
QWidget* Besitzer(QWidget* von) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(t) && !t->parentWidget()) return t;
    QWidget* w = von ? von->window() : nullptr;
    while (w && w->parentWidget())
        w = w->parentWidget()->window();
    return w;
}

// Centred on the owner, inside the owner's screen.
void Zentrieren(QWidget* fenster, const QWidget* besitzer) {
    if (!besitzer) return;
    QRect r(QPoint(0, 0), fenster->frameGeometry().size());
    r.moveCenter(besitzer->frameGeometry().center());
    if (const QScreen* s = besitzer->screen()) {
        const QRect platz = s->availableGeometry();
        r.moveLeft(std::clamp(r.left(), platz.left(), std::max(platz.left(), platz.right() - r.width())));
        r.moveTop(std::clamp(r.top(), platz.top(), std::max(platz.top(), platz.bottom() - r.height())));
    }
    fenster->move(r.topLeft());
}

} // namespace

void HilfeZeigen(int kontext, QWidget* von) {
    QTextBrowser* fenster = HilfeFenster();
    QWidget* besitzer = nullptr;
    // A modal window (the customer-data form) blocks every window but its own: the help asked
    // for from it is its child, so that it can be read and closed at once.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && fenster && fenster->parentWidget() != modal) {
        fenster->setParent(modal, fenster->windowFlags());
        besitzer = modal;
    }
    if (!fenster) {
        besitzer = modal ? modal : Besitzer(von);
        // A window of its own, but a child of the main window: closing that one ends the program.
        fenster = new QTextBrowser(besitzer);
        fenster->setWindowFlag(Qt::Window);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setAttribute(Qt::WA_QuitOnClose, false);
        fenster->setObjectName(QStringLiteral("Hilfe"));
        fenster->setOpenExternalLinks(true);
        fenster->resize(640, 520);
    }
    const QString datei = HilfeDatei(kontext);
    fenster->setWindowTitle(ProgrammVersion() + QStringLiteral(" - ") +
                            QCoreApplication::translate("Hilfe", "Hilfe"));
    if (QFileInfo::exists(datei)) {
        fenster->setSearchPaths({QFileInfo(datei).absolutePath()});
        fenster->setSource(QUrl::fromLocalFile(datei));
    } else {
        fenster->setHtml(
            QCoreApplication::translate("Hilfe", "Die Hilfedatei %1 fehlt.").arg(datei.toHtmlEscaped()));
    }
    fenster->show();
    // Placed once it is shown, when its frame is known: centred on its owner.
    if (besitzer) Zentrieren(fenster, besitzer);
    fenster->raise();
    fenster->activateWindow();
}

int HilfeKontext(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property("HelpContext");
        if (v.isValid() && v.toInt() > 0) return v.toInt();
    }
    return 1;
}
