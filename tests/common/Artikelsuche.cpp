/*
 * Copies the article table into plain records and then filters the copies, cheap criteria first
 * and the caller's own condition last. `ArtikelFinden` reuses the same search without that
 * condition and applies it itself until one article passes.
 */
#include "Artikelsuche.h"

#include "DM.h"
#include "Zugriff.h"

#include <algorithm>

namespace {

bool Enthaelt(const std::vector<int>& liste, int wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

} // namespace

std::vector<TTestArtikel> ArtikelSuchen(TDataModule1& dm, const TArtikelArt& art) {
    // Read the table first: the test's own condition may move the article cursor.
    std::vector<TTestArtikel> alle;
    TTable& t = dm.Oeffnen(dm.TBArtikel);
    for (t.First(); !t.Eof(); t.Next()) {
        TTestArtikel a;
        a.id = t.AsInteger("ID");
        a.gruppe = t.AsInteger("Produktgruppe");
        a.bezeichnung = t.AsString("Bezeichnung1");
        const QString b = t.AsString("Basisartikel").trimmed();
        // Both are needed: a base article number other than "0" and the flag. `basisID` keeps the
        // number even when the flag is off, and is 0 when the text is no integer.
        a.basis = !b.isEmpty() && b != "0" && t.AsBoolean("UseBaseArticleSelkonData");
        a.basisID = b.toInt();
        a.bild = t.AsString("Bild");
        a.zeichnung = t.AsString("Masszeichnung");
        alle.push_back(a);
    }
    std::vector<TTestArtikel> treffer;
    for (const TTestArtikel& a : alle) {
        if (!art.gruppen.empty() && !Enthaelt(art.gruppen, a.gruppe)) continue;
        if (!art.produktArten.empty() && !Enthaelt(art.produktArten, ProduktArt(a.gruppe))) continue;
        if (Enthaelt(art.ohneGruppen, a.gruppe)) continue;
        // An empty `teil` is contained in any text, so an unset criterion lets the article
        // through. The comparison is case-sensitive.
        if (!a.bezeichnung.contains(art.teil)) continue;
        if (art.basis && *art.basis != a.basis) continue;
        if (art.und && !art.und(dm, a)) continue;
        treffer.push_back(a);
    }
    return treffer;
}

TTestArtikel ArtikelFinden(TDataModule1& dm, const TArtikelArt& art) {
    // Asked one by one, so that the test's own condition runs only as far as needed.
    TArtikelArt ohne = art;
    // Otherwise `ArtikelSuchen` would run the condition on each remaining article before the loop
    // below could stop at the first match.
    ohne.und = nullptr;
    for (const TTestArtikel& a : ArtikelSuchen(dm, ohne))
        if (!art.und || art.und(dm, a)) return a;
    return {};
}
