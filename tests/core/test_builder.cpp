// The database builder: exports -> table files, value rules, the data-state check, and a failed
// rebuild that must leave everything as it was.
#include "DBErstell.h"
#include "Defs.h"
#include "Table.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <sqlite3.h>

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
