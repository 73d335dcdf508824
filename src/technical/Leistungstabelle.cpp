/*
 * Turns temperature ranges and the window's field texts into a grid of computed cells, and keeps
 * those ranges in an ini file and in step with the display unit. The calculation first orders and
 * cuts the ranges, then reads the operating values, loads the envelope into a chart, writes the
 * headings, and finally fills the cells point by point. Heading texts are read back as numbers, so
 * the grid's text is the source for the computation as well as for a later click. Each point is
 * stored twice, as display text and in base units.
 */
#include "Leistungstabelle.h"
#include "Speichern.h"

#include "DM.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinsatzChart.h"
#include "Einsatzdiagramm.h"
#include "Ergebnisliste.h"
#include "OCHART.h"
#include "TechnikRechnen.h"
#include "TechnikSeite.h"
#include "Zahlen.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {

// More groups than the widest ranges of the fields can give (−150 .. 212 in steps of 1).
constexpr int kMaxGruppen = 1000;
// The slow winding of a pole-changing motor runs at half the speed.
constexpr double kPolFaktor = 1.960784314;

// The order matters: three keys for T0, then three for Tc, each as first, last, step. TabIniWert
// and the step test in TabIniLesen both count on it.
const char* const kTabIniSchluessel[6] = {"TOV", "TOB", "TOS", "TCV", "TCB", "TCS"};

// Maps a key index to its field, so that reading and writing share one assignment: index 4 is in
// the second half, and 4 % 3 = 1, which gives Tc.Bis. The pointer leads into b and is valid as
// long as b is.
double* TabIniWert(TTabellenBereiche& b, int i) {
    TBereich& r = i < 3 ? b.T0 : b.Tc;
    switch (i % 3) {
    case 0:
        return &r.Von;
    case 1:
        return &r.Bis;
    default:
        return &r.Schritt;
    }
}

// ZahlFormatieren without its leading blanks: the grid aligns its cells itself.
QString Zahl(int breite, int nachKomma, double wert) {
    return ZahlFormatieren(breite, nachKomma, wert).trimmed();
}

// Reads a field that must hold a number. LeistungstabelleRechnen calls it outside the try block of
// the single points, so one unreadable field ends the whole table instead of leaving cells empty.
double Feld(const TTechnikFenster& f, const char* name) {
    double w = 0;
    if (!ZahlLesen(TausenderEntfernen(f.F(QLatin1String(name)).text), &w))
        throw SelkonError(QStringLiteral("\"%1\" is not a number").arg(f.F(QLatin1String(name)).text));
    return w;
}

// The step is tested as !(x > 0) rather than x <= 0 so that a NaN is refused too.
void Pruefen(const TBereich& b) {
    if (!std::isfinite(b.Von) || !std::isfinite(b.Bis) || !(b.Schritt > 0) || !std::isfinite(b.Schritt))
        throw SelkonError(QStringLiteral("A range of the table needs finite bounds and a positive step"));
}

TBereich Geordnet(TBereich b) {
    if (b.Von > b.Bis) std::swap(b.Von, b.Bis);
    return b;
}

// The default, which covers kW, is labelled in W; LeistungstabelleRechnen multiplies by 1000 for
// index 0 to match. Label and factor must be changed together.
const char* KapazitaetsText(int index) {
    switch (index) {
    case 1:
        return "Qo [Btu/h]";
    case 2:
        return "Qo [ton]";
    case 3:
        return "Qo [kcal/h]";
    default:
        return "Qo [W]";
    }
}

const char* LeistungsText(int index) {
    switch (index) {
    case 1:
        return "P [HP]";
    case 2:
        return "P [PS]";
    default:
        return "P [kW]";
    }
}

// The values a row group's cells are computed with, from the window's fields.
struct Betrieb {
    QString kaeltemittel;
    // Temperatures are in °C and differences in K, already converted from the display unit.
    // Without a tandem, hz2 repeats hz1.
    double tsaug, tu, tue, hz1, hz2, drehzahl;
    bool tandem, vierPolig, strom;
};

} // namespace

// With a decimal comma in the locale, "12.5" becomes "12,5" before it is read. The locale's own
// separator is skipped, and just the first occurrence of the other one is replaced.
double ZahlTolerant(const QString& text) {
    const QString komma = QLocale().decimalPoint();
    QString t = text.trimmed();
    for (const QChar c : {QLatin1Char(','), QLatin1Char('.')}) {
        if (komma == QString(c)) continue;
        const qsizetype i = t.indexOf(c);
        if (i >= 0) t.replace(i, 1, komma);
    }
    double w = 0;
    return ZahlLesen(t, &w) ? w : 0.0;
}

TTabellenBereiche TabIniLesen(const QString& ordner) {
    TTabellenBereiche b;
    // Without a folder there is nothing to read, and the defaults of TTabellenBereiche stand.
    if (ordner.isEmpty()) return b;
    QSettings ini(PfadVerbinden(ordner, QStringLiteral("Tab.ini")), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Tabelle"));
    for (int i = 0; i < 6; ++i) {
        const QVariant v = ini.value(QLatin1String(kTabIniSchluessel[i]));
        if (!v.isValid()) continue;
        // A number written with a decimal comma or point alike (the settings reader takes a
        // comma for a list separator); anything else keeps the default.
        QString text =
            (v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString())
                .trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double w = text.toDouble(&ok);
        if (!ok || !std::isfinite(w)) continue;
        if (i % 3 == 2 && w <= 0) continue; // a step
        *TabIniWert(b, i) = w;
    }
    return b;
}

bool TabIniSchreiben(const QString& ordner, const TTabellenBereiche& bereiche, QString* fehler) {
    if (ordner.isEmpty()) return true;
    // TabIniWert needs a range it may modify, hence the copy of the const argument.
    TTabellenBereiche b = bereiche;
    return IniSpeichern(
        PfadVerbinden(ordner, QStringLiteral("Tab.ini")),
        [&](QSettings& ini) {
            ini.beginGroup(QStringLiteral("Tabelle"));
            // The shortest form that reads back as the same double is written, with a decimal
            // point in any locale, so a save followed by a load does not shift the values.
            for (int i = 0; i < 6; ++i)
                ini.setValue(QLatin1String(kTabIniSchluessel[i]),
                             QString::number(*TabIniWert(b, i), 'g', QLocale::FloatingPointShortest));
            ini.endGroup();
        },
        fehler);
}

// Rounds up, so a last partial step gets its own column: −40 .. 10 step 5 gives 50 / 5 + 1 = 11,
// while step 20 gives 3.5 and so 4. The order of the two bounds does not matter.
int SpaltenZahlHolen(double schritt, double letzter, double erster) {
    if (!(schritt > 0)) throw SelkonError(QStringLiteral("A range of the table needs a positive step"));
    const double n = std::fabs(letzter - erster) / schritt + 1;
    // The limit keeps the cast to int below in range, and the negated comparison also refuses NaN
    // and infinity.
    if (!(n < 1e6)) throw SelkonError(QStringLiteral("The range of the table is too wide for its step"));
    const double ganz = std::floor(n);
    return static_cast<int>(ganz) + (n > ganz ? 1 : 0);
}

// Ten columns span nine steps, hence the factor 9. The step itself is left alone, and a range of
// ten columns or fewer is not touched. The bounds must already be in ascending order.
void TOVCheck(TBereich& t0, bool bisZuletzt) {
    if (SpaltenZahlHolen(t0.Schritt, t0.Bis, t0.Von) <= 10) return;
    if (bisZuletzt)
        t0.Von = t0.Bis - 9 * t0.Schritt;
    else
        t0.Bis = t0.Von + 9 * t0.Schritt;
}

std::vector<double> Gruppenwerte(const TBereich& bereich) {
    Pruefen(bereich);
    const TBereich b = Geordnet(bereich);
    std::vector<double> werte;
    for (int k = 0;; ++k) {
        // Multiplying by k instead of adding the step repeatedly keeps rounding errors from
        // building up over many groups.
        const double v = b.Von + k * b.Schritt;
        werte.push_back(v);
        // The test follows the push, so there is at least one group even when both bounds are
        // equal. For 30 .. 50 step 10 the threshold is 49.5: 40 lies below it and the loop goes
        // on, 50 does not and ends it.
        if (!(0.99 * b.Bis > v)) break;
        if (k + 1 >= kMaxGruppen)
            throw SelkonError(QStringLiteral("The range of the table is too wide for its step"));
    }
    return werte;
}

// The steps and the air inlet range stay as they are. In °C, a T0Min of −42.5 gives the field −42,
// because trunc cuts towards zero, and the limit ceil(−47.5) = −47.
TBereichsGrenzen BereicheZuruecksetzen(TTabellenBereiche& b, const EnvelopeResult& g, const TEinheiten& e) {
    auto anzeige = [&](double c) { return e.TemperatureFromCelsius(c); };
    TBereichsGrenzen r{std::ceil(anzeige(g.T0Min - 5)), std::floor(anzeige(g.T0Max + 5)),
                       std::ceil(anzeige(g.TcMin - 5)), std::floor(anzeige(g.TcMax + 5))};
    // Both bounds are written, the upper one last: a table of more than 10 columns then keeps the
    // highest evaporating temperature, and its columns do not move from one refresh to the next.
    b.T0.Von = std::trunc(anzeige(g.T0Min));
    b.T0.Bis = std::trunc(anzeige(g.T0Max));
    b.T0BisZuletzt = true;
    b.Tc.Von = std::trunc(anzeige(g.TcMin));
    b.Tc.Bis = std::trunc(anzeige(g.TcMax));
    return r;
}

// Converts by way of °C, so equal indexes leave the values unchanged apart from rounding.
void BereicheUmrechnen(TTabellenBereiche& b, int vorher, int neu) {
    auto temperatur = [&](double& v) {
        if (vorher == 1) v = FahrenheitToCelsius(v);
        if (neu == 1) v = CelsiusToFahrenheit(v);
    };
    // A step is a difference and must not get the 32 degree offset: a step of 5 K becomes 9 °F,
    // whereas a temperature of 5 °C becomes 41 °F.
    auto differenz = [&](double& v) {
        if (vorher == 1) v = RankineToKelvin(v);
        if (neu == 1) v = KelvinToRankine(v);
    };
    for (TBereich* r : {&b.T0, &b.Tc, &b.Tle}) {
        temperatur(r->Von);
        temperatur(r->Bis);
        differenz(r->Schritt);
    }
}

TLeistungstabelle LeistungstabelleRechnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& e,
                                          const TTechnikFenster& f, TTabellenBereiche& bereiche,
                                          TOChart* probe) {
    TLeistungstabelle t;
    t.Luko = f.LuftGekuehlt;
    // Without an article the result has no cells, which TabellenPunkt and LeistungstabelleText
    // treat as an empty grid.
    if (f.AktArtikelID == 0) return t;

    // The evaporating range, reversed and cut as the fields then show it.
    Pruefen(bereiche.T0);
    TBereich t0 = Geordnet(bereiche.T0);
    TOVCheck(t0, bereiche.T0BisZuletzt);
    // The caller's range is updated here, before the fields are read, so it keeps the ordered and
    // cut bounds even when a later step throws.
    bereiche.T0.Von = t0.Von;
    bereiche.T0.Bis = t0.Bis;
    // Counted after the cut, because this number sets the width of the grid and of the per-column
    // vectors.
    const int spalten = SpaltenZahlHolen(t0.Schritt, t0.Bis, t0.Von);
    const std::vector<double> gruppen = Gruppenwerte(t.Luko ? bereiche.Tle : bereiche.Tc);

    // The operating values of the fields (the upper part's limits do not apply here).
    Betrieb b;
    b.kaeltemittel = f.F("KMListbox").text;
    b.tsaug = e.TemperatureToCelsius(Feld(f, "tsaug"));
    b.tu = e.TempDiffToKelvin(Feld(f, "tu"));
    b.tue = e.TempDiffToKelvin(Feld(f, "tue"));
    b.hz1 = Feld(f, "ediHz");
    b.hz2 = f.Tandem ? Feld(f, "ediHZ2") : b.hz1;
    // A hidden speed field is not read, so its text cannot stop the calculation.
    b.drehzahl = f.F("ediN").sichtbar ? Feld(f, "ediN") : 1450;
    b.tandem = f.Tandem;
    b.vierPolig = f.VierPolig;
    const QString typ = f.F("ComboBox1").text.toUpper();
    // The current is shown for exactly 50 or 60 Hz in the first frequency field, and not for types
    // that begin with J or W in either case. Otherwise its row stays in the grid, without label or
    // values.
    b.strom = (b.hz1 == 50 || b.hz1 == 60) && !typ.startsWith(QLatin1Char('J')) &&
              !typ.startsWith(QLatin1Char('W'));

    // The article must have data for the refrigerant; single points that fail later stay empty.
    PunktPositionieren(dm, f.AktArtikelID, b.kaeltemittel);
    TOChart eigener(kDiagrammBreite, kDiagrammHoehe);
    // A chart passed in by the caller is loaded with this article's envelope and loses its former
    // content.
    TOChart& chart = probe ? *probe : eigener;
    if (!DiagrammLaden(dm, e, f, chart))
        throw SelkonError(QStringLiteral("There is no envelope for %1").arg(b.kaeltemittel));
    // Must be built after DiagrammLaden, since it answers from the envelope that is loaded into
    // the chart.
    const TEinsatzProbe probeRaster(chart);

    // Headings.
    const bool fahrenheit = e.CommittedTemperatureIndex() == 1;
    const QString einheit = fahrenheit ? QStringLiteral("[°F]") : QStringLiteral("[°C]");
    // All cells are created empty at once, so a point that is skipped later needs no cleanup.
    // Three groups and ten columns give 2 + 4 * 3 = 14 rows of 13 cells.
    t.Zellen.assign(static_cast<std::size_t>(kKopfZeilen) + kGruppenZeilen * gruppen.size(),
                    QStringList(spalten + 3, QString()));
    auto zelle = [&](int zeile, int spalte) -> QString& {
        return t.Zellen[static_cast<std::size_t>(zeile)][spalte];
    };
    zelle(0, 1) = t.Luko ? QStringLiteral("tle") : QStringLiteral("tc");
    zelle(1, 1) = einheit;
    zelle(0, 3) = QStringLiteral("to ") + e.TemperatureUnitText();
    // The temperatures the cells show are the ones computed with.
    std::vector<double> t0Anzeige, wertAnzeige;
    for (int c = 0; c < spalten; ++c) {
        // Counts down from the upper bound, so column 3 is the warmest.
        zelle(1, c + 3) = Zahl(4, 1, t0.Bis - c * t0.Schritt);
        // Reading the rounded text back makes a computed point the same one that TabellenPunkt
        // returns for a click: a value of −12.34 is shown, probed and computed as −12.3.
        t0Anzeige.push_back(ZahlTolerant(zelle(1, c + 3)));
        t.T0.push_back(e.TemperatureToCelsius(t0Anzeige.back()));
    }
    const int kap = e.CommittedCapacityIndex();
    for (std::size_t k = 0; k < gruppen.size(); ++k) {
        using Z = TGruppenZeile;
        const int r = TabellenZeile(k, Z::Kaelteleistung);
        zelle(r, 1) = Zahl(4, 1, gruppen[k]);
        zelle(r, 2) = QLatin1String(KapazitaetsText(kap));
        zelle(TabellenZeile(k, Z::Leistungsaufnahme), 2) =
            QLatin1String(LeistungsText(e.CommittedPowerIndex()));
        if (b.strom) zelle(TabellenZeile(k, Z::Strom), 2) = QStringLiteral("I [A]");
        if (t.Luko) zelle(TabellenZeile(k, Z::Verflussigung), 2) = QStringLiteral("tc ") + einheit;
        TLeistungstabelle::Gruppe g;
        wertAnzeige.push_back(ZahlTolerant(zelle(r, 1)));
        g.Wert = e.TemperatureToCelsius(wertAnzeige.back());
        // Sized to the number of columns here, because the cell loop assigns by index. An entry
        // without a value marks an empty cell.
        for (auto* v : {&g.Q0, &g.P, &g.I, &g.Tc})
            v->assign(static_cast<std::size_t>(spalten), std::nullopt);
        t.Gruppen.push_back(std::move(g));
    }

    // The cells.
    const double pol = b.vierPolig ? 1.0 : 1 / kPolFaktor;
    for (int c = 0; c < spalten; ++c) {
        for (std::size_t k = 0; k < gruppen.size(); ++k) {
            TLeistungstabelle::Gruppe& g = t.Gruppen[k];
            TPunktEingabe p;
            p.ArtikelID = f.AktArtikelID;
            p.Kaeltemittel = b.kaeltemittel;
            p.T0 = t.T0[static_cast<std::size_t>(c)];
            if (t.Luko)
                p.Tle = g.Wert;
            else
                p.Tc = g.Wert;
            p.SuctionGasTemp = b.tsaug;
            p.Subcooling = b.tu;
            p.UsefulSuperheat = b.tue;
            p.Speed = b.drehzahl;
            p.Frequency = b.hz1;
            double q0 = 0, leistung = 0, strom = 0, tc = 0;
            // A compressor's point is asked about first; a unit's condensing temperature comes
            // from its balance, which the calculation finds.
            // The probe takes the temperatures as the grid shows them, in the unit of the
            // diagram's polygons.
            auto innen = [&](double tcAnzeige) {
                return EinsatzFarbeInnen(
                    probeRaster.Farbe(t0Anzeige[static_cast<std::size_t>(c)], tcAnzeige));
            };
            // For a compressor the condensing temperature is known beforehand, so points outside
            // the envelope are dropped without calculating them.
            if (!t.Luko && !innen(wertAnzeige[k])) continue;
            try {
                const TPunktErgebnis r1 = PunktRechnen(dm, stoff, p);
                tc = r1.Punkt.Tc;
                // The balanced tc comes in °C and has to be brought to the display unit before the
                // probe can compare it.
                if (t.Luko && !innen(fahrenheit ? CelsiusToFahrenheit(tc) : tc)) continue;
                q0 = r1.Punkt.Q0;
                leistung = r1.Punkt.PowerInput;
                strom = r1.Punkt.Current;
                if (b.tandem) {
                    // The same input is used again with just the frequency changed. The sums are
                    // still local variables, so when the second compressor fails the cell stays
                    // empty instead of showing the first one's share.
                    p.Frequency = b.hz2;
                    const TPunktErgebnis r2 = PunktRechnen(dm, stoff, p);
                    q0 += r2.Punkt.Q0;
                    leistung += r2.Punkt.PowerInput;
                    strom += r2.Punkt.Current;
                }
            } catch (const SelkonError&) {
                continue; // a point that cannot be computed shows nothing
            }
            // Keeps NaN and infinity out of both the texts and the stored numbers.
            if (!std::isfinite(q0) || !std::isfinite(leistung) || !std::isfinite(strom)) continue;
            // The winding factor is applied after the tandem sum, so it covers both compressors
            // exactly once.
            q0 *= pol;
            leistung *= pol;
            if (!b.vierPolig) strom /= 2;

            using Z = TGruppenZeile;
            const std::size_t i = static_cast<std::size_t>(c);
            // Stored in kW before the conversion to the display unit; the texts below are derived
            // from the same value.
            g.Q0[i] = q0;
            g.P[i] = leistung;
            // The capacity row is labelled in W when the unit is kW.
            const double kapazitaet = e.CapacityFromKW(q0) * (kap == 0 ? 1000 : 1);
            // With index 0, 12.345 kW is written as 12345 W without decimals. Tons are much larger
            // units, so index 2 gets two decimals.
            zelle(TabellenZeile(k, Z::Kaelteleistung), c + 3) =
                ZahlMitTausendern(kapazitaet, kap == 2 ? 2 : 0);
            zelle(TabellenZeile(k, Z::Leistungsaufnahme), c + 3) =
                ZahlMitTausendern(e.PowerFromKW(leistung), 2);
            if (b.strom) {
                g.I[i] = strom;
                zelle(TabellenZeile(k, Z::Strom), c + 3) = Zahl(7, 2, strom);
            }
            if (t.Luko) {
                g.Tc[i] = tc;
                zelle(TabellenZeile(k, Z::Verflussigung), c + 3) = Zahl(7, 2, e.TemperatureFromCelsius(tc));
            }
        }
    }
    // Set last, so a table returned early has no conditions either.
    t.Bedingungen = TabellenBedingungen(f);
    return t;
}

// The first two lines have a caption and a value but no unit, so lines are two or three cells wide
// and a reader must not assume a fixed width.
std::vector<QStringList> TabellenBedingungen(const TTechnikFenster& f) {
    const auto zeile = [&](const char* text, const char* wert, const char* einheit) {
        return QStringList{TechnikBeschriftung(QLatin1String(text)), f.F(QLatin1String(wert)).text.trimmed(),
                           f.F(QLatin1String(einheit)).text.trimmed()};
    };
    const auto sichtbar = [&](const char* name) { return f.F(QLatin1String(name)).sichtbar; };
    std::vector<QStringList> z;
    z.push_back({QCoreApplication::translate("TFrmTechnik", "Typ"), f.F("ComboBox1").text.trimmed()});
    z.push_back({TechnikBeschriftung(QStringLiteral("Label29")), f.F("KMListbox").text.trimmed()});
    for (const TFrequenzZeile& r : FrequenzZeilen(f))
        z.push_back(zeile(r.beschriftung, r.wert, r.einheit));
    z.push_back(zeile("Label8", "tsaug", "Label14"));
    // A hidden subcooling field is left out of the lines, although the calculation still reads its
    // value.
    if (sichtbar("tu")) z.push_back(zeile("Label4", "tu", "Label12"));
    z.push_back(zeile("Label5", "tue", "Label13"));
    return z;
}

// An empty cell inside the grid still gives a point, since the temperatures come from the headings
// and not from the cell that was clicked.
std::optional<TTabellenPunkt> TabellenPunkt(const TLeistungstabelle& t, int zeile, int spalte) {
    if (zeile < kKopfZeilen || spalte < 3 || zeile >= t.Zeilen() || spalte >= t.Spalten())
        return std::nullopt;
    TTabellenPunkt p;
    p.T0 = ZahlTolerant(t.Zellen[1][spalte]);
    // The group's value stands in its first row; the rows below it leave the column empty.
    int z = zeile;
    // Row 8 lies in the second group: rows 8 and 7 have an empty column 1, and row 6 holds the
    // temperature. The lower bound keeps the search out of the heading rows.
    while (z > kKopfZeilen && t.Zellen[static_cast<std::size_t>(z)][1].isEmpty())
        --z;
    p.Wert = ZahlTolerant(t.Zellen[static_cast<std::size_t>(z)][1]);
    return p;
}

QString LeistungstabelleText(const TLeistungstabelle& t, QChar trenner) {
    // Also guards the front() and begin() + 1 on the cells below, which need at least one row.
    if (t.Zellen.empty()) return {};
    // Pasted or opened elsewhere, the numbers must say what they are for: the conditions first,
    // then an empty line and the grid.
    QString text;
    if (!t.Bedingungen.empty()) {
        // TabellenText takes the first row separately from the rest, so the list is split here and
        // again for the grid.
        text =
            TabellenText(t.Bedingungen.front(),
                         std::vector<QStringList>(t.Bedingungen.begin() + 1, t.Bedingungen.end()), trenner);
        text += QLatin1Char('\n');
    }
    return text + TabellenText(t.Zellen.front(),
                               std::vector<QStringList>(t.Zellen.begin() + 1, t.Zellen.end()), trenner);
}
