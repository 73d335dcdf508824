// The data sheet of one compressor: a letter (sender, recipient, date, person responsible,
// subject, free text) followed by up to eight sections that mirror the pages of the technical-data
// window. The sheet is a pure function of a snapshot of that window (TDatenblattQuelle: every
// caption, value, unit, grid cell and picture as the window shows them) and of the letter; it
// computes and converts nothing of its own, so it always agrees with the screen.
//
// Lengths of the layout are in report units of 1/96 inch ("pixels" of the window), converted to
// the report unit's millimetres; text sizes in pixels of 1/96 inch.
#pragma once

#include "Bericht.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QPainter;

// The eight sections, numbered as the customer-data form's check boxes list them.
enum TDatenblattAbschnittNr : int {
    kLeistungsdaten = 1,
    kTechnischeDaten,
    kEinsatzgrenzen,
    kLieferumfang,
    kZubehoer,
    kMasse,
    kProduktfoto,
    kTabelleLeistungsdaten,
};
constexpr int kDatenblattAbschnitte = 8;

// Caption, value and unit of one row as the window shows them; all empty for an empty row.
struct TDatenblattWert {
    QString text, wert, einheit;
};

// A section's title (the caption of its page in the window) and whether the window shows that page.
struct TDatenblattSeite {
    QString titel;
    bool sichtbar = true;
};

// A row of the envelope diagram's legend: its text and the colour of its swatch.
struct TDatenblattLegende {
    QString text;
    QColor farbe;
};

// The envelope diagram as the window's diagram page shows it. Printed when it has a picture: a
// raster (`bild`, drawn at its own resolution into the diagram's place, e.g. the chart rendered at
// four times the window's size) or a drawing (`zeichnen`, called with the painter and the place in
// device coordinates, for a diagram drawn as vectors).
struct TDatenblattDiagramm {
    QImage bild;
    std::function<void(QPainter&, const QRectF&)> zeichnen;
    std::vector<TDatenblattLegende> legende; // up to three rows; a row without text is not printed
    bool Vorhanden() const { return !bild.isNull() || static_cast<bool>(zeichnen); }
};

// The kind of a row of the performance table: the heading rows (printed once, under the section
// title) and the value rows.
enum class TTabellenZeile { Kopf, Werte };

// The performance table as the window's grid holds it. Printed when it has rows.
struct TDatenblattTabelle {
    // The grid's cells, row by row, column 0 included (it is not printed).
    std::vector<QStringList> zellen;
    // The kind of each row; when empty the grid's heading rows (kKopfZeilen) are the heading.
    std::vector<TTabellenZeile> arten;
    // Width of a value column (the grid's column 3) and height of a row (its row 2), window pixels.
    double spaltenBreite = 64;
    double zeilenHoehe = 19;
    bool Vorhanden() const { return !zellen.empty(); }
    TTabellenZeile Art(std::size_t zeile) const;
};

// The snapshot of the technical-data window the data sheet prints.
struct TDatenblattQuelle {
    QString bezeichnung;      // the article shown (ComboBox1)
    QString kaeltemittelText; // the caption before the refrigerant (Label29)
    QString kaeltemittel;     // the refrigerant shown (KMListbox)
    QString programm;         // "Selkon 8.1 "
    QImage logo;              // the maker's logo; none: the maker's name in its place
    QStringList schrift;      // font families of the window's texts in its language
    QString vorbehalten;      // the note that changes are reserved (Label59), in every page's footer

    std::array<TDatenblattSeite, kDatenblattAbschnitte> seiten; // by section number - 1

    // 1: the operating point, two boxes of eight rows, and the refrigerant's note ("" when none).
    std::array<TDatenblattWert, 8> links, rechts;
    QString kaeltemittelHinweis;
    // 2: the technical values (name, value) and the remarks under their heading, in the window's order.
    std::vector<std::pair<QString, QString>> technischeDaten;
    QString bemerkungenTitel;
    QStringList bemerkungen;
    // 3
    TDatenblattDiagramm diagramm;
    // 4, 5
    QStringList lieferumfang, zubehoer;
    // 6: the dimension drawing, the connections (three columns) and their footnote.
    QImage zeichnung;
    std::vector<QStringList> anschluesse;
    QString anschlussFussnote;
    // 7: the product photo and its caption.
    QImage foto;
    QString fotoTitel;
    // 8: the conditions above the table (frequency or speed, subcooling, suction gas temperature,
    // from the upper part) and the table its page hands over.
    std::array<TDatenblattWert, 3> tabellenBedingungen;
    TDatenblattTabelle tabelle;
    // The grid colours of the performance table: headings and the first two columns (button face),
    // and every other value row (tooltip background).
    QColor knopfFarbe = QColor(240, 240, 240);
    QColor hinweisFarbe = QColor(255, 255, 225);
};

// The letter part of the sheet, as the customer-data form holds it.
struct TBrief {
    QString absender, empfaenger, betreff, text, datum, zustaendig;
    QString seite = QStringLiteral("Seite"); // the word before "n/m"
    // The ticked sections, by number - 1.
    std::array<bool, kDatenblattAbschnitte> abschnitte{true, true, true, true, true, true, true, true};
    // Compact: the sections follow one another on as few pages as they need, instead of each
    // starting a page of its own.
    bool kompakt = false;
};

// Margins of the sheet: 40, 40, 50 and 60 units left, right, top and bottom.
extern const TBerichtRaender kDatenblattRaender;
constexpr double kEinheit = 25.4 / 96; // mm per report unit

// The numbers of the sections that are printed, in order: ticked, their page shown in the window,
// and (diagram, table) with something to print.
std::vector<int> DatenblattGedruckt(const TDatenblattQuelle& q, const TBrief& brief);

// Size in report units of the dimension drawing: a picture more than 500 pixels high takes 500
// units and its width in proportion (fraction cut off), a lower one its own size; then, like every
// picture, at most `breite` wide and `hoehe` high, keeping its proportions.
QSizeF ZeichnungsBox(QSize pixel, double breite, double hoehe);
// The product photo: 372 units high and its width in proportion (fraction cut off), then fitted.
QSizeF FotoBox(QSize pixel, double breite, double hoehe);

// The sheet laid out: one report section per printed section. The letter blocks (subject, free
// text, article) start the first printed section; in the performance section the subject repeats
// under every page's header. Every text takes the snapshot's font families.
// A compact letter (TBrief::kompakt) gives one report section: page header, recipient and footer
// as on every page, the letter blocks once, then each printed section's title and content right
// after the one before. A box, a table (operating point, technical data, dimensions, performance
// table) and a picture with its legend or caption go to the next page whole when they do not fit
// the rest of a page but fit on one; the drawing takes at most half a page, the photo a third.
std::vector<TBerichtAbschnitt> DatenblattAbschnitte(const TDatenblattQuelle& q, const TBrief& brief,
                                                    double seitenHoehe = kA4Hoehe);
// The pages, numbered "Seite n/m" over the whole document; none when no section is printed.
std::vector<TBerichtSeite> DatenblattSeiten(const TDatenblattQuelle& q, const TBrief& brief,
                                            double seitenHoehe = kA4Hoehe);

// Writes the sheet as an A4 PDF, whole or not at all (titled with the article). False with the
// reason in `fehler` when the file cannot be written or no section is printed.
bool DatenblattPdf(const QString& datei, const TDatenblattQuelle& q, const TBrief& brief,
                   QString* fehler = nullptr);

// The message when none of the ticked sections can be printed.
QString DatenblattOhneAbschnitt();

// The file name the sheet is offered under: the article with "/" as "-" and ".pdf".
QString DatenblattDateiname(const QString& bezeichnung);
