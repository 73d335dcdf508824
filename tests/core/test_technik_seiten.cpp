// The descriptive pages of the technical-data window and its tender text, on the calc fixture with
// descriptive data added for QN4/555-4 (article 1): the order and numbering of the technical values,
// the language columns and their German fallback, the scope of delivery, the connections, the
// pictures, the certificates, and the tender text with the values of the upper part.
#include "Ausschreibung.h"
#include "Beschreibung.h"
#include "DBErstell.h"
#include "DM.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Rechenfixture.h"
#include "Rtf.h"
#include "TechnikSeite.h"
#include "TestSupport.h"
#include "Zahlen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Descriptions: 101 and 102 share group 1 and order 10; 104 (order 5) has a unit but no value;
// 105 is not shown. Values of article 1 in table order: 103 with footnote 7, 101 with 3, 102 with
// 7, 104 with 9 (no text record); 105's value and a hidden value of 101 are left out.
const char* const kTechnik[][2] = {
    {"TechnicalDataGroups.xml",
     "<G><ID>1</ID><Title>Data</Title><Title_de>Daten</Title_de><OrderPosition>10</OrderPosition></G>"
     "<G><ID>2</ID><Title>Weight</Title><Title_de>Gewichte</Title_de><OrderPosition>20</OrderPosition></G>"},
    {"TechnicalDataDescriptions.xml",
     "<D><ID>101</ID><TechnicalDataGroupID>1</TechnicalDataGroupID><Title>Displacement</Title>"
     "<Title_de>Hubvolumen</Title_de><Unit>m³/h</Unit><IsVisibleSELKON>true</IsVisibleSELKON>"
     "<OrderPosition>10</OrderPosition></D>"
     "<D><ID>102</ID><TechnicalDataGroupID>1</TechnicalDataGroupID><Title>Cylinders</Title>"
     "<Title_de>Zylinderzahl</Title_de><IsVisibleSELKON>true</IsVisibleSELKON><OrderPosition>10</"
     "OrderPosition></D>"
     "<D><ID>103</ID><TechnicalDataGroupID>2</TechnicalDataGroupID><Title>Weight</Title>"
     "<Title_de>Gewicht</Title_de><Unit>kg</Unit><IsVisibleSELKON>true</IsVisibleSELKON>"
     "<OrderPosition>5</OrderPosition></D>"
     "<D><ID>104</ID><TechnicalDataGroupID>1</TechnicalDataGroupID><Title>Current</Title>"
     "<Title_de>Strom</Title_de><Unit>A</Unit><IsVisibleSELKON>true</IsVisibleSELKON>"
     "<OrderPosition>5</OrderPosition></D>"
     "<D><ID>105</ID><TechnicalDataGroupID>1</TechnicalDataGroupID><Title_de>Verborgen</Title_de>"
     "<IsVisibleSELKON>false</IsVisibleSELKON><OrderPosition>1</OrderPosition></D>"},
    {"TechnicalDataValues.xml",
     "<V><ID>1</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>103</TechnicalDataDescriptionID>"
     "<Value_de>38</Value_de><IsForDisplay>true</IsForDisplay><FootnoteID>7</FootnoteID></V>"
     "<V><ID>2</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>101</TechnicalDataDescriptionID>"
     "<Value>40.0</Value><Value_de>40,0</Value_de><IsForDisplay>true</IsForDisplay><FootnoteID>3</"
     "FootnoteID></V>"
     "<V><ID>3</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>102</TechnicalDataDescriptionID>"
     "<Value_de>4</Value_de><IsForDisplay>true</IsForDisplay><FootnoteID>7</FootnoteID></V>"
     "<V><ID>4</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>104</TechnicalDataDescriptionID>"
     "<IsForDisplay>true</IsForDisplay><FootnoteID>9</FootnoteID></V>"
     "<V><ID>5</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>105</TechnicalDataDescriptionID>"
     "<Value_de>x</Value_de><IsForDisplay>true</IsForDisplay></V>"
     "<V><ID>6</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>101</TechnicalDataDescriptionID>"
     "<Value_de>99</Value_de><IsForDisplay>false</IsForDisplay></V>"
     "<V><ID>7</ID><ArticleID>10</ArticleID><TechnicalDataDescriptionID>101</TechnicalDataDescriptionID>"
     "<Value_de>77</Value_de><IsForDisplay>true</IsForDisplay></V>"},
    {"FootnoteTextBlocks.xml", "<F><ID>3</ID><Text>At 50 Hz.</Text><Text_de>Bei 50 Hz.</Text_de></F>"
                               "<F><ID>7</ID><Text>Without oil.</Text><Text_de>Ohne Öl.</Text_de></F>"},
    // Scope: texts 2 (order 10), 1 and 3 (both order 20, in table order); 4 is not shown.
    {"ShipmentVolumeTextBlocks.xml",
     "<T><ID>1</ID><OrderPosition>20</OrderPosition><Text>Valves</Text><Text_de>Ventile</Text_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON></T>"
     "<T><ID>2</ID><OrderPosition>10</OrderPosition><Text>Oil charge</Text><Text_de>Ölfüllung</Text_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON></T>"
     "<T><ID>3</ID><OrderPosition>20</OrderPosition><Text_de>Heizung</Text_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON></T>"
     "<T><ID>4</ID><OrderPosition>5</OrderPosition><Text_de>Verborgen</Text_de>"
     "<IsVisibleSELKON>false</IsVisibleSELKON></T>"},
    {"ShipmentVolumes.xml",
     "<S><ID>1</ID><ArticleID>1</ArticleID><ShipmentVolumeTextBlockID>1</ShipmentVolumeTextBlockID></S>"
     "<S><ID>2</ID><ArticleID>1</ArticleID><ShipmentVolumeTextBlockID>2</ShipmentVolumeTextBlockID></S>"
     "<S><ID>3</ID><ArticleID>1</ArticleID><ShipmentVolumeTextBlockID>3</ShipmentVolumeTextBlockID></S>"
     "<S><ID>4</ID><ArticleID>1</ArticleID><ShipmentVolumeTextBlockID>4</ShipmentVolumeTextBlockID></S>"},
    {"AccessoryTextBlocks.xml",
     "<T><ID>1</ID><OrderPosition>1</OrderPosition><Text_de>Schalldämmhaube</Text_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON></T>"},
    {"Accessories.xml",
     "<A><ID>1</ID><ArticleID>1</ArticleID><AccessoryTextBlockID>1</AccessoryTextBlockID></A>"},
    {"InterfaceTypes.xml",
     "<I><ID>1</ID><Shortcut>SL</Shortcut><Title_de>Saugleitung</Title_de><Unit1_de>mm</Unit1_de>"
     "<Unit2_de>Zoll</Unit2_de><OrderPosition>2</OrderPosition></I>"
     "<I><ID>2</ID><Shortcut>DL</Shortcut><Title_de>Druckleitung</Title_de><Unit1_de>mm</Unit1_de>"
     "<OrderPosition>1</OrderPosition></I>"},
    {"InterfaceValues.xml",
     "<W><ID>1</ID><ArticleID>1</ArticleID><InterfaceTypeID>1</InterfaceTypeID><Value1>22</Value1>"
     "<Value2>7/8</Value2></W>"
     "<W><ID>2</ID><ArticleID>1</ArticleID><InterfaceTypeID>2</InterfaceTypeID><Value1>16</Value1></W>"},
    // Certificate 5 of article 1 with R404A: four types of the orders 3, 1, 2, 1.
    {"Certifications.xml", "<C><ID>1</ID><RefrigerantID>3</RefrigerantID><ArticleID>1</"
                           "ArticleID><CertificationID>5</CertificationID></C>"},
    {"CertificationTypes.xml",
     "<C><ID>5</ID><Title>Drei</Title><Title_de>Drei</Title_de><Title_en>Three</Title_en>"
     "<OrderPosition>3</OrderPosition><ImageFilename>Zert_C.jpg</ImageFilename></C>"
     "<C><ID>5</ID><Title>Eins a</Title><Title_de>Eins a</Title_de><Title_en>One a</Title_en>"
     "<Description>Reference conditions</Description><Description_de>Referenzbedingungen</Description_de>"
     "<OrderPosition>1</OrderPosition><ImageFilename>Zert_A.jpg</ImageFilename></C>"
     "<C><ID>5</ID><Title_de>Zwei</Title_de><OrderPosition>2</OrderPosition>"
     "<ImageFilename>Zert_Fehlt.jpg</ImageFilename></C>"
     "<C><ID>5</ID><Title_de>Eins b</Title_de><OrderPosition>1</OrderPosition>"
     "<ImageFilename>../Zert_A.jpg</ImageFilename></C>"},
    {"TextResources.xml",
     "<R><ID>500</ID><TypeID>3</TypeID><Text_De>Halbhermetischer Verdichter&lt;BR&gt;für Kälte</Text_De>"
     "<Text>Semi-hermetic compressor</Text><Text_Fr>Compresseur</Text_Fr><Text_Ko>반밀폐형 "
     "압축기</Text_Ko></R>"
     "<R><ID>500</ID><TypeID>2</TypeID><Text_De>Falscher Typ</Text_De></R>"},
};

QByteArray KleinesJpeg() {
    EnsureGuiApplication();
    QImage bild(32, 24, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, "JPG"));
    return bytes;
}

class TechnikSeitenTest : public RechenTest {
protected:
    static void SetUpTestSuite() {
        Bauen([](const QString& daten) {
            for (const auto& [datei, zeilen] : kTechnik) {
                const QString name = QString::fromLatin1(datei);
                EinfuegenVor(daten + "/" + name, "</" + name.section('.', 0, 0) + ">",
                             QString::fromUtf8(zeilen));
            }
            EinfuegenVor(daten + "/Articles.xml", "<Description1>QN4/555-4</Description1>",
                         "<WebImageLargeFilename>QN4-555-4.TIF</WebImageLargeFilename>"
                         "<WebConstructionMeasurementImageFilename2>M_QN4.tif</"
                         "WebConstructionMeasurementImageFilename2>"
                         "<ProposalTextTextResourceID>500</ProposalTextTextResourceID>");
            // Names that would leave the pictures folder.
            EinfuegenVor(daten + "/Articles.xml", "<Description1>QM6/100</Description1>",
                         "<WebImageLargeFilename>../Pics/qn4-555-4.jpg</WebImageLargeFilename>"
                         "<WebConstructionMeasurementImageFilename2>Pics/M_QN4.jpg</"
                         "WebConstructionMeasurementImageFilename2>");
            EinfuegenVor(daten + "/ProductGroups.xml", "<Title>QN single stage</Title>",
                         "<DescriptionShort_de>Kurztext der Gruppe</DescriptionShort_de>");
            EinfuegenVor(daten + "/ProductGroups.xml", "<Title>QN two stage</Title>",
                         "<DescriptionShort_de>Kurztext der anderen Gruppe</DescriptionShort_de>");
        });
        // The command line loads the property library and its fluid files from the program folder.
        BibliothekInstallieren(tmp->path());
        // Pictures must decode to count: a small JPEG for each.
        QDir().mkpath(tmp->file("Pics"));
        for (const char* bild :
             {"Pics/qn4-555-4.jpg", "Pics/M_QN4.jpg", "Pics/Zert_A.jpg", "Pics/Zert_C.jpg"})
            tmp->write(bild, KleinesJpeg());
    }
    void SetUp() override {
        TabellenOeffnen(QLocale(QLocale::German, QLocale::Germany), false);
        ProgVerz = tmp->path();
    }

    // The window opened on QN4/555-4 with R404A at -10/40 °C, as the result list opens it.
    TTechnikFenster Fenster(TStoff& stoff) {
        const TEinheiten e = KwUndCelsius();
        TTechnikFenster f;
        FensterAnlegen(f, e);
        TTechnikAufruf a;
        a.Typen = {{"QN4/555-4", 1}};
        a.Typ = "QN4/555-4";
        a.Kaeltemittel = "R404A, R507";
        a.T0 = "-10";
        a.Tc = "40";
        a.Tsaug = "20";
        a.Tu = "0";
        a.Frequenz = "50";
        AusErgebnislisteOeffnen(*dm, stoff, e, f, a);
        return f;
    }
};

// Deterministic caption widths for the tab stop: 100 twips a character.
double Zeichen(const QString& t) {
    return 100.0 * t.size();
}

} // namespace

TEST_F(TechnikSeitenTest, TechnicalValuesAreSortedAndNumberedByTheirFootnotes) {
    const TTechnDaten d = TechnDatenHolen(*dm, 1, "De");
    // Group 1 before group 2; in group 1 order 5 before 10, and the two entries of order 10 in
    // table order. Footnote IDs 7, 3, 7, 9 in table order are the numbers 1, 2, 1, 3.
    struct Zeile {
        const char* beschreibung;
        const char* wert;
        int fussnote;
    };
    const Zeile soll[] = {
        {"Strom    3)", "  A", 3},
        {"Hubvolumen    2)", "  40,0  m³/h", 2},
        {"Zylinderzahl    1)", "  4", 1},
        {"Gewicht    1)", "  38  kg", 1},
    };
    ASSERT_EQ(d.zeilen.size(), std::size(soll));
    for (std::size_t i = 0; i < d.zeilen.size(); ++i) {
        EXPECT_EQ(d.zeilen[i].beschreibung, QString::fromUtf8(soll[i].beschreibung)) << i;
        EXPECT_EQ(d.zeilen[i].wert, QString::fromUtf8(soll[i].wert)) << i;
        EXPECT_EQ(d.zeilen[i].fussnote, soll[i].fussnote) << i;
    }
    // Footnote 3 (ID 9) has no text record: it keeps its number but has no memo.
    ASSERT_EQ(d.fussnoten.size(), 2u);
    EXPECT_EQ(d.fussnoten[0].text, QStringLiteral("1)\r\nOhne Öl."));
    EXPECT_FALSE(d.fussnoten[0].infoFarbe);
    EXPECT_EQ(d.fussnoten[1].text, QStringLiteral("2)\r\nBei 50 Hz."));
    EXPECT_TRUE(d.fussnoten[1].infoFarbe);

    // Another article's values stay its own.
    ASSERT_EQ(TechnDatenHolen(*dm, 10, "De").zeilen.size(), 1u);
    EXPECT_TRUE(TechnDatenHolen(*dm, 2, "De").zeilen.empty());
}

TEST_F(TechnikSeitenTest, AValueOnlyInGermanShowsInEveryLanguage) {
    const TTechnDaten d = TechnDatenHolen(*dm, 1, "En");
    ASSERT_EQ(d.zeilen.size(), 4u);
    EXPECT_EQ(d.zeilen[0].beschreibung, QStringLiteral("Current    3)"));
    EXPECT_EQ(d.zeilen[1].wert, QStringLiteral("  40.0  m³/h")); // its English value
    EXPECT_EQ(d.zeilen[2].wert, QStringLiteral("  4"));          // the German one
    EXPECT_EQ(d.fussnoten[0].text, QStringLiteral("1)\r\nWithout oil."));
    // A language without any text: empty descriptions, the German values, an empty footnote text.
    const TTechnDaten pl = TechnDatenHolen(*dm, 1, "Pl");
    EXPECT_EQ(pl.zeilen[3].beschreibung, QStringLiteral("    1)"));
    EXPECT_EQ(pl.zeilen[3].wert, QStringLiteral("  38  kg"));
    EXPECT_EQ(pl.fussnoten[0].text, QStringLiteral("1)\r\n"));
}

TEST_F(TechnikSeitenTest, ScopeAndAccessoriesInTheirOrder) {
    EXPECT_EQ(LieferumfangHolen(*dm, 1, "De"), QStringList({"Ölfüllung", "Ventile", "Heizung"}));
    EXPECT_EQ(LieferumfangHolen(*dm, 1, "En"), QStringList({"Oil charge", "Valves", ""}));
    EXPECT_EQ(ZubehoerHolen(*dm, 1, "De"), QStringList({"Schalldämmhaube"}));
    EXPECT_TRUE(LieferumfangHolen(*dm, 10, "De").isEmpty());
}

TEST_F(TechnikSeitenTest, DimensionsAndPhotoFromThePicturesFolder) {
    const TMasse m = MasseHolen(*dm, 1, "De");
    // "M_QN4.tif" is the file "M_QN4.jpg"; "QN4-555-4.TIF" is found as "qn4-555-4.jpg".
    EXPECT_EQ(m.zeichnung, QDir(tmp->path()).filePath("Pics/M_QN4.jpg"));
    EXPECT_EQ(BildHolen(*dm, 1), QDir(tmp->path()).filePath("Pics/qn4-555-4.jpg"));
    ASSERT_EQ(m.anschluesse.size(), 2u);
    EXPECT_EQ(m.anschluesse[0], QStringList({" DL", " Druckleitung", " 16 mm"}));
    EXPECT_EQ(m.anschluesse[1], QStringList({" SL", " Saugleitung", " 22 mm - 7/8 Zoll"}));

    // An article without pictures or connections: its pages hide, one empty connection row.
    const TMasse leer = MasseHolen(*dm, 10, "De");
    EXPECT_TRUE(leer.zeichnung.isEmpty());
    EXPECT_TRUE(BildHolen(*dm, 10).isEmpty());
    ASSERT_EQ(leer.anschluesse.size(), 1u);
    EXPECT_EQ(leer.anschluesse[0], QStringList({"", "", ""}));
    // Only pictures inside the pictures folder.
    EXPECT_TRUE(BildHolen(*dm, 11).isEmpty());
    EXPECT_TRUE(MasseHolen(*dm, 11, "De").zeichnung.isEmpty());
}

// A picture file that exists but cannot be decoded is treated as a missing one everywhere, and
// its message names the file.
TEST_F(TechnikSeitenTest, APictureThatCannotBeDecodedCountsAsMissing) {
    const QByteArray gut = tmp->read("Pics/qn4-555-4.jpg");
    const std::pair<const char*, QByteArray> schaeden[] = {
        {"truncated", gut.left(gut.size() / 2)},
        {"text", "kein Bild\n"},
        {"empty", QByteArray()},
    };
    for (const auto& [art, inhalt] : schaeden) {
        SCOPED_TRACE(art);
        for (const char* datei : {"Pics/qn4-555-4.jpg", "Pics/M_QN4.jpg", "Pics/Zert_A.jpg"})
            tmp->write(datei, inhalt);
        QString fehler;
        QImage bild;
        EXPECT_TRUE(BildHolen(*dm, 1, &fehler, &bild).isEmpty());
        EXPECT_TRUE(bild.isNull());
        EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(tmp->file("Pics/qn4-555-4.jpg"))))
            << fehler.toStdString();
        const TMasse m = MasseHolen(*dm, 1, "De");
        EXPECT_TRUE(m.zeichnung.isEmpty());
        EXPECT_TRUE(m.fehler.contains("M_QN4.jpg")) << m.fehler.toStdString();
        // The connections stay: only the drawing is missing.
        EXPECT_EQ(m.anschluesse.size(), 2u);
        const TBeschreibungsModelle modelle = BeschreibungsModelleHolen(*dm, 1, "De");
        EXPECT_EQ(modelle.bildFehler.size(), 2);
        EXPECT_TRUE(modelle.fotoBild.isNull());
        // The damaged logo is not shown; the good one still is, in its place.
        const std::vector<TZer> z = ZertifikateHolen(*dm, 1, 0, "R404A, R507", "De");
        ASSERT_FALSE(z.empty());
        EXPECT_TRUE(z[0].bild.isEmpty());
        EXPECT_TRUE(z[0].logo.isNull());
        EXPECT_TRUE(z[0].fehler.contains("Zert_A.jpg"));
    }
    // A missing file has no message: only a damaged one is worth telling.
    QString fehler;
    EXPECT_TRUE(BildHolen(*dm, 10, &fehler).isEmpty());
    EXPECT_TRUE(fehler.isEmpty());

    // The command line: the pages hidden as for a missing file, and one line on standard error
    // naming each file, none of the decoder's own.
    tmp->write("Pics/qn4-555-4.jpg", gut.left(gut.size() / 2));
    tmp->write("Pics/M_QN4.jpg", "kein Bild");
    QProcess p;
    p.start(QStringLiteral(SELKON_CLI), {"--prog", tmp->path(), "technik", "--article", "1", "--refrigerant",
                                         "R404A", "--pages", "--json"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_TRUE(o["Image2"].toObject()["file"].isNull());
    EXPECT_TRUE(o["Image1"].toObject()["file"].isNull());
    for (const QJsonValue& v : o["tabs"].toArray())
        if (v.toObject()["name"] == "TabSheet1" || v.toObject()["name"] == "TabSheet4") {
            EXPECT_FALSE(v.toObject()["visible"].toBool());
        }
    QStringList bildZeilen;
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts)) {
        if (zeile.contains("Pics")) bildZeilen << zeile;
        EXPECT_FALSE(!zeile.contains("Pics") && (zeile.contains("JPEG") || zeile.contains("libpng")))
            << zeile.toStdString();
    }
    ASSERT_EQ(bildZeilen.size(), 2) << bildZeilen.join('\n').toStdString();
    EXPECT_TRUE(bildZeilen[0].contains("M_QN4.jpg")) << bildZeilen[0].toStdString();
    EXPECT_TRUE(bildZeilen[1].contains("qn4-555-4.jpg")) << bildZeilen[1].toStdString();

    // The data sheet leaves out the sections of both pictures (6 dimensions, 7 photo) and names them.
    TestFolder t;
    p.start(QStringLiteral(SELKON_CLI),
            {"--prog", tmp->path(), "datasheet", "--article", "1", "--refrigerant", "R404A", "--sections",
             "5,6,7", "--pdf", t.file("a.pdf")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(aus.contains("sections 5\n")) << aus.toStdString();
    const QString meldungen = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(meldungen.contains("M_QN4.jpg") && meldungen.contains("qn4-555-4.jpg"))
        << meldungen.toStdString();

    for (const char* datei : {"Pics/qn4-555-4.jpg", "Pics/M_QN4.jpg", "Pics/Zert_A.jpg"})
        tmp->write(datei, gut);
}

TEST(TechnikBilder, NamesSizesAndTheSaveSuggestion) {
    EXPECT_EQ(BildName("M_QN4.TIF"), "M_QN4.jpg");
    EXPECT_EQ(BildName("a.tif.Tif"), "a.jpg.jpg");
    EXPECT_EQ(BildName("foto.jpg"), "foto.jpg");
    struct Fall {
        QSize natuerlich, gezeigt;
    };
    const Fall faelle[] = {
        {{600, 400}, {327, 218}}, // 600 × 218 / 400 = 327
        {{200, 150}, {200, 150}}, {{300, 218}, {300, 218}}, {{300, 219}, {298, 218}}, // 298.6 truncated
        {{517, 400}, {281, 218}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FotoGroesse(f.natuerlich), f.gezeigt)
            << f.natuerlich.width() << "x" << f.natuerlich.height();
    EXPECT_EQ(BildSpeichernName("QN4/555-4", "Mass"), "QN4-555-4-Mass.jpg");
    EXPECT_EQ(BildSpeichernName("QNX4/555-4", "Photo"), "QNX4-555-4-Photo.jpg");
}

TEST(TechnikBilder, SavingCopiesTheFileWholeOrReportsWhy) {
    TestFolder t;
    t.write("quelle.jpg", QByteArray("\xFF\xD8 original bytes", 18));
    QString fehler;
    ASSERT_TRUE(BildKopieren(t.file("quelle.jpg"), t.file("ziel.jpg"), &fehler)) << fehler.toStdString();
    EXPECT_EQ(t.read("ziel.jpg"), t.read("quelle.jpg"));
    EXPECT_FALSE(BildKopieren(t.file("fehlt.jpg"), t.file("x.jpg"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(BildKopieren(t.file("quelle.jpg"), t.file("kein/ordner/x.jpg"), &fehler));
}

TEST_F(TechnikSeitenTest, CertificatesByOrderAndNeverAnotherLogo) {
    const std::vector<TZer> z = ZertifikateHolen(*dm, 1, 0, "R404A, R507", "De");
    ASSERT_EQ(z.size(), 4u);
    const char* titel[] = {"Eins a", "Eins b", "Zwei", "Drei"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(z[i].titel, QString::fromUtf8(titel[i])) << i;
    EXPECT_EQ(z[0].beschreibung, "Referenzbedingungen");
    EXPECT_EQ(z[0].bild, QDir(tmp->path()).filePath("Pics/Zert_A.jpg"));
    // A missing logo and a name that leaves the pictures folder have no picture.
    EXPECT_TRUE(z[1].bild.isEmpty());
    EXPECT_TRUE(z[2].bild.isEmpty());

    // English: the title from "TitelEn", the description from "Beschreibung".
    const std::vector<TZer> en = ZertifikateHolen(*dm, 1, 0, "R404A, R507", "En");
    EXPECT_EQ(en[0].titel, "One a");
    EXPECT_EQ(en[0].beschreibung, "Reference conditions");

    // No certificate for another refrigerant, another article, or a refrigerant without data.
    EXPECT_TRUE(ZertifikateHolen(*dm, 1, 0, "R22", "De").empty());
    EXPECT_TRUE(ZertifikateHolen(*dm, 10, 0, "R404A, R507", "De").empty());
    EXPECT_TRUE(ZertifikateHolen(*dm, 1, 0, "R744", "De").empty());
}

TEST_F(TechnikSeitenTest, TheTenderTextCarriesTheWindowsValues) {
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [](const QString&) {});
    TTechnikFenster f = Fenster(stoff);
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    // The browser's cursor on another group does not change the article's group text.
    dm->Oeffnen(dm->TBGruppenS).Locate({26});
    const RtfInhalt t = AusschreibungHolen(*dm, f, "De", Zeichen);
    const QStringList zeilen = t.text().split('\n');
    auto index = [&](const QString& z) { return zeilen.indexOf(z); };

    // Description, scope, group text, heading, maker and type, the values, the technical data,
    // the remarks and the accessories, in this order.
    const QStringList folge = {"Halbhermetischer Verdichter",
                               "für Kälte",
                               "Lieferumfang:",
                               "Ölfüllung",
                               "Kurztext der Gruppe",
                               "Technische Daten",
                               "Fabrikat:  OSTREL",
                               "Typ: " + f.F("ComboBox1").text,
                               "Verdichterkälteleistung:\t" + f.F("Q2").text + " kW",
                               "Leistungsaufnahme:\t" + f.F("pan").text + " kW",
                               "Massenstrom:\t" + f.F("Edit5").text + " kg/s",
                               "bei folgendem Betriebspunkt:",
                               "tc:\t40,0 °C",
                               "to:\t-10,0 °C",
                               "Kältemittel:\tR404A, R507",
                               "Frequenz:\t50 Hz",
                               "Stromaufnahme:\t" + f.F("strom").text + " A",
                               "Strom    3):\tA",
                               "Gewicht    1):\t38  kg",
                               "Bemerkungen:",
                               "1)",
                               "Ohne Öl.",
                               "Zubehör:",
                               "Schalldämmhaube"};
    int vorher = -1;
    for (const QString& z : folge) {
        const int i = index(z);
        EXPECT_GT(i, vorher) << z.toStdString() << "\n" << t.text().toStdString();
        vorher = std::max(vorher, i);
    }
    EXPECT_EQ(f.F("ComboBox1").text, "QNX4/555-4");
    EXPECT_FALSE(t.text().contains("anderen Gruppe"));
    // Four empty lines between the description and the scope.
    EXPECT_EQ(zeilen.mid(index("für Kälte") + 1, 5), QStringList({"", "", "", "", "Lieferumfang:"}));

    // Headings bold and underlined, maker and type bold, the rest plain.
    auto absatz = [&](const QString& text) {
        for (const RtfAbsatz& a : t.absaetze)
            if (a.text() == text) return a;
        ADD_FAILURE() << "no paragraph " << text.toStdString();
        return RtfAbsatz();
    };
    for (const char* h : {"Lieferumfang:", "Technische Daten", "Bemerkungen:", "Zubehör:"}) {
        const RtfAbsatz a = absatz(QString::fromUtf8(h));
        ASSERT_EQ(a.laeufe.size(), 1);
        EXPECT_TRUE(a.laeufe[0].fett && a.laeufe[0].unterstrichen) << h;
    }
    EXPECT_TRUE(absatz("Fabrikat:  OSTREL").laeufe[0].fett);
    EXPECT_FALSE(absatz("Fabrikat:  OSTREL").laeufe[0].unterstrichen);
    EXPECT_FALSE(absatz("Ölfüllung").laeufe[0].fett);

    // Every value line has the same one tab stop, right of its widest caption
    // ("Verdichterkälteleistung:", 24 characters) and two default tabs: (3 + 2) × 720 twips.
    int werte = 0;
    for (const RtfAbsatz& a : t.absaetze)
        if (a.text().contains('\t')) {
            EXPECT_EQ(a.tabs, QList<int>({3600})) << a.text().toStdString();
            ++werte;
        }
    EXPECT_EQ(werte, 14);
    // An article without an ID has no text.
    TTechnikFenster leer;
    EXPECT_TRUE(AusschreibungHolen(*dm, leer, "De", Zeichen).absaetze.isEmpty());
}

TEST_F(TechnikSeitenTest, TheTenderTextOnTheSlowWindingSaysWhatTheWindowShows) {
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [](const QString&) {});
    TTechnikFenster f = Fenster(stoff);
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    double schnell = 0, langsam = 0;
    ASSERT_TRUE(ZahlLesen(TausenderEntfernen(f.F("Q2").text), &schnell));
    f.VierPolig = false;
    NeuesBild(*dm, stoff, KwUndCelsius(), f);
    ASSERT_TRUE(ZahlLesen(TausenderEntfernen(f.F("Q2").text), &langsam));
    EXPECT_NEAR(langsam / schnell, 0.51, 0.002);
    const QString text = AusschreibungHolen(*dm, f, "De", Zeichen).text();
    EXPECT_TRUE(text.contains("Verdichterkälteleistung:\t" + f.F("Q2").text + " kW")) << text.toStdString();
    EXPECT_TRUE(text.contains("Massenstrom:\t" + f.F("Edit5").text + " kg/s")) << text.toStdString();
}

TEST_F(TechnikSeitenTest, TheTenderDescriptionComesFromTheLanguagesColumn) {
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [](const QString&) {});
    const TTechnikFenster f = Fenster(stoff);
    struct Fall {
        const char* sprache;
        const char* beschreibung;
    };
    // De, Ko and Cn have columns of their own; the other languages read the English "Text".
    const Fall faelle[] = {{"De", "Halbhermetischer Verdichter"},
                           {"Ko", "반밀폐형 압축기"},
                           {"Fr", "Semi-hermetic compressor"},
                           {"En", "Semi-hermetic compressor"}};
    for (const Fall& fall : faelle) {
        const RtfInhalt t = AusschreibungHolen(*dm, f, fall.sprache, Zeichen);
        ASSERT_FALSE(t.absaetze.isEmpty());
        EXPECT_EQ(t.absaetze[0].text(), QString::fromUtf8(fall.beschreibung)) << fall.sprache;
    }
    // Cn has no text for this article: the description is left out.
    EXPECT_EQ(AusschreibungHolen(*dm, f, "Cn", Zeichen).absaetze.value(0).text(), "Lieferumfang:");
}

TEST_F(TechnikSeitenTest, EachExportIsANewCompleteRtfFile) {
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [](const QString&) {});
    const TTechnikFenster f = Fenster(stoff);
    const RtfInhalt t = AusschreibungHolen(*dm, f, "De", Zeichen);
    TestFolder ini;
    QString fehler;
    const QString erste = AusschreibungSpeichern(t, ini.path(), f.F("ComboBox1").text, &fehler);
    const QString zweite = AusschreibungSpeichern(t, ini.path(), f.F("ComboBox1").text, &fehler);
    ASSERT_FALSE(erste.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(QFileInfo(erste).fileName(), "Ausschreibung-QNX4-555-4-1.rtf");
    EXPECT_EQ(QFileInfo(zweite).fileName(), "Ausschreibung-QNX4-555-4-2.rtf");
    QFile datei(erste);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray rtf = datei.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith("}"));
    // Read back: the same paragraphs, styles and tab stops.
    const RtfInhalt gelesen = RtfLesen(rtf);
    EXPECT_EQ(gelesen.text(), t.text());
    ASSERT_EQ(gelesen.absaetze.size(), t.absaetze.size());
    for (qsizetype i = 0; i < t.absaetze.size(); ++i) {
        // As vectors: comparing two empty QLists hands a null pointer to memcmp.
        EXPECT_EQ(std::vector<int>(gelesen.absaetze[i].tabs.begin(), gelesen.absaetze[i].tabs.end()),
                  std::vector<int>(t.absaetze[i].tabs.begin(), t.absaetze[i].tabs.end()))
            << i;
        for (qsizetype j = 0; j < t.absaetze[i].laeufe.size(); ++j) {
            EXPECT_EQ(gelesen.absaetze[i].laeufe.value(j).fett, t.absaetze[i].laeufe[j].fett) << i;
            EXPECT_EQ(gelesen.absaetze[i].laeufe.value(j).unterstrichen,
                      t.absaetze[i].laeufe[j].unterstrichen)
                << i;
        }
    }

    // A folder that cannot be made: no file, and the reason.
    ini.write("datei", "x");
    EXPECT_TRUE(AusschreibungSpeichern(t, ini.file("datei/unter"), "QN4", &fehler).isEmpty());
    EXPECT_FALSE(fehler.isEmpty());
    // A designation with characters no file name takes.
    EXPECT_EQ(QFileInfo(AusschreibungSpeichern(t, ini.path(), " A/B: C ", &fehler)).fileName(),
              "Ausschreibung-A-B-C-1.rtf");
}

TEST(RtfSchreiben, RunsTabStopsAndSpecialCharactersReadBackAsWritten) {
    RtfInhalt t;
    RtfAbsatz a;
    a.tabs = {2880};
    RtfLauf fett;
    fett.text = "Typ:";
    fett.fett = true;
    RtfLauf normal;
    normal.text = "\t{QN}\\ Kälte 冷 \u2028zweite";
    a.laeufe = {fett, normal};
    t.absaetze = {a, RtfAbsatz(), a};
    t.absaetze[2].laeufe[1].unterstrichen = true;
    t.absaetze[2].tabs.clear();
    const QByteArray rtf = RtfSchreiben(t);
    // Only ASCII in the file: any reader shows the characters whatever its code page.
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    const RtfInhalt gelesen = RtfLesen(rtf);
    ASSERT_EQ(gelesen.absaetze.size(), 3);
    EXPECT_EQ(gelesen.text(), t.text());
    EXPECT_EQ(gelesen.absaetze[0].tabs, QList<int>({2880}));
    EXPECT_TRUE(gelesen.absaetze[2].tabs.isEmpty()); // no tab stop carried into the next paragraph
    ASSERT_EQ(gelesen.absaetze[0].laeufe.size(), 2);
    EXPECT_TRUE(gelesen.absaetze[0].laeufe[0].fett);
    EXPECT_FALSE(gelesen.absaetze[0].laeufe[1].fett);
    EXPECT_FALSE(gelesen.absaetze[0].laeufe[1].unterstrichen);
    EXPECT_TRUE(gelesen.absaetze[2].laeufe.value(1).unterstrichen);
}

TEST_F(TechnikSeitenTest, TheCommandLineShowsThePagesAndWritesTheTenderText) {
    auto lauf = [&](const QStringList& argumente, QByteArray* aus) {
        QProcess p;
        p.start(QStringLiteral(SELKON_CLI), QStringList{"--prog", tmp->path(), "technik"} + argumente);
        EXPECT_TRUE(p.waitForFinished(60000));
        *aus = p.readAllStandardOutput();
        if (p.exitCode() != 0) std::cerr << p.readAllStandardError().toStdString();
        return p.exitCode();
    };
    TestFolder t;
    QByteArray aus;
    ASSERT_EQ(
        lauf({"--article", "1", "--refrigerant", "R404A", "--pages", "--json", "--tender", t.file("a.rtf")},
             &aus),
        0);
    const QJsonObject o = QJsonDocument::fromJson(aus).object();
    EXPECT_EQ(o["Image1"].toObject()["file"].toString(), "Pics/M_QN4.jpg");
    EXPECT_EQ(o["Image2"].toObject()["file"].toString(), "Pics/qn4-555-4.jpg");
    const QJsonArray zeilen = o["StringGrid1"].toObject()["rows"].toArray();
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[1].toArray()[0].toString(), "Hubvolumen    2)");
    EXPECT_EQ(zeilen[1].toArray()[1].toString(), "  40,0  m³/h");
    EXPECT_EQ(o["StringGrid2"].toObject()["rows"].toArray()[0].toArray()[0].toString(), " DL");
    EXPECT_EQ(o["memos"].toObject()["TabSheet6"].toArray().size(), 3);
    EXPECT_EQ(o["memos"].toObject()["TabSheet2"].toArray()[0].toString(), "1)\r\nOhne Öl.");
    const QString text = o["BRichEdit1"].toObject()["text"].toString();
    EXPECT_TRUE(text.contains("Typ: QNX4/555-4")) << text.toStdString();
    const QString q2 = o["Q2"].toObject()["text"].toString();
    EXPECT_FALSE(q2.isEmpty());
    EXPECT_TRUE(text.contains("Verdichterkälteleistung:\t" + q2 + " kW")) << text.toStdString();
    QJsonObject tabs;
    for (const QJsonValue& v : o["tabs"].toArray())
        tabs[v.toObject()["name"].toString()] = v.toObject();
    EXPECT_EQ(tabs["TabSheet5"].toObject()["caption"].toString(), "Zubehör");
    EXPECT_TRUE(tabs["TabSheet1"].toObject()["visible"].toBool());
    EXPECT_FALSE(tabs["TntTabSheet1"].toObject()["visible"].toBool());
    // The file is the tender text as "Zu Word" writes it.
    EXPECT_EQ(RtfLesen(t.read("a.rtf")).text(), text);
    // The envelope diagram as drawn: its axes hold the cross of the fields.
    const QJsonObject chart = o["OChart1"].toObject();
    const QJsonArray x = chart["x"].toArray(), y = chart["y"].toArray(), kreuz = chart["cross"].toArray();
    ASSERT_EQ(kreuz.size(), 2) << QJsonDocument(chart).toJson().toStdString();
    EXPECT_EQ(kreuz[0].toDouble(),
              QLocale(QLocale::German).toDouble(o["t0"].toObject()["text"].toString().trimmed()));
    EXPECT_LT(x[0].toDouble(), kreuz[0].toDouble());
    EXPECT_GT(x[1].toDouble(), kreuz[0].toDouble());
    EXPECT_LT(y[0].toDouble(), kreuz[1].toDouble());
    EXPECT_GT(y[1].toDouble(), kreuz[1].toDouble());

    // An article without pictures: no files, the picture pages hidden.
    ASSERT_EQ(lauf({"--article", "10", "--refrigerant", "R404A", "--pages", "--json"}, &aus), 0);
    const QJsonObject o10 = QJsonDocument::fromJson(aus).object();
    EXPECT_TRUE(o10["Image2"].toObject()["file"].isNull());
    EXPECT_FALSE(o10["Image2"].toObject()["visible"].toBool());
    for (const QJsonValue& v : o10["tabs"].toArray()) {
        const QString name = v.toObject()["name"].toString();
        EXPECT_EQ(v.toObject()["visible"].toBool(),
                  name != "TabSheet4" && name != "TabSheet1" && name != "TntTabSheet1")
            << name.toStdString();
    }
    // A tender file that cannot be written ends with status 1.
    EXPECT_EQ(
        lauf({"--article", "1", "--refrigerant", "R404A", "--tender", t.file("kein/ordner/a.rtf")}, &aus), 1);
}
