// The language of Pakreg: the locale's language chooses an entry of the hidden list, the entry a
// language number of the program, and the number one of the program's translation files.
#include "PakregSprache.h"
#include "Sprachen.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const char* const kLabel =
    "Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) "
    "vorhanden ist und alle Tabellendateien des Programms lesen kann.";

} // namespace

TEST(PakregSprache, LocaleChoosesEntryNumberAndCode) {
    struct Fall {
        QLocale::Language sprache;
        const char* eintrag; // nullptr: no entry chosen
        int nummer;
        const char* code;
    };
    const Fall faelle[] = {
        {QLocale::German, "Deutsch", 1, "De"},
        {QLocale::French, "Französisch", 3, "Fr"},
        {QLocale::Italian, "Italienisch", 4, "It"},
        {QLocale::Portuguese, "Portugiesisch", 5, "Pt"},
        {QLocale::Spanish, "Spanisch", 6, "Es"},
        {QLocale::Russian, "Russisch", 7, "Ru"},
        {QLocale::Chinese, "Chinesisch", 9, "Cn"},
        // The list has entries for English and Polish, but no locale chooses them; Korean has none.
        {QLocale::English, nullptr, 2, "En"},
        {QLocale::Japanese, nullptr, 2, "En"},
        {QLocale::Polish, nullptr, 2, "En"},
        {QLocale::Korean, nullptr, 2, "En"},
        {QLocale::Dutch, nullptr, 2, "En"},
        {QLocale::C, nullptr, 2, "En"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QLocale::languageToString(f.sprache).toStdString());
        const int eintrag = PakregEintragFuerSprache(f.sprache);
        if (f.eintrag) {
            ASSERT_GE(eintrag, 0);
            EXPECT_STREQ(PakregSprachliste()[static_cast<std::size_t>(eintrag)].caption, f.eintrag);
        } else {
            EXPECT_EQ(eintrag, -1);
        }
        EXPECT_EQ(PakregSprachnummer(eintrag), f.nummer);
        EXPECT_EQ(PakregSprachCode(f.nummer), QString::fromLatin1(f.code));
    }
}

TEST(PakregSprache, ListEntriesCarryTheProgramsNumbers) {
    const std::pair<const char*, int> erwartet[] = {
        {"Chinesisch", 9}, {"Deutsch", 1},       {"Englisch", 2}, {"Italienisch", 4}, {"Französisch", 3},
        {"Polnisch", 8},   {"Portugiesisch", 5}, {"Russisch", 7}, {"Spanisch", 6},
    };
    const auto& liste = PakregSprachliste();
    ASSERT_EQ(liste.size(), std::size(erwartet));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_STREQ(liste[i].caption, erwartet[i].first);
        EXPECT_EQ(PakregSprachnummer(static_cast<int>(i)), erwartet[i].second) << erwartet[i].first;
    }
}

// Pakreg carries its own copy of the program's language table; it has to say what the program says.
TEST(PakregSprache, CopyAgreesWithTheProgramsLanguageTable) {
    for (const TSprachDaten& s : kSprachTabelle) {
        SCOPED_TRACE(s.Code);
        EXPECT_EQ(PakregSprachCode(s.Nummer), QString::fromLatin1(s.Code));
        // A locale that chooses an entry chooses the entry of its own language.
        const int eintrag = PakregEintragFuerSprache(s.Sprache);
        if (eintrag >= 0) EXPECT_EQ(PakregSprachnummer(eintrag), s.Nummer);
    }
    for (const PakregEintrag& e : PakregSprachliste()) {
        const TSprachDaten* s = SprachDaten(e.nummer);
        ASSERT_NE(s, nullptr) << e.caption;
        EXPECT_STREQ(e.caption, s->Name);
    }
}

TEST(PakregSprache, EveryLanguageButGermanHasTheWindowTexts) {
    EXPECT_EQ(PakregUebersetzer(1), nullptr); // German is the source language
    for (int nummer = 2; nummer <= 10; ++nummer) {
        SCOPED_TRACE(PakregSprachCode(nummer).toStdString());
        const auto t = PakregUebersetzer(nummer);
        ASSERT_NE(t, nullptr);
        for (const char* text : {kLabel, "Datenbank-Laufzeit", "Start"})
            EXPECT_FALSE(t->translate("TFrmPakreg", text).isEmpty()) << text;
        EXPECT_NE(t->translate("TFrmPakreg", kLabel), QString::fromUtf8(kLabel));
    }
}

TEST(PakregSprache, EnglishTextsApplyThroughTheApplication) {
    const auto t = PakregUebersetzer(2);
    ASSERT_NE(t, nullptr);
    QCoreApplication::installTranslator(t.get());
    EXPECT_EQ(QCoreApplication::translate("TFrmPakreg", kLabel),
              QStringLiteral("As soon as you click the button, this utility checks that the database runtime "
                             "(SQLite) is present and can read all table files of the program."));
    EXPECT_EQ(QCoreApplication::translate("TFrmPakreg", "Der Ordner %1 fehlt."),
              QStringLiteral("The folder %1 is missing."));
    QCoreApplication::removeTranslator(t.get());
    EXPECT_EQ(QCoreApplication::translate("TFrmPakreg", "Der Ordner %1 fehlt."),
              QStringLiteral("Der Ordner %1 fehlt."));
}
