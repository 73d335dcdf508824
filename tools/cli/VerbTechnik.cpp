// technik: the technical-data window's upper part without a window. The article is handed over as
// the result list (or, with --from-browser, the product browser) hands it over, the given field
// values are typed in, the window's refresh runs, and every named control is printed as shown.
#include "Cli.h"

#include "DM.h"
#include "Defs.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "TechnikLauf.h"
#include "TechnikSeite.h"
#include "TechnikSeitenJson.h"
#include "Zahlen.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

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
    QLocale::setDefault(SprachLocale(nummer));
    if (nummer > 1 && t.load(QStringLiteral(":/i18n/Selkon32_") + SprachCode))
        QCoreApplication::installTranslator(&t);
}

QJsonObject Feld(const TFeld& f) {
    return QJsonObject{{QStringLiteral("text"), f.text}, {QStringLiteral("visible"), f.sichtbar}};
}

} // namespace

QStringList TechnikFlags() {
    return {QStringLiteral("slow-winding"), QStringLiteral("from-browser")};
}

std::unique_ptr<TechnikLauf> TechnikOeffnen(const CliArgs& a, const QString& verb) {
    if (!a.positional().isEmpty())
        throw SelkonError(
            QStringLiteral("%1 takes no words, only options: %2").arg(verb, a.positional().join(' ')));
    const auto artikelText = a.option(QStringLiteral("article"));
    if (!artikelText) throw SelkonError(QStringLiteral("%1 needs --article").arg(verb));
    bool ok = false;
    const int artikelID = artikelText->toInt(&ok);
    if (!ok) throw SelkonError(QStringLiteral("--article: '%1' is not an article ID").arg(*artikelText));
    auto lauf = std::make_unique<TechnikLauf>();
    SpracheLaden(a.option(QStringLiteral("language")).value_or(QStringLiteral("De")), lauf->uebersetzer);
    lauf->e = AnzeigeEinheiten(a.option(QStringLiteral("display-units")));
    const TEinheiten& e = lauf->e;
    const bool fahrenheit = e.CommittedTemperatureIndex() == 1;

    lauf->dm = std::make_unique<TDataModule1>(ProgVerz);
    TDataModule1& dm = *lauf->dm;
    dm.StartTabellenOeffnen();
    lauf->stoff = std::make_unique<TStoff>(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                                           DateiSuchen(ProgVerz, QStringLiteral("reflibs")),
                                           [](const QString& m) { Fehlerausgabe(m); });
    TStoff& stoff = *lauf->stoff;
    if (stoff.Fehler() > 0) throw SelkonError(QStringLiteral("the property library cannot be used"));
    KondErstellen(dm);
    if (!dm.TBArtikel.Locate({artikelID}))
        throw SelkonError(QStringLiteral("There is no article %1").arg(artikelID));
    const int gruppe = dm.TBArtikel.AsInteger(QStringLiteral("Produktgruppe"));

    // The hand-over: the shared operating values at their start, in the display units.
    const TVorgaben v;
    const QString name = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    TTechnikAufruf auf;
    if (a.flag(QStringLiteral("from-browser"))) {
        // As the browser hands it over: the shared refrigerant unless one is given.
        auf = BrowserAufruf({{name, artikelID}}, gruppe, v, e);
        if (const auto km = a.option(QStringLiteral("refrigerant"))) auf.Kaeltemittel = *km;
    } else {
        auf.Typen = {{name, artikelID}};
        auf.Typ = name;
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

    TTechnikFenster& f = lauf->f;
    FensterAnlegen(f, e);
    AusErgebnislisteOeffnen(dm, stoff, e, f, auf);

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
        f.VierPolig = false;
        getippt = true;
    }
    if (getippt) NeuesBild(dm, stoff, e, f);

    return lauf;
}

int VerbTechnik(const CliArgs& a) {
    const std::unique_ptr<TechnikLauf> lauf = TechnikOeffnen(a, QStringLiteral("technik"));
    TDataModule1& dm = *lauf->dm;
    TTechnikFenster& f = lauf->f;
    QJsonObject aus;
    for (const auto& [name, feld] : f.Felder) {
        if (HinweisNamen().contains(name)) continue;
        aus.insert(name, Feld(feld));
    }
    QJsonObject combo = Feld(f.F("ComboBox1"));
    combo.insert(QStringLiteral("items"), QJsonArray::fromStringList(f.Items));
    aus.insert(QStringLiteral("ComboBox1"), combo);
    QJsonObject km = Feld(f.F("KMListbox"));
    km.insert(QStringLiteral("items"), QJsonArray::fromStringList(f.Kaeltemittelliste));
    aus.insert(QStringLiteral("KMListbox"), km);
    QJsonArray hinweise;
    for (const QString& h : f.Hinweise())
        if (h != QLatin1String("Button1"))
            hinweise.append(QCoreApplication::translate("TFrmHinweise", HinweisText(h)));
    aus.insert(QStringLiteral("Hinweise"), hinweise);
    if (a.flag(QStringLiteral("pages"))) {
        const QJsonObject seiten = TechnikSeitenJson(dm, f);
        for (auto it = seiten.begin(); it != seiten.end(); ++it)
            aus.insert(it.key(), it.value());
    }
    if (const auto datei = a.option(QStringLiteral("tender"))) TechnikAusschreibungSchreiben(dm, f, *datei);
    aus.insert(QStringLiteral("valid"), f.Gueltig);
    if (!f.Gueltig) aus.insert(QStringLiteral("message"), f.Meldung);
    Ausgabe(QString::fromUtf8(QJsonDocument(aus).toJson(
        a.flag(QStringLiteral("json")) ? QJsonDocument::Compact : QJsonDocument::Indented)));
    return f.Gueltig ? 0 : 1;
}
