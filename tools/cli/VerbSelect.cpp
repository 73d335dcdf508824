// select: the search page's search without a window. Compressors that can run at an operating
// point, or condensing units (and sets) at an air inlet temperature, sorted by capacity.
#include "Cli.h"

#include "DM.h"
#include "Defs.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "SuchBericht.h"
#include "SucheKern.h"
#include "Suchseite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The item of the search page's refrigerant list that the user's text names.
QString ListenEintragFinden(const QString& name) {
    const QString e = KaeltemittelEintragFinden(name);
    // An empty entry means that no item matched; the error then lists the items that can be
    // chosen.
    if (e.isEmpty())
        throw SelkonError(QStringLiteral("--refrigerant: '%1' is not in the refrigerant list (%2)")
                              .arg(name, KaeltemittelEintraege().join(QStringLiteral("; "))));
    return e;
}

// Turns a comma-separated list into family flags. Flag() gives a pointer to the flag of that name
// inside f, or null for an unknown name, which is an error. Flags are only ever set, so a family
// named twice does no harm, and blanks around a name are ignored.
TFamilien FamilienLesen(const QString& liste) {
    TFamilien f;
    for (const QString& teil : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool* flag = f.Flag(teil.trimmed());
        if (!flag)
            throw SelkonError(QStringLiteral("--families: unknown family '%1' (known: %2)")
                                  .arg(teil.trimmed(), TFamilien::Namen().join(QLatin1Char(','))));
        *flag = true;
    }
    return f;
}

// One result record with its field names as keys. QJsonObject keeps its keys sorted, so the order
// written here does not show in the output; scripts should go by the names.
QJsonObject AlsJson(const vd& r) {
    return QJsonObject{
        {QStringLiteral("ScanIndex"), r.ScanIndex},
        {QStringLiteral("ScanIndex2"), r.ScanIndex2},
        {QStringLiteral("CondenserIndex"), r.CondenserIndex},
        {QStringLiteral("UnitCount"), r.UnitCount},
        {QStringLiteral("T0"), r.T0},
        {QStringLiteral("Tc"), r.Tc},
        {QStringLiteral("NominalSpeed"), r.NominalSpeed},
        {QStringLiteral("SweptVolume"), r.SweptVolume},
        {QStringLiteral("Q0"), r.Q0},
        {QStringLiteral("SortKey"), r.SortKey},
        {QStringLiteral("Line"), r.Line},
        {QStringLiteral("TypeName"), r.TypeName},
        {QStringLiteral("TypeName2"), r.TypeName2},
        {QStringLiteral("Refrigerant"), r.Refrigerant},
        {QStringLiteral("ArticleID"), r.ArticleID},
        {QStringLiteral("BaseArticle"), r.BaseArticle},
        {QStringLiteral("PowerInput"), r.PowerInput},
        {QStringLiteral("Current"), r.Current},
        {QStringLiteral("Row"), r.Row},
    };
}

} // namespace

// Builds the search request from the options, runs the search and prints the result in one of
// several forms. --pdf and --csv may be combined and go before --json; without any of them each
// record's Line is printed. A search that finds nothing still ends with exit code 0.
int VerbSelect(const CliArgs& a) {
    if (!a.positional().isEmpty())
        throw SelkonError(
            QStringLiteral("select takes no words, only options: %1").arg(a.positional().join(' ')));
    const auto kaeltemittel = a.option(QStringLiteral("refrigerant"));
    if (!kaeltemittel) throw SelkonError(QStringLiteral("select needs --refrigerant"));
    // The limits of the search page's fields, in °C, K and kW.
    const auto t0 = a.number(QStringLiteral("t0"), -273, 100);
    const auto tc = a.number(QStringLiteral("tc"), -100, 120);
    if (!t0) throw SelkonError(QStringLiteral("select needs --t0"));
    if (!tc) throw SelkonError(QStringLiteral("select needs --tc"));

    TSuchAnfrage anfrage;
    // The user's text is first resolved to an item of the refrigerant list, so a name that is not
    // in it stops the command before the tables are opened.
    anfrage.KaeltemittelWaehlen(ListenEintragFinden(*kaeltemittel));
    anfrage.T0 = *t0;
    anfrage.Tc = *tc;
    anfrage.SuctionGasTemp = a.number(QStringLiteral("tsuc"), -80, 40).value_or(20);
    anfrage.Subcooling = a.number(QStringLiteral("subcool"), 0, 50).value_or(0);
    // The wanted capacity, 10 kW if not given, is used twice: by the search and again by Sortieren
    // for the PDF and CSV rows.
    anfrage.Leistung = a.number(QStringLiteral("capacity"), 0, 1000).value_or(10);
    // Comparing doubles exactly is fine here, since 50 and 60 have exact binary values. The
    // request takes the frequency as a yes or no for 60 Hz, so another value has to be refused
    // first.
    const double hz = a.number(QStringLiteral("hz")).value_or(50);
    if (hz != 50 && hz != 60) throw SelkonError(QStringLiteral("--hz must be 50 or 60"));
    anfrage.FrequenzWaehlen(hz == 60);
    anfrage.MitLeistung = true;
    anfrage.Aggregate = a.flag(QStringLiteral("units"));
    const auto familien = a.option(QStringLiteral("families"));
    anfrage.Familien = familien ? FamilienLesen(*familien) : StartFamilien(false); // the page's first start
    // The speed limits depend on --units and on the chosen families, so --speed can only be read
    // after both. The default of 1450 is put in afterwards and does not pass through the range
    // given to a.number.
    const TDrehzahlBereich drehzahl = DrehzahlGrenzen({a.flag(QStringLiteral("units")), anfrage.Familien});
    anfrage.Speed = a.number(QStringLiteral("speed"), drehzahl.min, drehzahl.max).value_or(1450);

    TDataModule1 dm(ProgVerz);
    dm.StartTabellenOeffnen();
    TStoff stoff(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                 DateiSuchen(ProgVerz, QStringLiteral("reflibs")),
                 [](const QString& m) { Fehlerausgabe(m); });
    if (stoff.Fehler() > 0) return 1;

    // A reference to the shared result list, not a copy: the search writes into Ergebnisse itself,
    // and the output below reads from there.
    TErgebnisse& erg = Ergebnisse;
    SucheAusfuehren(dm, stoff, anfrage, erg);
    // On standard error, so that a list piped on stays a list.
    if (erg.Gekuerzt()) Fehlerausgabe(ErgebnisHinweis(erg));

    const auto pdf = a.option(QStringLiteral("pdf"));
    const bool csv = a.flag(QStringLiteral("csv"));
    // Both outputs are made from the same sorted rows, so a PDF and a CSV from one call agree. The
    // return at the end of this block is why --json has no effect beside them.
    if (pdf || csv) {
        // The rows of the search page's grid, in its units (kW, °C) and language (German).
        const TErgebnisAnzeige anzeige = Sortieren(erg, anfrage.Leistung, anfrage.T0, anfrage.Anzeige);
        const QStringList kopf = ErgebnisKopf(anfrage.Anzeige);
        const std::vector<QStringList> zeilen = ErgebnisZeilen(anzeige);
        if (pdf) {
            QString fehler;
            // The description is given the refrigerant as the list writes it, not as the user
            // typed it.
            const QStringList suche =
                SuchBeschreibung(anfrage, ListenEintragFinden(*kaeltemittel), QDate::currentDate());
            if (!SuchergebnisPdf(*pdf, kopf, zeilen, QStringLiteral("Seite"), &fehler, suche))
                throw SelkonError(fehler);
        }
        // chopped(1) takes off the last character of the table text; the other calls here also
        // hand Ausgabe text without a closing line break.
        if (csv) Ausgabe(TabellenText(kopf, zeilen, CsvTrenner()).chopped(1));
        return 0;
    }

    if (a.flag(QStringLiteral("json"))) {
        // Anzahl says how many entries of Satz belong to this search, so the loops stop there.
        // With no hits the JSON is an empty array, while the plain list prints nothing.
        QJsonArray liste;
        for (int i = 0; i < erg.Anzahl; ++i)
            liste.append(AlsJson(erg.Satz[i]));
        Ausgabe(QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact)));
    } else {
        for (int i = 0; i < erg.Anzahl; ++i)
            Ausgabe(erg.Satz[i].Line);
    }
    return 0;
}
