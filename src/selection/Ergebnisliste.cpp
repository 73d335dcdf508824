/*
 * Turns search results into grid texts, into clipboard or CSV text, and into the values for a
 * technical-data window. Sortieren has to run first: it reorders the results in place and writes
 * each one's grid row into Row, which TechnikAufrufVorbereiten uses to find the selected result.
 * Stored capacities are in kW and temperatures in °C; they are converted only when compared with
 * the request or written as text.
 */
#include "Ergebnisliste.h"

#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Suchwerte.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Where a preselected row lands among the visible rows.
constexpr int kZeileImBild = 4;
// Up to this selected row the first visible row follows from kZeileImBild; beyond it Sortieren
// places the selected row second from the top.
constexpr int kLetzteOhneRollen = 6;

double InAnzeige(double kw, const TEinheiten& e) {
    return e.CommittedCapacityIndex() != 0 ? e.CapacityFromKW(kw) : kw;
}

// Small compressors of the "S" series run only down to -20 °C, except the two that reach lower.
bool Versteckt(const vd& r, double t0Celsius) {
    return r.TypeName2.endsWith(QLatin1String(" S")) && !r.TypeName2.contains(QLatin1String("QN12P/60-")) &&
           !r.TypeName2.contains(QLatin1String("QN8/2470-")) && t0Celsius <= -20;
}

QString TemperaturText(double celsius, bool fahrenheit) {
    if (!fahrenheit) return DezimalText(celsius);
    QString s = ZahlFormatieren(0, 2, CelsiusToFahrenheit(celsius));
    // "########0.##": at most two decimals, none written when they are zero
    const QString komma = QLocale().decimalPoint();
    // Zeros are cut only while the decimal separator is still there, so "50.00" ends as "50" and
    // not as "5".
    while (s.endsWith(QLatin1Char('0')) && s.contains(komma))
        s.chop(1);
    if (s.endsWith(komma)) s.chop(komma.size());
    return s;
}

} // namespace

QString ErgebnisHinweis(const TErgebnisse& erg) {
    if (erg.Anzahl == 0)
        return QCoreApplication::translate("TFrmSuche", "Keine Produkte erfüllen diese Suchkriterien.");
    if (erg.Gekuerzt())
        return QCoreApplication::translate("TFrmSuche",
                                           "%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der "
                                           "gewünschten am nächsten liegt.")
            .arg(erg.Gefunden)
            .arg(erg.Anzahl);
    return {};
}

QString TabellenText(const QStringList& kopf, const std::vector<QStringList>& zeilen, QChar trenner) {
    // Inner quotes are doubled before the outer ones are added, otherwise the outer pair would be
    // doubled as well: a"b becomes "a""b".
    const auto zelle = [trenner](QString t) {
        if (t.contains(trenner) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
            t.contains(QLatin1Char('\r'))) {
            t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            t = QLatin1Char('"') + t + QLatin1Char('"');
        }
        return t;
    };
    const auto zeile = [&](const QStringList& z) {
        QStringList teile;
        for (const QString& t : z)
            teile << zelle(t);
        return teile.join(trenner) + QLatin1Char('\n');
    };
    QString text = zeile(kopf);
    for (const QStringList& z : zeilen)
        text += zeile(z);
    return text;
}

QChar CsvTrenner() {
    return QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QStringList ErgebnisKopf(const TEinheiten& einheiten) {
    return {QCoreApplication::translate("TFrmSuche", "Typ"), LeistungsKopf(einheiten)};
}

std::vector<QStringList> ErgebnisZeilen(const TErgebnisAnzeige& anzeige) {
    std::vector<QStringList> zeilen;
    zeilen.reserve(anzeige.Zeilen.size());
    // The cell order has to match the captions in ErgebnisKopf: type first, then capacity.
    for (const TErgebnisZeile& z : anzeige.Zeilen)
        zeilen.push_back({z.Typ, z.Leistung});
    return zeilen;
}

QString LeistungFormatieren(double wert) {
    const QString s = ZahlFormatieren(0, 2, wert);
    const QLocale l;
    const QString komma = l.decimalPoint();
    const qsizetype k = s.indexOf(komma);
    // The sign is set aside first; left in, it would count as a digit and -123456 would get a
    // separator right after the minus.
    const bool minus = s.startsWith(QLatin1Char('-'));
    QString ganz = s.mid(minus ? 1 : 0, k - (minus ? 1 : 0));
    // Working from right to left keeps the remaining positions valid: 1234567 gets a separator at
    // 4, then at 1, giving 1,234,567 in an English locale.
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
        ganz.insert(i, l.groupSeparator());
    return (minus ? QStringLiteral("-") : QString()) + ganz + s.mid(k);
}

QString LeistungsKopf(const TEinheiten& einheiten) {
    const QString einheit =
        einheiten.CapacityText().isEmpty() ? QStringLiteral("kW") : einheiten.CapacityText();
    return QStringLiteral("Qo   ") + einheit;
}

TErgebnisAnzeige Sortieren(TErgebnisse& erg, double gewuenscht, double t0Celsius,
                           const TEinheiten& einheiten) {
    TErgebnisAnzeige a;
    const int n = erg.Anzahl;
    for (int i = 0; i < n; ++i)
        erg.Satz[i].SortKey = erg.Satz[i].Q0;
    NachSortKeySortieren(erg);

    // This looks at all results, including those hidden below, so Panel8 stays false when only a
    // hidden one reaches the request. An empty list does not set it either.
    bool erreicht = false;
    for (int i = 0; i < n; ++i)
        erreicht = erreicht || InAnzeige(erg.Satz[i].Q0, einheiten) >= gewuenscht;
    a.Panel8 = n > 0 && !erreicht;

    int gewaehlt = 0;
    for (int i = 0; i < n; ++i) {
        vd& r = erg.Satz[i];
        // Hidden results take no number, so the shown rows stay consecutive; -1 can never equal
        // the number of a shown row.
        if (Versteckt(r, t0Celsius)) {
            r.Row = -1;
            continue;
        }
        r.Row = static_cast<int>(a.Zeilen.size()) + 1;
        const double q = InAnzeige(r.Q0, einheiten);
        TErgebnisZeile z{r.TypeName, LeistungFormatieren(q)};
        const QString gross = r.TypeName.toUpper();
        // These types are written as two halves, a capacity of 84 as "2 x  42.00". The
        // preselection below still compares the whole capacity.
        if (gross.contains(QLatin1String("UQN")) || gross.contains(QLatin1String("UQM")))
            z.Leistung = QStringLiteral("2 x  ") + ZahlFormatieren(0, 2, q / 2);
        a.Zeilen.push_back(z);
        // Only the first shown row that reaches the request is taken; 0 means none so far. Row 6
        // gives Oben = 3, so it appears as the fourth visible row.
        if (gewaehlt == 0 && q >= gewuenscht) {
            gewaehlt = r.Row;
            if (gewaehlt > kZeileImBild) a.Oben = gewaehlt - (kZeileImBild - 1);
        }
    }
    // When no shown row reaches the request the last one is selected, and with no rows at all row
    // 1.
    a.Gewaehlt = gewaehlt > 0 ? gewaehlt : std::max<int>(1, static_cast<int>(a.Zeilen.size()));
    // Replaces the value set in the loop and also covers the fallback to the last row: row 7 gives
    // Oben = 6.
    if (a.Gewaehlt > kLetzteOhneRollen) a.Oben = a.Gewaehlt - 1;
    return a;
}

TTechnikAufruf TechnikAufrufVorbereiten(TDataModule1& dm, const TErgebnisse& erg, const TTechnikWahl& wahl,
                                        TVorgaben& vorgaben, const TEinheiten& einheiten) {
    TTechnikAufruf t;
    const int n = erg.Anzahl;
    TTable& artikel = dm.Oeffnen(dm.TBArtikel);
    for (int i = 0; i < n; ++i) {
        const vd& r = erg.Satz[i];
        // The lookup may go through the base article, but the entry handed over keeps the result's
        // own ArticleID.
        if (artikel.Locate({r.BaseArticle > 0 ? r.BaseArticle : r.ArticleID}))
            t.Typen.push_back({r.TypeName, r.ArticleID});
    }
    t.Typ = wahl.Typ;
    const vd* gewaehlt = nullptr;
    // Relies on the numbers from Sortieren: shown rows start at 1 and hidden ones hold -1, so the
    // header row 0 selects nothing and Kaeltemittel stays empty.
    for (int i = 0; i < n && !gewaehlt; ++i)
        if (erg.Satz[i].Row == wahl.Zeile) gewaehlt = &erg.Satz[i];
    if (gewaehlt) {
        t.Kaeltemittel = gewaehlt->Refrigerant == QLatin1String("R404A") ? QStringLiteral("R404A, R507")
                                                                         : gewaehlt->Refrigerant;
    }

    const bool fahrenheit = einheiten.CommittedTemperatureIndex() == 1;
    t.T0 = TemperaturText(vorgaben.t0, fahrenheit);
    t.Tc = TemperaturText(vorgaben.tc, fahrenheit);
    t.Tsaug = TemperaturText(vorgaben.tsaug, fahrenheit);
    // Tu and Tue are converted as temperature differences, by factor only: 10 K becomes 18 R, with
    // no offset of 32 as for the temperatures above.
    t.Tu = fahrenheit ? ZahlFormatieren(0, 0, KelvinToRankine(vorgaben.tu)) : DezimalText(vorgaben.tu);
    t.Tue = fahrenheit ? ZahlFormatieren(0, 0, KelvinToRankine(vorgaben.tue)) : DezimalText(vorgaben.tue);

    t.Aggregatmodus = wahl.Aggregate;
    if (wahl.Aggregate) {
        // This writes back into the caller's settings. Without a selected result the earlier value
        // stays and is the one formatted.
        if (gewaehlt) vorgaben.tle = gewaehlt->Tc;
        t.Tle = ZahlFormatieren(5, 1, fahrenheit ? CelsiusToFahrenheit(vorgaben.tle) : vorgaben.tle);
    }
    t.Frequenz = wahl.Hz60 ? QStringLiteral("60") : QStringLiteral("50");
    t.Drehzahl = wahl.Drehzahl;
    return t;
}
