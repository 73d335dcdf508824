// props: one call of the property service, with the library and fluid files of the program folder.
// A refused call prints the service's message (the refrigerant, the state and why) in the language
// of --language, English unless another is given.
#include "Cli.h"

#include "Defs.h"
#include "ILKStoffNeu.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <map>

// Finds the operation by name, checks the number of arguments, sets the language and only then
// creates the service, so that its messages come out in that language. The words are FLUID,
// OPERATION and the arguments, in this order.
int VerbProps(const CliArgs& a) {
    const QStringList& w = a.positional();
    if (w.size() < 3) throw SelkonError(QStringLiteral("props needs FLUID OPERATION ARG..."));
    using Eins = double (TStoff::*)(double);
    using Zwei = double (TStoff::*)(double, double);
    // The operations by number of arguments, each name mapped to its TStoff method. Names must
    // match exactly, upper and lower case included. A new operation needs only an entry in the map
    // that fits its signature.
    static const std::map<QString, Eins> eins = {
        {"DewPressure", &TStoff::DewPressure},
        {"BubbleTemperature", &TStoff::BubbleTemperature},
        {"DewTemperature", &TStoff::DewTemperature},
        {"LiquidEnthalpy", &TStoff::LiquidEnthalpy},
        {"LiquidEnthalpyAtPressure", &TStoff::LiquidEnthalpyAtPressure},
    };
    static const std::map<QString, Zwei> zwei = {
        {"VapourEnthalpy", &TStoff::VapourEnthalpy},       {"VapourVolume", &TStoff::VapourVolume},
        {"TemperatureFromPH", &TStoff::TemperatureFromPH}, {"VapourEntropy", &TStoff::VapourEntropy},
        {"EnthalpyFromPS", &TStoff::EnthalpyFromPS},
    };
    const QString& op = w[1];
    // 0 stands for a name found in neither map.
    const int stellen = eins.count(op) ? 1 : zwei.count(op) ? 2 : 0;
    if (stellen == 0) throw SelkonError(QStringLiteral("unknown operation %1").arg(op));
    // Two words come before the arguments, so DewPressure needs 3 words in all and VapourEnthalpy
    // 4.
    if (w.size() != 2 + stellen)
        throw SelkonError(QStringLiteral("%1 takes %2 argument(s)").arg(op).arg(stellen));
    double x[2] = {0, 0};
    for (int i = 0; i < stellen; ++i)
        x[i] = CliZahl(w[2 + i], QStringLiteral("%1 argument %2").arg(op).arg(i + 1));

    const QString code = a.option(QStringLiteral("language")).value_or(QStringLiteral("En"));
    // Language numbers run from 1 to 10, which leaves 0 free to mean that no code matched.
    int nummer = 0;
    for (int i = 1; i <= 10; ++i)
        if (SprachCodeFuerNummer(i).compare(code, Qt::CaseInsensitive) == 0) nummer = i;
    if (nummer == 0) throw SelkonError(QStringLiteral("--language: unknown language '%1'").arg(code));
    // installTranslator does not take ownership, so the translator must live as long as messages
    // are made. Declared before the service, it is also destroyed after it.
    QTranslator uebersetzer;
    ZahlenLocaleSetzen(SprachLocale(nummer));
    if (nummer > 1 && uebersetzer.load(QStringLiteral(":/i18n/Selkon32_") + SprachCodeFuerNummer(nummer)))
        QCoreApplication::installTranslator(&uebersetzer);

    TStoff stoff(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                 DateiSuchen(ProgVerz, QStringLiteral("reflibs")),
                 [](const QString& m) { Fehlerausgabe(m); });
    if (stoff.Fehler() > 0) return 1;
    stoff.SetFluid(w[0]);
    const double r = stellen == 1 ? (stoff.*eins.at(op))(x[0]) : (stoff.*zwei.at(op))(x[0], x[1]);
    // Asked a second time because SetFluid or the call itself may have been refused; r is then no
    // result and must not be printed.
    if (stoff.Fehler() > 0) return 1;
    Ausgabe(QString::number(r, 'g', 10));
    return 0;
}
