/*
 * Maps a locale's language to a list position, the position to a language number, and the number
 * to a code and a loaded translator. Positions and numbers are separate scales, so a caller has to
 * pass a position through PakregSprachnummer before asking for a translator. Nothing is remembered
 * between calls apart from constant tables.
 */
#include "PakregSprache.h"

const std::array<PakregEintrag, 9>& PakregSprachliste() {
    // A position here is also the index in the window's combo box; the number is independent of
    // it: "Französisch" is position 4 but number 3.
    static const std::array<PakregEintrag, 9> liste = {{
        {"Chinesisch", 9},
        {"Deutsch", 1},
        {"Englisch", 2},
        {"Italienisch", 4},
        {"Französisch", 3},
        {"Polnisch", 8},
        {"Portugiesisch", 5},
        {"Russisch", 7},
        {"Spanisch", 6},
    }};
    return liste;
}

int PakregEintragFuerSprache(QLocale::Language sprache) {
    const char* caption = nullptr;
    switch (sprache) {
    case QLocale::German:
        caption = "Deutsch";
        break;
    case QLocale::French:
        caption = "Französisch";
        break;
    case QLocale::Spanish:
        caption = "Spanisch";
        break;
    case QLocale::Italian:
        caption = "Italienisch";
        break;
    case QLocale::Portuguese:
        caption = "Portugiesisch";
        break;
    case QLocale::Russian:
        caption = "Russisch";
        break;
    case QLocale::Chinese:
        caption = "Chinesisch";
        break;
    default:
        return -1;
    }
    // Searching by caption keeps the result right when entries change places; the captions in the
    // switch must match the table byte for byte.
    const auto& liste = PakregSprachliste();
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (qstrcmp(liste[i].caption, caption) == 0) return static_cast<int>(i);
    return -1;
}

int PakregSprachnummer(int eintrag) {
    const auto& liste = PakregSprachliste();
    if (eintrag < 0 || eintrag >= static_cast<int>(liste.size())) return 2;
    return liste[static_cast<std::size_t>(eintrag)].nummer;
}

QString PakregSprachCode(int nummer) {
    // The numbers and codes of the program's languages; the translation files carry the codes.
    static const char* const codes[10] = {"De", "En", "Fr", "It", "Pt", "Es", "Ru", "Pl", "Cn", "Ko"};
    if (nummer < 1 || nummer > 10) return QStringLiteral("De");
    // Numbers start at 1 and the array at 0, so number 9 reads codes[8], "Cn".
    return QString::fromLatin1(codes[nummer - 1]);
}

std::unique_ptr<QTranslator> PakregUebersetzer(int nummer) {
    if (nummer < 2 || nummer > 10) return nullptr;
    auto t = std::make_unique<QTranslator>();
    // The build embeds the program's compiled translation files under :/i18n.
    if (!t->load(QStringLiteral(":/i18n/Selkon32_") + PakregSprachCode(nummer))) return nullptr;
    return t;
}
