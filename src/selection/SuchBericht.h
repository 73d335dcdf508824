// The printed search result: the rows of the result grid as an A4 report.
//
//   PageHeader1  the maker's logo, a line, the search it lists (Suche1, Suche2), a frame with the
//                column captions Memo1..Memo6
//   MasterData1  one line per grid row, Memo7..Memo12 (Memo8..Memo12 right-aligned)
//   PageFooter1  Memo13 (the word for "page", right-aligned) and Memo14 ("n/m")
// Preparing the report runs the data band's before-print callback once per record and splits the
// records into pages; the report unit draws the prepared pages on a printer or PDF writer.
#pragma once

#include "Bericht.h"

#include <QDate>
#include <QStringList>

struct TSuchAnfrage;

// The search-result report. The grid is the header row followed by the data rows, as in the result
// grid; the print row counter counts grid rows and so starts at 1, the first data row.
class TSuchBericht {
public:
    static constexpr TBerichtRaender kRaender{}; // 20 / 15 / 12 / 12 mm

    // `suche`: the lines describing the search (SuchBeschreibung), at most two; none leaves
    // their room out.
    TSuchBericht(const QStringList& kopf, const std::vector<QStringList>& zeilen, const QString& seiteText,
                 const QStringList& suche = {});
    TSuchBericht(const TSuchBericht&) = delete;
    TSuchBericht& operator=(const TSuchBericht&) = delete;

    // "PageHeader1", "MasterData1", "PageFooter1", compared without regard to case; nullptr otherwise.
    TBerichtBand* Band(const QString& bandName);

    // Runs the data band once per record and distributes the records over pages of the given
    // height; the page header and footer repeat on every page, the footer says "n/m". At least
    // one page.
    std::vector<TBerichtSeite> Vorbereiten(double seitenHoehe = kA4Hoehe);
    int ZeilenProSeite(double seitenHoehe = kA4Hoehe) const;

private:
    std::vector<TBerichtBand> baender_;
    double kopfHoehe_ = 0;
    std::vector<QStringList> raster_; // grid rows: 0 = header
    int zeile_ = 1;                   // print row counter
};

// The search a printed list states, in the request's display units (TSuchAnfrage::Anzeige):
// refrigerant item, t0, tc or the air inlet temperature, the requested capacity, the units and
// the date; two lines in the current language.
QStringList SuchBeschreibung(const TSuchAnfrage& anfrage, const QString& kaeltemittel, const QDate& datum);

// Writes the result list as an A4 PDF, whole or not at all. On failure returns false and, when
// asked, says why.
bool SuchergebnisPdf(const QString& datei, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                     const QString& seiteText, QString* fehler = nullptr, const QStringList& suche = {});
// Number of A4 pages the result list takes.
int SuchergebnisSeiten(const QStringList& kopf, const std::vector<QStringList>& zeilen,
                       const QString& seiteText, const QStringList& suche = {});
