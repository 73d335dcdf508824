// What the descriptive pages of the technical-data window show, without a window: the technical
// values with their footnotes, the scope of delivery, the accessories, the dimension drawing with
// the connections, the product photo and the certificates of one article. Each function reads the
// product tables for the article shown (never the base article whose capacity data the window may
// use) and returns the page's content; the window, the command line and the data sheet show it.
//
// Texts come from the language columns of `sprache` ("De", "En", ... as SprachCode) and pass through
// MarkupUmwandeln; an empty field is an empty text. The functions move the data module's cursors of
// the descriptive tables, but leave the article and capacity records where they found them.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class TDataModule1;

// One row of the technical values grid: the description with its footnote number ("Gewicht    1)")
// and the value with its unit ("  38  kg").
struct TTechnWert {
    QString beschreibung;
    QString wert;
    int fussnote = 0; // number shown after the description, 0: none
};

// A footnote below the grid, as its memo shows it: "1)" and the text on the next line.
struct TFussnotenText {
    int nummer = 0;
    QString text;
    bool infoFarbe = false; // drawn in the tooltip colour (odd list positions), else light blue
};

struct TTechnDaten {
    std::vector<TTechnWert> zeilen;        // in the order of groups and entries
    std::vector<TFussnotenText> fussnoten; // ascending; a footnote without a text record has none
};

// The technical values of the article. Values with an empty text in the language fall back to the
// German one; footnotes are numbered by their first appearance in table order.
TTechnDaten TechnDatenHolen(TDataModule1& dm, int artikelID, const QString& sprache);

// The texts of the scope of delivery and of the accessories, in their order.
QStringList LieferumfangHolen(TDataModule1& dm, int artikelID, const QString& sprache);
QStringList ZubehoerHolen(TDataModule1& dm, int artikelID, const QString& sprache);

// A picture name of the tables as the installation has it: every ".tif" (any case) is ".jpg".
QString BildName(const QString& name);

// The dimensions page: the drawing (path of the file inside Pics/, "" when it is missing or cannot
// be decoded: the page is then hidden) and the connections grid, at least one row of three cells
// (abbreviation, description, dimensions with units).
struct TMasse {
    QString zeichnung;
    QImage bild;    // the decoded drawing, null with `zeichnung`
    QString fehler; // why an existing drawing cannot be shown (BildLesen), "" otherwise
    std::vector<QStringList> anschluesse;
};
TMasse MasseHolen(TDataModule1& dm, int artikelID, const QString& sprache);

// The product photo: path inside Pics/, "" when missing or when the file cannot be decoded (the
// page is then hidden). The decoded picture goes to `bild`; for an existing file that cannot be
// decoded, `fehler` gets the message naming it (BildLesen), else "".
QString BildHolen(TDataModule1& dm, int artikelID, QString* fehler = nullptr, QImage* bild = nullptr);

// The size the photo is shown in: its own, or 218 pixels high with its width in proportion when it is
// higher than that (600 × 400 → 327 × 218).
QSize FotoGroesse(QSize natuerlich);

// The file name "Bild speichern" suggests: the designation with "/" as "-", then "-", the caption of
// the picture ("Photo" or "Mass" in the window's language) and ".jpg".
QString BildSpeichernName(const QString& bezeichnung, const QString& bildTitel);

// Copies a picture file as it is (the format it was loaded in) to `ziel`, replacing a file there;
// written whole or not at all. False with the reason in `fehler`.
bool BildKopieren(const QString& quelle, const QString& ziel, QString* fehler);

// One certificate of the article for the refrigerant.
struct TZer {
    QString titel, beschreibung, anzeigeName;
    int reihenfolge = 0;
    QString bildName, abkuerzung;
    QString bild;   // path of the logo inside Pics/, "" when missing or not decodable
    QImage logo;    // the decoded logo, null with `bild`
    QString fehler; // why an existing logo cannot be shown (BildLesen), "" otherwise
};

// The certificates of the article for the refrigerant (a refrigerant list entry; "R404A, R507" is
// R404A), ordered by their order number, equal numbers in table order. The refrigerant is looked up
// in the capacity records of `datenArtikelID` when it is above 0, else of the article itself.
std::vector<TZer> ZertifikateHolen(TDataModule1& dm, int artikelID, int datenArtikelID,
                                   const QString& kaeltemittel, const QString& sprache);
