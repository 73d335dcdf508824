// Reports drawn in code: a small model of named bands holding text fields, lines, frames, filled
// rectangles and pictures, laid out in millimetres, the pages they are prepared into, and the
// drawing of those pages on a printer or a PDF file. The printed search result and the data sheet
// are built on it; only the preview and the printer dialog live in the window layer.
//
// A report is prepared in two passes: the bands are placed on pages first (a text field that wraps
// grows its band, a band that does not fit goes to the next page), then the page numbers are
// written, when the number of pages is known ("Seite [Page#]/[TotalPages#]").
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A text field of a band; position and size in millimetres from the band's top-left corner.
struct TBerichtFeld {
    QString name;
    QRectF rechteck{};
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    QString text;
    double punkt = 10; // font size in points
    bool fett = false;
    QColor farbe = Qt::black;
    bool unterstrichen = false;
    // A stretching text: broken into lines at word boundaries (and at its own line breaks) to the
    // field's width; the field, and its band, grow downwards to hold every line. A field that does
    // not wrap keeps its place and is never cut: a text too wide for it is set smaller, on one line
    // or, when that keeps it larger, on two or three lines within the field's height (TextEinpassen).
    bool umbrechen = false;
    QStringList schrift{}; // font families; empty: the program's (SchriftFamilien)
    // Set when the field is laid out: the height of one of its lines, mm; its text then holds the
    // lines as they are drawn, one under the other from the field's top.
    double zeilenHoehe = 0;
};

// A rectangle filled with a colour, with or without a thin black frame.
struct TBerichtFlaeche {
    QRectF rechteck{};
    QColor fuellung;
    bool rahmen = true;
};

// A picture: a raster, drawn at its own resolution into its place keeping its proportions, or a
// drawing made by `zeichnen` into the place (in device coordinates), for pictures that should
// stay sharp at any size.
struct TBerichtBild {
    QImage bild{};
    std::function<void(QPainter&, const QRectF&)> zeichnen{};
    QRectF rechteck{};
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
};

struct TBerichtBand {
    QString name;
    double hoehe = 0; // mm
    std::vector<TBerichtFeld> felder;
    std::vector<QLineF> linien;            // mm, band coordinates
    std::vector<QRectF> rahmen;            // mm, band coordinates
    std::vector<TBerichtFlaeche> flaechen; // drawn first, under everything else
    std::vector<TBerichtBild> bilder;
    // Data band: called before each record prints, with the band whose fields it fills.
    std::function<void(TBerichtBand&)> vorDemDruck;
    // Placing: the band stays on one page with the band after it (a title with its first row).
    bool mitNaechstem = false;
    // A band of one stretching text that is too long for an empty page continues on the next one.
    bool teilbar = false;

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

// The paper and the margins the bands are placed in, mm. The page header starts at the top
// margin, the data bands follow it, the page footer ends at the bottom margin.
struct TBerichtRaender {
    double links = 20, rechts = 15, oben = 12, unten = 12;
};
constexpr double kA4Breite = 210, kA4Hoehe = 297; // mm

// A part of a report that starts on a page of its own: its page header and footer on each of its
// pages, the bands under the header on each page (a recipient's address), and its content, each
// band once, in order.
struct TBerichtAbschnitt {
    TBerichtBand kopf;
    std::vector<TBerichtBand> seitenKopf;
    std::vector<TBerichtBand> baender;
    TBerichtBand fuss;
};

// Breaks the stretching fields of a band into lines and grows them and the band to hold them, and
// fits the texts of the other fields into their places (TextEinpassen). Idempotent: a laid-out
// band keeps its size.
void BandDehnen(TBerichtBand& band);

// Fits a field that does not wrap into its rectangle when its text is wider: the largest font
// size at which the text takes one line of the field's width, or two or three lines (broken
// between words) that also fit its height; one line is kept when it loses no more than a fifth
// of the size. The field then holds its lines with their height, centred in its place as the
// field is aligned. A text that fits, and a field laid out before, stay as they are.
void TextEinpassen(TBerichtFeld& feld);
// Whether the field's text, as laid out, fits its width at its font size (every line of it).
bool TextPasst(const TBerichtFeld& feld);

// Places the sections on pages of the given height: each section starts a new page and takes at
// least one. A band goes to the next page when it does not fit under the bands before it (with the
// band after it when it keeps with it); a divisible band is split between its lines; a band higher
// than an empty page is cut at the page's bottom. Then the page numbers are written.
std::vector<TBerichtSeite> BerichtSetzen(std::vector<TBerichtAbschnitt> abschnitte, double seitenHoehe,
                                         const TBerichtRaender& raender);

// Page numbers are written when all pages are prepared: "[Page#]" in any field of a prepared page
// becomes its number and "[TotalPages#]" (or "[Pages#]") the number of pages.
void SeitenNummernEinsetzen(std::vector<TBerichtSeite>& seiten);

// The maker's logo from ProgVerz/Pics; null when the installation has none.
QImage DruckLogo();

// Whether the installed fonts can draw every text of the pages: empty when they can, else the
// message naming the scripts without a font and the packages that provide one.
QString FehlendeSchriften(const std::vector<TBerichtSeite>& seiten);

// A4 portrait without margins of the device's own: the bands carry their margins.
QPageLayout A4OhneRaender();
// Height of the device's paper in millimetres.
double SeitenHoehe(const QPagedPaintDevice& geraet);

// Draws prepared pages on a printer or PDF writer whose painting origin is the paper's top-left
// corner (full page, no margins of its own). Nothing happens when the device cannot be painted on.
void BerichtZeichnen(const std::vector<TBerichtSeite>& seiten, QPagedPaintDevice& geraet,
                     const TBerichtRaender& raender = {});

// Writes a report as an A4 PDF with the given title: `vorbereiten` gets the paper height in mm and
// returns the pages. The file is written whole or not at all. On failure returns false and, when
// asked, says why.
bool BerichtPdf(const QString& datei, const QString& titel,
                const std::function<std::vector<TBerichtSeite>(double)>& vorbereiten,
                const TBerichtRaender& raender = {}, QString* fehler = nullptr);
