// The interface language: translators of the ten languages and the number formats that go with them.
#pragma once

#include <QString>

// Sets Sprachnummer and SprachCode, installs the translator of that language (German is the
// source language and needs none), Qt's own translations for the dialogs Qt brings (file, print,
// page set-up, print preview) and the language's number format. Open windows retranslate on
// the language-change event.
void SpracheSetzen(int nummer);
// The file of Qt's own translations for a language number (qtbase_<code>.qm in Qt's translation
// folder); "" for English, whose texts Qt has built in.
QString QtUebersetzungsDatei(int nummer);
// Code of a language number as the language menu uses it: above 10 "En", unknown "De".
QString SprachCodeVonNummer(int nummer);
// The German caption of the language menu entries in menu order, with their numbers.
struct SprachEintrag {
    const char* caption;
    int nummer;
};
const SprachEintrag* SprachMenue(); // ten entries
