// The performance table of the technical-data window without a window: capacity, power input and
// current (and, for a condensing unit, the condensing temperature) of the shown article over a grid
// of evaporating temperatures and condensing (or air inlet) temperatures, from the ranges of the
// page's fields to the texts of the grid's cells. Cells outside the envelope stay empty; whether a
// point lies inside is asked of a chart set up as the envelope diagram is, so that the table marks
// as inside exactly what the diagram fills. `selkon-cli table` prints the same table.
//
// The grid: columns 0..2 and rows 0..1 are headings (the window's fixed cells). Row 1 holds the
// evaporating temperatures from column 3 on, highest first; each group of four rows from row 2 on
// holds one condensing (air inlet) temperature in column 1, the labels in column 2 and, per column,
// capacity, power input, current and (condensing units) condensing temperature.
#pragma once

#include "Einsatzgrenzen.h"
#include "Zahlen.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDataModule1;
class TEinheiten;
class TOChart;
class TStoff;
struct TTechnikFenster;

// One range of the page's fields: first, last and step, in the display unit (a step as a
// temperature difference).
struct TBereich {
    double Von = 0;
    double Bis = 0;
    double Schritt = 1;
};

// The ranges of the page: evaporating temperature (SpinEdit1..3), condensing temperature
// (SpinEdit4..6) and air inlet temperature (SpinEdit7..9).
struct TTabellenBereiche {
    TBereich T0{-40, 10, 5};
    TBereich Tc{30, 50, 10};
    TBereich Tle{27, 42, 5};
    // Which evaporating bound changed last: the upper one (SpinEdit2) when set. A table with too
    // many columns keeps that bound and moves the other.
    bool T0BisZuletzt = false;
};

// The limits the fields get by a refresh (the evaporating and condensing bounds), display unit.
struct TBereichsGrenzen {
    double T0Min = 0, T0Max = 0, TcMin = 0, TcMax = 0;
};

// The design ranges of the fields, wide enough for both temperature units (a value converted to the
// other unit must not be cut): evaporating temperatures, condensing and air inlet temperatures,
// and the two kinds of step.
constexpr double kT0FeldMin = -330, kT0FeldMax = 122;
constexpr double kTcFeldMin = -150, kTcFeldMax = 212;
constexpr double kT0SchrittMax = 90, kTcSchrittMax = 36;

// Capacities and power inputs show as ZahlMitTausendern (Zahlen.h) writes them.

// The number reader of the range fields and of a click on the grid: the first "," and then the
// first "." become the locale's decimal separator, then the text is read; a text that is not a
// number reads as 0.
double ZahlTolerant(const QString& text);

// "Tab.ini" in `ordner`, section "Tabelle": the evaporating range (TOV, TOB, TOS) and the condensing
// range (TCV, TCB, TCS). A missing file or key, a value that is not a number and a step of 0 or
// less keep their defaults (−40, 10, 5, 30, 50, 10). The air inlet range is not kept.
TTabellenBereiche TabIniLesen(const QString& ordner);
// Writes the six values (the air inlet range is not kept); a file that cannot be written is left
// as it is.
bool TabIniSchreiben(const QString& ordner, const TTabellenBereiche& bereiche, QString* fehler = nullptr);

// Number of columns of a range: n = |last − first| / step + 1, its integer part, plus 1 when n has a
// fractional part. −40 .. −12 step 5 gives 7.
int SpaltenZahlHolen(double schritt, double letzter, double erster);
// Cuts an evaporating range of more than 10 columns to 10: keeps the upper bound when it changed
// last (`bisZuletzt`), else the lower one. −40 .. 10 step 5 becomes −35 .. 10 or −40 .. 5.
void TOVCheck(TBereich& t0, bool bisZuletzt);
// The values of the row groups: first, first + step, ... while the previous value lies below
// 0.99 × last, so that the last group reaches the end of the range (30 .. 50 step 7 gives 30, 37,
// 44, 51). The range is swapped when first > last. SelkonError for a step that is not positive.
std::vector<double> Gruppenwerte(const TBereich& bereich);

// A refresh sets the evaporating and condensing fields to the envelope bounds (°C in `grenzen`),
// converted to the display unit and cut to whole numbers, and returns the fields' new limits: the
// bounds ± 5 K, rounded inwards. The upper evaporating bound counts as the field changed last.
TBereichsGrenzen BereicheZuruecksetzen(TTabellenBereiche& bereiche, const EnvelopeResult& grenzen,
                                       const TEinheiten& einheiten);
// The display temperature unit changed from `vorher` to `neu` (0 °C, 1 °F): the temperatures and
// steps of all three ranges are converted.
void BereicheUmrechnen(TTabellenBereiche& bereiche, int vorher, int neu);

// The grid's rows: two heading rows (the evaporating temperatures and their unit), then one group
// of rows per condensing (air inlet) temperature. A group has a row of each kind, in this order;
// the current row stays empty where no current is shown, the condensing-temperature row for a
// compressor. The group's temperature stands in the first row's column 1.
enum class TGruppenZeile { Kaelteleistung, Leistungsaufnahme, Strom, Verflussigung };
constexpr int kGruppenZeilen = 4;
static_assert(static_cast<int>(TGruppenZeile::Verflussigung) + 1 == kGruppenZeilen);
constexpr int kKopfZeilen = 2;
// The grid row of a row kind of group `gruppe`.
constexpr int TabellenZeile(std::size_t gruppe, TGruppenZeile art) {
    return kKopfZeilen + kGruppenZeilen * static_cast<int>(gruppe) + static_cast<int>(art);
}

// The computed table.
struct TLeistungstabelle {
    bool Luko = false; // the rows are air inlet temperatures of a condensing unit
    // The grid's texts, [row][column], every row as wide as the grid.
    std::vector<QStringList> Zellen;
    int Zeilen() const { return static_cast<int>(Zellen.size()); }
    int Spalten() const { return Zellen.empty() ? 0 : static_cast<int>(Zellen.front().size()); }

    // The same numbers in base units: the evaporating temperature of each column (°C), and per row
    // group its condensing or air inlet temperature (°C) with capacity (kW), power input (kW),
    // current (A) and the condensing temperature (°C, condensing units) per column, empty where
    // the cell is.
    std::vector<double> T0;
    struct Gruppe {
        double Wert = 0;
        std::vector<std::optional<double>> Q0, P, I, Tc;
    };
    std::vector<Gruppe> Gruppen;

    // What the table is for, as caption / value / unit lines of the upper part's fields
    // (TabellenBedingungen); empty for a table that was not computed.
    std::vector<QStringList> Bedingungen;
};

// The article and the conditions a table is computed for, as the upper part shows them: the
// designation, the refrigerant, the frequency (both of a tandem) or the speed, the suction gas
// temperature, the subcooling (when its field is shown) and the superheat; each a line of caption,
// value and unit in the current language.
std::vector<QStringList> TabellenBedingungen(const TTechnikFenster& fenster);

// The table for the window's article, refrigerant and operating values (the record's fields, in the
// display units) over `bereiche`. The evaporating range is swapped when reversed and cut to 10
// columns (TOVCheck); `bereiche` then holds the range the fields show. Each point is computed as
// the window's upper part computes it (PunktRechnen: the data article, the two-stage cycle, the
// unit's own condenser; a tandem adds its second compressor at the second frequency; the slow
// winding of a pole-changing motor takes its factors). Whether a point is inside is read from a chart
// of the diagram's size, loaded as the diagram is and drawn once (TEinsatzProbe); `probe` may bring
// the chart to use. A point that cannot be computed leaves its cells empty. Throws SelkonError when
// the article has no data for the refrigerant, a field is no number or a step is not positive.
TLeistungstabelle LeistungstabelleRechnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& einheiten,
                                          const TTechnikFenster& fenster, TTabellenBereiche& bereiche,
                                          TOChart* probe = nullptr);

// A click on a cell: the evaporating temperature of its column and the condensing (air inlet)
// temperature of its row group, in the display unit, as the grid shows them. Nothing for the
// heading cells and an empty grid.
struct TTabellenPunkt {
    double T0 = 0;
    double Wert = 0;
};
std::optional<TTabellenPunkt> TabellenPunkt(const TLeistungstabelle& tabelle, int zeile, int spalte);

// The table as text: its conditions (Bedingungen), one line each, an empty line, then the grid,
// one line per row; cells separated by `trenner` ('\t' for the clipboard, CsvTrenner() for a CSV
// file), the numbers as the grid shows them. Empty for an empty grid.
QString LeistungstabelleText(const TLeistungstabelle& tabelle, QChar trenner);
