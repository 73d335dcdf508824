// The program's ten languages, once: the number the settings keep, the code of the language columns
// and translation files, the German name of the language menu, the number format and Qt's own
// catalogue. Plain data, so that the command line's option declarations and the tests of Pakreg
// (which keeps a copy of its own, as it must run without the program's libraries) can read it
// without linking the program.
#pragma once

#include <QLocale>
#include <array>
#include <cstddef>

struct TSprachDaten {
    int Nummer;                // Sprachnummer, 1..10
    const char* Code;          // SprachCode: "De", "En", ...
    const char* Name;          // the language menu's German entry (translated in the context "TFrmMenue")
    QLocale::Language Sprache; // number format of the language
    QLocale::Territory Land;
    const char* QtKatalog; // qtbase_<QtKatalog>.qm; "" for English, whose texts Qt has built in
};

// In the order of the numbers. Qt's catalogue has Brazilian Portuguese only, which reads well in
// Portugal too.
inline constexpr std::array<TSprachDaten, 10> kSprachTabelle = {{
    {1, "De", QT_TRANSLATE_NOOP("TFrmMenue", "Deutsch"), QLocale::German, QLocale::Germany, "de"},
    {2, "En", QT_TRANSLATE_NOOP("TFrmMenue", "Englisch"), QLocale::English, QLocale::UnitedKingdom, ""},
    {3, "Fr", QT_TRANSLATE_NOOP("TFrmMenue", "Französisch"), QLocale::French, QLocale::France, "fr"},
    {4, "It", QT_TRANSLATE_NOOP("TFrmMenue", "Italienisch"), QLocale::Italian, QLocale::Italy, "it"},
    {5, "Pt", QT_TRANSLATE_NOOP("TFrmMenue", "Portugiesisch"), QLocale::Portuguese, QLocale::Portugal,
     "pt_BR"},
    {6, "Es", QT_TRANSLATE_NOOP("TFrmMenue", "Spanisch"), QLocale::Spanish, QLocale::Spain, "es"},
    {7, "Ru", QT_TRANSLATE_NOOP("TFrmMenue", "Russisch"), QLocale::Russian, QLocale::Russia, "ru"},
    {8, "Pl", QT_TRANSLATE_NOOP("TFrmMenue", "Polnisch"), QLocale::Polish, QLocale::Poland, "pl"},
    {9, "Cn", QT_TRANSLATE_NOOP("TFrmMenue", "Chinesisch"), QLocale::Chinese, QLocale::China, "zh_CN"},
    {10, "Ko", QT_TRANSLATE_NOOP("TFrmMenue", "Koreanisch"), QLocale::Korean, QLocale::SouthKorea, "ko"},
}};
static_assert([] {
    for (std::size_t i = 0; i < kSprachTabelle.size(); ++i)
        if (kSprachTabelle[i].Nummer != static_cast<int>(i) + 1) return false;
    return true;
}());

// The language menu's entries by number, in the order the menu shows them.
inline constexpr std::array<int, 10> kSprachMenueFolge = {1, 2, 4, 3, 8, 5, 7, 6, 10, 9};

// The language of a number; nullptr outside 1..10.
constexpr const TSprachDaten* SprachDaten(int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(kSprachTabelle.size())
               ? &kSprachTabelle[static_cast<std::size_t>(nummer - 1)]
               : nullptr;
}
