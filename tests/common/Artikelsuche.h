// Finds articles of a catalogue by what they are (group, product kind, designation, sold with
// another article's data, a condition of the test's own) instead of by ID, so that renumbering or
// growing the generated demo catalogue does not break tests about something else.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TDataModule1;

// An article as the tests use it.
struct TTestArtikel {
    int id = 0;
    int gruppe = 0;
    QString bezeichnung;
    bool basis = false; // sold with the data of its base article
    int basisID = 0;
    QString bild, zeichnung; // the picture file names as the table stores them
    explicit operator bool() const { return id != 0; }
};

// What a test asks for; every criterion left unset matches any article. Set in a chain:
// TArtikelArt().Gruppe(25).Basis(false).
struct TArtikelArt {
    std::vector<int> gruppen;      // one of these product groups
    std::vector<int> produktArten; // one of these product kinds (ProduktArt of the group)
    std::vector<int> ohneGruppen;  // none of these product groups
    QString teil;                  // the designation contains this
    std::optional<bool> basis;     // sold with another article's data, or with its own
    // A condition of the test's own, asked last; the table cursors may be moved in it.
    std::function<bool(TDataModule1&, const TTestArtikel&)> und;

    TArtikelArt& Gruppe(int g) {
        gruppen.push_back(g);
        return *this;
    }
    TArtikelArt& Art(int produktArt) {
        produktArten.push_back(produktArt);
        return *this;
    }
    TArtikelArt& OhneGruppe(int g) {
        ohneGruppen.push_back(g);
        return *this;
    }
    TArtikelArt& Teil(const QString& t) {
        teil = t;
        return *this;
    }
    TArtikelArt& Basis(bool b) {
        basis = b;
        return *this;
    }
    TArtikelArt& Und(std::function<bool(TDataModule1&, const TTestArtikel&)> bedingung) {
        und = std::move(bedingung);
        return *this;
    }
};

// Every article of `art`, in the order of the article table.
std::vector<TTestArtikel> ArtikelSuchen(TDataModule1& dm, const TArtikelArt& art);

// The first article of `art`; an empty one (id 0) when there is none.
TTestArtikel ArtikelFinden(TDataModule1& dm, const TArtikelArt& art);
