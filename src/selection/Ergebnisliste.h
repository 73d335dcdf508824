// The result list of the search page: the sorted results as grid rows, the preselected row, and
// what a technical-data window opened from the list needs.
//
// Grid rows are counted as the page's grid shows them: row 0 is the header, the results start at
// row 1; `vd::Row` holds that number.
#pragma once

#include "ArtikelTyp.h"
#include "SucheKern.h"

#include <QString>
#include <QStringList>
#include <vector>

class TDataModule1;
class TEinheiten;
struct TVorgaben;

struct TErgebnisZeile {
    QString Typ;      // column 0
    QString Leistung; // column 1
};

struct TErgebnisAnzeige {
    std::vector<TErgebnisZeile> Zeilen; // grid rows 1, 2, ...; the grid keeps one empty row when none
    int Gewaehlt = 1;                   // selected grid row
    int Oben = 1;                       // first visible grid row below the header
    bool Panel8 = false;                // "capacity too large": no result reaches the request
};

// Sorts the results by capacity (SortKey = Q0), numbers the rows that are shown (Row, -1 for a
// hidden one) and builds the grid's texts. `gewuenscht` is the requested capacity in the display
// unit, `t0Celsius` the evaporating temperature of the page in °C.
TErgebnisAnzeige Sortieren(TErgebnisse& erg, double gewuenscht, double t0Celsius,
                           const TEinheiten& einheiten);

// What the list area says about the last search: that nothing was found, that the list holds only
// the matches closest to the requested capacity, or nothing ("").
QString ErgebnisHinweis(const TErgebnisse& erg);

// The result rows as text for the clipboard (separator '\t') or a CSV file (CsvTrenner()): the
// header line and one line per row, each ended by a line break. A cell holding the separator, a
// quote or a line break is quoted, its quotes doubled.
QString TabellenText(const QStringList& kopf, const std::vector<QStringList>& zeilen, QChar trenner);
// ';' where the locale writes a decimal comma (so that the numbers stay in one cell), else ','.
QChar CsvTrenner();
// The grid's header and rows of the results, as the search page shows them (Sortieren).
QStringList ErgebnisKopf(const TEinheiten& einheiten);
std::vector<QStringList> ErgebnisZeilen(const TErgebnisAnzeige& anzeige);

// Header of the capacity column: "Qo   " and the capacity unit.
QString LeistungsKopf(const TEinheiten& einheiten);
// "###,###,##0.00" with the locale's separators.
QString LeistungFormatieren(double wert);

// What the technical-data window gets when a result is opened.
struct TTechnikAufruf {
    bool NeuesFenster = false;      // create the window (else reuse the docked one)
    std::vector<TArtikelTyp> Typen; // the results whose article exists, in list order
    QString Typ;                    // the designation of the selected row
    QString Kaeltemittel;           // refrigerant of the selected result ("R404A" as "R404A, R507")
    QString T0, Tc, Tsaug, Tu, Tue; // from Vorgaben, in the display unit
    bool Aggregatmodus = false;     // condensing units: Tle is the air inlet temperature
    QString Tle;
    QString Frequenz; // "50" or "60"
    int Drehzahl = 1450;
    bool AusBrowser = false; // from the product browser, not the result list
};

struct TTechnikWahl {
    int Zeile = 0;          // selected grid row
    QString Typ;            // its column 0
    bool Aggregate = false; // units mode of the page
    bool Hz60 = false;
    int Drehzahl = 1450;
};

// Looks every result's article up in TBArtikel (by BaseArticle when above 0, else by ArticleID;
// this moves the table's cursor) and fills the hand-over. In units mode Vorgaben.tle becomes the
// selected result's air inlet temperature.
TTechnikAufruf TechnikAufrufVorbereiten(TDataModule1& dm, const TErgebnisse& erg, const TTechnikWahl& wahl,
                                        TVorgaben& vorgaben, const TEinheiten& einheiten);
