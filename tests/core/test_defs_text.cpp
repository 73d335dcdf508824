// Text helpers: number formatting, name normalisation and the markup of database long texts.
#include "Defs.h"
#include "TestSupport.h"
#include "WinPaths.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

class DefsText : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ResetGlobals();
    }
};

struct ZahlFall {
    const char* name;
    int width;
    int decimals;
    double value;
    const char* expected;
};

// Each expected text is the value written out by hand, rounded half away from zero on its decimal
// digits, then padded with blanks in front up to the width.
const ZahlFall kZahlFaelle[] = {
    {"pads_to_width", 5, 1, 3.14159, "  3.1"},                 // 3.1|4159 -> 3.1, 3 chars + 2 blanks
    {"no_decimals_no_point", 6, 0, 1450, "  1450"},            // 4 chars + 2 blanks, no "."
    {"longer_than_width_not_cut", 3, 2, 12.346, "12.35"},      // 12.34|6 -> 12.35, 5 > 3
    {"half_up_on_decimal_text", 0, 2, 2.675, "2.68"},          // "2.675": 5 rounds up (binary 2.67499..)
    {"half_up_small", 0, 2, 1.005, "1.01"},                    // "1.005": 5 rounds up (binary 1.00499..)
    {"half_away_negative", 0, 0, -2.5, "-3"},                  // |-2.5| -> 3, sign kept
    {"below_half_stays", 0, 1, 0.249, "0.2"},                  // 0.2|49: 4 < 5
    {"carry_into_integer", 0, 2, 9.995, "10.00"},              // 9.99|5 -> 9.99 + 0.01 = 10.00
    {"carry_adds_digit", 0, 0, 99.5, "100"},                   // 99|.5 -> 100
    {"negative_rounds_to_zero_unsigned", 0, 1, -0.04, "0.0"},  // -0.0|4 -> 0.0, no "-0.0"
    {"negative_half_not_zero", 0, 1, -0.05, "-0.1"},           // -0.0|5 -> -0.1
    {"negative_padded", 8, 3, -1.5, "  -1.500"},               // "-1.500" 6 chars + 2 blanks
    {"fills_zeros", 0, 3, 7, "7.000"},                         // 7 -> three zero decimals
    {"no_thousands_separator", 0, 1, 1234567.25, "1234567.3"}, // 1234567.2|5 -> .3, no ","
    {"no_exponent", 0, 0, 1e21, "1000000000000000000000"},     // 1 and 21 zeros
    {"tiny_negative", 0, 2, -1e-10, "0.00"},                   // rounds to zero, no sign
    {"negative_decimals_as_zero", 0, -1, 3.6, "4"},            // treated as 0 decimals: 3|.6 -> 4
};

void PrintTo(const ZahlFall& f, std::ostream* os) {
    *os << f.name;
}

class ZahlFormatierenTest : public DefsText, public ::testing::WithParamInterface<ZahlFall> {};

TEST_P(ZahlFormatierenTest, Formats) {
    const ZahlFall& f = GetParam();
    EXPECT_EQ(ZahlFormatieren(f.width, f.decimals, f.value), QString::fromUtf8(f.expected));
}

INSTANTIATE_TEST_SUITE_P(DefsText, ZahlFormatierenTest, ::testing::ValuesIn(kZahlFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefsText, ZahlFormatierenUsesLocaleDecimalSeparatorWithoutGrouping) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 3.1|4159 -> "3,1" with the German comma, 2 blanks to width 5
    EXPECT_EQ(ZahlFormatieren(5, 1, 3.14159), QStringLiteral("  3,1"));
    // German grouping would give "1.234.567,3"; the program never groups
    EXPECT_EQ(ZahlFormatieren(0, 1, 1234567.25), QStringLiteral("1234567,3"));
    // no decimals: no separator at all
    EXPECT_EQ(ZahlFormatieren(0, 0, 1450.4), QStringLiteral("1450"));
}

TEST_F(DefsText, ZahlFormatierenNonFiniteIsPaddedNotCrashing) {
    const QString text = ZahlFormatieren(6, 2, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(text.size(), 6);
    EXPECT_FALSE(text.trimmed().isEmpty());
}

struct NameFall {
    const char* name;
    const char* input;
    const char* normiert;   // NameNormieren
    const char* ohneBlanks; // LeerzeichenEntfernen
};

// Only U+0020 goes; tab and no-break space stay. Upper case covers letters beyond ASCII.
const NameFall kNameFaelle[] = {
    {"refrigerant", "r 404 a", "R404A", "r404a"},
    {"leading_trailing_blanks", "  R507  ", "R507", "R507"},
    {"unicode_letters", "kältemittel é", "KÄLTEMITTELÉ", "kältemittelé"},
    {"tab_and_nbsp_kept", "a\tb\u00A0c d", "A\tB\u00A0CD", "a\tb\u00A0cd"},
    {"empty", "", "", ""},
};

void PrintTo(const NameFall& f, std::ostream* os) {
    *os << f.name;
}

class NameTest : public DefsText, public ::testing::WithParamInterface<NameFall> {};

TEST_P(NameTest, NormiertUndOhneBlanks) {
    const NameFall& f = GetParam();
    EXPECT_EQ(NameNormieren(QString::fromUtf8(f.input)), QString::fromUtf8(f.normiert));
    EXPECT_EQ(LeerzeichenEntfernen(QString::fromUtf8(f.input)), QString::fromUtf8(f.ohneBlanks));
}

INSTANTIATE_TEST_SUITE_P(DefsText, NameTest, ::testing::ValuesIn(kNameFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct MarkupFall {
    const char* name;
    const char* sprache;
    const char* input;
    const char* expected;
};

// Positions in the comments are 0-based.
const MarkupFall kMarkupFaelle[] = {
    // "<p class=x>" removed (its ">" at 10), then <br> -> CR LF and </p> -> nothing
    {"paragraph_and_break", "De", "<p class=x>A<br>B</p>", "A\r\nB"},
    // first tag's ">" at 10; the rest "Hello<P z>" has length 10, so 10 is beyond its end: stop
    {"stop_after_long_first_tag", "De", "<P style=y>Hello<P z>", "Hello<P z>"},
    // first ">" at 4, rest "<P b>" length 5: 4 lies inside, go on; second tag goes as well
    {"stop_boundary_inside", "De", "<P a><P b>", ""},
    // first ">" at 5, rest "<P b>" length 5: 5 lies beyond, stop; "<P b>" is no known tag
    {"stop_boundary_beyond", "De", "<P ab><P b>", "<P b>"},
    // search for ">" starts at the blank (p + 2): the ">" at 3 closes the tag, not the one at 7
    {"p_search_starts_at_blank", "De", "<P >abc>rest of the text", "abc>rest of the text"},
    // no ">" at all: 6 characters "<P cde" go and the loop stops, the second tag stays
    {"p_without_bracket_cuts_six", "De", "ab<P cdefgh<P ij", "abfgh<P ij"},
    // "<font ...>" removed, stop (its ">" at 15, rest 13 long); </font> removed in the replacements
    {"font_tag", "De", "<font color=red>Rot</font> ok", "Rot ok"},
    // search starts right behind "<FONT" (p + 5): the ">" at 6 closes it, not the one at 10
    {"font_search_starts_behind_name", "De", "x<FONT>abc>def and a long tail", "xabc>def and a long tail"},
    // every replacement, mixed case: <Br />, <P> and </P> -> CR LF, <\n> -> two blanks, the rest vanish
    {"replacements_ignore_case", "De", "a<Br />b<\\n>c<STRONG>d</strong>e<b>f</B>g<p>h</P>i",
     "a\r\nb  cdefg\r\nh\r\ni"},
    // a title paragraph stays on a line of its own; the last paragraph's end adds no empty line
    {"paragraph_end_breaks_line", "De",
     "<P class=\"titel\"><B>QN einstufig, sauggasgek\u00fchlt</B></P>Anwendung: Tiefk\u00fchlung</p> ",
     "QN einstufig, sauggasgek\u00fchlt\r\nAnwendung: Tiefk\u00fchlung"},
    // "<BR>" is replaced before "<B>" goes, so a "<BR>" formed by that removal stays;
    // "<BR />" comes after "<B>", so the one formed there is replaced
    {"replacement_order", "De", "<<B>BR>|<BR<B> />", "<BR>|\r\n"},
    // pairs of double quotes vanish, a single one stays
    {"double_quotes", "De", "say \"\"hi\"\" \"\"\"", "say hi \""},
    // LF after CR stays, lone LF goes, lone CR stays
    {"lone_line_feeds", "De", "a\nb\r\nc\n\r\nd\re\n\n", "ab\r\nc\r\nd\re"},
    // Russian: the superscript lost in the code page comes back, the unit stays
    {"russian_superscripts", "Ru", "1450 ?/min, 12 m?/h", "1450 \u00B9/min, 12 m\u00B3/h"},
    {"superscripts_only_in_russian", "De", "1450 ?/min, 12 m?/h", "1450 ?/min, 12 m?/h"},
    // the language is the one passed, in any letter case, whatever the program's language is
    {"russian_code_in_capitals", "RU", "m?/h", "m\u00B3/h"},
};

void PrintTo(const MarkupFall& f, std::ostream* os) {
    *os << f.name;
}

class MarkupTest : public DefsText, public ::testing::WithParamInterface<MarkupFall> {};

TEST_P(MarkupTest, Umwandeln) {
    const MarkupFall& f = GetParam();
    EXPECT_EQ(MarkupUmwandeln(QString::fromUtf8(f.input), QString::fromLatin1(f.sprache)),
              QString::fromUtf8(f.expected));
}

INSTANTIATE_TEST_SUITE_P(DefsText, MarkupTest, ::testing::ValuesIn(kMarkupFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefsText, HochzahlKorrigierenOnlyFirstQuestionMarkInRussian) {
    const struct {
        const char* sprache;
        const char* input;
        const char* expected;
    } faelle[] = {
        {"Ru", "m?/h", "m3/h"}, {"Ru", "m?/h ? m?", "m3/h ? m?"}, // only the first "?"
        {"Ru", "m3/h", "m3/h"}, {"De", "m?/h", "m?/h"},           {"ru", "m?/h", "m3/h"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(HochzahlKorrigieren(QString::fromUtf8(f.input), QString::fromLatin1(f.sprache)),
                  QString::fromUtf8(f.expected))
            << f.sprache << " " << f.input;
    }
}

} // namespace

// Picture names come from the tables: found without regard to case, only inside Pics.
TEST(Bilder, NamesAreResolvedInsideThePictureFolderOnly) {
    TestFolder tmp;
    tmp.write("PICS/Foto.JPG", "x");
    tmp.write("PICS/Logo.png", "x");
    tmp.write("geheim.jpg", "x");
    ProgVerz = tmp.path();
    struct Fall {
        const char* name;
        const char* gefunden; // file name inside PICS, or nullptr
    };
    const Fall faelle[] = {
        {"foto.jpg", "Foto.JPG"},
        {"FOTO.JPG", "Foto.JPG"},
        {"Logo.png", "Logo.png"},
        {"fehlt.jpg", nullptr},
        {"../geheim.jpg", nullptr},
        {"..", nullptr},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"sub\\Foto.JPG", nullptr},
    };
    for (const Fall& f : faelle) {
        const QString pfad = BildDatei(QString::fromLatin1(f.name));
        if (f.gefunden)
            EXPECT_EQ(pfad, tmp.file(QStringLiteral("PICS/") + f.gefunden)) << f.name;
        else
            EXPECT_TRUE(pfad.isEmpty()) << f.name << " -> " << pfad.toStdString();
    }
    EXPECT_EQ(ErstesBild({"Logo.bmp", "../geheim.jpg", "logo.PNG", "foto.jpg"}), tmp.file("PICS/Logo.png"));
    EXPECT_TRUE(ErstesBild({"Logo.bmp"}).isEmpty());
    // Of names that differ only in case, always the same one: the first by name.
    tmp.write("PICS/foto.jpg", "y");
    EXPECT_EQ(BildDatei("FOTO.jpg"), tmp.file("PICS/Foto.JPG"));
    EXPECT_EQ(BildDatei("foto.jpg"), tmp.file("PICS/foto.jpg")); // the exact name first
}

// The number locale is process state like the other globals: ResetGlobals puts it back to C,
// whatever language set it.
TEST(Globals, ResetPutsTheNumberLocaleBack) {
    for (int nummer : {1, 3, 7}) {
        ZahlenLocaleSetzen(SprachLocale(nummer));
        EXPECT_EQ(ZahlFormatieren(0, 1, 2.5), "2,5") << nummer;
        ResetGlobals();
        EXPECT_EQ(QLocale(), QLocale::c()) << nummer;
        EXPECT_EQ(ZahlFormatieren(0, 1, 2.5), "2.5") << nummer;
    }
}

// The start-up sets the saved language's number locale before the main window reads the
// settings, from the settings folder alone.
TEST(Globals, SavedLanguageIsReadFromTheSettingsFolder) {
    const struct {
        const char* name;
        QByteArray inhalt; // of search.ini; empty: no file
        int nummer;
        const char* code;
    } faelle[] = {
        {"no_file", {}, 1, "De"},
        {"russian", SprachfelderSetzen({}, 7, QStringLiteral("Ru")), 7, "Ru"},
        {"record_without_language", QByteArray(kSuchwerteGroesse, '\0'), 1, "De"},
        {"short_record", QByteArray(10, '\7'), 1, "De"},
    };
    for (const auto& f : faelle) {
        TestFolder tmp;
        if (!f.inhalt.isEmpty()) tmp.write("search.ini", f.inhalt);
        const Sprachfelder s = GespeicherteSprache(tmp.path());
        EXPECT_EQ(s.nummer, f.nummer) << f.name;
        EXPECT_EQ(s.code, f.code) << f.name;
    }
}
