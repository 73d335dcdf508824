/*
 * Finds the help page of a topic number and shows it in a single reusable browser window. No
 * pointer to that window is kept: HilfeFenster looks it up among the top-level widgets by object
 * name and type, so closing it, which deletes it, leaves no stale pointer behind.
 */
#include "Hilfe.h"

#include "Defs.h"
#include "Stil.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

QString HilfeDatei(int kontext) {
    const QString name = QString::number(kontext) + QStringLiteral(".html");
    const QString ordner = DateiSuchen(ProgVerz, QStringLiteral("help"));
    QString datei = DateiSuchen(DateiSuchen(ordner, SprachCode), name);
    // Topic 12 with code Fr tries help/Fr/12.html, then help/De/12.html. The German path is
    // returned unchecked, so HilfeZeigen can name it as missing.
    if (!QFileInfo::exists(datei)) datei = DateiSuchen(DateiSuchen(ordner, QStringLiteral("De")), name);
    return datei;
}

QTextBrowser* HilfeFenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Hilfe"))
            if (auto* b = qobject_cast<QTextBrowser*>(w)) return b;
    return nullptr;
}

void HilfeZeigen(int kontext) {
    QTextBrowser* fenster = HilfeFenster();
    if (!fenster) {
        fenster = new QTextBrowser;
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setObjectName(QStringLiteral("Hilfe"));
        fenster->setOpenExternalLinks(true);
        fenster->resize(640, 520);
    }
    const QString datei = HilfeDatei(kontext);
    fenster->setWindowTitle(ProgrammVersion() + QStringLiteral(" - ") + QObject::tr("Hilfe"));
    if (QFileInfo::exists(datei)) {
        fenster->setSearchPaths({QFileInfo(datei).absolutePath()});
        fenster->setSource(QUrl::fromLocalFile(datei));
    } else {
        fenster->setHtml(QObject::tr("Die Hilfedatei %1 fehlt.").arg(datei.toHtmlEscaped()));
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

int HilfeKontext(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property("HelpContext");
        // Zero and negative values count as unset and the search goes on to the parent; topic 1 is
        // the last resort.
        if (v.isValid() && v.toInt() > 0) return v.toInt();
    }
    return 1;
}
