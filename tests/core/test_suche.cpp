// The selection engines: compressors, sets and condensing units over the calc fixture with a few
// added articles, and the demo installation end to end.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Einsatzgrenzen.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "OCHART.h"
#include "Rechenfixture.h"
#include "SucheKern.h"
#include "TechnikRechnen.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// Envelopes as the exports give them: clockwise from the corner at the lowest tc and highest t0,
// so that the chart's fill seed (up and left of the first point) lies inside.
const double kBlau[][2] = {{10, 25}, {-40, 25}, {-40, 45}, {-10, 55}, {10, 55}, {10, 25}};
const double kStrich[][2] = {{15, 20}, {-45, 20}, {-45, 50}, {-10, 65}, {15, 65}, {15, 20}};
// A blue envelope whose last rising edge is vertical: the suction gas limit between the two
// envelopes cannot be interpolated on it.
const double kSenkrecht[][2] = {{10, 25}, {-40, 25}, {-40, 50}, {10, 45}, {10, 25}, {10, 25}};

// Extra articles on top of the calc fixture; each gets a copy of capacity record `vorlage`.
struct Zusatz {
    int id;
    int gruppe;
    const char* name;
    const char* basis;                 // BaseArticleID as exported, or nullptr
    bool basisDaten;                   // UseBaseArticleSelkonData
    int vorlage;                       // capacity record to copy, 0 for none
    const double (*blau)[2] = nullptr; // blue envelope replacing the copied ones, with kStrich
    const char* felder = "";           // elements replacing those of the copied record
    int kondensator = 0;               // condenser of a condensing unit, 0 for none
};

QString Huelle(const char* name, const double (*p)[2]) {
    QString x;
    for (int i = 0; i < 6; ++i)
        x += QStringLiteral("<%1_%2_t0>%3</%1_%2_t0><%1_%2_tc>%4</%1_%2_tc>")
                 .arg(QLatin1String(name))
                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                 .arg(p[i][0])
                 .arg(p[i][1]);
    return x;
}

const Zusatz kZusaetze[] = {
    {20, 29, "QM5/100-4", nullptr, false, 100}, // duplex of article 10's compressor
    {21, 25, "QN4/8-55", nullptr, false, 11},   // designation with "4/8"
    {22, 45, "QN4/555-8", nullptr, false, 11},  // 8/4-pole group
    {23, 24, "QM8/100", "10", true, 0},         // sold with the data of article 10
    // Envelopes that the chart fills as drawn, and a capacity that stays positive in them.
    {24, 25, "QN5/600-4", nullptr, false, 11, kBlau,
     "<RefrigeratingCapacity_01>60</RefrigeratingCapacity_01>"},
    {25, 54, "VQM5/100-4 RU", "10", true, 0}, // a set with receiver on the data of article 10
};

QString Lesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void Schreiben(const QString& pfad, const QString& text) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// kZusaetze (and `mehr`) added to the exports in `daten`.
void Zusaetze(const QString& daten, const std::vector<Zusatz>& mehr) {
    QString artikel = Lesen(daten + "/Articles.xml");
    QString leistung = Lesen(daten + "/SelkonCapacityData.xml");
    QString links = Lesen(daten + "/SelkonAirCooledCondensersArticles.xml");
    std::vector<Zusatz> alle(std::begin(kZusaetze), std::end(kZusaetze));
    alle.insert(alle.end(), mehr.begin(), mehr.end());
    QString neueArtikel, neueLeistung, neueLinks;
    for (const Zusatz& z : alle) {
        if (z.kondensator)
            neueLinks += QStringLiteral("  <Link><SelkonAirCooledCondenserID>%1</SelkonAirCooledCondenserID>"
                                        "<ArticleID>%2</ArticleID></Link>\n")
                             .arg(z.kondensator)
                             .arg(z.id);
        neueArtikel +=
            QStringLiteral(
                "  <Article><ID>%1</ID><ProductGroupID>%2</ProductGroupID><Description1>%3</Description1>")
                .arg(z.id)
                .arg(z.gruppe)
                .arg(QLatin1String(z.name));
        if (z.basis)
            neueArtikel += QStringLiteral("<BaseArticleID>%1</BaseArticleID>").arg(QLatin1String(z.basis));
        if (z.basisDaten)
            neueArtikel += QStringLiteral("<UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>");
        neueArtikel +=
            QStringLiteral(
                "<StrokeVolume>%1</StrokeVolume><IsVisibleSelkon>true</IsVisibleSelkon></Article>\n")
                .arg(z.id * 1.5);
        if (z.vorlage) {
            const QRegularExpression re(
                QStringLiteral("<CapacityData><ID>%1</ID><ArticleID>\\d+</ArticleID>(.*?)</CapacityData>")
                    .arg(z.vorlage),
                QRegularExpression::DotMatchesEverythingOption);
            const auto m = re.match(leistung);
            ASSERT_TRUE(m.hasMatch()) << z.vorlage;
            QString felder = m.captured(1);
            if (z.blau) {
                felder.remove(QRegularExpression(
                    QStringLiteral("<ApplicationLimit[^>]*>[^<]*</ApplicationLimit[^>]*>")));
                felder += Huelle("ApplicationLimit", z.blau) + Huelle("ApplicationLimit1", kStrich);
            }
            const QRegularExpression element(QStringLiteral("<(\\w+)>[^<]*</\\1>"));
            for (auto it = element.globalMatch(QString::fromUtf8(z.felder)); it.hasNext();) {
                const auto e = it.next();
                felder.remove(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(e.captured(1))));
                felder += e.captured(0);
            }
            neueLeistung +=
                QStringLiteral("  <CapacityData><ID>%1</ID><ArticleID>%2</ArticleID>%3</CapacityData>\n")
                    .arg(1000 + z.id)
                    .arg(z.id)
                    .arg(felder);
        }
    }
    artikel.replace(QStringLiteral("</Articles>"), neueArtikel + QStringLiteral("</Articles>"));
    leistung.replace(QStringLiteral("</SelkonCapacityData>"),
                     neueLeistung + QStringLiteral("</SelkonCapacityData>"));
    links.replace(QStringLiteral("</SelkonAirCooledCondensersArticles>"),
                  neueLinks + QStringLiteral("</SelkonAirCooledCondensersArticles>"));
    Schreiben(daten + "/Articles.xml", artikel);
    Schreiben(daten + "/SelkonCapacityData.xml", leistung);
    Schreiben(daten + "/SelkonAirCooledCondensersArticles.xml", links);
}

// The calc fixture plus kZusaetze (and `mehr`) in dest/Daten, built into tables.
void InstallationBauen(const QString& dest, const std::vector<Zusatz>& mehr = {}) {
    RechenInstallation(dest, [&](const QString& daten) { Zusaetze(daten, mehr); });
}

TFamilien AlleVerdichter() {
    TFamilien f;
    f.RBQM = f.RBQN = f.RB84 = f.rbQNW = f.RBUQM = f.RBUQN = f.RBJ = f.RBW = f.RBWY = true;
    return f;
}

std::set<int> Artikel(const TErgebnisse& erg) {
    std::set<int> ids;
    for (int i = 0; i < erg.Anzahl; ++i)
        ids.insert(erg.Satz[i].ArticleID);
    return ids;
}

const vd* Finden(const TErgebnisse& erg, int artikelID) {
    for (int i = 0; i < erg.Anzahl; ++i)
        if (erg.Satz[i].ArticleID == artikelID) return &erg.Satz[i];
    return nullptr;
}

class SucheTest : public RechenTest {
protected:
    static void SetUpTestSuite() {
        Bauen([](const QString& daten) { Zusaetze(daten, {}); });
    }
    void SetUp() override {
        TabellenOeffnen();
        anfrage.Familien = AlleVerdichter();
        anfrage.Kaeltemittel = {KaeltemittelEintrag("R404A, R507")};
        anfrage.T0 = -10;
        anfrage.Tc = 40;
    }
    void Verdichter() { SearchCompressors(*dm, *stoff, anfrage, erg); }

    TSuchAnfrage anfrage;
    TErgebnisse erg;
};

} // namespace

TEST(SucheHilfen, RefrigerantEntryRoundingAndSort) {
    EXPECT_EQ(KaeltemittelEintrag("R404A, R507"), "R404A");
    EXPECT_EQ(KaeltemittelEintrag("R134a"), "R134a");
    EXPECT_EQ(KaeltemittelEintrag("R410A"), "R410A");
    // Multiples of 0.05, halves to even.
    EXPECT_DOUBLE_EQ(AufFuenfHundertstel(10.024), 10.0);
    EXPECT_DOUBLE_EQ(AufFuenfHundertstel(10.026), 10.05);
    EXPECT_DOUBLE_EQ(AufFuenfHundertstel(0.025), 0.0);   // 0.5 → 0
    EXPECT_DOUBLE_EQ(AufFuenfHundertstel(0.075), 0.1);   // 1.5 → 2
    EXPECT_DOUBLE_EQ(AufFuenfHundertstel(-0.125), -0.1); // −2.5 → −2

    TErgebnisse erg;
    const double q[] = {3, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        erg.Satz[i].Q0 = q[i];
        erg.Satz[i].ArticleID = i + 1;
    }
    erg.Anzahl = 4;
    NachQ0Sortieren(erg);
    // The first of equal records comes first where the exchanges leave it.
    const int erwartet[] = {2, 4, 3, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(erg.Satz[i].ArticleID, erwartet[i]) << i;

    TFamilien f;
    ASSERT_NE(f.Flag("rbqnw"), nullptr);
    *f.Flag("RBQNW") = true;
    EXPECT_TRUE(f.rbQNW);
    EXPECT_EQ(f.Flag("RBXX"), nullptr);
    EXPECT_EQ(TFamilien::Namen().size(), 16);
}

TEST(SucheHilfen, AFullListKeepsTheMatchesClosestToTheRequest) {
    const double q0[] = {1, 9, 30, 11, 10.5, 2, 50, 8};
    const struct {
        const char* fall;
        int grenze;
        std::vector<double> behalten; // in list order
    } faelle[] = {
        {"room for all", 8, {1, 9, 30, 11, 10.5, 2, 50, 8}},
        {"three closest to 10", 3, {9, 11, 10.5}},
        {"tie: the earlier record", 2, {9, 10.5}},
        {"one", 1, {10.5}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TErgebnisse erg;
        for (double q : q0)
            erg.Neu().Q0 = q;
        NaechsteBehalten(erg, 10, f.grenze);
        EXPECT_EQ(erg.Gefunden, 8);
        EXPECT_EQ(erg.Gekuerzt(), f.grenze < 8);
        std::vector<double> liste;
        for (int i = 0; i < erg.Anzahl; ++i)
            liste.push_back(erg.Satz[i].Q0);
        EXPECT_EQ(liste, f.behalten);
    }
    // The list grows past kMax while a search collects every match.
    TErgebnisse gross;
    gross.Grenze = 2 * TErgebnisse::kMax;
    for (int i = 0; !gross.Voll(); ++i) {
        vd& r = gross.Neu();
        r.Q0 = i;
    }
    NaechsteBehalten(gross, 0, TErgebnisse::kMax);
    EXPECT_EQ(gross.Anzahl, TErgebnisse::kMax);
    EXPECT_EQ(gross.Gefunden, 2 * TErgebnisse::kMax);
    EXPECT_EQ(gross.Satz[TErgebnisse::kMax - 1].Q0, TErgebnisse::kMax - 1);
}

TEST_F(SucheTest, CompressorPassListsOnePointPerArticleSorted) {
    Verdichter();
    ASSERT_GT(erg.Anzahl, 2);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    for (int i = 0; i < erg.Anzahl; ++i) {
        const vd& r = erg.Satz[i];
        SCOPED_TRACE(r.TypeName.toStdString());
        if (i > 0) {
            EXPECT_LE(erg.Satz[i - 1].Q0, r.Q0);
        }
        EXPECT_EQ(r.Refrigerant, "R404A"); // "R404A, R507" searches R404A records only
        EXPECT_FALSE(r.TypeName.contains("4/8"));
        EXPECT_DOUBLE_EQ(r.Q0, AufFuenfHundertstel(r.Q0));
        EXPECT_EQ(r.ScanIndex, r.ScanIndex2);
        EXPECT_EQ(r.CondenserIndex, 0);
        EXPECT_EQ(r.T0, -10);
        EXPECT_EQ(r.Tc, 40);
        EXPECT_EQ(r.NominalSpeed, 1450);
        EXPECT_LE(r.Line.size(), 60);
        // Name in 18 columns, refrigerant up to column 25, then t0, tc, speed and capacity.
        EXPECT_EQ(r.Line.left(18).trimmed(), r.TypeName.left(18).trimmed());
        EXPECT_EQ(r.Line.mid(18, 7).trimmed(), "R404A");
        EXPECT_EQ(r.Line.mid(25), "  -10   40  1450" + ZahlFormatieren(10, 2, r.Q0));
    }
    const std::set<int> ids = Artikel(erg);
    EXPECT_EQ(ids.size(), static_cast<size_t>(erg.Anzahl)); // article 1 has R404A and R507 records
    EXPECT_FALSE(ids.count(21));                            // "4/8"
    EXPECT_FALSE(ids.count(12));                            // a set, not a compressor
    EXPECT_TRUE(ids.count(1) && ids.count(10) && ids.count(20) && ids.count(22) && ids.count(23) &&
                ids.count(24));
}

TEST_F(SucheTest, DuplexDoublesAndBaseArticleLendsItsData) {
    Verdichter();
    const vd* einzeln = Finden(erg, 10);
    const vd* duplex = Finden(erg, 20);
    const vd* geliehen = Finden(erg, 23);
    ASSERT_TRUE(einzeln && duplex && geliehen);
    // Article 20 is a pair of article 10's compressors.
    EXPECT_EQ(duplex->TypeName, "U" + einzeln->TypeName);
    EXPECT_NEAR(duplex->Q0, 2 * einzeln->Q0, 0.05 + 1e-9);
    EXPECT_NEAR(duplex->PowerInput, 2 * einzeln->PowerInput, 0.01 * duplex->PowerInput);
    EXPECT_EQ(duplex->Line.left(11), "UQMX5/100-4");
    EXPECT_DOUBLE_EQ(duplex->SweptVolume, 30.0);
    // Article 23 has no capacity records: it is computed with article 10's and keeps its own ID.
    EXPECT_EQ(geliehen->Q0, einzeln->Q0);
    EXPECT_EQ(geliehen->BaseArticle, 10);
    EXPECT_EQ(geliehen->TypeName, einzeln->TypeName);
    EXPECT_EQ(geliehen->TypeName2, "QM8/100");
    EXPECT_DOUBLE_EQ(geliehen->SweptVolume, 34.5);
}

TEST_F(SucheTest, FamilyFlagsAndEightFourPoleGroup) {
    struct Fall {
        bool qn, b84, qm;
        std::set<int> erwartet; // among articles 1 (QN), 22 (group 45), 10 (QM)
    };
    const Fall faelle[] = {
        {false, false, true, {10}},   {true, false, false, {1}},       {false, true, false, {22}},
        {true, true, false, {1, 22}}, {true, true, true, {1, 10, 22}},
    };
    for (const Fall& f : faelle) {
        anfrage.Familien = TFamilien{};
        anfrage.Familien.RBQN = f.qn;
        anfrage.Familien.RB84 = f.b84;
        anfrage.Familien.RBQM = f.qm;
        Verdichter();
        std::set<int> ids;
        for (int id : Artikel(erg))
            if (id == 1 || id == 22 || id == 10) ids.insert(id);
        EXPECT_EQ(ids, f.erwartet) << f.qn << f.b84 << f.qm;
    }
}

TEST_F(SucheTest, EnvelopeBoundsAndChart) {
    // Article 24, R404A: the dashed envelope spans t0 −45..15 and tc 20..65.
    anfrage.Familien = TFamilien{};
    anfrage.Familien.RBQN = true;
    struct Fall {
        double t0, tc;
        bool mitChart;
        bool gelistet;
    };
    const Fall faelle[] = {
        {15, 40, false, true},    // t0 exactly at T0Max passes the bounds
        {15.1, 40, false, false}, // just beyond
        {-45, 20, false, true},   // corner
        {-44, 64, false, true},   // inside the bounds, outside the polygon: bounds only
        {-44, 64, true, false},   // the chart sees it outside
        {-10, 40, true, true},    // inside the blue envelope
        {-42, 47, true, true},    // between the blue and the dashed one
        {15, 40, true, true},     // on the dashed outline
    };
    TOChart chart = SucheChart();
    for (const Fall& f : faelle) {
        anfrage.T0 = f.t0;
        anfrage.Tc = f.tc;
        anfrage.Chart = f.mitChart ? &chart : nullptr;
        Verdichter();
        EXPECT_EQ(Artikel(erg).count(24) == 1, f.gelistet) << f.t0 << "/" << f.tc << " chart " << f.mitChart;
    }
}

TEST_F(SucheTest, SetsPassAppendsAndRestoresTables) {
    const int alleArtikel = dm->TBArtikel.RecordCount();
    Verdichter();
    const int verdichter = erg.Anzahl;
    const vd* basis = Finden(erg, 10);
    ASSERT_TRUE(basis);
    const double q0Basis = basis->Q0;

    anfrage.Familien = TFamilien{};
    anfrage.Familien.RBVQMR = true;
    SaetzeSuchen(*dm, *stoff, anfrage, erg);
    // Set 25 (VQM5/100-4 RU) runs on its base article 10's records.
    ASSERT_EQ(erg.Anzahl, verdichter + 1);
    const vd* satz = Finden(erg, 25);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->Q0, q0Basis);
    EXPECT_EQ(satz->TypeName, "VQMX5/100-4 RU");
    EXPECT_EQ(satz->BaseArticle, 10);
    EXPECT_EQ(dm->STBArtikel.Filter(), "");
    EXPECT_EQ(dm->TBArtikel.Master(), nullptr);
    EXPECT_EQ(dm->TBArtikel.RecordCount(), alleArtikel);
    EXPECT_FALSE(erg.Verfluessigungssaetze);

    // The air-cooled condensing units (12, VQM5/100-4 L, on article 10's data) are the units
    // engine's, balanced with their condensers: the sets pass does not list them at the air inlet
    // temperature as if it were a condensing temperature.
    for (bool* flag : {&anfrage.Familien.RBVQML, &anfrage.Familien.RBVQNL}) {
        anfrage.Familien = TFamilien{};
        *flag = true;
        const int vorher = erg.Anzahl;
        SaetzeSuchen(*dm, *stoff, anfrage, erg);
        EXPECT_EQ(erg.Anzahl, vorher);
        EXPECT_FALSE(Finden(erg, 12));
    }
}

TEST(SucheFehler, BaseArticleNotANumberEndsTheSearchKeepingResults) {
    TestFolder tmp;
    InstallationBauen(tmp.path(), {{30, 24, "QM9/100", "abc", true, 0}});
    QLocale::setDefault(QLocale::c());
    TDataModule1 dm(tmp.path());
    dm.StartTabellenOeffnen();
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS), {});
    TSuchAnfrage anfrage;
    anfrage.Familien = AlleVerdichter();
    anfrage.Kaeltemittel = {"R404A"};
    anfrage.T0 = -10;
    anfrage.Tc = 40;
    TErgebnisse erg;
    EXPECT_THROW(SearchCompressors(dm, stoff, anfrage, erg), SelkonError);
    // Articles are scanned by ID: those before 30 were found.
    EXPECT_GE(erg.Anzahl, 4);
    EXPECT_TRUE(Finden(erg, 23));
}

// A record that cannot be computed with, or gives figures that cannot be listed, leaves out its
// candidate with one message (or none, for a capacity that is not positive); the search goes on.
TEST(SucheFehler, BadRecordsLeaveOutTheirCandidateNotTheSearch) {
    TestFolder tmp;
    InstallationBauen(tmp.path(),
                      {
                          // Scanned before the others: its blue envelope has a vertical rising edge.
                          {15, 25, "QN6/700-4", nullptr, false, 11, kSenkrecht,
                           "<RefrigeratingCapacity_01>60</RefrigeratingCapacity_01>"},
                          // A duplex whose stored coefficient no compressor can have.
                          {16, 29, "QM7/100-4", nullptr, false, 100, nullptr,
                           "<RefrigeratingCapacity_01>1e307</RefrigeratingCapacity_01>"},
                          // A compressor without a motor record and a condensing unit built on it.
                          {17, 24, "QM9/200", nullptr, false, 100},
                          {18, 55, "VQM9/200 L", "17", false, 0, nullptr, "", 1},
                      });
    QLocale::setDefault(QLocale::c());
    Einheiten.Reset();
    TDataModule1 dm(tmp.path());
    dm.StartTabellenOeffnen();
    QStringList meldungen;
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [&](const QString& m) { meldungen << m; });
    TSuchAnfrage anfrage;
    anfrage.Familien = AlleVerdichter();
    anfrage.Kaeltemittel = {"R404A"};
    TErgebnisse erg;
    auto alleListbar = [&] {
        for (int i = 0; i < erg.Anzahl; ++i)
            if (!std::isfinite(erg.Satz[i].Q0) || !(erg.Satz[i].Q0 > 0) ||
                !std::isfinite(erg.Satz[i].PowerInput))
                return false;
        return true;
    };

    // Between the blue and the dashed envelope the suction gas limit needs the blue one's edge.
    anfrage.T0 = -42;
    anfrage.Tc = 47;
    ASSERT_NO_THROW(SearchCompressors(dm, stoff, anfrage, erg));
    EXPECT_FALSE(Finden(erg, 15));
    EXPECT_TRUE(Finden(erg, 24)); // scanned after it, same envelope but for the edge
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith("QNX6/700-4 (R404A) is left out of the search: "));
    EXPECT_TRUE(meldungen[0].contains("vertical"));
    EXPECT_TRUE(alleListbar());

    meldungen.clear();
    anfrage.T0 = -10;
    anfrage.Tc = 40;
    SearchCompressors(dm, stoff, anfrage, erg);
    EXPECT_FALSE(Finden(erg, 16));
    EXPECT_TRUE(Finden(erg, 20) && Finden(erg, 15)); // the duplex of normal size; inside the blue envelope
    // Its stored coefficient is beyond any compressor: the message names the field.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].contains("X7/100-4 (R404A) is left out of the search: "))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains("Kaelteleistung1")) << meldungen[0].toStdString();
    EXPECT_TRUE(alleListbar());

    // At the speed 0 of the unit search, a compressor without a motor gives a negative capacity.
    meldungen.clear();
    KondErstellen(dm);
    AggErstellen(dm);
    anfrage.Familien = TFamilien{};
    anfrage.Familien.RBVQML = true;
    anfrage.Tc = 32;
    anfrage.Leistung = 100;
    SearchCondensingUnits(dm, stoff, anfrage, erg);
    EXPECT_TRUE(Finden(erg, 12));
    EXPECT_FALSE(Finden(erg, 18));
    EXPECT_TRUE(alleListbar());
}

TEST_F(SucheTest, CondensingUnits) {
    KondErstellen(*dm);
    AggErstellen(*dm);
    anfrage.Familien = TFamilien{};
    anfrage.Familien.RBVQML = true;
    anfrage.Kaeltemittel = {"R404A"};
    anfrage.T0 = -10;
    anfrage.Tc = 32; // air inlet
    anfrage.Leistung = 100;
    SearchCondensingUnits(*dm, *stoff, anfrage, erg);
    EXPECT_TRUE(erg.Verfluessigungssaetze);
    // The unit's second condenser entry balances beyond the refrigerant's critical point: the
    // property service says so and that entry is left out; the search goes on.
    EXPECT_FALSE(meldungen.isEmpty());
    ASSERT_EQ(erg.Anzahl, 1);
    const vd r = erg.Satz[0];
    EXPECT_EQ(r.ArticleID, 12);
    EXPECT_EQ(r.BaseArticle, 10);
    EXPECT_EQ(r.Tc, 32); // the air inlet temperature, not the balance point
    EXPECT_EQ(r.T0, -10);
    EXPECT_EQ(r.ScanIndex2, 0);
    EXPECT_GE(r.CondenserIndex, 1);
    EXPECT_EQ(r.Refrigerant, "R404A");
    // The balance point of this unit (see the condensing-unit calculation tests): 11.875 kW.
    EXPECT_DOUBLE_EQ(r.Q0, 11.9);
    EXPECT_EQ(r.Line.mid(25), "  -10   32  1450" + ZahlFormatieren(10, 2, 11.9));

    struct Fall {
        double leistung;
        bool vqml, vqmr;
        double t0;
        int gelistet;
        double t0Gelistet;
    };
    const Fall faelle[] = {
        {5.96, true, false, -10, true, -10}, // 11.875 ≤ 2 × 5.96
        {5.92, true, false, -10, false, 0},  // 11.875 > 2 × 5.92
        {0, true, false, 5, 2, -20},         // no capacity: rating point −20 / 27, both condensers
        {100, false, true, -10, false, 0},   // "mit Sammler" wants a name ending in RU
        {100, true, true, -10, true, -10},   // both: the name must end in L
        {100, true, false, 6, true, 6},      // balance point 64.5 °C: less than 5 K above the tc 60
        {100, true, false, 8, false, 0},     // 66.1 °C: beyond
        {100, true, false, -34, false, 0},   // 4 K below the t0 −30, but the capacity is −4.5 kW there
        {100, true, false, -36, false, 0},   // 6 K below
    };
    for (const Fall& f : faelle) {
        anfrage.Leistung = f.leistung;
        anfrage.Familien.RBVQML = f.vqml;
        anfrage.Familien.RBVQMR = f.vqmr;
        anfrage.T0 = f.t0;
        anfrage.Tc = 32;
        SearchCondensingUnits(*dm, *stoff, anfrage, erg);
        SCOPED_TRACE(testing::Message() << f.leistung << " " << f.vqml << f.vqmr << " " << f.t0);
        ASSERT_EQ(erg.Anzahl, f.gelistet);
        for (int i = 0; i < erg.Anzahl; ++i) {
            EXPECT_EQ(erg.Satz[i].T0, f.t0Gelistet);
            EXPECT_EQ(erg.Satz[i].Tc, f.leistung == 0 ? 27 : 32);
        }
    }
}

// The demo installation as the program ships it.
TEST(SucheDemo, CompressorAndUnitSearchOnTheDemoCatalogue) {
    TestFolder tmp; // resets the globals
    QLocale::setDefault(QLocale::c());
    TDataModule1 dm(QStringLiteral(SELKON_DIR));
    dm.StartTabellenOeffnen();
    QStringList meldungen;
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [&](const QString& m) { meldungen << m; });
    TOChart chart = SucheChart();

    TSuchAnfrage anfrage;
    anfrage.Familien = AlleVerdichter();
    anfrage.Kaeltemittel = {KaeltemittelEintrag("R404A, R507")};
    anfrage.T0 = -10;
    anfrage.Tc = 45;
    anfrage.Chart = &chart;
    TErgebnisse erg;
    SearchCompressors(dm, stoff, anfrage, erg);
    ASSERT_GT(erg.Anzahl, 20);
    EXPECT_TRUE(meldungen.isEmpty());
    int duplex = 0;
    for (int i = 0; i < erg.Anzahl; ++i) {
        const vd& r = erg.Satz[i];
        SCOPED_TRACE(r.TypeName.toStdString());
        if (i > 0) {
            EXPECT_LE(erg.Satz[i - 1].Q0, r.Q0);
        }
        EXPECT_FALSE(r.TypeName.contains("4/8"));
        // The point lies inside the bounds of the record it was computed with.
        ASSERT_TRUE(dm.TBArtikel.Locate({r.ArticleID}));
        const int id = dm.TBArtikel.AsBoolean("UseBaseArticleSelkonData") ? r.BaseArticle : r.ArticleID;
        dm.LeistungSuchen("R404A", id);
        ASSERT_EQ(dm.TBKMittelS.AsString("Ashrae"), "R404A");
        const EnvelopeResult g = EnvelopeTest(dm, r.T0, r.Tc, 20);
        EXPECT_TRUE(g.T0Min <= r.T0 && r.T0 <= g.T0Max && g.TcMin <= r.Tc && r.Tc <= g.TcMax);
        if (r.TypeName.startsWith("UQ")) ++duplex;
    }
    EXPECT_GT(duplex, 0);
    std::vector<QString> erste;
    for (int i = 0; i < erg.Anzahl; ++i)
        erste.push_back(erg.Satz[i].Line);
    SearchCompressors(dm, stoff, anfrage, erg);
    std::vector<QString> zweite;
    for (int i = 0; i < erg.Anzahl; ++i)
        zweite.push_back(erg.Satz[i].Line);
    EXPECT_EQ(erste, zweite);

    KondErstellen(dm);
    AggErstellen(dm);
    anfrage.Familien = TFamilien{};
    anfrage.Familien.RBVQML = anfrage.Familien.RBVQNL = true;
    anfrage.Tc = 32;
    anfrage.Leistung = 10;
    SearchCondensingUnits(dm, stoff, anfrage, erg);
    ASSERT_GT(erg.Anzahl, 0);
    for (int i = 0; i < erg.Anzahl; ++i) {
        EXPECT_EQ(erg.Satz[i].Tc, 32);
        EXPECT_LE(erg.Satz[i].Q0, 20.025);
        EXPECT_TRUE(NameNormieren(erg.Satz[i].TypeName).endsWith('L'));
    }
    // Every listed unit computed alone (as the technical-data window and `point` do) gives the
    // listed capacity, also those sold with their compressor's data.
    const std::vector<vd> einheiten(erg.Satz.begin(), erg.Satz.begin() + erg.Anzahl);
    for (const vd& r : einheiten) {
        SCOPED_TRACE(r.TypeName.toStdString());
        TPunktEingabe e;
        e.ArtikelID = r.ArticleID;
        e.Kaeltemittel = QStringLiteral("R404A, R507");
        e.T0 = -10;
        e.Tle = 32;
        EXPECT_EQ(AufFuenfHundertstel(PunktRechnen(dm, stoff, e).Punkt.Q0), r.Q0);
    }
}

TEST_F(SucheTest, FahrenheitShowsTheSameResultsInItsUnits) {
    TOChart chart = SucheChart();
    anfrage.Chart = &chart;
    Verdichter();
    std::vector<std::pair<int, double>> celsius;
    for (int i = 0; i < erg.Anzahl; ++i)
        celsius.emplace_back(erg.Satz[i].ArticleID, erg.Satz[i].Q0);

    anfrage.Anzeige.SelectTemperature(1);
    anfrage.Anzeige.SelectCapacity(1); // Btu/h
    anfrage.Anzeige.Commit();
    Verdichter();
    std::vector<std::pair<int, double>> fahrenheit;
    for (int i = 0; i < erg.Anzahl; ++i) {
        fahrenheit.emplace_back(erg.Satz[i].ArticleID, erg.Satz[i].Q0);
        // The record stays in °C and kW; only the line is in the display units.
        EXPECT_EQ(erg.Satz[i].T0, -10);
        EXPECT_EQ(erg.Satz[i].Line.mid(25),
                  "   14  104  1450" + ZahlFormatieren(10, 2, erg.Satz[i].Q0 * 3413));
    }
    EXPECT_EQ(fahrenheit, celsius);
}
