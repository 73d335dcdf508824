// The product browser's rules without the window: the fixed product tree, the hover pictures,
// the size grid and the article grid of a group, and the article list behind a grid cell.
#pragma once

#include "ArtikelTyp.h"

#include <QString>
#include <QStringList>
#include <vector>

class TDataModule1;

// One node of the fixed product tree.
struct BaumKnoten {
    int ebene;           // 0 root, 1, 2
    const char* caption; // German source text
    int gruppe;          // product group, -1 for the search node
};
const std::vector<BaumKnoten>& ProduktBaum();

bool OffeneGruppe(int g);     // open and vehicle compressors
bool FahrzeugGruppe(int g);   // 33, 66
bool ZweistufenGruppe(int g); // 23, 26
bool DuplexGruppe(int g);     // 29, 30
bool AmmoniakGruppe(int g);   // 51, 63
bool XGroessenGruppe(int g);  // 73, 74: sizes are listed with their "X"

// The start-page picture of a group (file name in Pics), "" when the group has none of its own.
// The level-1 nodes 24 and 25 have pictures of their own.
QString HoverBildDatei(int gruppe, int ebene);
// Size of a picture scaled into the preview box of 457 x 319 pixels keeping its aspect ratio.
struct Bildgroesse {
    int breite;
    int hoehe;
};
Bildgroesse VorschauGroesse(int breite, int hoehe);

// The captions of the group page by index (German source texts).
const QStringList& GruppenseitenTexte();

// Content of the grid of a group page. Cells are texts as shown; the first column holds the size
// (first level) or the designation (second level) behind three blanks.
struct GridInhalt {
    std::vector<QStringList> zeilen; // 7 cells each
    std::vector<int> breiten;        // column widths 0..6
    bool zweistufig = false;         // row 0 stays empty under the "LP/HP" header
};
// The sizes of a group with up to six distinct neighbouring values each.
GridInhalt GroessenListe(TDataModule1& dm, int gruppe);
// The articles of one size (as shown in cell 0 of the size grid, leading blanks removed).
GridInhalt ArtikelListe(TDataModule1& dm, int gruppe, const QString& groesse);

// The number in a value cell ("2x " in front removed, the locale's thousands separators
// accepted); 0 when it is none.
double ZellenWert(const QString& zelle);

// The filter of the articles behind a grid cell: `text` is the size (first level) or the
// designation (second level), `wert` the clicked value or 0. Texts are quoted safely.
QString ArtikelFilter(int gruppe, const QString& text, double wert, bool artikelebene);
// The articles the filter selects, ordered by designation and volume.
std::vector<TArtikelTyp> ArtikelSuchen(TDataModule1& dm, int gruppe, const QString& text, double wert,
                                       bool artikelebene);
