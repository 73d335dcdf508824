// The language of Pakreg: chosen from the user's locale through the window's (hidden) language
// list, translated with the program's own translation files. The numbers, codes and names of the
// languages are a copy of the program's table: the utility must run without the program's
// libraries. A test holds the copy equal to the program's.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <array>
#include <memory>

// An entry of the language list: its German caption and the program's language number.
struct PakregEintrag {
    const char* caption;
    int nummer;
};

// The entries of the language list in the order the window shows them.
const std::array<PakregEintrag, 9>& PakregSprachliste();

// The list entry chosen for the primary language of the user's locale, -1 for any language the
// list does not choose. Only German, French, Spanish, Italian, Portuguese, Russian and Chinese
// choose an entry; English, Polish, Korean and all others choose none.
int PakregEintragFuerSprache(QLocale::Language sprache);

// The program's language number of a list entry; 2 (English) when no entry is chosen.
int PakregSprachnummer(int eintrag);

// Language code of a language number as the translation files are named ("De", "En" ... "Ko");
// "De" outside 1..10.
QString PakregSprachCode(int nummer);

// The translator of a language number, loaded from the program's translation files that the
// utility carries; none for German (the source language of the texts) or when the file is
// missing, so the German texts stay.
std::unique_ptr<QTranslator> PakregUebersetzer(int nummer);
