// RTF reader and writer: the subset of the installation's notes, readme and help texts and of the
// tender text.
#include "Rtf.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// SELKON_FIXTURES must be a string literal macro, because it is joined with "/rtf/" at compile
// time.
QString Fixture(const char* name) {
    return QStringLiteral(SELKON_FIXTURES "/rtf/") + QLatin1String(name);
}

// Uses EXPECT because ASSERT needs a function returning void. If the file can't be opened, the
// result is an empty array and the caller's text comparison fails as well.
QByteArray FixtureLesen(const char* name) {
    QFile f(Fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Documents lay out text with fonts, and fonts need a GUI application; created on first use only so
// that listing the tests needs no platform.
void GuiAnwendung() {
    if (QGuiApplication::instance()) return;
    // A platform already set in the environment wins; offscreen is just the fallback, so the tests
    // also run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static and
    // outlast this call.
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    // Deliberately not deleted: later calls find it through instance() and return early.
    new QGuiApplication(argc, argv);
}

// One inline RTF source and the plain text expected from it. The name becomes part of the test
// name, so it must be unique and hold just letters, digits and underscores.
struct TextFall {
    const char* name;
    const char* rtf;
    const char16_t* text;
};

const TextFall kTextFaelle[] = {
    {"paragraphs", R"({\rtf1 Eins\par Zwei})", u"Eins\nZwei"},
    {"final_par_leaves_empty_paragraph", R"({\rtf1 Eins\par})", u"Eins\n"},
    {"line_break_inside_paragraph", R"({\rtf1 a\line b})", u"a\u2028b"},
    {"tab", R"({\rtf1 t0\tab -10})", u"t0\t-10"},
    {"word_delimiter_space_eaten", R"({\rtf1\b  fett})", u" fett"},
    {"line_ends_are_no_text", "{\\rtf1 ab\r\ncd}", u"abcd"},
    {"escaped_braces_and_backslash", R"({\rtf1 \{a\}\\b})", u"{a}\\b"},
    {"hex_in_ansi_code_page", R"({\rtf1\ansi\ansicpg1252 K\'e4lte \'80})", u"K\u00e4lte \u20ac"},
    {"hex_undefined_in_1252_as_latin1", R"({\rtf1\ansi x\'81y})", u"x\u0081y"},
    {"unicode_skips_one_fallback", R"({\rtf1\uc1\u8364?5})", u"\u20ac5"},
    {"unicode_skips_hex_fallback", R"({\rtf1\uc1\u8364\'80 5})", u"\u20ac 5"},
    {"unicode_uc0_skips_nothing", R"({\rtf1\uc0\u8364 5})", u"\u20ac5"},
    {"unicode_negative", R"({\rtf1\uc1\u-4064?})", u"\uf020"},
    {"unicode_surrogate_pair", R"({\rtf1\uc1\u-10188?\u-8930?})", u"\U0001D11E"},
    {"uc_is_group_scoped", R"({\rtf1{\uc2\u8364??}\u8364?x})", u"\u20ac\u20acx"},
    {"starred_destination_skipped", R"({\rtf1 a{\*\unbekannt geheim}b})", u"ab"},
    {"info_and_stylesheet_skipped",
     R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Titel}{\author X}}Text})", u"Text"},
    {"picture_skipped", R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", u"ab"},
    {"field_shows_result_only", R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt Link}}})",
     u"Link"},
    {"binary_data_skipped", "{\\rtf1 a{\\pict\\bin3 }}{b}c}", u"ac"},
    {"font_table_names_are_no_text", R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Courier;}}\f0 x})", u"x"},
    {"text_after_closing_brace_ignored", "{\\rtf1 x}\r\n\0", u"x"},
    {"special_characters", R"({\rtf1 a\~b\emdash c\bullet\ldblquote d\rdblquote})",
     u"a\u00a0b\u2014c\u2022\u201cd\u201d"},
    {"escaped_line_end_is_paragraph", "{\\rtf1 a\\\nb}", u"a\nb"},
    {"not_rtf_is_plain_text", "Zeile 1\r\nZeile 2 \xc3\xa4", u"Zeile 1\nZeile 2 \u00e4"},
};

class RtfText : public ::testing::TestWithParam<TextFall> {};

TEST_P(RtfText, ReadsText) {
    const TextFall& f = GetParam();
    EXPECT_EQ(RtfLesen(QByteArray(f.rtf)).text(), QString::fromUtf16(f.text));
}

// The generator puts the case name in place of an index, so a failure reads like
// Rtf/RtfText.ReadsText/tab.
INSTANTIATE_TEST_SUITE_P(Rtf, RtfText, ::testing::ValuesIn(kTextFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A run ends wherever the format changes, so each letter of the source becomes a run of its own.
// Groups inherit the outer format and restore it at their closing brace.
TEST(Rtf, CharacterFormatsFollowGroups) {
    const RtfInhalt inhalt =
        RtfLesen(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}a{\b b\i c}\ul d\ulnone )"
                 R"(\fs28 e\cf1 f\cf0 g{\super 3}\plain h})");
    // ASSERT here and on the run texts below, since the indexing that follows would go out of
    // range with fewer entries.
    ASSERT_EQ(inhalt.absaetze.size(), 1);
    const auto& l = inhalt.absaetze[0].laeufe;
    QStringList texte;
    for (const auto& lauf : l)
        texte << lauf.text;
    ASSERT_EQ(texte, (QStringList{"a", "b", "c", "d", "e", "f", "g", "3", "h"}));
    EXPECT_FALSE(l[0].fett);
    EXPECT_TRUE(l[1].fett);
    EXPECT_FALSE(l[1].kursiv);
    // \i adds to the bold already set in the same group instead of replacing it.
    EXPECT_TRUE(l[2].fett && l[2].kursiv);
    EXPECT_FALSE(l[3].fett) << "bold ends with its group";
    EXPECT_TRUE(l[3].unterstrichen);
    EXPECT_FALSE(l[4].unterstrichen);
    // \fs counts half-points, so 28 means 14 pt.
    EXPECT_EQ(l[4].halbpunkte, 28);
    // The colour table starts with an empty entry, which is index 0; red is therefore index 1.
    EXPECT_EQ(l[5].farbe, QColor(255, 0, 0));
    EXPECT_FALSE(l[6].farbe.isValid()) << "colour 0 is the reader's default";
    EXPECT_EQ(l[7].hochTief, 1);
    // \plain drops the \fs28 still in force; 0 stands for no size given.
    EXPECT_EQ(l[8].halbpunkte, 0);
    EXPECT_FALSE(l[8].unterstrichen);
}

TEST(Rtf, ParagraphFormatsUntilPard) {
    const RtfInhalt inhalt = RtfLesen(R"({\rtf1\qc\li720 Mitte\par noch\pard\par links\qr\par})");
    // Three \par make four paragraphs, the last one empty.
    ASSERT_EQ(inhalt.absaetze.size(), 4);
    EXPECT_EQ(inhalt.absaetze[0].ausrichtung, Qt::AlignHCenter);
    EXPECT_EQ(inhalt.absaetze[0].einzugLinks, 720);
    // Paragraph properties belong to the paragraph that the \par ends.
    EXPECT_EQ(inhalt.absaetze[1].ausrichtung, Qt::AlignLeft);
    EXPECT_EQ(inhalt.absaetze[1].einzugLinks, 0);
    // \qr comes after the word but before its \par, so it still applies to this paragraph.
    EXPECT_EQ(inhalt.absaetze[2].ausrichtung, Qt::AlignRight);
}

struct DateiFall {
    const char* datei;
    const char16_t* text;
};

// A class apart from RtfText, because a gtest parameter fixture is bound to one parameter type.
class RtfDatei : public ::testing::TestWithParam<DateiFall> {};

TEST_P(RtfDatei, DecodesCodePages) {
    const DateiFall& f = GetParam();
    EXPECT_EQ(RtfLesen(FixtureLesen(f.datei)).text(), QString::fromUtf16(f.text));
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, RtfDatei,
    ::testing::Values(
        // \ansicpg1251 with \'hh
        DateiFall{"Russisch1251.rtf", u"\u0425\u043e\u043b\u043e\u0434\n10 \u043a\u0412\u0442\n"},
        // a Western document whose Cyrillic font carries the code page
        DateiFall{"RussischSchrift.rtf", u"Leistung: \u043a\u0412\u0442 (k\u00e4lter)\n"},
        // \uN with two-byte fallbacks in \uc2, Korean \uN, and GBK double bytes without \u
        DateiFall{"Chinesisch.rtf", u"\u5236\u51b7\u91cf R404A\n\ub0c9\ub3d9\n\u5236\u51b7\n"}),
    [](const auto& info) {
        // Test names may not contain a dot, so "Russisch1251.rtf" becomes "Russisch1251".
        std::string n = info.param.datei;
        return n.substr(0, n.find('.'));
    });

TEST(Rtf, LoadsIntoDocument) {
    GuiAnwendung();
    QTextDocument doc;
    QString fehler;
    ASSERT_TRUE(RtfLaden(Fixture("Russisch1251.rtf"), &doc, &fehler)) << fehler.toStdString();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Холод\n10 кВт\n"));
    const QTextBlock zweiter = doc.begin().next();
    QTextCursor c(zweiter);
    // charFormat() describes the character before the cursor; one step right makes that the first
    // character of the second paragraph.
    c.movePosition(QTextCursor::Right);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 10.0);
}

TEST(Rtf, BulletTabLinesUpWithHangingIndent) {
    GuiAnwendung();
    QTextDocument doc;
    // A twip is 1/1440 inch, so at 96 dpi 240 twips are 240 * 96 / 1440 = 16 pixels. The tab after
    // the bullet must stop at the left indent, so that wrapped lines start under "Punkt".
    RtfInDokument(RtfLesen(R"({\rtf1\deftab360 \fi-240\li240 \u8226?\tab Punkt\par\pard normal})"), &doc);
    const QTextBlockFormat punkt = doc.begin().blockFormat();
    ASSERT_EQ(punkt.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(punkt.tabPositions()[0].position, 16.0); // 240 twips at 96 dpi
    EXPECT_DOUBLE_EQ(punkt.leftMargin(), 16.0);
    // The negative indent pulls the first line back to 16 - 16 = 0, where the bullet stands.
    EXPECT_DOUBLE_EQ(punkt.textIndent(), -16.0);
    // \pard ends the hanging indent, and the extra tab stop must go with it.
    EXPECT_TRUE(doc.begin().next().blockFormat().tabPositions().isEmpty());
    // \deftab applies to the whole document: 360 twips are 24 pixels.
    EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 24.0);
}

TEST(Rtf, MissingFileFailsAndKeepsDocument) {
    GuiAnwendung();
    TestFolder ordner;
    QTextDocument doc;
    // Known content beforehand shows whether a failed load touched the document.
    doc.setPlainText(QStringLiteral("alt"));
    QString fehler;
    EXPECT_FALSE(RtfLaden(ordner.file("Info1De.rtf"), &doc, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Info1De.rtf"))) << fehler.toStdString();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("alt"));
}

// A notes file is RTF; plain UTF-8 text is shown as it is, as a user who wrote it would expect;
// anything else is refused with a message instead of being shown as bytes.
TEST(Rtf, TellsRtfPlainTextAndOtherFilesApart) {
    const struct {
        const char* name;
        // Samples with zero bytes pass their length explicitly, as QByteArray would otherwise stop
        // at the first zero. In the Latin-1 sample 0xD6 opens a two-byte UTF-8 sequence, but "l"
        // can't continue it, so the text is invalid UTF-8.
        QByteArray bytes;
        RtfArt art;
    } faelle[] = {
        {"rtf", "\r\n {\\rtf1\\ansi Hallo}", RtfArt::Rtf},
        {"utf-8 text", "Hinweise zur Version\r\n\tÖlfüllung prüfen\n", RtfArt::Klartext},
        {"empty", QByteArray(), RtfArt::Klartext},
        {"png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), RtfArt::Fremd},
        {"latin-1 text", "\xd6lf\xfcllung", RtfArt::Fremd},
        {"nul in text", QByteArray("Text\0mehr", 9), RtfArt::Fremd},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RtfArtErkennen(f.bytes), f.art) << f.name;
}

TEST(Rtf, AFileThatIsNeitherRtfNorTextIsRefusedWithAMessage) {
    GuiAnwendung();
    TestFolder ordner;
    // The start of a JPEG under an .rtf name: the content decides, not the extension.
    ordner.write("Info1De.rtf", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0\x01", 12));
    ordner.write("Readme-De.rtf", "Neu in dieser Version:\nSchnellere Suche");
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("alt"));
    QString fehler;
    EXPECT_FALSE(RtfLaden(ordner.file("Info1De.rtf"), &doc, &fehler));
    EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(ordner.file("Info1De.rtf"))))
        << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("kein RTF-Text"))) << fehler.toStdString();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("alt"));

    // Plain text under the same extension loads, and replaces the content the refused file left
    // alone.
    ASSERT_TRUE(RtfLaden(ordner.file("Readme-De.rtf"), &doc, &fehler));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Neu in dieser Version:\nSchnellere Suche"));
}

class RtfSchreiben : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(RtfSchreiben, RoundTripsInAscii) {
    const QString text = QString::fromUtf16(GetParam());
    const QByteArray rtf = TextZuRtf(text);
    // The cast matters because char may be signed: bytes from 0x80 up would be negative and pass
    // the upper check below. The lower bound also rules out a raw tab (0x09), so tabs must be
    // written in another form.
    for (char c : rtf)
        ASSERT_GE(static_cast<unsigned char>(c), 0x0A) << "no byte outside printable ASCII and line ends";
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    // Line ends come back as "\n". "\r\n" has to be replaced first, or its "\r" would turn into a
    // second line break; "Zeile 3\r\r" ends in two.
    QString erwartet = text;
    erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(RtfLesen(rtf).text(), erwartet);
}

// No name generator here, as these texts can't serve as test names; gtest numbers the cases. They
// cover mixed line ends, RTF's own special characters, several scripts, a surrogate pair and empty
// text.
INSTANTIATE_TEST_SUITE_P(Rtf, RtfSchreiben,
                         ::testing::Values(u"Ausschreibungstext", u"Zeile 1\r\nZeile 2\nZeile 3\r\r",
                                           u"Kälteleistung 12,5 kW – Überhitzung 10 K",
                                           u"Холодопроизводительность", u"制冷量 냉동능력",
                                           u"{Klammern} \\ und\tTab", u"\U0001D11E Note", u""));

} // namespace
