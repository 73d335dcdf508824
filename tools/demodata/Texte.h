// The small vocabulary of the demo catalogue in the program's ten languages, and the helpers that
// put a text into the language columns of a record.
#pragma once

#include "Sprachen.h"

#include <QString>
#include <array>

namespace demodaten {

// The program's languages in the order of their numbers: De, En, Fr, It, Pt, Es, Ru, Pl, Cn, Ko.
constexpr int kSprachen = static_cast<int>(kSprachTabelle.size());
constexpr const char* SprachCodeAn(int i) {
    return kSprachTabelle[static_cast<std::size_t>(i)].Code;
}
constexpr int kDe = 0, kEn = 1, kFr = 2, kCn = 8;

// One text in all ten languages.
using T10 = std::array<QString, kSprachen>;

// A text of the vocabulary by its key; throws SelkonError for an unknown key, so that a typo in the
// catalogue fails the generator instead of leaving a column empty.
const T10& Wort(const char* schluessel);

// The same text in every language (type designations, voltages, units).
T10 Ueberall(const QString& text);
// Joins texts language by language: with a blank, except in Chinese, where a sentence follows the
// full stop of the one before directly.
T10 Satzfolge(std::initializer_list<T10> teile);
// "Label: text." in each language, with the colon and full stop of that language.
T10 Angabe(const T10& bezeichnung, const T10& text);
// Replaces %1 in every language by the text of that language.
T10 Einsetzen(const T10& muster, const T10& wert);
// Applies a function to every language.
template <typename F> T10 JeSprache(F f) {
    T10 t;
    for (int i = 0; i < kSprachen; ++i)
        t[i] = f(i);
    return t;
}

// A number with the decimal separator of the language (comma or point), `dez` decimals.
QString ZahlText(double wert, int dez, int sprache);
T10 Zahl10(double wert, int dez);

} // namespace demodaten
