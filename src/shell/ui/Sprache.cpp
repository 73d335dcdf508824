#include "Sprache.h"

#include "Defs.h"
#include "Sprachen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace {

// The translator of the chosen language is a child of the application object, found by its name:
// no global, and it goes with the application.
const char* const kUebersetzer = "SelkonUebersetzer";
const char* const kQtUebersetzer = "QtUebersetzer";

void Entfernen(QCoreApplication* app, const char* name) {
    if (!app) return;
    if (auto* alt = app->findChild<QTranslator*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(alt);
        delete alt;
    }
}

} // namespace

QString SprachCodeVonNummer(int nummer) {
    if (nummer > 10) return QStringLiteral("En");
    const QString c = SprachCodeFuerNummer(nummer);
    return c.isEmpty() ? QStringLiteral("De") : c;
}

const SprachEintrag* SprachMenue() {
    static const std::array<SprachEintrag, kSprachMenueFolge.size()> eintraege = [] {
        std::array<SprachEintrag, kSprachMenueFolge.size()> e{};
        for (std::size_t i = 0; i < e.size(); ++i)
            e[i] = {SprachDaten(kSprachMenueFolge[i])->Name, kSprachMenueFolge[i]};
        return e;
    }();
    return eintraege.data();
}

QString QtUebersetzungsDatei(int nummer) {
    const TSprachDaten* s = SprachDaten(nummer);
    if (!s || !*s->QtKatalog) return {};
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           QLatin1String(s->QtKatalog) + QStringLiteral(".qm");
}

void SpracheSetzen(int nummer) {
    Sprachnummer = nummer;
    SprachCode = SprachCodeVonNummer(nummer);
    QCoreApplication* app = QCoreApplication::instance();
    Entfernen(app, kUebersetzer);
    Entfernen(app, kQtUebersetzer);
    const QString qtDatei = QtUebersetzungsDatei(nummer);
    if (app && !qtDatei.isEmpty()) {
        auto* qt = new QTranslator(app);
        qt->setObjectName(QLatin1String(kQtUebersetzer));
        // Without the translation package Qt's dialogs stay English; the program's texts do not depend on it.
        if (qt->load(qtDatei))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    if (app && nummer >= 2 && nummer <= 10) {
        auto* t = new QTranslator(app);
        t->setObjectName(QLatin1String(kUebersetzer));
        // The build embeds the compiled translations under :/i18n/translations.
        if (t->load(QStringLiteral(":/i18n/translations/Selkon32_") + SprachCode))
            QCoreApplication::installTranslator(t);
        else
            delete t; // without a translation the German texts stay
    }
    ZahlenLocaleSetzen(SprachLocale(nummer));
}
