#include "Sprache.h"

#include "Defs.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The translator of the chosen language is a child of the application object, found by its name:
// no global, and it goes with the application.
const char* const kUebersetzer = "SelkonUebersetzer";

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
        {QT_TRANSLATE_NOOP("TFrmMenue", "Franzosisch"), 3},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Polnisch"), 8},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Portugiesisch"), 5},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Russisch"), 7},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Spanisch"), 6},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Koreanisch"), 10},
        {QT_TRANSLATE_NOOP("TFrmMenue", "Chinesisch"), 9},
    };
    return eintraege;
}

void SpracheSetzen(int nummer) {
    Sprachnummer = nummer;
    SprachCode = SprachCodeVonNummer(nummer);
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* alt =
            app ? app->findChild<QTranslator*>(QLatin1String(kUebersetzer), Qt::FindDirectChildrenOnly)
                : nullptr) {
        QCoreApplication::removeTranslator(alt);
        delete alt;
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
    QLocale l = SprachLocale(nummer);
    QLocale::setDefault(l);
}
