// One article at one operating point, as the technical-data window and `selkon-cli point` compute
// it: base-article data, the condensing unit's own condenser, the two-stage cycle, and the errors.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Leistung.h"
#include "Luko.h"
#include "TechnikRechnen.h"
#include "TestSupport.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

void Einfuegen(const QString& pfad, const QString& vor, const QString& text) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString inhalt = QString::fromUtf8(f.readAll());
    f.close();
    ASSERT_TRUE(inhalt.contains(vor)) << vor.toStdString();
    inhalt.replace(vor, text + vor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt.toUtf8());
}

// The calc fixture plus two articles sold with the data of compressor 10 (QM5/100-4), which have
// no capacity records of their own: compressor 31, and condensing unit 30, linked only to
// condenser 2. Condenser 2 has data for R404A only, and its R404A entry is the third of the
// condenser table (condenser 1's two records come first).
class TechnikTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp = new TestFolder;
        const QString daten = tmp->file("Daten");
        CopyFixture("calc", daten);
        Einfuegen(
            daten + "/Articles.xml", "</Articles>",
            "<Article><ID>30</ID><ProductGroupID>55</ProductGroupID><Description1>VQM5/100-4 L</Description1>"
            "<BaseArticleID>10</BaseArticleID><UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>"
            "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n"
            "<Article><ID>31</ID><ProductGroupID>24</ProductGroupID><Description1>QM5/101</Description1>"
            "<BaseArticleID>10</BaseArticleID><UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>"
            "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n");
        Einfuegen(daten + "/SelkonAirCooledCondensersArticles.xml", "</SelkonAirCooledCondensersArticles>",
                  "<Link><SelkonAirCooledCondenserID>2</SelkonAirCooledCondenserID><ArticleID>30</ArticleID>"
                  "</Link>\n");
        DBNeuAufbauen(daten);
    }
    static void TearDownTestSuite() {
        delete tmp;
        tmp = nullptr;
    }
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ResetGlobals();
        dm = std::make_unique<TDataModule1>(tmp->path());
        dm->StartTabellenOeffnen();
        stoff =
            std::make_unique<TStoff>(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                                     [this](const QString& m) { meldungen << m; });
    }

    // The single-stage point of compressor 10 itself, for comparison.
    OperatingPoint Direkt(const QString& kaeltemittel, double t0, double tc) {
        dm->LeistungSuchen(kaeltemittel, 10);
        OperatingPoint op;
        op.T0 = t0;
        op.Tc = tc;
        CalcOperatingPoint(*dm, *stoff, op);
        return op;
    }

    static inline TestFolder* tmp = nullptr;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    QStringList meldungen;
};

} // namespace

TEST_F(TechnikTest, AnArticleSoldWithAnotherOnesDataUsesItsRecords) {
    TPunktEingabe e;
    e.ArtikelID = 31;
    e.Kaeltemittel = QStringLiteral("R404A, R507");
    e.T0 = -10;
    e.Tc = 40;
    const TPunktErgebnis r = PunktRechnen(*dm, *stoff, e);
    EXPECT_EQ(r.DatenArtikelID, 10);
    EXPECT_EQ(r.Bezeichnung, "QM5/101"); // the article's own designation
    EXPECT_EQ(r.Kaeltemittel, "R404A");
    EXPECT_TRUE(r.MitMotor);
    EXPECT_FALSE(r.Luko);
    const OperatingPoint soll = Direkt("R404A", -10, 40);
    EXPECT_DOUBLE_EQ(r.Punkt.Q0, soll.Q0);
    EXPECT_DOUBLE_EQ(r.Punkt.PowerInput, soll.PowerInput);
    EXPECT_GT(r.Punkt.Current, 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(TechnikTest, ACondensingUnitBalancesAgainstItsOwnCondenser) {
    TPunktEingabe e;
    e.ArtikelID = 30;
    e.Kaeltemittel = QStringLiteral("R404A");
    e.T0 = -10;
    e.Tle = 32;
    const TPunktErgebnis r = PunktRechnen(*dm, *stoff, e);
    ASSERT_TRUE(r.Luko);
    EXPECT_EQ(r.DatenArtikelID, 10);
    // Condenser 2's R404A entry, not the first entry of the table.
    EXPECT_EQ(r.KondensatorNr, 3);
    dm->LeistungSuchen("R404A", 10);
    const BalancePoint b = CalcBalancePoint(*dm, dm->Kondensatoren[2], -10, 32, 50);
    EXPECT_DOUBLE_EQ(r.Punkt.Tc, b.Tc);
    EXPECT_DOUBLE_EQ(r.Bilanz.Tc, b.Tc);
    EXPECT_DOUBLE_EQ(r.Punkt.Q0, Direkt("R404A", -10, b.Tc).Q0);

    // The unit's condenser has no R22 data: no balance against another condenser's entry.
    e.Kaeltemittel = QStringLiteral("R22");
    try {
        PunktRechnen(*dm, *stoff, e);
        ADD_FAILURE() << "a unit without condenser data for R22 was balanced";
    } catch (const SelkonError& f) {
        EXPECT_TRUE(f.message().contains("no condenser")) << f.what();
    }
}

TEST_F(TechnikTest, ProductKind6RunsTheTwoStageCycle) {
    dm->TBArtikel.Locate({2});
    ASSERT_FALSE(dm->TBKMittelS.IsEmpty());
    TPunktEingabe e;
    e.ArtikelID = 2;
    e.Kaeltemittel = dm->TBKMittelS.AsString("Ashrae");
    e.T0 = -35;
    e.Tc = 35;
    const TPunktErgebnis r = PunktRechnen(*dm, *stoff, e);
    EXPECT_EQ(r.ProduktArt, 6);
    EXPECT_GT(r.Punkt.HMid, 0);          // the intermediate state of the two-stage cycle
    EXPECT_EQ(r.Punkt.DischargeTemp, 0); // which the single-stage cycle would have set
}

TEST_F(TechnikTest, RequestsThatCannotBeComputedSayWhy) {
    struct Fall {
        const char* name;
        int artikel;
        const char* kaeltemittel;
        std::optional<double> tc, tle;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"unknown article", 999, "R404A", 40, {}, "no article 999"},
        {"refrigerant without data", 10, "R410A", 40, {}, "no capacity data for R410A"},
        {"both temperatures", 10, "R404A", 40, 32, "either"},
        {"no temperature", 10, "R404A", {}, {}, "either"},
        {"air inlet for a compressor", 10, "R404A", {}, 32, "no condenser"},
    };
    for (const Fall& f : faelle) {
        TPunktEingabe e;
        e.ArtikelID = f.artikel;
        e.Kaeltemittel = QString::fromLatin1(f.kaeltemittel);
        e.T0 = -10;
        e.Tc = f.tc;
        e.Tle = f.tle;
        try {
            PunktRechnen(*dm, *stoff, e);
            ADD_FAILURE() << f.name << ": computed";
        } catch (const SelkonError& fehler) {
            EXPECT_TRUE(fehler.message().contains(QLatin1String(f.meldung)))
                << f.name << ": " << fehler.what();
        }
    }
}
