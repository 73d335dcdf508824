// The letter files of the customer-data form and its sections in Selkon.ini: the encodings they are
// read in and written in, the files that are missing, one that cannot be written, and the defaults.
#include "KundenDateien.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray b = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char hoch = static_cast<char>(c.unicode() >> 8), tief = static_cast<char>(c.unicode() & 0xFF);
        b.append(bigEndian ? hoch : tief);
        b.append(bigEndian ? tief : hoch);
    }
    return b;
}

} // namespace

TEST(KundenDateien, EveryEncodingAndLineEndIsRead) {
    const QString text = QStringLiteral("Kälte Müller KG\nStraße 5\n北京");
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"UTF-16LE mit BOM, CR LF", Utf16("Kälte Müller KG\r\nStraße 5\r\n北京\r\n", false), text},
        {"UTF-16BE mit BOM", Utf16("Kälte Müller KG\r\nStraße 5\r\n北京", true), text},
        {"UTF-8 mit BOM, LF", QByteArray("\xEF\xBB\xBF") + text.toUtf8() + "\n", text},
        {"ohne BOM: UTF-8", text.toUtf8(), text},
        {"nur CR", QString(text).replace('\n', '\r').toUtf8(), text},
        {"Leerzeile am Ende bleibt", Utf16("a\r\n\r\n", false), "a\n"},
        {"nur BOM", QByteArray("\xFF\xFE"), ""},
        {"leer", QByteArray(), ""},
    };
    TestFolder tmp;
    for (const Fall& f : faelle) {
        tmp.write("x.dat", f.inhalt);
        const auto gelesen = BriefDateiLesen(tmp.file("x.dat"));
        ASSERT_TRUE(gelesen.has_value()) << f.name;
        EXPECT_EQ(*gelesen, f.erwartet) << f.name;
    }
    EXPECT_FALSE(BriefDateiLesen(tmp.file("fehlt.dat")).has_value());
}

// What is not a short regular file is refused without being read (a pipe would wait for a writer,
// a link to a device would be read without end), with a message naming it; the other files are
// still read.
TEST(KundenDateien, OnlyRegularFilesUpToTheLimitAreRead) {
    TestFolder tmp;
    tmp.write("kdr.dat", Utf16("Empfänger\r\n", false));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.file("adr.dat")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", tmp.file("betreff.dat")));
    ASSERT_TRUE(QDir(tmp.path()).mkdir("zust.dat"));
    tmp.write("text.dat", QByteArray(kBriefDateiGrenze + 1, 'a'));
    TBrief b;
    b.absender = "bleibt";
    const QStringList fehler = BriefLesen(tmp.path(), b);
    ASSERT_EQ(fehler.size(), 4) << fehler.join('\n').toStdString();
    for (const char* name : {"adr.dat", "betreff.dat", "text.dat", "zust.dat"})
        EXPECT_EQ(fehler.filter(QDir::toNativeSeparators(tmp.file(name))).size(), 1) << name;
    EXPECT_TRUE(fehler.filter("MiB").size() == 1);
    EXPECT_EQ(b.absender, "bleibt");
    EXPECT_EQ(b.empfaenger, "Empfänger");
    EXPECT_EQ(b.text, "");

    // At the limit it is still a letter.
    tmp.write("text.dat", QByteArray(kBriefDateiGrenze, 'a'));
    QString grund;
    const auto text = BriefDateiLesen(tmp.file("text.dat"), &grund);
    ASSERT_TRUE(text.has_value()) << grund.toStdString();
    EXPECT_EQ(text->size(), kBriefDateiGrenze);
    EXPECT_TRUE(grund.isEmpty());
}

TEST(KundenDateien, TheSixFilesAreWrittenInTheirEncodings) {
    TestFolder tmp;
    TBrief b;
    b.absender = "Ostrel\nIndustriestraße 12";
    b.empfaenger = "Kälte Müller";
    b.betreff = "";
    b.text = "Zeile 1\n\nZeile 3";
    b.datum = "14.05.2024";
    b.zustaendig = "Müller\nzweite Zeile";
    EXPECT_TRUE(BriefSchreiben(tmp.path(), b).isEmpty());
    // Memos: UTF-16LE after the byte-order mark, every line ended by CR LF; an empty memo is the mark alone.
    EXPECT_EQ(tmp.read("adr.dat"), Utf16("Ostrel\r\nIndustriestraße 12\r\n", false));
    EXPECT_EQ(tmp.read("kdr.dat"), Utf16("Kälte Müller\r\n", false));
    EXPECT_EQ(tmp.read("betreff.dat"), QByteArray("\xFF\xFE"));
    EXPECT_EQ(tmp.read("text.dat"), Utf16("Zeile 1\r\n\r\nZeile 3\r\n", false));
    // One-line files: UTF-8 without a mark, one line, CR LF.
    EXPECT_EQ(tmp.read("datum.dat"), QByteArray("14.05.2024\r\n"));
    EXPECT_EQ(tmp.read("zust.dat"), QString("Müller\r\n").toUtf8());

    // Read back: the letter as it was, the person responsible as its one line.
    TBrief gelesen;
    BriefLesen(tmp.path(), gelesen);
    EXPECT_EQ(gelesen.absender, b.absender);
    EXPECT_EQ(gelesen.empfaenger, b.empfaenger);
    EXPECT_EQ(gelesen.betreff, "");
    EXPECT_EQ(gelesen.text, b.text);
    EXPECT_EQ(gelesen.zustaendig, "Müller");
    EXPECT_EQ(gelesen.datum, ""); // datum.dat is not read
}

TEST(KundenDateien, MissingFilesLeaveTheLetterAndAFailedOneDoesNotStopTheOthers) {
    TestFolder tmp;
    TBrief b;
    b.absender = "bleibt";
    b.empfaenger = "auch";
    tmp.write("kdr.dat", Utf16("Neu\r\n", false));
    BriefLesen(tmp.path(), b);
    EXPECT_EQ(b.absender, "bleibt");
    EXPECT_EQ(b.empfaenger, "Neu");

    // A folder where adr.dat should be: that file fails, the five others are written.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("adr.dat"));
    b.absender = "x";
    EXPECT_EQ(BriefSchreiben(tmp.path(), b), QStringList{"adr.dat"});
    for (const char* name : {"kdr.dat", "betreff.dat", "text.dat", "datum.dat", "zust.dat"})
        EXPECT_TRUE(QFileInfo(tmp.file(name)).isFile()) << name;
    // An unwritable folder: all six are named.
    EXPECT_EQ(BriefSchreiben(tmp.file("fehlt"), b).size(), 6);
}

TEST(KundenDateien, SectionsAreTickedUntilSavedOtherwise) {
    TestFolder tmp;
    std::array<bool, kDatenblattAbschnitte> alle;
    alle.fill(true);
    EXPECT_EQ(AbschnitteLesen(tmp.path()), alle);

    tmp.write("Selkon.ini", "[Andere]\nWert=7\n");
    std::array<bool, kDatenblattAbschnitte> einige{true, false, true, false, false, true, false, true};
    ASSERT_TRUE(AbschnitteSchreiben(tmp.path(), einige));
    EXPECT_EQ(AbschnitteLesen(tmp.path()), einige);
    const QString ini = QString::fromUtf8(tmp.read("Selkon.ini"));
    // Keys by the check boxes' names, 1 or 0; the file's other settings stay.
    for (const char* zeile : {"[Drucken]", "CheckBox7=1", "CheckBox1=0", "CheckBox2=1", "CheckBox3=0",
                              "CheckBox4=0", "CheckBox5=1", "CheckBox6=0", "CheckBox8=1", "Wert=7"})
        EXPECT_TRUE(ini.contains(QLatin1String(zeile))) << zeile;
    // A key that is missing counts as ticked.
    tmp.write("Selkon.ini", "[Drucken]\nCheckBox1=0\n");
    std::array<bool, kDatenblattAbschnitte> einer = alle;
    einer[1] = false;
    EXPECT_EQ(AbschnitteLesen(tmp.path()), einer);
}
