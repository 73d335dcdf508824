#include "Sprache.h"

#include "Defs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    static const SprachEintrag eintraege[10] = {
        {QT_TRANSLATE_NOOP("TFrmMenue", "Deutsch"), 1},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Englisch"), 2},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Italienisch"), 4},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Französisch"), 3},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Polnisch"), 8},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Portugiesisch"), 5},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Russisch"), 7},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Spanisch"), 6},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Koreanisch"), 10},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Chinesisch"), 9},
    };
    return eintraege;
}

QString QtUebersetzungsDatei(int nummer) {
    // Qt's catalogue has Brazilian Portuguese only, which reads well in Portugal too.
    static const char* const codes[] = {"de", "", "fr", "it", "pt_BR", "es", "ru", "pl", "zh_CN", "ko"};
    const char* code = nummer >= 1 && nummer <= 10 ? codes[nummer - 1] : "";
    if (!*code) return {};
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           QLatin1String(code) + QStringLiteral(".qm");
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
