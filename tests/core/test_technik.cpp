// One article at one operating point, as the technical-data window and `selkon-cli point` compute
// it: base-article data, the condensing unit's own condenser, the two-stage cycle, and the errors.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Koeffizienten.h"
#include "Leistung.h"
#include "Luko.h"
#include "Rechenfixture.h"
#include "TechnikRechnen.h"
#include "TechnikSeite.h"
#include "TestSupport.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The calc fixture plus two articles sold with the data of compressor 10 (QM5/100-4), which have
// no capacity records of their own: compressor 31, and condensing unit 30, linked only to
// condenser 2. Condenser 2 has data for R404A only, and its R404A entry is the third of the
// condenser table (condenser 1's two records come first).
class TechnikTest : public RechenTest {
protected:
    static void SetUpTestSuite() {
        Bauen([](const QString& daten) {
            EinfuegenVor(
                daten + "/Articles.xml", "</Articles>",
                "<Article><ID>30</ID><ProductGroupID>55</ProductGroupID><Description1>VQM5/100-4 "
                "L</Description1>"
                "<BaseArticleID>10</BaseArticleID><UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>"
                "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n"
                "<Article><ID>31</ID><ProductGroupID>24</ProductGroupID><Description1>QM5/101</Description1>"
                "<BaseArticleID>10</BaseArticleID><UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>"
                "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n");
            EinfuegenVor(
                daten + "/SelkonAirCooledCondensersArticles.xml", "</SelkonAirCooledCondensersArticles>",
                "<Link><SelkonAirCooledCondenserID>2</SelkonAirCooledCondenserID><ArticleID>30</ArticleID>"
                "</Link>\n");
        });
    }
    void SetUp() override { TabellenOeffnen(); }

    // The single-stage point of compressor 10 itself, for comparison.
    OperatingPoint Direkt(const QString& kaeltemittel, double t0, double tc) {
        dm->LeistungSuchen(kaeltemittel, 10);
        OperatingPoint op;
        op.T0 = t0;
        op.Tc = tc;
        CalcOperatingPoint(*dm, *stoff, op);
        return op;
    }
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
        {"refrigerant without data", 10, "R410A", 40, {}, "keine Leistungsdaten für R410A"},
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
            EXPECT_TRUE(fehler.message().contains(QString::fromUtf8(f.meldung)))
                << f.name << ": " << fehler.what();
        }
    }
}

// The rules of the window's upper part (TechnikSeite): frequency limits, designation forms, the
// limits of the inputs, the refrigerant of an article, condensing units and bad input.
TEST(TechnikSeite, FrequencyLimitsOfTheSeries) {
    struct Fall {
        const char* bezeichnung;
        const char* eingabe;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"QN22/100-4", "75", "70"}, {"QN22/100-4", "20", "30"},    {"QM34/1-4", "24", "25"},
        {"QN6/100-4", "65", "65"},  {"QN6/100-4 CO2", "65", "60"}, {"QN6/100 R410A", "65", "60"},
        {"QM6/100-4", "65", "60"},  {"QN9/100", "65", "60"},       {"QN9/100", "-3", "30"},
        {"W20/280 K", "0", "1"},    {"W20/280 K", "75", "75"},     {"QN", "75", "75"},
    };
    QLocale::setDefault(QLocale::c());
    for (const Fall& f : faelle)
        EXPECT_EQ(HertzPruefen(f.bezeichnung, f.eingabe), f.ergebnis) << f.bezeichnung << " " << f.eingabe;
}

TEST(TechnikSeite, DesignationFormsAtTheFirstSizeDigit) {
    struct Fall {
        const char* bezeichnung;
        const char* x;
        const char* schlicht;
    };
    const Fall faelle[] = {
        {"QN5/100-4", "QNX5/100-4", "QN5/100-4"},
        {"QNX5/100-4", "QNX5/100-4", "QN5/100-4"},
        {"JRX16", "JRX16", "JR16"},
        {"W", "W", "W"},
        {"QN0/5", "QN0/X5", "QN0/5"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(XForm(f.bezeichnung), f.x) << f.bezeichnung;
        EXPECT_EQ(SchlichtForm(f.bezeichnung), f.schlicht) << f.bezeichnung;
    }
}

namespace {

// A window opened for one article of the fixture as the result list opens it.
TTechnikFenster Oeffnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, int artikel, const QString& typ,
                        const QString& kaeltemittel) {
    TTechnikFenster f;
    FensterAnlegen(f, e);
    TTechnikAufruf a;
    a.Typen = {{typ, artikel}};
    a.Typ = typ;
    a.Kaeltemittel = kaeltemittel;
    a.T0 = "-10";
    a.Tc = "40";
    a.Tsaug = "20";
    a.Tu = "0";
    a.Tue = "5";
    a.Tle = "32";
    a.Frequenz = "50";
    AusErgebnislisteOeffnen(dm, stoff, e, f, a);
    return f;
}

double Wert(const TTechnikFenster& f, const char* feld) {
    double w = 0;
    EXPECT_TRUE(ZahlLesen(TausenderEntfernen(f.F(feld).text), &w))
        << feld << ": " << f.F(feld).text.toStdString();
    return w;
}

} // namespace

TEST_F(TechnikTest, TheShownValuesBelongToTheRefrigerantShown) {
    const TEinheiten e = KwUndCelsius();
    // Compressor 10 has no R410A record: the window shows its first refrigerant and its values.
    TTechnikFenster f = Oeffnen(*dm, *stoff, e, 10, "QM5/100-4", "R410A");
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    ASSERT_FALSE(f.Kaeltemittelliste.isEmpty());
    EXPECT_EQ(f.F("KMListbox").text, f.Kaeltemittelliste.front());
    TPunktEingabe p;
    p.ArtikelID = 10;
    p.Kaeltemittel = f.F("KMListbox").text;
    p.T0 = -10;
    p.Tc = 40;
    p.UsefulSuperheat = 5;
    const TPunktErgebnis r = PunktRechnen(*dm, *stoff, p);
    EXPECT_NEAR(Wert(f, "Q2"), std::round(r.Punkt.Q0 * 100) / 100, 1e-9);
    EXPECT_NEAR(Wert(f, "pan"), std::round(r.Punkt.PowerInput * 100) / 100, 1e-9);
}

TEST_F(TechnikTest, InputsAreTakenToTheirLimits) {
    const TEinheiten e = KwUndCelsius();
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, const char*>> eingaben;
        std::vector<std::pair<const char*, const char*>> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"suction gas above 30 °C", {{"tsaug", "35"}}, {{"tsaug", "30.0"}}},
        {"superheat above 50 K", {{"tue", "60"}, {"tsaug", "20"}}, {{"tue", "50"}}},
        {"negative superheat", {{"tue", "-3"}}, {{"tue", " 0"}}},
        {"suction gas below t0 + superheat",
         {{"t0", "-10"}, {"tue", "15"}, {"tsaug", "0"}},
         {{"tsaug", "5.0"}}},
        // Compressor 10's envelope spans t0 -30..5, tc 20..60: beyond it by more than 5 K a value is
        // taken to the nearer bound, also when it is too low.
        {"t0 far too low", {{"t0", "-60"}}, {{"t0", "-35.0"}}},
        {"tc far too low", {{"tc", "0"}}, {{"tc", "15.0"}}},
        {"tc far too high", {{"tc", "90"}}, {{"tc", "65.0"}}},
    };
    for (const Fall& fall : faelle) {
        TTechnikFenster f = Oeffnen(*dm, *stoff, e, 10, "QM5/100-4", "R404A, R507");
        for (const auto& [feld, text] : fall.eingaben)
            f.F(feld).text = text;
        NeuesBild(*dm, *stoff, e, f);
        for (const auto& [feld, text] : fall.erwartet)
            EXPECT_EQ(f.F(feld).text, text) << fall.name;
    }
}

TEST_F(TechnikTest, ANumberFieldThatIsNoNumberLeavesNoHalfUpdatedWindow) {
    const TEinheiten e = KwUndCelsius();
    TTechnikFenster f = Oeffnen(*dm, *stoff, e, 10, "QM5/100-4", "R404A, R507");
    ASSERT_TRUE(f.Gueltig);
    f.F("tsaug").text = "35"; // would become 30 in a refresh that runs
    f.F("tc").text = "abc";
    NeuesBild(*dm, *stoff, e, f);
    EXPECT_FALSE(f.Gueltig);
    EXPECT_TRUE(f.Meldung.contains("abc")) << f.Meldung.toStdString();
    EXPECT_EQ(f.F("tsaug").text, "35"); // nothing written before every input was read
    EXPECT_TRUE(f.F("Q2").text.isEmpty());
}

TEST_F(TechnikTest, ACondensingUnitShowsTheBalanceWithItsOwnCondenser) {
    const TEinheiten e = KwUndCelsius();
    TTechnikFenster f = Oeffnen(*dm, *stoff, e, 30, "VQM5/100-4 L", "R404A, R507");
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    EXPECT_EQ(f.KondensatorNr, 3);
    EXPECT_TRUE(f.F("tcle").sichtbar);
    EXPECT_FALSE(f.F("tc").sichtbar);
    TPunktEingabe p;
    p.ArtikelID = 30;
    p.Kaeltemittel = "R404A";
    p.T0 = -10;
    p.Tle = 32;
    p.UsefulSuperheat = 5;
    const TPunktErgebnis r = PunktRechnen(*dm, *stoff, p);
    EXPECT_NEAR(Wert(f, "tcle"), std::round(r.Punkt.Tc * 10) / 10, 1e-9);
    EXPECT_NEAR(Wert(f, "Q2"), std::round(r.Punkt.Q0 * 100) / 100, 1e-9);
}

TEST_F(TechnikTest, AUnitsChangeKeepsTheOperatingPoint) {
    TEinheiten e = KwUndCelsius();
    TTechnikFenster f = Oeffnen(*dm, *stoff, e, 10, "QM5/100-4", "R404A, R507");
    const QString q2 = f.F("Q2").text;
    e.SelectTemperature(1);
    e.Commit();
    EinheitenGeaendert(*dm, *stoff, e, f, 0);
    EXPECT_EQ(f.F("tc").text, "104.0"); // 40 °C
    EXPECT_EQ(f.F("t0").text, "14.0");  // -10 °C
    EXPECT_EQ(f.F("Label2").text, e.LabelText(5).value_or(""));
    e.SelectTemperature(0);
    e.Commit();
    EinheitenGeaendert(*dm, *stoff, e, f, 1);
    EXPECT_EQ(f.F("tc").text, "40.0");
    EXPECT_EQ(f.F("Q2").text, q2);
}

// A state the property library refuses (the liquid at tc less a negative subcooling lies above
// R404A's critical point) ends the refresh with one message naming the refrigerant, the state, the
// reason and the input behind it; nothing goes to the service's sink, which shows a box per call.
TEST_F(TechnikTest, ARefusedStateGivesOneMessageThatNamesRefrigerantStateAndReason) {
    const TEinheiten e = KwUndCelsius();
    TTechnikFenster f = Oeffnen(*dm, *stoff, e, 10, "QM5/100-4", "R404A, R507");
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    f.F("tc").text = "45";
    f.F("tu").text = "-60"; // taken to -50: the liquid 50 K above the bubble point at tc
    NeuesBild(*dm, *stoff, e, f);
    EXPECT_FALSE(f.Gueltig);
    for (const char* teil : {"R404A: Flüssigkeit bei 94.7 °C liegt über der kritischen Temperatur 72.1 °C",
                             "Unterkühlung -50 K bei tc 45.0 °C"})
        EXPECT_TRUE(f.Meldung.contains(QString::fromUtf8(teil))) << f.Meldung.toStdString();
    EXPECT_TRUE(f.F("Q2").text.isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    // The calculation of the command line and the performance table says the same, once.
    TPunktEingabe p;
    p.ArtikelID = 10;
    p.Kaeltemittel = "R404A";
    p.T0 = -10;
    p.Tc = 45;
    p.Subcooling = -50;
    try {
        PunktRechnen(*dm, *stoff, p);
        ADD_FAILURE() << "computed";
    } catch (const SelkonError& x) {
        EXPECT_TRUE(x.message().startsWith(QString::fromUtf8("R404A: Flüssigkeit bei 94.7 °C"))) << x.what();
    }
    EXPECT_TRUE(meldungen.isEmpty());
    // The next good point computes as before.
    f.F("tu").text = "0";
    NeuesBild(*dm, *stoff, e, f);
    EXPECT_TRUE(f.Gueltig) << f.Meldung.toStdString();
}

// Large capacities in Btu/h carry the locale's thousands separator; in °F the subcooling, superheat
// and suction gas temperature are written back as whole numbers.
TEST_F(TechnikTest, ThousandsSeparatorsAndWholeFahrenheitDifferences) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TEinheiten e;
    e.SelectCapacity(1); // Btu/h
    e.SelectPower(0);
    e.SelectTemperature(1); // °F
    e.Commit();
    TTechnikFenster f = Oeffnen(*dm, *stoff, e, 10, "QM5/100-4", "R404A, R507");
    f.F("tu").text = "3,4";
    f.F("tsaug").text = "68,3";
    NeuesBild(*dm, *stoff, e, f);
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    const QRegularExpression gruppiert(QStringLiteral("^\\d{1,3}(\\.\\d{3})+,\\d{2}$"));
    for (const char* feld : {"Q2", "Q3", "Edit7"})
        EXPECT_TRUE(gruppiert.match(f.F(feld).text).hasMatch())
            << feld << ": " << f.F(feld).text.toStdString();
    EXPECT_EQ(f.F("tu").text, "3");
    EXPECT_EQ(f.F("tue").text, "5"); // handed over as 5 R
    EXPECT_EQ(f.F("tsaug").text, "68");
    QLocale::setDefault(QLocale::c());
}

// Numbers that another tool wrote into a table file: an infinite or absurd coefficient makes the
// point invalid with a message naming the article and the field, instead of 0 kW shown as valid or
// a number of hundreds of digits; the stored coefficients are not handed on either.
TEST(GespeicherteWerte, InfiniteOrAbsurdNumbersMakeThePointInvalid) {
    QLocale::setDefault(QLocale::c());
    ResetGlobals();
    TestFolder tmp;
    RechenInstallation(tmp.path());
    const QByteArray tabelle = QFile::encodeName(tmp.file("Daten/CapacityData.cds"));
    struct Fall {
        const char* feld;
        const char* wert; // SQL; 9e999 is stored as infinity
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Kaelteleistung1", "9e999", "Kaelteleistung1"},
        {"Antriebsleistung3", "-9e999", "Antriebsleistung3"},
        {"Kaelteleistung10", "1e300", "Kaelteleistung10"},
        {"Sauggaswert", "1e300", "Sauggaswert"},
        // Each coefficient could be one, together they give more than any compressor.
        {"Kaelteleistung1", "500000", "Kälteleistung"},
    };
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [](const QString&) {});
    for (const Fall& f : faelle) {
        const auto aendern = [&](const QString& sql) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(tabelle.constData(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(db);
            sqlite3_close(db);
        };
        aendern(QStringLiteral("CREATE TABLE alt AS SELECT * FROM CapacityData WHERE ID = 100"));
        aendern(QStringLiteral("UPDATE CapacityData SET %1 = %2 WHERE ID = 100").arg(f.feld, f.wert));
        {
            TDataModule1 dm(tmp.path());
            dm.StartTabellenOeffnen();
            TPunktEingabe e;
            e.ArtikelID = 10;
            e.Kaeltemittel = QStringLiteral("R404A");
            e.T0 = -10;
            e.Tc = 40;
            try {
                PunktRechnen(dm, stoff, e);
                ADD_FAILURE() << f.feld << " = " << f.wert << ": computed";
            } catch (const SelkonError& fehler) {
                EXPECT_TRUE(fehler.message().contains(QString::fromUtf8(f.meldung))) << fehler.what();
                EXPECT_TRUE(fehler.message().contains(QLatin1String("QM5/100-4"))) << fehler.what();
            }
            if (QString::fromUtf8(f.meldung) != QStringLiteral("Kälteleistung")) {
                EXPECT_THROW(KoeffizientenLesen(dm, 10, QStringLiteral("R404A")), SelkonError) << f.feld;
            }
        }
        aendern(
            QStringLiteral("DELETE FROM CapacityData WHERE ID = 100; INSERT INTO CapacityData SELECT * FROM "
                           "alt; DROP TABLE alt"));
    }
    // Restored: the point computes again.
    TDataModule1 dm(tmp.path());
    dm.StartTabellenOeffnen();
    TPunktEingabe e;
    e.ArtikelID = 10;
    e.Kaeltemittel = QStringLiteral("R404A");
    e.T0 = -10;
    e.Tc = 40;
    EXPECT_NO_THROW(PunktRechnen(dm, stoff, e));
}
