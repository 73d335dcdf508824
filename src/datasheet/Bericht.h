// Reports drawn in code: a small model of named bands holding text fields, lines, frames and a
// picture, laid out in millimetres, the pages they are prepared into, and the drawing of those
// pages on a printer or a PDF file. The printed search result and the data sheet are built on it;
// only the preview and the printer dialog live in the window layer.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <Qt>
#include <functional>
#include <vector>

class QPagedPaintDevice;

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

// The paper and the margins the bands are placed in, mm. The page header starts at the top
// margin, the data bands follow it, the page footer ends at the bottom margin.
struct TBerichtRaender {
    double links = 20, rechts = 15, oben = 12, unten = 12;
};
constexpr double kA4Breite = 210, kA4Hoehe = 297; // mm

// Page numbers are written when all pages are prepared: "[Page#]" in any field of a prepared page
// becomes its number and "[Pages#]" the number of pages ("Seite [Page#]/[Pages#]").
void SeitenNummernEinsetzen(std::vector<TBerichtSeite>& seiten);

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
