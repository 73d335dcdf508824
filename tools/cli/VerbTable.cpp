// table: the performance table of the technical-data window for given ranges, as its page builds
// it; coefficients: the stored capacity and power polynomials of an article for a refrigerant.
#include "Cli.h"

#include "Defs.h"
#include "Ergebnisliste.h"
#include "Koeffizienten.h"
#include "Leistungstabelle.h"
#include "TechnikSitzung.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// "FROM:TO:STEP" within the limits of the page's fields.
std::optional<TBereich> Bereich(const CliArgs& a, const char* name, double min, double max,
                                double schrittMax) {
    // An absent option gives nullopt, which lets VerbTable tell "not given" from "given badly";
    // the latter throws. The name has to be declared for the verb, because option() throws on an
    // undeclared one.
    const auto text = a.option(QLatin1String(name));
    if (!text) return std::nullopt;
    const QStringList teile = text->split(QLatin1Char(':'));
    const QString was = QStringLiteral("--") + QLatin1String(name);
    // split keeps empty parts, so "20::5" passes this count and is refused by CliZahl for its
    // empty TO. Since the separator is a colon, negative bounds need no special care: "-30:10:5"
    // gives Von -30, Bis 10 and Schritt 5.
    if (teile.size() != 3) throw SelkonError(QStringLiteral("%1: '%2' is not FROM:TO:STEP").arg(was, *text));
    TBereich b;
    b.Von = CliZahl(teile[0], was + QStringLiteral(" FROM"), min, max);
    b.Bis = CliZahl(teile[1], was + QStringLiteral(" TO"), min, max);
    // The lower limit of 1 rules out a zero or negative step, so a table loop cannot stand still
    // on it.
    b.Schritt = CliZahl(teile[2], was + QStringLiteral(" STEP"), 1, schrittMax);
    return b;
}

// JSON has no infinite number and no NaN: such a value is written as null.
QString Zahl(double w) {
    if (!std::isfinite(w)) return QStringLiteral("null");
    // Writes the fewest digits that read back as the same double, with a decimal point whatever
    // the locale. Small values may come out in exponent form such as 1e-07, which JSON accepts.
    return QString::number(w, 'g', QLocale::FloatingPointShortest);
}

// A missing value and a non-finite one both become null instead of being dropped, so the entries
// after it keep their position in the list.
QString Liste(const std::vector<std::optional<double>>& werte) {
    QStringList l;
    for (const auto& w : werte)
        l << (w ? Zahl(*w) : QStringLiteral("null"));
    return QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Puts the JSON text together by hand, with each number going through Zahl, so the output shows
// the shortest exact notation.
QString Json(const TLeistungstabelle& t) {
    QStringList t0;
    for (double w : t.T0)
        t0 << Zahl(w);
    QStringList gruppen;
    for (const TLeistungstabelle::Gruppe& g : t.Gruppen) {
        // A condensing unit's rows are air inlet temperatures; its condensing temperatures are
        // per cell.
        QString z = t.Luko ? QStringLiteral("{\"tle\": %1, \"tc\": %2, ").arg(Zahl(g.Wert), Liste(g.Tc))
                           : QStringLiteral("{\"tc\": %1, ").arg(Zahl(g.Wert));
        // Completes the object that the line above left open after its comma. The strings are
        // inserted by one call with several arguments, which replaces all places in a single pass
        // and does not search the inserted lists again.
        z += QStringLiteral("\"Q0\": %1, \"P\": %2, \"I\": %3}").arg(Liste(g.Q0), Liste(g.P), Liste(g.I));
        gruppen << z;
    }
    return QStringLiteral("{\"t0\": [%1], \"groups\": [%2]}")
        .arg(t0.join(QStringLiteral(", ")), gruppen.join(QStringLiteral(", ")));
}

QString Koeffizienten(const std::array<double, 10>& c) {
    QStringList l;
    for (double w : c)
        l << Zahl(w);
    return QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Returns t as a JSON string literal including its quotes, so callers add none. The escaping is
// left to Qt: t is written as a one-element array and the two brackets are cut off, so a"b becomes
// ["a\"b"] and then "a\"b".
QString Text(const QString& t) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{t}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Each entry is a finished "key": value pair, joined at the end. The keys therefore appear in the
// order written here, whereas a QJsonObject would sort them by name. Free text goes through Text,
// because a quote or backslash in it would otherwise break the document.
QString KoeffizientenJson(const TKoeffizienten& k) {
    QStringList teile;
    teile
        << QStringLiteral("\"article\": %1").arg(k.ArtikelID)
        << QStringLiteral("\"designation\": ") + Text(k.Bezeichnung)
        << QStringLiteral("\"dataArticle\": %1").arg(k.DatenArtikelID)
        << QStringLiteral("\"refrigerant\": ") + Text(k.Kaeltemittel)
        << QStringLiteral("\"standard\": ") + Text(k.Norm)
        << QStringLiteral("\"equation\": ") + Text(KoeffizientenGleichung())
        << QStringLiteral("\"variables\": {\"t0\": \"evaporating temperature (dew point), °C\", "
                          "\"tc\": \"condensing temperature (dew point), °C\"}")
        << QStringLiteral("\"suctionGas\": {\"kind\": \"%1\", \"value\": %2, \"unit\": \"%3\"}")
               .arg(k.SauggasTemperatur ? QStringLiteral("temperature") : QStringLiteral("superheat"),
                    Zahl(k.Sauggaswert), k.SauggasTemperatur ? QStringLiteral("°C") : QStringLiteral("K"))
        << QStringLiteral("\"subcooling\": {\"value\": 0, \"unit\": \"K\"}")
        << (k.MitMotor ? QStringLiteral("\"basis\": {\"frequency\": 50, \"unit\": \"Hz\"}")
                       : QStringLiteral("\"basis\": {\"speed\": 1450, \"unit\": \"1/min\"}"))
        << QStringLiteral("\"capacity\": {\"unit\": \"kW\", \"coefficients\": %1}").arg(Koeffizienten(k.Q))
        << QStringLiteral("\"powerInput\": {\"unit\": \"kW\", \"coefficients\": %1}").arg(Koeffizienten(k.P));
    return QLatin1Char('{') + teile.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString KoeffizientenText(const TKoeffizienten& k) {
    QStringList z;
    // The designation is inserted last, so a percent sign followed by a digit inside it is not
    // taken for a place to fill. The labels are padded to 13 characters to line the values up.
    z << QStringLiteral("Article      %1 %2").arg(k.ArtikelID).arg(k.Bezeichnung);
    // This line appears only when the data come from another article; the JSON form writes the
    // data article in either case.
    if (k.DatenArtikelID != k.ArtikelID) z << QStringLiteral("Data article %1").arg(k.DatenArtikelID);
    z << QStringLiteral("Refrigerant  ") + k.Kaeltemittel << QStringLiteral("Standard     ") + k.Norm;
    // The flag decides what the same stored number means: a temperature in °C or a superheat in K.
    z << (k.SauggasTemperatur ? QStringLiteral("Suction gas  temperature %1 °C").arg(Zahl(k.Sauggaswert))
                              : QStringLiteral("Suction gas  superheat %1 K").arg(Zahl(k.Sauggaswert)));
    z << QStringLiteral("Subcooling   0 K");
    z << (k.MitMotor ? QStringLiteral("Basis        50 Hz") : QStringLiteral("Basis        1450 1/min"));
    z << QStringLiteral("Equation     Q0, P = ") + KoeffizientenGleichung()
      << QStringLiteral("             t0, tc: evaporating and condensing temperature (dew points), °C");
    // The five leading spaces, the 24-character column and the single blank must match the widths
    // used for the rows below.
    z << QStringLiteral("     %1 %2")
             .arg(QStringLiteral("capacity [kW]").leftJustified(24), QStringLiteral("power input [kW]"));
    // Coefficients are counted from 1 in the output and from 0 in the arrays, so Q[0] is printed
    // as c1. leftJustified pads but does not cut, so an overlong number shifts its row and keeps
    // all its digits.
    for (std::size_t i = 0; i < 10; ++i)
        z << QStringLiteral("c%1").arg(i + 1).leftJustified(5) + Zahl(k.Q[i]).leftJustified(24) +
                 QLatin1Char(' ') + Zahl(k.P[i]);
    // The text ends without a line feed because Ausgabe adds one.
    return z.join(QLatin1Char('\n'));
}

} // namespace

// Checks what the command line alone can show before the session is opened, then what depends on
// the article. Errors are thrown as SelkonError, which main prints and turns into exit status 1.
int VerbTable(const CliArgs& a) {
    const bool json = a.flag(QStringLiteral("json")), csv = a.flag(QStringLiteral("csv"));
    // Equal flags mean both or neither, so this one test enforces exactly one output format.
    if (json == csv) throw SelkonError(QStringLiteral("table needs either --json or --csv"));
    TTabellenBereiche b;
    const auto t0 = Bereich(a, "t0-range", kT0FeldMin, kT0FeldMax, kT0SchrittMax);
    const auto tc = Bereich(a, "tc-range", kTcFeldMin, kTcFeldMax, kTcSchrittMax);
    const auto tle = Bereich(a, "tle-range", kTcFeldMin, kTcFeldMax, kTcSchrittMax);
    if (!t0) throw SelkonError(QStringLiteral("table needs --t0-range FROM:TO:STEP"));
    // Again both or neither. Which of the two ranges is right depends on the article and is tested
    // once the session has loaded it.
    if (tc.has_value() == tle.has_value())
        throw SelkonError(
            QStringLiteral("table needs either --tc-range or, for a condensing unit, --tle-range"));

    TechnikSitzung s(a, QStringLiteral("table"));
    if (s.StoffFehlt) return 1;
    const TTechnikFenster& f = s.Fenster;
    if (!f.Gueltig) throw SelkonError(f.Meldung);
    // Exactly one range is present here, so this test and the next reject the one that does not
    // fit the article, and LeistungstabelleRechnen gets the range its row type needs.
    if (f.LuftGekuehlt && !tle)
        throw SelkonError(QStringLiteral("Article %1 is a condensing unit: its table runs over --tle-range")
                              .arg(f.AktArtikelID));
    if (!f.LuftGekuehlt && !tc)
        throw SelkonError(QStringLiteral("Article %1 is no condensing unit: its table runs over --tc-range")
                              .arg(f.AktArtikelID));
    // Typed in as a user would fill the fields, the upper bound last.
    b.T0 = *t0;
    b.T0BisZuletzt = true;
    // The range that was not given keeps the default from TTabellenBereiche.
    if (tc) b.Tc = *tc;
    if (tle) b.Tle = *tle;
    const TLeistungstabelle t = LeistungstabelleRechnen(s.Daten, s.Stoff, s.Anzeige, f, b);
    // The last character of the CSV text is cut off because Ausgabe ends the output with a line
    // feed of its own.
    Ausgabe(json ? Json(t) : LeistungstabelleText(t, CsvTrenner()).chopped(1));
    return 0;
}

int VerbCoefficients(const CliArgs& a) {
    if (!a.positional().isEmpty())
        throw SelkonError(
            QStringLiteral("coefficients takes no words, only options: %1").arg(a.positional().join(' ')));
    const auto artikelText = a.option(QStringLiteral("article"));
    const auto kaeltemittel = a.option(QStringLiteral("refrigerant"));
    if (!artikelText) throw SelkonError(QStringLiteral("coefficients needs --article"));
    if (!kaeltemittel) throw SelkonError(QStringLiteral("coefficients needs --refrigerant"));
    // toInt clears ok for text that is no whole number, such as "12.5", and for one that does not
    // fit an int.
    bool ok = false;
    const int artikel = artikelText->toInt(&ok);
    if (!ok) throw SelkonError(QStringLiteral("--article: '%1' is not an article ID").arg(*artikelText));

    // ProgVerz has been filled by main before the verb runs. The tables must be opened before
    // KoeffizientenLesen reads from them.
    TDataModule1 dm(ProgVerz);
    dm.StartTabellenOeffnen();
    const TKoeffizienten k = KoeffizientenLesen(dm, artikel, *kaeltemittel);
    // Without --json the readable text is printed, so no format option is required here, unlike in
    // VerbTable.
    Ausgabe(a.flag(QStringLiteral("json")) ? KoeffizientenJson(k) : KoeffizientenText(k));
    return 0;
}
