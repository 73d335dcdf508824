// The two selection engines: which compressors (or compressor sets) can run at an operating point,
// and which condensing units serve an evaporating temperature at an air inlet temperature. Both
// fill the one shared result list, sorted by capacity.
#pragma once
#include "Einheiten.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class TDataModule1;
class TStoff;
class TOChart;
class TTable;
struct EnvelopeResult;

// One result.
struct vd {
    qint16 ScanIndex = 0;      // running number of the article in the scan (from 1)
    qint16 ScanIndex2 = 0;     // the same number; 0 for condensing-unit results
    qint16 CondenserIndex = 0; // entry (from 1) of the condenser table for condensing units, else 0
    double UnitCount = 1;
    double T0 = 0; // °C
    double Tc = 0; // °C; the air inlet temperature for condensing units
    double NominalSpeed = 1450;
    double SweptVolume = 0; // m³/h
    double Q0 = 0;          // kW, a multiple of 0.05
    double SortKey = 0;     // set by the result list
    QString Line;           // fixed columns, at most 60 characters
    QString TypeName;       // designation shown in the list
    QString TypeName2;
    QString Refrigerant;
    qint32 ArticleID = 0;
    qint32 BaseArticle = 0;
    double PowerInput = 0; // kW
    double Current = 0;    // A
    qint32 Row = 0;        // grid row showing the record, -1 when hidden
};

// The result list: the records in use and how many the list may hold. The program holds one
// (Ergebnisse, in Defs.h). The engines add no record beyond `Grenze`; SucheAusfuehren lets them
// find every match and keeps the `Grenze` closest to the requested capacity.
struct TErgebnisse {
    static constexpr int kMax = 501;
    std::vector<vd> Satz = std::vector<vd>(kMax);
    int Anzahl = 0;
    int Grenze = kMax;
    // Matches of the last SucheAusfuehren, also those the list could not hold.
    int Gefunden = 0;
    // The group the engine that filled the list last searched: true for condensing units, false
    // for compressors and compressor sets. Windows showing the list take it from here.
    bool Verfluessigungssaetze = false;

    bool Voll() const { return Anzahl >= Grenze; }
    bool Gekuerzt() const { return Gefunden > Anzahl; }
    // The next record, emptied; the list grows when a search lets it hold more than kMax.
    vd& Neu();
};

// The check boxes of the search page, in the order they are passed.
struct TFamilien {
    bool RBCW = false, RBQM = false, RBQN = false, RB84 = false, rbQNW = false, RBUQM = false, RBUQN = false,
         RBJ = false, RBW = false, RBWY = false, RBJRX = false, RBVQML = false, RBVQNL = false,
         RBVQMR = false, RBVQNR = false, verbundtoo = false;

    // The flag by its name as on the page ("RBQM", "rbQNW", ...; case-insensitive); nullptr when
    // there is none.
    bool* Flag(const QString& name);
    // Every name Flag() knows, in the order above.
    static const QStringList& Namen();
};

// One search request. Temperatures in °C, differences in K, capacity in kW.
struct TSuchAnfrage {
    TFamilien Familien;
    QStringList Kaeltemittel; // at most 10 entries of at most 6 characters; the page passes one
    double Leistung = 10;     // requested capacity
    double T0 = -10;
    double Tc = 45; // condensing temperature; the air inlet temperature for condensing units
    double SuctionGasTemp = 20;
    double Subcooling = 0;
    double UsefulSuperheat = 0; // always 0
    bool MitLeistung = true;    // consider the requested capacity (condensing units only)
    bool Hz60 = false;
    double Speed = 1450;
    double Frequency = 50;
    TOChart* Chart = nullptr;   // the hidden chart for the envelope check; none: bounds only
    bool Satzdurchlauf = false; // false: compressors (TBArtikel), true: sets (STBArtikel)
    bool Aggregate = false;     // SucheAusfuehren: condensing units (and sets), else compressors
    TEinheiten Anzeige;         // display units of the result lines and of the chart's axes

    // The refrigerant of an item of the page's list (see KaeltemittelEintrag) as the only one.
    void KaeltemittelWaehlen(const QString& listenEintrag);
    // 50 or 60 Hz.
    void FrequenzWaehlen(bool hz60);
};

// The search page's hidden chart: the raster size the envelope check is drawn on (its answers
// depend on it), in probe-only mode.
constexpr int kSucheChartBreite = 447;
constexpr int kSucheChartHoehe = 244;
TOChart SucheChart();

// The search as the user starts it: compressors at the request's point; or condensing units at
// the air inlet temperature followed, when a set family (RBVQMR, RBVQNR, RBJRX) is checked, by the
// sets pass at that temperature as condensing temperature. The envelope check draws on `chart`
// (a chart of its own from SucheChart() when none is given). Builds the condenser and unit
// tables when they are empty. The request's families and refrigerant list are used as given.
// Every match is found; when there are more than erg.Grenze, the list keeps those whose capacity
// is closest to the requested one (a large catalogue would otherwise fill it with the first
// articles in catalogue order), sorted by capacity, and erg.Gefunden tells how many there were.
void SucheAusfuehren(TDataModule1& dm, TStoff& stoff, const TSuchAnfrage& anfrage, TErgebnisse& erg,
                     TOChart* chart = nullptr);

// Refrigerant entry of the request from an item of the page's list: its first six characters,
// with a "," in the sixth place removed ("R404A, R507" gives "R404A").
QString KaeltemittelEintrag(const QString& listenText);

// Compressors (or, in the sets pass, compressor sets) that can run at the request's point. The
// compressor pass starts the list empty, the sets pass appends. Sorted by Q0 afterwards; the list's
// Verfluessigungssaetze becomes false.
// Throws SelkonError when a base article is not a number; the records found so far stay.
void SearchCompressors(TDataModule1& dm, TStoff& stoff, TSuchAnfrage& anfrage, TErgebnisse& erg);

// Condensing units (the unit table of the data module) serving t0 at the air inlet temperature
// anfrage.Tc. Starts the list empty; sorted by Q0 afterwards; the list's Verfluessigungssaetze
// becomes true.
void SearchCondensingUnits(TDataModule1& dm, TStoff& stoff, TSuchAnfrage& anfrage, TErgebnisse& erg);

// The sets pass as the search page runs it after the condensing units: compressor flags from the
// set flags (RBQM := RBVQMR, RBQN := RBVQNR, the others cleared), STBArtikel limited to records
// with a base article and TBArtikel linked to it by BasisID, SearchCompressors with
// Satzdurchlauf set; filter and link are undone afterwards, also when the search fails.
void SaetzeSuchen(TDataModule1& dm, TStoff& stoff, TSuchAnfrage& anfrage, TErgebnisse& erg);

// Is (t0, tc) inside the envelope of the current capacity record, by the colour the chart finds
// under its cross? The chart is set up as the envelope diagram is (EinsatzChart.h); `grenzen` are
// the bounds of the envelope test just run. Temperatures are drawn in °F when `fahrenheit` is set.
// A point the chart does not look at (beyond its axes) counts as outside.
bool ChartCheck(const TDataModule1& dm, TOChart& chart, const EnvelopeResult& grenzen, double t0, double tc,
                bool fahrenheit);

// Keeps the `grenze` records whose Q0 is closest to `leistung` (kW; ties: the earlier record),
// in their order; Gefunden becomes the count before.
void NaechsteBehalten(TErgebnisse& erg, double leistung, int grenze);

// Selection sort of the first `anzahl` records by key ascending: the first smallest record is
// exchanged into each position in turn.
void NachQ0Sortieren(TErgebnisse& erg);
void NachSortKeySortieren(TErgebnisse& erg);

// round(x * 20) / 20 with halves to even.
double AufFuenfHundertstel(double x);
