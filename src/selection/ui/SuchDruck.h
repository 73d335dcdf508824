// The printed search result: the rows of the result grid as an A4 report, shown in the print
// preview or written to a PDF file.
//
// The report is a small model of named bands and text fields, laid out in millimetres:
//   PageHeader1  the maker's logo, a line, a frame with the column captions Memo1..Memo6
//   MasterData1  one line per grid row, Memo7..Memo12 (Memo8..Memo12 right-aligned)
//   PageFooter1  Memo13 (the word for "page", right-aligned) and Memo14 (the page number)
// Preparing the report runs the data band's before-print callback once per record and splits the
// records into pages; the painter then draws the prepared pages on a printer or PDF writer.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// A text field of a band; position and size in millimetres from the band's top-left corner.
struct TBerichtFeld {
    QString name;
    QRectF rechteck;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    QString text;
    double punkt = 10; // font size in points
    bool fett = false;
    QColor farbe = Qt::black;
};

struct TBerichtBand {
    QString name;
    double hoehe = 0; // mm
    std::vector<TBerichtFeld> felder;
    std::vector<QLineF> linien; // mm, band coordinates
    std::vector<QRectF> rahmen; // mm, band coordinates
    QImage bild;                // drawn into bildRechteck keeping its proportions
    QRectF bildRechteck;
    // Data band: called before each record prints, with the band whose fields it fills.
    std::function<void(TBerichtBand&)> vorDemDruck;

    // The field of that name, compared without regard to case; nullptr when there is none.
    TBerichtFeld* Feld(const QString& feldName);
    const TBerichtFeld* Feld(const QString& feldName) const;
};

// One prepared page: the bands with their texts as they are printed.
struct TBerichtSeite {
    int nummer = 1;
    TBerichtBand kopf;
    std::vector<TBerichtBand> daten;
    TBerichtBand fuss;
};

// The search-result report. The grid is the header row followed by the data rows, as in the result
// grid; the print row counter counts grid rows and so starts at 1, the first data row.
class TSuchBericht {
public:
    static constexpr double kRandLinks = 20, kRandRechts = 15, kRandOben = 12, kRandUnten = 12; // mm
    static constexpr double kA4Breite = 210, kA4Hoehe = 297;                                    // mm

    TSuchBericht(const QStringList& kopf, const std::vector<QStringList>& zeilen, const QString& seiteText);
    TSuchBericht(const TSuchBericht&) = delete;
    TSuchBericht& operator=(const TSuchBericht&) = delete;

    // "PageHeader1", "MasterData1", "PageFooter1", compared without regard to case; nullptr otherwise.
    TBerichtBand* Band(const QString& bandName);

    // Runs the data band once per record and distributes the records over pages of the given
    // height; the page header and footer repeat on every page. At least one page.
    std::vector<TBerichtSeite> Vorbereiten(double seitenHoehe = kA4Hoehe);
    int ZeilenProSeite(double seitenHoehe = kA4Hoehe) const;

private:
    std::vector<TBerichtBand> baender_;
    std::vector<QStringList> raster_; // grid rows: 0 = header
    int zeile_ = 1;                   // print row counter
};

// Draws prepared pages on a printer or PDF writer whose painting origin is the paper's top-left
// corner (full page, no margins of its own).
void BerichtZeichnen(const std::vector<TBerichtSeite>& seiten, QPagedPaintDevice& geraet);

// The maker's logo from ProgVerz/Pics; null when the installation has none.
QImage DruckLogo();

// Print preview of the result list; the user prints from it or saves a PDF.
void SuchergebnisDrucken(QWidget* parent, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                         const QString& seiteText);
// Writes the result list as an A4 PDF. On failure returns false and, when asked, says why.
bool SuchergebnisPdf(const QString& datei, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                     const QString& seiteText, QString* fehler = nullptr);
// Number of A4 pages the result list takes.
int SuchergebnisSeiten(const QStringList& kopf, const std::vector<QStringList>& zeilen,
                       const QString& seiteText);
