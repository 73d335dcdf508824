#include "TechnikSitzung.h"

#include "Defs.h"
#include "Einsatzdiagramm.h"
#include "Ergebnisliste.h"
#include "Luko.h"
#include "OCHART.h"
#include "WinPaths.h"
#include "Zahlen.h"
#include "Zugriff.h"

#include <QCoreApplication>

namespace {

// The three indices of "units.dat": capacity, power, temperature.
TEinheiten AnzeigeEinheiten(const std::optional<QString>& text) {
    TEinheiten e;
    int idx[3] = {0, 0, 0};
    if (text) {
        const QStringList teile = text->split(QLatin1Char(','));
        bool ok = teile.size() == 3;
        for (int i = 0; ok && i < 3; ++i)
            idx[i] = teile[i].trimmed().toInt(&ok);
        if (!ok || idx[0] < 0 || idx[0] > 3 || idx[1] < 0 || idx[1] > 2 || idx[2] < 0 || idx[2] > 1)
            throw SelkonError(QStringLiteral("--display-units: '%1' is not C,P,T (capacity 0..3, power 0..2, "
                                             "temperature 0..1)")
                                  .arg(*text));
    }
    e.SelectCapacity(idx[0]);
    e.SelectPower(idx[1]);
    e.SelectTemperature(idx[2]);
    e.Commit();
    return e;
}

void SpracheLaden(const QString& code, QTranslator& t) {
    int nummer = 0;
    for (int i = 1; i <= 10; ++i)
        if (SprachCodeFuerNummer(i).compare(code, Qt::CaseInsensitive) == 0) nummer = i;
    if (nummer == 0) throw SelkonError(QStringLiteral("--language: unknown language '%1'").arg(code));
    Sprachnummer = nummer;
    SprachCode = SprachCodeFuerNummer(nummer);
    ZahlenLocaleSetzen(SprachLocale(nummer));
    if (nummer > 1 && t.load(QStringLiteral(":/i18n/Selkon32_") + SprachCode))
        QCoreApplication::installTranslator(&t);
}

int ArtikelNummer(const CliArgs& a, const QString& verb) {
    const auto text = a.option(QStringLiteral("article"));
    if (!text) throw SelkonError(QStringLiteral("%1 needs --article").arg(verb));
    bool ok = false;
    const int id = text->toInt(&ok);
    if (!ok) throw SelkonError(QStringLiteral("--article: '%1' is not an article ID").arg(*text));
    return id;
}

// The language comes first: the display units and every text that follows are in it. Without the
// options, the language and the units are those the program keeps in its settings folder.
TEinheiten SpracheUndEinheiten(const CliArgs& a, QTranslator& t) {
    QString sprache = QStringLiteral("De");
    if (const auto satz = SuchwerteLesen(PfadVerbinden(IniVerz, QStringLiteral("search.ini"))))
        for (int i = 1; i <= 10; ++i) // a code the program does not know is no choice
            if (SprachCodeFuerNummer(i).compare(SprachfelderAus(*satz).code, Qt::CaseInsensitive) == 0)
                sprache = SprachCodeFuerNummer(i);
    SpracheLaden(a.option(QStringLiteral("language")).value_or(sprache), t);
    if (const auto einheiten = a.option(QStringLiteral("display-units"))) return AnzeigeEinheiten(einheiten);
    TEinheiten gespeichert;
    gespeichert.Laden(IniVerz);
    // units.dat holds no choice yet: the first units, as the window's dialog would take them.
    return gespeichert.CapacitySelected() ? gespeichert : AnzeigeEinheiten(std::nullopt);
}

} // namespace

TechnikSitzung::TechnikSitzung(const CliArgs& a, const QString& verb)
    : Anzeige(SpracheUndEinheiten(a, uebersetzer_)), Daten(ProgVerz),
      Stoff(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
            DateiSuchen(ProgVerz, QStringLiteral("reflibs")), [](const QString& m) { Fehlerausgabe(m); }) {
    if (!a.positional().isEmpty())
        throw SelkonError(
            QStringLiteral("%1 takes no words, only options: %2").arg(verb, a.positional().join(' ')));
    const int artikelID = ArtikelNummer(a, verb);
    const bool fahrenheit = Anzeige.CommittedTemperatureIndex() == 1;
    Daten.StartTabellenOeffnen();
    StoffFehlt = Stoff.Fehler() > 0;
    if (StoffFehlt) return;
    KondErstellen(Daten);
    if (!Daten.TBArtikel.Locate({artikelID}))
        throw SelkonError(QStringLiteral("There is no article %1").arg(artikelID));
    const int gruppe = Daten.TBArtikel.AsInteger(QStringLiteral("Produktgruppe"));

    // The hand-over: the shared operating values at their start, in the display units.
    const TVorgaben v;
    const QString name = Daten.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    TTechnikAufruf auf;
    if (a.flag(QStringLiteral("from-browser"))) {
        // As the browser hands it over: the shared refrigerant unless one is given.
        auf = BrowserAufruf({{name, artikelID}}, gruppe, v, Anzeige);
        if (const auto km = a.option(QStringLiteral("refrigerant"))) auf.Kaeltemittel = *km;
    } else {
        // The result list names a duplex compressor (two compressors on one record) with a
        // leading "U", which opens the window with its tandem columns.
        const int art = ProduktArt(gruppe);
        const QString typ = art == 14 || art == 15 ? QLatin1Char('U') + name : name;
        auf.Typen = {{typ, artikelID}};
        auf.Typ = typ;
        auf.Kaeltemittel = a.option(QStringLiteral("refrigerant")).value_or(v.Kaeltemittel);
        auto temperatur = [&](double c) { return ZahlAllgemein(fahrenheit ? CelsiusToFahrenheit(c) : c); };
        auto differenz = [&](double k) { return ZahlAllgemein(fahrenheit ? KelvinToRankine(k) : k); };
        auf.T0 = temperatur(v.t0);
        auf.Tc = temperatur(v.tc);
        auf.Tsaug = temperatur(v.tsaug);
        auf.Tu = differenz(v.tu);
        auf.Tue = differenz(v.tue);
        auf.Aggregatmodus = gruppe == 55 || gruppe == 57;
        auf.Tle = temperatur(v.tle);
        auf.Frequenz = QStringLiteral("50");
        auf.Drehzahl = 1450;
    }
    if (auf.Kaeltemittel.compare(QLatin1String("R404A"), Qt::CaseInsensitive) == 0)
        auf.Kaeltemittel = QStringLiteral("R404A, R507");

    TTechnikFenster& f = Fenster;
    FensterAnlegen(f, Anzeige);
    AusErgebnislisteOeffnen(Daten, Stoff, Anzeige, f, auf);

    // The given fields, typed in as a user would; the window's limits then apply.
    struct Option {
        const char* name;
        const char* feld;
    };
    const Option optionen[] = {{"t0", "t0"},      {"tc", "tc"},      {"tle", "tle"},
                               {"tsuc", "tsaug"}, {"subcool", "tu"}, {"superheat", "tue"},
                               {"hz", "ediHz"},   {"hz2", "ediHZ2"}, {"speed", "ediN"}};
    bool getippt = false;
    for (const Option& o : optionen)
        if (const auto wert = a.number(QLatin1String(o.name))) {
            f.F(QLatin1String(o.feld)).text = ZahlAllgemein(*wert);
            getippt = true;
        }
    for (const char* hz : {"ediHz", "ediHZ2"})
        f.F(QLatin1String(hz)).text = HertzPruefen(f.F("ComboBox1").text, f.F(QLatin1String(hz)).text);
    if (a.flag(QStringLiteral("slow-winding")) && f.F("pol").sichtbar) {
        PolUmschalten(Daten, Anzeige, f);
        getippt = true;
    }
    if (getippt) NeuesBild(Daten, Stoff, Anzeige, f);
    // After every refresh the window draws its envelope diagram, whose colour under the operating
    // point has the last word on two notes.
    TOChart chart(kDiagrammBreite, kDiagrammHoehe);
    chart.SetProbeOnly(true);
    DiagrammZeichnen(Daten, Anzeige, f, chart);
}
