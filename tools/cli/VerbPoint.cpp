// point: one operating point of one article, as the technical-data window computes it, with the
// envelope test and, for condensing units, the balance point against the unit's condenser.
#include "Cli.h"

#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "TechnikRechnen.h"

#include <QLocale>
#include <cmath>
#include <vector>

namespace {

// One line of the result. The vector of these in VerbPoint feeds the finite check, the JSON output
// and the text output alike, so a new figure needs only one new entry there. The name and unit
// pointers are not copied; they must point to text that outlives the entry, as string literals do.
struct Wert {
    const char* name;
    double wert;
    const char* einheit;
    bool ganz = false; // written without decimals (codes and kinds)
};

// JSON has no infinite number and no NaN: such a value is written as null.
QString Zahl(const Wert& w) {
    if (!std::isfinite(w.wert)) return QStringLiteral("null");
    // Article IDs and codes go through an integer because the 'g' format may switch to exponent
    // notation for large round values.
    if (w.ganz) return QString::number(static_cast<long long>(w.wert));
    return QString::number(w.wert, 'g', QLocale::FloatingPointShortest);
}

// Reads an option that must be given: the range goes to a.number, and an empty result becomes an
// error that names the option. The options with a default use value_or instead.
double Pflicht(const CliArgs& a, const char* name, double min, double max) {
    const auto v = a.number(QLatin1String(name), min, max);
    if (!v) throw SelkonError(QStringLiteral("point needs --%1").arg(QLatin1String(name)));
    return *v;
}

} // namespace

// Checks the options first, then opens the tables and the property service, has PunktRechnen
// compute the point, and prints its figures as text or JSON. A wrong option therefore ends the
// command before any table is opened. Bad input is thrown as SelkonError; a property service that
// reports an error gives exit code 1.
int VerbPoint(const CliArgs& a) {
    if (!a.positional().isEmpty())
        throw SelkonError(
            QStringLiteral("point takes no words, only options: %1").arg(a.positional().join(' ')));
    const auto artikelText = a.option(QStringLiteral("article"));
    const auto kaeltemittel = a.option(QStringLiteral("refrigerant"));
    if (!artikelText) throw SelkonError(QStringLiteral("point needs --article"));
    if (!kaeltemittel) throw SelkonError(QStringLiteral("point needs --refrigerant"));
    bool ok = false;
    TPunktEingabe e;
    e.ArtikelID = artikelText->toInt(&ok);
    // toInt returns 0 for text it cannot read, so only the flag tells a bad ID such as "12a" from
    // a real number.
    if (!ok) throw SelkonError(QStringLiteral("--article: '%1' is not an article ID").arg(*artikelText));
    // The limits of the windows' fields: temperatures as on the search page; the frequency within
    // the limits the technical-data window sets for the series it limits (25 to 70 Hz), the speed
    // within the articles' speed limits (500 to 3500 1/min).
    e.Kaeltemittel = *kaeltemittel;
    e.T0 = Pflicht(a, "t0", -273, 100);
    e.Tc = a.number(QStringLiteral("tc"), -100, 120);
    e.Tle = a.number(QStringLiteral("tle"), -100, 120);
    // Exactly one of the two must be given. The comparison is true when both are present and also
    // when both are missing, so one test refuses both cases.
    if (e.Tc.has_value() == e.Tle.has_value())
        throw SelkonError(QStringLiteral("point needs either --tc or --tle (for a condensing unit)"));
    // Left-out options take these defaults: 20 °C suction gas, no subcooling or superheat, 1450
    // 1/min and 50 Hz.
    e.SuctionGasTemp = a.number(QStringLiteral("tsuc"), -80, 40).value_or(20);
    e.Subcooling = a.number(QStringLiteral("subcool"), 0, 50).value_or(0);
    e.UsefulSuperheat = a.number(QStringLiteral("superheat"), 0, 50).value_or(0);
    e.Speed = a.number(QStringLiteral("speed"), 500, 3500).value_or(1450);
    e.Frequency = a.number(QStringLiteral("hz"), 25, 70).value_or(50);

    TDataModule1 dm(ProgVerz);
    dm.StartTabellenOeffnen();
    TStoff stoff(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                 DateiSuchen(ProgVerz, QStringLiteral("reflibs")),
                 [](const QString& m) { Fehlerausgabe(m); });
    // The service has already passed its message to the callback above, so only the exit code is
    // left to set.
    if (stoff.Fehler() > 0) return 1;
    const TPunktErgebnis r = PunktRechnen(dm, stoff, e);
    const OperatingPoint& op = r.Punkt;
    const EnvelopeResult& grenzen = r.Grenzen;
    const int art = r.ProduktArt;

    // The order here is the order of the output, and the names serve both as JSON keys and as text
    // labels. Renaming an entry changes what a script reading the output finds. The entries marked
    // true are codes without a unit.
    std::vector<Wert> werte = {
        {"T0", op.T0, "°C"},
        {"Tc", op.Tc, "°C"},
        {"SuctionGasTemp", op.SuctionGasTemp, "°C"},
        {"Subcooling", op.Subcooling, "K"},
        {"UsefulSuperheat", op.UsefulSuperheat, "K"},
        {"Speed", op.Speed, "1/min"},
        {"Frequency", op.Frequency, "Hz"},
        {"Q0Rated", op.Q0Rated, "kW"},
        {"PowerInput", op.PowerInput, "kW"},
        {"Current", op.Current, "A"},
        {"Q0", op.Q0, "kW"},
        {"Q0Useful", op.Q0Useful, "kW"},
        {"P0", op.P0, "bar"},
        {"Pc", op.Pc, "bar"},
        {"DischargeTemp", op.DischargeTemp, "°C"},
        {"H1Rated", op.H1Rated, "kJ/kg"},
        {"H2Rated", op.H2Rated, "kJ/kg"},
        {"H4Rated", op.H4Rated, "kJ/kg"},
        {"H1", op.H1, "kJ/kg"},
        {"H2", op.H2, "kJ/kg"},
        {"H4", op.H4, "kJ/kg"},
        {"MassFlowRated", op.MassFlowRated, "kg/s"},
        {"MassFlow", op.MassFlow, "kg/s"},
        {"HMidRated", op.HMidRated, "kJ/kg"},
        {"HMid", op.HMid, "kJ/kg"},
        {"H2HighRated", op.H2HighRated, "kJ/kg"},
        {"H2High", op.H2High, "kJ/kg"},
        {"H4SubRated", op.H4SubRated, "kJ/kg"},
        {"H4Sub", op.H4Sub, "kJ/kg"},
        {"EnvelopeCode", static_cast<double>(grenzen.Code), "", true},
        {"T0Min", grenzen.T0Min, "°C"},
        {"T0Max", grenzen.T0Max, "°C"},
        {"TcMin", grenzen.TcMin, "°C"},
        {"TcMax", grenzen.TcMax, "°C"},
        {"ProductKind", static_cast<double>(art), "", true},
    };
    // These two entries appear only when they apply: the balance temperature when r.Luko is set,
    // and the data article when the figures come from another article than the one asked for. A
    // reader of the output must not count on them. They are added before the finite check, so it
    // covers them too.
    if (r.Luko) werte.push_back({"BalanceTc", r.Bilanz.Tc, "°C"});
    if (r.DatenArtikelID != e.ArtikelID)
        werte.push_back({"DataArticle", static_cast<double>(r.DatenArtikelID), "", true});
    // A figure beyond the numbers is a fault of the article's records, not a result.
    for (const Wert& w : werte)
        if (!std::isfinite(w.wert))
            throw SelkonError(QStringLiteral("Article %1: %2 is not a finite number; no operating point")
                                  .arg(e.ArtikelID)
                                  .arg(QLatin1String(w.name)));

    if (a.flag(QStringLiteral("json"))) {
        QStringList teile;
        // The names go between the quotes without escaping, which holds as long as they are plain
        // literals with no quote or backslash. Units are left out of the JSON.
        for (const Wert& w : werte)
            teile << QStringLiteral("\"%1\": %2").arg(QLatin1String(w.name), Zahl(w));
        Ausgabe(QLatin1Char('{') + teile.join(QStringLiteral(", ")) + QLatin1Char('}'));
    } else {
        // A first pass finds the widest name and the widest number, so that the second can line up
        // the columns. With UsefulSuperheat as the longest name, each name is padded to 15
        // characters.
        int breite = 0, zahlBreite = 0;
        for (const Wert& w : werte) {
            breite = std::max(breite, static_cast<int>(qstrlen(w.name)));
            zahlBreite = std::max(zahlBreite, static_cast<int>(Zahl(w).size()));
        }
        // The unit is read as UTF-8 because the degree sign takes more than one byte there.
        // trimmed() removes the blank left at the end of a line whose unit is empty.
        for (const Wert& w : werte)
            Ausgabe((QString::fromLatin1(w.name).leftJustified(breite) + QLatin1Char(' ') +
                     Zahl(w).rightJustified(zahlBreite) + QLatin1Char(' ') + QString::fromUtf8(w.einheit))
                        .trimmed());
    }
    return 0;
}
