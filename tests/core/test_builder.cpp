// The database builder: exports -> table files, value rules, the data-state check, and a failed
// rebuild that must leave everything as it was.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Tabellenwechsel.h"
#include "Table.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        daten = tmp.file("Daten");
        CopyFixture("daten", daten);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Every file of the data folder with its content hash.
    std::map<QString, QByteArray> Inhalt() const {
        std::map<QString, QByteArray> m;
        for (const QString& e : QDir(daten).entryList(QDir::Files)) {
            QFile f(daten + "/" + e);
            f.open(QIODevice::ReadOnly);
            m[e] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return m;
    }

    TestFolder tmp;
    QString daten;
};

// Reads one table file through the table engine, positioned on the record with this ID.
struct Geladen {
    TTable t{"T"};
    Geladen(const QString& pfad, int id) {
        t.SetDateiName(pfad);
        t.SetOrder({"ID"});
        t.Open();
        EXPECT_TRUE(t.Locate({id})) << "no record " << id;
    }
};

QStringList SqlZeilen(const QString& pfad, const char* sql) {
    sqlite3* db = nullptr;
    QStringList out;
    EXPECT_EQ(sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        QStringList z;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const unsigned char* s = sqlite3_column_text(st, i);
            z << (s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QStringLiteral("NULL"));
        }
        out << z.join('|');
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

} // namespace

TEST(DBZuordnung, ListsMatchTheStoredFieldCounts) {
    const std::map<QString, int> erwartet = {{"Articles", 36},
                                             {"ProductGroups", 41},
                                             {"CapacityData", 111},
                                             {"Motors", 12},
                                             {"MotorArticle", 2},
                                             {"AirCooledCondensers", 2},
                                             {"AirCooledCondenserArticle", 2},
                                             {"AirCooledCondenserRefrigerant", 7},
                                             {"Refrigerants", 12},
                                             {"TechnDescr", 25},
                                             {"TechnValue", 15},
                                             {"TechnGroups", 12},
                                             {"ShipmentVolumes", 3},
                                             {"ShipmentTexts", 13},
                                             {"Accessories", 3},
                                             {"AccTexts", 13},
                                             {"Interfaces", 34},
                                             {"InterfVals", 5},
                                             {"Fussnoten", 12},
                                             {"Zertifikate", 4},
                                             {"ZertifikatTypen", 35},
                                             {"Legenden", 13},
                                             {"TextResources", 13},
                                             {"TextResourcesTypes", 3}};
    const auto& listen = DBZuordnungErstellen();
    ASSERT_EQ(listen.size(), 24u);
    for (const TabellenDef& d : listen) {
        EXPECT_EQ(static_cast<int>(d.liste.size()), erwartet.at(d.stamm)) << d.stamm;
        for (std::size_t i = 0; i < d.liste.size(); ++i)
            EXPECT_EQ(d.liste[i].ordinal, static_cast<int>(i));
    }
    // Spot checks of positions other code relies on.
    const TabellenDef* cap = TabellenDefSuchen("capacitydata");
    ASSERT_NE(cap, nullptr);
    EXPECT_STREQ(cap->liste[3].feldname, "KoordBlau1to");
    EXPECT_STREQ(cap->liste[3].element, "ApplicationLimit_01_t0");
    EXPECT_STREQ(cap->liste[62].feldname, "KoordRot10tc");
    EXPECT_STREQ(cap->liste[82].feldname, "Antriebsleistung10");
    EXPECT_STREQ(cap->liste[110].feldname, "InformationText2_Ko");
    EXPECT_STREQ(TabellenDefSuchen("Articles")->liste[24].element, "Size");
}

TEST_F(BuilderTest, RebuildWritesAllTablesWithSchemaAndIndex) {
    const std::vector<int> n = DBNeuAufbauen(daten);
    ASSERT_EQ(n.size(), 24u);
    EXPECT_EQ(n[0], 8); // Articles
    EXPECT_EQ(n[2], 5); // CapacityData
    EXPECT_EQ(n[9], 0); // TechnDescr: schema node only
    for (const TabellenDef& d : DBZuordnungErstellen())
        EXPECT_TRUE(QFile::exists(daten + "/" + d.datei())) << d.stamm;
    EXPECT_TRUE(QDir(daten).entryList({"*.neu"}).isEmpty());

    const QString art = daten + "/Articles.cds";
    const QStringList spalten = SqlZeilen(art, "SELECT name, type FROM pragma_table_info('Articles')");
    ASSERT_EQ(spalten.size(), 36);
    EXPECT_EQ(spalten[0], "ID|INTEGER");
    EXPECT_EQ(spalten[1], "Teilenummer|TEXT(5)");
    EXPECT_EQ(spalten[5], "ZuletztGeaendertAm|TIMESTAMP");
    EXPECT_EQ(spalten[7], "Aktiv|BOOLEAN");
    EXPECT_EQ(spalten[16], "MaximaleAntriebsleistung|REAL");
    EXPECT_EQ(SqlZeilen(art, "SELECT name FROM sqlite_master WHERE type='index'"), QStringList{"ID"});
    EXPECT_EQ(
        SqlZeilen(daten + "/MotorArticle.cds", "SELECT name FROM pragma_index_info('MotorIDArtikelID')"),
        (QStringList{"MotorID", "ArtikelID"}));
    EXPECT_EQ(SqlZeilen(daten + "/TechnDescr.cds", "SELECT name FROM pragma_index_info('ID')"),
              (QStringList{"GruppenID", "ID"}));
    EXPECT_TRUE(
        SqlZeilen(daten + "/Legenden.cds", "SELECT name FROM sqlite_master WHERE type='index'").isEmpty());
    const QStringList tt =
        SqlZeilen(daten + "/TechnDescr.cds", "SELECT count(*) FROM pragma_table_info('TechnDescr')");
    EXPECT_EQ(tt, QStringList{"25"});
    EXPECT_EQ(SqlZeilen(daten + "/TextResources.cds",
                        "SELECT type FROM pragma_table_info('TextResources') WHERE name='Text'"),
              QStringList{"TEXT(2000)"});
}

TEST_F(BuilderTest, ValueConversionsAndArticleRules) {
    DBNeuAufbauen(daten);
    const QString art = daten + "/Articles.cds";
    {
        Geladen g(art, 1);
        EXPECT_EQ(g.t.AsString("ZuletztGeaendertAm"), "2007-11-30 23:59:59"); // fraction and zone dropped
        EXPECT_DOUBLE_EQ(g.t.AsFloat("Hubvolumen"), 0.0015);                  // 1.5E-3
        EXPECT_TRUE(g.t.AsBoolean("Aktiv"));
        EXPECT_EQ(g.t.AsString("Bezeichnung2De"), "Halbhermetischer Verdichter");
        EXPECT_EQ(g.t.AsInteger("BaugroesseN"), 4);
        EXPECT_TRUE(g.t.IsNull("Bezeichnung2Fr"));
    }
    {
        Geladen g(art, 2); // two-stage group 26: the stage mark after the last blank goes
        EXPECT_EQ(g.t.AsString("Bezeichnung1"), "QNW22/125-4");
        EXPECT_EQ(g.t.AsInteger("BaugroesseN"), 2);
        EXPECT_TRUE(g.t.AsBoolean("Aktiv"));            // "True"
        EXPECT_TRUE(g.t.IsNull("ZuletztImportiertAm")); // 30 February is no date
    }
    {
        Geladen g(art, 3); // NH3 group 63
        EXPECT_EQ(g.t.AsString("Baugroesse"), "J16 NH3");
        EXPECT_EQ(g.t.AsInteger("BaugroesseN"), 16);
        EXPECT_TRUE(g.t.AsBoolean("Aktiv")); // "TRUE"
    }
    {
        Geladen g(art, 4);
        EXPECT_FALSE(g.t.AsBoolean("Aktiv"));  // "1" is not true
        EXPECT_TRUE(g.t.IsNull("Hubvolumen")); // "12,5" is not a number with a decimal point
    }
    {
        Geladen g(art, 5); // namespace prefixes and letter case of element names do not matter
        EXPECT_EQ(g.t.AsString("Bezeichnung1"), "JRX16");
        EXPECT_EQ(g.t.AsInteger("Produktgruppe"), 31);
    }
    {
        Geladen g(art, 7);
        EXPECT_TRUE(g.t.IsNull("BaugroesseN")); // no digits
        EXPECT_EQ(g.t.AsString("Basisartikel"), "1");
    }
    {
        Geladen g(art, 8);
        EXPECT_TRUE(g.t.IsNull("Produktgruppe"));    // "abc"
        EXPECT_EQ(g.t.AsInteger("BaugroesseN"), 12); // first run of digits of "X-12a7"
        EXPECT_EQ(g.t.AsString("Bezeichnung1"), "O'Neil \"special\"");
    }
    Geladen m(daten + "/Motors.cds", 1);
    EXPECT_EQ(m.t.AsString("Spannung"), "400V Y/D");
    m.t.Locate({2});
    EXPECT_EQ(m.t.AsString("Spannung"), "230V s/d PWY"); // only capital S changes
}

TEST_F(BuilderTest, FailedRebuildLeavesEveryFileUntouched) {
    DBNeuAufbauen(daten);
    StempelSchreiben(daten, 45000.25);
    const auto vorher = Inhalt();

    // The ninth export is broken: nothing may change, not even the eight tables before it.
    QFile f(daten + "/SelkonRefrigerants.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\"?>\n<SelkonRefrigerants>\n  <s/>\n  "
            "<Refrigerant><ID>1</ID>\n</SelkonRefrigerants>\n");
    f.close();
    auto vorherMitDefekt = vorher;
    vorherMitDefekt["SelkonRefrigerants.xml"] = Inhalt()["SelkonRefrigerants.xml"];

    try {
        DBNeuAufbauen(daten);
        FAIL() << "a malformed export must fail the rebuild";
    } catch (const SelkonError& e) {
        const QString m = e.message();
        EXPECT_TRUE(m.contains("SelkonRefrigerants.xml")) << m.toStdString();
        EXPECT_TRUE(m.contains("line 5")) << m.toStdString();
    }
    EXPECT_EQ(Inhalt(), vorherMitDefekt);

    // A missing export fails the same way, naming the file.
    QFile::remove(daten + "/LegendText.xml");
    vorherMitDefekt.erase("LegendText.xml");
    EXPECT_THROW(DBNeuAufbauen(daten), SelkonError);
    EXPECT_EQ(Inhalt(), vorherMitDefekt);
}

TEST_F(BuilderTest, DataStateTriggersRebuildOnlyForALaterDay) {
    const QString quelle = daten + "/SelkonCapacityData.xml";
    auto setzen = [&](const QDateTime& t) {
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
    };
    const QDateTime tag(QDate(2024, 3, 10), QTime(9, 30, 0));
    setzen(tag);
    // 10 March 2024 is day 45361 after 30 December 1899; 9:30 is 0.395833 of a day.
    EXPECT_NEAR(QuellStempel(daten), 45361.0 + 9.5 / 24.0, 1e-9);

    // First start: no Stand.dat, so everything is built and the full stamp recorded.
    EXPECT_TRUE(DatenstandPruefen(daten));
    EXPECT_NEAR(GespeicherterStempel(daten), QuellStempel(daten), 1e-9);
    EXPECT_FALSE(DatenstandPruefen(daten));

    setzen(tag.addSecs(3600 * 5)); // same day, later time: not noticed
    EXPECT_FALSE(DatenstandPruefen(daten));
    setzen(tag.addDays(1));
    EXPECT_TRUE(DatenstandPruefen(daten));

    // A missing capacity export gives stamp 0 and never rebuilds.
    QFile::remove(quelle);
    EXPECT_EQ(QuellStempel(daten), 0.0);
    EXPECT_FALSE(DatenstandPruefen(daten));
}

TEST_F(BuilderTest, StandDatIsReadWithEitherDecimalSeparator) {
    struct Fall {
        const char* locale;
        const char* zeile;
        double wert;
    };
    const Fall faelle[] = {
        {"de_DE", "45361,5\n", 45361.5},   {"de_DE", "45361.5\n", 45361.5},
        {"en_US", "45361,5\r\n", 45361.5}, {"en_US", "45361.25\nignored\n", 45361.25},
        {"en_US", "garbage\n", 0.0},       {"de_DE", "", 0.0},
    };
    for (const Fall& f : faelle) {
        QLocale::setDefault(QLocale(f.locale));
        tmp.write("Daten/Stand.dat", f.zeile);
        EXPECT_DOUBLE_EQ(GespeicherterStempel(daten), f.wert) << f.locale << " " << f.zeile;
    }
    QFile::remove(daten + "/Stand.dat");
    EXPECT_EQ(GespeicherterStempel(daten), 0.0);

    // Written in the locale's general format, read back the same.
    QLocale::setDefault(QLocale("de_DE"));
    StempelSchreiben(daten, 45361.123456789);
    EXPECT_EQ(tmp.read("Daten/Stand.dat"), "45361,123456789\n");
    EXPECT_DOUBLE_EQ(GespeicherterStempel(daten), 45361.123456789);
}

namespace {

// One Articles export of a few records around `mitte` (raw bytes inside the second record).
QByteArray ArtikelExport(const QByteArray& mitte,
                         const QByteArray& kopf = R"(<?xml version="1.0" encoding="utf-8"?>)") {
    return kopf +
           "\n<Articles>\n  <s/>\n  <Article><ID>1</ID><Description1>A</Description1></Article>\n"
           "  <Article><ID>2</ID>" +
           mitte + "</Article>\n  <Article><ID>3</ID><Description1>C</Description1></Article>\n</Articles>\n";
}

// Builds the Articles table from `inhalt`; the error message, empty when it was built.
QString ArtikelBauen(const TestFolder& tmp, const QByteArray& inhalt) {
    tmp.write("Articles.xml", inhalt);
    QFile::remove(tmp.file("Articles.cds"));
    try {
        const QString neu = DBTabelleBauen(tmp.file("Articles.xml"), tmp.file("Articles.cds"),
                                           *TabellenDefSuchen("Articles"));
        EXPECT_TRUE(QFile::rename(neu, tmp.file("Articles.cds")));
        return {};
    } catch (const SelkonError& e) {
        EXPECT_FALSE(QFile::exists(tmp.file("Articles.cds.neu"))) << "temporary file left";
        return e.message();
    }
}

// Line and column where the XML reader, reading `inhalt` whole, reports its error.
QString ReaderPosition(const QByteArray& inhalt) {
    QXmlStreamReader xml(inhalt);
    while (!xml.atEnd())
        xml.readNext();
    return QStringLiteral("line %1, column %2: %3")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(xml.errorString());
}

} // namespace

// What is not XML, or not in its declared encoding, is reported with the reader's own reason,
// the file, the line and the column; a wrong byte at its own place, not where the reader noticed.
TEST(BuilderXml, MalformedExportsNameFileLineAndColumn) {
    TestFolder tmp;
    const QByteArray lang(100000, 'x'); // longer than a text run is handed to the reader
    const QByteArray zeilen = QByteArray("x\n").repeated(60000);
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString meldung; // expected after "Articles.xml, "
    };
    const Fall faelle[] = {
        {"Latin-1 byte in UTF-8", ArtikelExport("<Description1>M\xFCller</Description1>"),
         "line 5, column 37: Encountered incorrectly encoded content. (the byte 0xfc is not UTF-8)"},
        {"no declaration is UTF-8", ArtikelExport("<Description1>M\xFCller</Description1>", ""),
         "line 5, column 37: Encountered incorrectly encoded content. (the byte 0xfc is not UTF-8)"},
        {"a sequence that breaks off", ArtikelExport("<Description1>ab\xC3<</Description1>"),
         "line 5, column 38: Encountered incorrectly encoded content. (the byte 0xc3 is not UTF-8)"},
        {"wrong byte in the part of a long text that is cut",
         ArtikelExport("<Description1>" + lang + "\xE9" + lang + "</Description1>"),
         "line 5, column 100036: Encountered incorrectly encoded content. (the byte 0xe9 is not UTF-8)"},
        {"wrong byte after a long text", ArtikelExport("<Description1>" + lang + "</Description1>\n\xE9"),
         "line 6, column 1: Encountered incorrectly encoded content. (the byte 0xe9 is not UTF-8)"},
        {"unknown encoding", ArtikelExport("", R"(<?xml version="1.0" encoding="x-unknown"?>)"),
         "line 1, column 42: Encoding x-unknown is unsupported"},
        {"not XML at all", "garbage\n", "line 1, column 1: Start tag expected."},
        {"binary", QByteArray("\x00\x01\x02\xFFgarbage", 11),
         ReaderPosition(QByteArray("\x00\x01\x02\xFFgarbage", 11))},
        {"declared UTF-16, written in UTF-8", ArtikelExport("", R"(<?xml version="1.0" encoding="utf-16"?>)"),
         ReaderPosition(ArtikelExport("", R"(<?xml version="1.0" encoding="utf-16"?>)"))},
        // Behind a cut the reader counts fewer lines and columns than the file has.
        {"error after a cut text with line breaks",
         ArtikelExport("<Description1>" + zeilen + "</Description1><Size>1</Sise>"),
         ReaderPosition(ArtikelExport("<Description1>" + zeilen + "</Description1><Size>1</Sise>"))},
        {"error on the line of a cut text",
         ArtikelExport("<Description1>" + lang + "</Description1><Size>1</Sise>"),
         ReaderPosition(ArtikelExport("<Description1>" + lang + "</Description1><Size>1</Sise>"))},
        {"error after a cut comment", ArtikelExport("<!--" + zeilen + "--><Size>1</Sise>"),
         ReaderPosition(ArtikelExport("<!--" + zeilen + "--><Size>1</Sise>"))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString m = ArtikelBauen(tmp, f.inhalt);
        EXPECT_EQ(m.toStdString(), (tmp.file("Articles.xml") + ", " + f.meldung).toStdString());
    }
}

// Texts are cut to their field's declared length while they are read (characters, a pair of
// surrogates whole); however long a value, comment or attribute, the records around it are read.
TEST(BuilderXml, TextsAreCutToTheirFieldsLength) {
    TestFolder tmp;
    const QByteArray riesig(3 * 1024 * 1024, 'z');
    struct Fall {
        const char* name;
        QByteArray mitte;
        QString von; // ZuletztGeaendertVon, text of 20
    };
    const Fall faelle[] = {
        {"longer text", "<LastModifiedBy>abcdefghijklmnopqrstuvwxyz</LastModifiedBy>",
         "abcdefghijklmnopqrst"},
        {"exactly the length", "<LastModifiedBy>abcdefghijklmnopqrst</LastModifiedBy>",
         "abcdefghijklmnopqrst"},
        {"pair of surrogates at the end",
         "<LastModifiedBy>abcdefghijklmnopqrs\xF0\x9F\x98\x80</LastModifiedBy>", "abcdefghijklmnopqrs"},
        {"umlauts count as one",
         "<LastModifiedBy>\xC3\xA4\xC3\xB6\xC3\xBC"
         "abcdefghijklmnopqrstuvw</LastModifiedBy>",
         QString::fromUtf8("\xC3\xA4\xC3\xB6\xC3\xBC") + "abcdefghijklmnopq"},
        {"references", "<LastModifiedBy>" + QByteArray("&amp;").repeated(30) + "</LastModifiedBy>",
         QString(20, '&')},
        {"CDATA and child elements",
         "<LastModifiedBy>ab<![CDATA[<cd>]]><i>ef</i>" + riesig + "</LastModifiedBy>",
         "ab<cd>ef" + QString(12, 'z')},
        {"huge value", "<LastModifiedBy>" + riesig + "&lt;" + riesig + "</LastModifiedBy>", QString(20, 'z')},
        {"huge comment, attribute and CDATA around it",
         "<!--" + riesig + "--><LastModifiedBy a=\"" + riesig + "\">ok<![CDATA[" + riesig +
             "]]]]></LastModifiedBy><?pi " + riesig + "?>",
         "ok" + QString(18, 'z')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(ArtikelBauen(tmp, ArtikelExport(f.mitte + "<Description1>B</Description1>")).toStdString(),
                  "");
        TTable t("T");
        t.SetDateiName(tmp.file("Articles.cds"));
        t.SetOrder({"ID"});
        t.Open();
        ASSERT_EQ(t.RecordCount(), 3);
        ASSERT_TRUE(t.Locate({2}));
        EXPECT_EQ(t.AsString("ZuletztGeaendertVon").toStdString(), f.von.toStdString());
        EXPECT_EQ(t.AsString("Bezeichnung1"), "B");
        ASSERT_TRUE(t.Locate({3}));
        EXPECT_EQ(t.AsString("Bezeichnung1"), "C");
    }
}

namespace {

// The rename of the table switch replaced for one scope.
class UmbenennenErsetzt {
public:
    explicit UmbenennenErsetzt(std::function<int(const char*, const char*)> f) : alt_(WechselUmbenennen) {
        WechselUmbenennen = std::move(f);
    }
    ~UmbenennenErsetzt() { WechselUmbenennen = alt_; }

private:
    std::function<int(const char*, const char*)> alt_;
};

class TabellenwechselTest : public BuilderTest {
protected:
    // The content of every table file and of Stand.dat.
    std::map<QString, QByteArray> Tabellen() const {
        std::map<QString, QByteArray> m;
        for (const auto& [name, hash] : Inhalt())
            if (name.endsWith(".cds") || name == "Stand.dat") m[name] = hash;
        return m;
    }
    // Every file of the data folder that is neither an export nor a table nor the data state.
    QStringList Uebrige() const {
        QStringList l;
        for (const QString& e : QDir(daten).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!e.endsWith(".xml") && !e.endsWith(".cds") && e != "Stand.dat") l << e;
        return l;
    }
    // Opens the tables as the program's start does.
    void Oeffnen() const {
        TDataModule1 dm(tmp.path());
        dm.StartTabellenOeffnen();
    }
    void OrdnerKopieren(const QString& von, const QString& nach) const {
        QDir(nach).removeRecursively();
        QDir().mkpath(nach);
        for (const QString& e : QDir(von).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(von + "/" + e, nach + "/" + e)) << e.toStdString();
    }
};

// Marks a table file so that it differs from a freshly built one of the same export.
void Markieren(const QString& pfad) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// How a rebuild is stopped at one of its renames: it fails at that one, fails from that one on
// (the old files cannot be put back either), or dies there.
enum class Stopp { Einmal, AbDa, Tod };

class TabellenwechselStopp : public TabellenwechselTest, public testing::WithParamInterface<Stopp> {};

// The 24 tables and Stand.dat change as one step. Wherever and however the rebuild stops: once the
// tables are opened again every file is the complete old one, and no temporary file is left. One
// test per kind of stop, so that the three run side by side.
TEST_P(TabellenwechselStopp, ReplacementIsAllOrNothingWhereverItStops) {
    DBNeuAufbauen(daten, {}, 45000.25);
    for (const TabellenDef& d : DBZuordnungErstellen())
        Markieren(daten + "/" + d.datei());
    const auto alt = Tabellen();
    ASSERT_EQ(alt.size(), 25u);
    const QString vorlage = tmp.file("Vorlage");
    OrdnerKopieren(daten, vorlage);

    // Undisturbed: every file is replaced, with as many renames as files and one for the journal.
    int schritte = 0;
    {
        const UmbenennenErsetzt zaehlen([&](const char* a, const char* b) {
            ++schritte;
            return std::rename(a, b);
        });
        DBNeuAufbauen(daten, {}, 45001.5);
    }
    const auto neu = Tabellen();
    ASSERT_EQ(schritte, 26);
    for (const auto& [name, hash] : neu)
        EXPECT_NE(hash, alt.at(name)) << name.toStdString();
    EXPECT_EQ(Uebrige(), QStringList{});
    EXPECT_DOUBLE_EQ(GespeicherterStempel(daten), 45001.5);

    using Art = Stopp;
    for (Art art : {GetParam()}) {
        for (int k = 1; k <= schritte; ++k) {
            SCOPED_TRACE(testing::Message() << (art == Art::Einmal ? "fails once"
                                                : art == Art::AbDa ? "fails from"
                                                                   : "dies")
                                            << " at rename " << k);
            OrdnerKopieren(vorlage, daten);
            int n = 0;
            auto umbenennen = [&](const char* a, const char* b) {
                ++n;
                if (n == k && art == Art::Tod) _exit(77);
                if (n == k || (art == Art::AbDa && n > k)) {
                    errno = EIO;
                    return -1;
                }
                return std::rename(a, b);
            };
            if (art == Art::Tod) {
                EXPECT_EXIT(
                    {
                        const UmbenennenErsetzt z(umbenennen);
                        DBNeuAufbauen(daten, {}, 45001.5);
                        _exit(0);
                    },
                    testing::ExitedWithCode(77), "");
            } else {
                const UmbenennenErsetzt z(umbenennen);
                EXPECT_THROW(DBNeuAufbauen(daten, {}, 45001.5), SelkonError);
            }
            ASSERT_NO_THROW(Oeffnen());
            EXPECT_EQ(Tabellen(), alt);
            EXPECT_EQ(Uebrige(), QStringList{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stopps, TabellenwechselStopp,
                         testing::Values(Stopp::Einmal, Stopp::AbDa, Stopp::Tod),
                         [](const testing::TestParamInfo<Stopp>& i) {
                             return i.param == Stopp::Einmal ? "FailsOnce"
                                    : i.param == Stopp::AbDa ? "FailsFromThere"
                                                             : "Dies";
                         });

// What an interrupted rebuild leaves is removed at the next opening; a journal that cannot be
// trusted stops the opening and touches nothing.
TEST_F(TabellenwechselTest, LeftoversAreRemovedAndADamagedJournalRefused) {
    DBNeuAufbauen(daten, {}, 45000.25);
    const auto vorher = Tabellen();
    const QString journal = QString::fromLatin1(kWechselJournal);
    struct Fall {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> dateien;
        bool fehler;
    };
    const Fall faelle[] = {
        {"died while building", {{"Articles.cds.neu", "half"}, {"CapacityData.cds.neu", ""}}, false},
        {"died before the journal was in place",
         {{journal + ".neu", "Selkon table"}, {"Motors.cds.alt", "x"}},
         false},
        {"died after the new files took effect",
         {{"Articles.cds.alt", "old"}, {"Stand.dat.alt", "1\n"}},
         false},
        {"damaged journal", {{journal, "Selkon table switch 1\nalt Articles.cds\n"}}, true},
        {"journal naming a file outside the folder",
         {{journal, "Selkon table switch 1\nneu ../Articles.cds\nend\n"}},
         true},
        {"journal naming an export", {{journal, "Selkon table switch 1\nneu Articles.xml\nend\n"}}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& [name, inhalt] : f.dateien)
            tmp.write("Daten/" + name, inhalt);
        if (f.fehler) {
            try {
                Oeffnen();
                ADD_FAILURE() << "opened";
            } catch (const SelkonError& e) {
                EXPECT_TRUE(e.message().contains(journal)) << e.message().toStdString();
            }
            EXPECT_EQ(Uebrige(), QStringList{journal});
            QFile::remove(daten + "/" + journal);
        } else {
            EXPECT_NO_THROW(Oeffnen());
        }
        EXPECT_EQ(Tabellen(), vorher);
        EXPECT_EQ(Uebrige(), QStringList{});
    }
    EXPECT_FALSE(QFile::exists(tmp.file("Articles.cds"))); // nothing happened outside the folder
}

// Something that is not a file where a table belongs stops the rebuild before any table changes.
TEST_F(TabellenwechselTest, NoFileInPlaceOfATableFailsBeforeAnythingChanges) {
    DBNeuAufbauen(daten, {}, 45000.25);
    ASSERT_TRUE(QFile::remove(daten + "/Motors.cds"));
    ASSERT_TRUE(QDir().mkdir(daten + "/Motors.cds"));
    const auto vorher = Tabellen();
    try {
        DBNeuAufbauen(daten, {}, 45001.5);
        FAIL() << "rebuilt";
    } catch (const SelkonError& e) {
        EXPECT_TRUE(e.message().contains("Motors.cds: it is not a file")) << e.message().toStdString();
    }
    EXPECT_EQ(Tabellen(), vorher);
    EXPECT_TRUE(QFileInfo(daten + "/Motors.cds").isDir());
    EXPECT_EQ(Uebrige(), QStringList{});
}
