// The demo installation: a small generated installation is built into tables by the program's own
// builder, and the invariants the engines rely on are checked on those tables with the program's
// own readers, envelope test, chart probe and condensing-unit balance.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Einsatzgrenzen.h"
#include "ILKStoffNeu.h"
#include "Installation.h"
#include "Luko.h"
#include "OCHART.h"
#include "Table.h"
#include "Zugriff.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace demodaten;

// Generates a demo installation in a temporary folder, has DBNeuAufbauen turn its exports into
// tables, and checks the result. The fixture does so once for the suite and shares the folder, the
// generator's result and the row counts through static pointers, so its tests must leave them
// unchanged. Most checks go back to the tables through Lesen, which opens a fresh reader with its
// own cursor, and compare them with each other, with the catalogue in the generator's result or
// with the model behind it. The last test stands outside the fixture, because it needs an
// installation with three copies of the articles.
const QString kBibliothek = QStringLiteral(SELKON_DIR "/ASEREP32.so");
// SELKON_DIR and SELKON_FLUIDS come from the build and must be string literals, since the line
// above joins one to a file name at compile time.
const QString kFluids = QStringLiteral(SELKON_FLUIDS);

// Runs the generator into ziel with the settings shared by these tests. Scale multiplies the
// article range: the last test passes 3 and expects three times the catalogue's articles and
// capacity records.
DemoErgebnis Erzeugen(const QString& ziel, int scale) {
    DemoAuftrag a;
    a.ziel = ziel;
    a.bibliothek = kBibliothek;
    a.fluids = kFluids;
    a.optionen.klein = true;
    a.optionen.scale = scale;
    a.bilder = false;
    return DemoInstallationSchreiben(a);
}

// One small installation for the whole suite, built into tables once.
class DemoDaten : public ::testing::Test {
protected:
    // The order matters: the folder must exist before the generator writes into it, and the
    // exports must be written before DBNeuAufbauen reads them from Daten. ResetGlobals runs first
    // so that state left by earlier suites in the same process does not reach the build.
    static void SetUpTestSuite() {
        ResetGlobals();
        ordner = new QTemporaryDir();
        ergebnis = new DemoErgebnis(Erzeugen(ordner->path(), 1));
        zeilen = new std::vector<int>(DBNeuAufbauen(Daten()));
    }
    // Deleting the QTemporaryDir also removes the folder with its exports and tables from the
    // disk, so no table path from this suite is usable afterwards.
    static void TearDownTestSuite() {
        delete zeilen;
        delete ergebnis;
        delete ordner;
        ResetGlobals();
    }
    static QString Daten() { return ordner->filePath(QStringLiteral("Daten")); }

    // A table file read through the table engine, in ID order when it has an ID.
    static std::unique_ptr<TTable> Lesen(const QString& stamm,
                                         const QStringList& order = {QStringLiteral("ID")}) {
        // The stem serves as both table name and file name. The order columns also fix what Locate
        // expects: one key value per column in the same sequence, as in Locate({316, 2}) for ID
        // and TypeID.
        auto t = std::make_unique<TTable>(stamm);
        t->SetDateiName(PfadVerbinden(Daten(), stamm + QStringLiteral(".cds")));
        t->SetOrder(order);
        t->Open();
        return t;
    }

    static QTemporaryDir* ordner;
    static DemoErgebnis* ergebnis;
    // Row counts by position: entry i belongs to entry i of DBZuordnungErstellen.
    static std::vector<int>* zeilen;
};
QTemporaryDir* DemoDaten::ordner = nullptr;
DemoErgebnis* DemoDaten::ergebnis = nullptr;
std::vector<int>* DemoDaten::zeilen = nullptr;

// Points in a KoordRec count from 1, and the loop stops before the last one, which in a closed
// polygon repeats the first. A count of 5 gives the four corners p[0] to p[3]; a count of 0 or 1
// gives an empty polygon.
Polygon AlsPolygon(const KoordRec& k) {
    Polygon p;
    for (int i = 1; i < k.count; ++i)
        p.push_back({k.to[i], k.tc[i]});
    return p;
}

// Mean of the given corners, not the centroid of the area. For a convex polygon it lies inside,
// which is enough for a probe point: corners at t0 -30, -10, -10 and -30 give -20.
Punkt Schwerpunkt(std::initializer_list<Punkt> punkte) {
    Punkt s;
    for (const Punkt& x : punkte)
        s.t0 += x.t0 / punkte.size(), s.tc += x.tc / punkte.size();
    return s;
}

// Halves decide the axis ranges in ChartFarbe. A T0Min of -21 gives (-21 - 4) / 10 = -2.5, rounded
// to -2, so the axis starts at -20; std::round would give -3 and start it at -30.
double RundenGerade(double x) {
    return std::nearbyint(x);
} // the default mode rounds halves to even

// The search page's chart check on the current capacity record: red, dashed and blue polygon as
// graphs 1 to 3, the ranges from the envelope bounds, the colour under the cross.
int ChartFarbe(const TTable& leistung, const EnvelopeResult& grenzen, Punkt x, int breite) {
    TOChart c(breite, 244);
    c.SetProbeOnly(true);
    c.SetXStep(10), c.SetYStep(10);
    // Graph g takes polygon kind arten[g - 1], so graph 1 is kind 3 (red) and graph 3 is kind 1
    // (blue). The numbering runs opposite to that of KoordinatenHolen.
    const int arten[] = {3, 2, 1};
    for (int g = 1; g <= 3; ++g) {
        const KoordRec k = KoordinatenHolen(leistung, arten[g - 1]);
        // Unlike AlsPolygon, the loop includes point k.count, so the chart receives the closing
        // point too.
        for (int i = 1; i <= k.count; ++i)
            c.SetPoint(g, i, k.to[i], k.tc[i]);
        c.SetPointCount(g, k.count);
    }
    c.SetNoGraphs(3);
    c.SetCross(2, 1, x.t0, x.tc);
    c.SetCrossCount(2, 1);
    // The limits are multiples of 10, matching the step set above. The colour found depends on how
    // the ranges map degrees to pixels, so the rounding has to agree with the search page.
    c.SetXMin(10 * RundenGerade((grenzen.T0Min - 4) / 10));
    c.SetXMax(10 * RundenGerade((grenzen.T0Max + 5) / 10));
    c.SetYMin(10 * RundenGerade((grenzen.TcMin - 5) / 10));
    c.SetYMax(10 * RundenGerade((grenzen.TcMax + 5) / 10));
    // Points, cross and ranges have to be set before drawing, and the colour is asked for only
    // afterwards.
    c.Draw();
    return c.FarbeKreuz();
}

// The sizes are asserted first because the loop indexes both lists with the same i. Entry 0 holds
// the articles and entry 2 the capacity records, so reordering the definitions breaks the last two
// checks.
TEST_F(DemoDaten, EveryExportBuildsATableAndTheCountsMatchTheCatalogue) {
    const auto& defs = DBZuordnungErstellen();
    ASSERT_EQ(zeilen->size(), defs.size());
    for (size_t i = 0; i < defs.size(); ++i)
        EXPECT_GT((*zeilen)[i], 0) << defs[i].stamm << " is empty";
    EXPECT_EQ((*zeilen)[0], ergebnis->katalog.artikel);
    EXPECT_EQ((*zeilen)[2], static_cast<int>(ergebnis->katalog.leistung.size()));
}

TEST_F(DemoDaten, EveryGroupOfTheProductTreeHasArticles) {
    // The groups of the product browser's tree, roots included.
    const int baum[] = {58, 25, 26, 45, 30, 56, 57, 73, 74, 24, 29, 54,
                        55, 65, 38, 31, 23, 32, 51, 63, 39, 33, 66};
    auto artikel = Lesen(QStringLiteral("Articles"));
    std::map<int, int> jeGruppe;
    // Counting goes through the whole table once. Looking up a group without articles later
    // inserts a 0, so the check fails with its message instead of throwing.
    for (artikel->First(); !artikel->Eof(); artikel->Next())
        ++jeGruppe[artikel->AsInteger("Produktgruppe")];
    auto gruppen = Lesen(QStringLiteral("ProductGroups"));
    for (int g : baum) {
        EXPECT_GT(jeGruppe[g], 0) << "group " << g << " has no article";
        EXPECT_TRUE(gruppen->Locate({g})) << "group " << g << " has no record";
    }
}

TEST_F(DemoDaten, ReferencesBetweenTablesResolve) {
    auto artikel = Lesen(QStringLiteral("Articles"));
    auto km = Lesen(QStringLiteral("Refrigerants"));
    auto motoren = Lesen(QStringLiteral("Motors"));
    // The refrigerants of the search page's lists, R507 for "R404A, R507" included.
    std::set<QString> ashrae;
    for (km->First(); !km->Eof(); km->Next())
        ashrae.insert(km->AsString("Ashrae"));
    for (const char* r : {"R134a", "R22", "R404A", "R407C", "R410A", "R717", "R744", "R507"})
        EXPECT_TRUE(ashrae.count(QLatin1String(r))) << r;

    for (artikel->First(); !artikel->Eof(); artikel->Next()) {
        // Basisartikel is a text column. toInt gives 0 for an empty or non-numeric text, and 0 is
        // taken below as "no reference", just as for GhostPointer.
        const QString basis = artikel->AsString("Basisartikel");
        const int ghost = artikel->AsInteger("GhostPointer");
        const int id = artikel->AsInteger("ID");
        for (int ziel : {basis.toInt(), ghost}) {
            if (ziel == 0) continue;
            // A second reader is needed because Locate moves the cursor; searching in artikel
            // itself would derail the loop that is walking through it.
            auto zweite = Lesen(QStringLiteral("Articles"));
            EXPECT_TRUE(zweite->Locate({ziel})) << "article " << id << " points to missing " << ziel;
        }
    }
    auto leistung = Lesen(QStringLiteral("CapacityData"));
    for (leistung->First(); !leistung->Eof(); leistung->Next()) {
        // Here artikel can serve for the search directly, as the loop over it has ended and its
        // position no longer matters.
        EXPECT_TRUE(artikel->Locate({leistung->AsInteger("ArtikelID")})) << leistung->AsInteger("ID");
        EXPECT_TRUE(km->Locate({leistung->AsInteger("KaeltemittelID")})) << leistung->AsInteger("ID");
    }
    // The link table is ordered by ArtikelID instead of the default ID column.
    auto links = Lesen(QStringLiteral("MotorArticle"), {QStringLiteral("ArtikelID")});
    for (links->First(); !links->Eof(); links->Next()) {
        EXPECT_TRUE(motoren->Locate({links->AsInteger("MotorID")}));
        EXPECT_TRUE(artikel->Locate({links->AsInteger("ArtikelID")}));
    }
    auto texte = Lesen(QStringLiteral("TextResources"), {QStringLiteral("ID"), QStringLiteral("TypeID")});
    EXPECT_TRUE(texte->Locate({316, 2})) << "the note for R410A and R744";
}

TEST_F(DemoDaten, MotorCurrentsFollowThePowerInput) {
    auto motoren = Lesen(QStringLiteral("Motors"));
    ASSERT_GT(motoren->RecordCount(), 0);
    for (motoren->First(); !motoren->Eof(); motoren->Next()) {
        const QString name = motoren->AsString("Name");
        // A voltage text that starts with 460 counts as 460 V, and the rest as 400 V.
        const double volt = motoren->AsString("Spannung").startsWith(QLatin1String("460")) ? 460 : 400;
        double s[4];
        for (int i = 0; i < 4; ++i)
            s[i] = motoren->AsFloat(QStringLiteral("ElektrStrom%1").arg(i + 1));
        // Current in amperes as a cubic in the power input p in kW, with ElektrStrom1 as the
        // constant term.
        auto strom = [&](double p) { return s[0] + s[1] * p + s[2] * p * p + s[3] * p * p * p; };
        // Power input at the rated shaft power, and the three-phase current there at cos phi 0.85.
        const double nenn = motoren->AsFloat("MotorPower") / 0.88;
        // Worked example: 8.8 kW at the shaft is 10 kW input, and at 400 V the expected current is
        // 10000 / (1.732 * 400 * 0.85), about 17.0 A. The cubic may differ from it by 5 percent.
        EXPECT_NEAR(strom(nenn) / (nenn * 1000 / (std::sqrt(3.0) * volt * 0.85)), 1, 0.05)
            << name.toStdString();
        // Starting from 0 also requires the first current to be positive.
        double vorher = 0;
        // Covers part load and overload, where a cubic fitted near the rated point could bend
        // back. The step of 0.1 accumulates rounding, so whether 1.5 itself is reached is not
        // certain.
        for (double anteil = 0.2; anteil <= 1.5; anteil += 0.1) {
            const double p = anteil * nenn, i = strom(p);
            EXPECT_GT(i, vorher) << name.toStdString() << " at " << p << " kW";
            // The right side is the current at cos phi 1, the least that can carry this power:
            // about 14.4 A for 10 kW at 400 V.
            EXPECT_GE(i, p * 1000 / (std::sqrt(3.0) * volt))
                << name.toStdString() << ": power factor above 1";
            vorher = i;
        }
        EXPECT_FALSE(motoren->AsString("Spannung").contains(QLatin1Char('S')))
            << "the builder writes star as Y";
    }
}

TEST_F(DemoDaten, EnvelopesAreClosedNestedAndClassifiedLikeTheirPolygons) {
    auto leistung = Lesen(QStringLiteral("CapacityData"));
    int ohneStrich = 0;
    for (leistung->First(); !leistung->Eof(); leistung->Next()) {
        const int id = leistung->AsInteger("ID");
        const KoordRec blau = KoordinatenHolen(*leistung, 1), strich = KoordinatenHolen(*leistung, 2),
                       rot = KoordinatenHolen(*leistung, 3);
        // Asserted rather than expected, because AlsPolygon drops the last point on the assumption
        // that it closes the polygon.
        for (const KoordRec* k : {&blau, &strich, &rot})
            ASSERT_LE(k->count, 10) << id << ": polygon not closed";
        // Emptiness is read from the raw columns, ten pairs of zeros, and not from strich: the
        // checks below use s as a polygon with at least four corners for these records too.
        bool leer = true;
        for (int n = 1; n <= 10; ++n)
            leer = leer && leistung->AsFloat(QStringLiteral("KoordStrich%1to").arg(n)) == 0 &&
                   leistung->AsFloat(QStringLiteral("KoordStrich%1tc").arg(n)) == 0;
        ohneStrich += leer;
        const Polygon b = AlsPolygon(blau), s = AlsPolygon(strich), r = AlsPolygon(rot);
        // Testing corners is enough for nesting as long as the outer polygon is convex. The
        // tolerance of 1e-6 lets corners coincide with its edge.
        for (const Punkt& x : b)
            EXPECT_TRUE(ImPolygon(s, x, 1e-6)) << id << ": blue corner outside the dashed polygon";
        for (const Punkt& x : s)
            EXPECT_TRUE(ImPolygon(r, x, 1e-6)) << id << ": dashed corner outside the red polygon";

        // Without the flag the suction gas value is not absolute, and 0 is passed instead. The
        // same number goes in as limit and as actual value, so the suction gas cannot be what puts
        // the middle outside.
        const double sauggas = leistung->AsBoolean("SauggasFlag") ? leistung->AsFloat("Sauggaswert") : 0;
        const Punkt mitte = Schwerpunkt({b[0], b[1], b[2], b[3]});
        const EnvelopeResult innen = EnvelopeTest(blau, strich, sauggas, mitte.t0, mitte.tc, sauggas);
        EXPECT_EQ(innen.Code, 0) << id << ": the middle of the blue polygon is not inside";
        // Between the blue and the dashed upper left edges the suction gas limit applies; the
        // program finds it on the last rising edge of both polygons, which must not be vertical.
        if (!leer) {
            // Corners 2 and 3 of each polygon, counted from 0, bound the upper left edge, so their
            // mean falls in the strip between the two edges.
            const Punkt zwischen = Schwerpunkt({b[2], b[3], s[2], s[3]});
            EnvelopeResult e;
            ASSERT_NO_THROW(e = EnvelopeTest(blau, strich, sauggas, zwischen.t0, zwischen.tc, -100)) << id;
            // The tens digit of Code reports on the dashed polygon and the units digit on the blue
            // one. A code of 3 passes both checks, being 0 in the tens and 3 in the units; 13
            // would fail the first.
            EXPECT_EQ(e.Code / 10 % 10, 0) << id << ": point between the polygons is outside the dashed one";
            EXPECT_GT(e.Code % 10, 0) << id << ": point between the polygons is inside the blue one";
        }
        // The chart fills each polygon from 10 pixels left of and above its first point: inside the
        // blue polygon the probe must find the dashed fill, in the cut corner of the red polygon
        // the red fill, on both chart sizes of the program.
        const Punkt ecke = Schwerpunkt({s[2], s[3], r[2], r[3]});
        // Guards the probe point itself: it must lie inside the red and outside the dashed polygon
        // with a margin of 0.5, so that the pixel under the cross is not on a border line.
        ASSERT_TRUE(ImPolygon(r, ecke, -0.5) && !ImPolygon(s, ecke, 0.5)) << id;
        for (int breite : {447, 342}) {
            EXPECT_EQ(ChartFarbe(*leistung, innen, mitte, breite), TOChart::FillColour2)
                << id << " width " << breite;
            EXPECT_EQ(ChartFarbe(*leistung, innen, ecke, breite), TOChart::FillColour1)
                << id << " width " << breite;
        }
    }
    // Makes sure that the case of an empty dashed polygon really occurs in the data, since the
    // loop would pass without it.
    EXPECT_GT(ohneStrich, 0) << "no record with an empty dashed polygon";
}

TEST_F(DemoDaten, PolynomialsStayWithinTwoPercentOfTheModelAndBehaveLikeCompressors) {
    std::map<int, const Leistungsdaten*> modelle;
    // The loop variable must be a reference: the map keeps addresses of the catalogue's own
    // entries, which live as long as ergebnis. Addresses of copies would dangle.
    for (const Leistungsdaten& l : ergebnis->katalog.leistung)
        modelle[l.id] = &l;
    QStringList meldungen;
    // Messages from the property library are collected instead of shown, and the end of the test
    // requires that there were none.
    TStoff stoff(kBibliothek, kFluids, [&](const QString& m) { meldungen << m; });
    Zustaende zustaende(stoff);

    auto leistung = Lesen(QStringLiteral("CapacityData"));
    for (leistung->First(); !leistung->Eof(); leistung->Next()) {
        const int id = leistung->AsInteger("ID");
        ASSERT_TRUE(modelle.count(id)) << id;
        const Leistungsdaten& l = *modelle[id];
        Polynom q, p;
        // Ten coefficients each; the columns count from 1 and the arrays from 0.
        for (int i = 0; i < 10; ++i) {
            q.c[i] = leistung->AsFloat(QStringLiteral("Kaelteleistung%1").arg(i + 1));
            p.c[i] = leistung->AsFloat(QStringLiteral("Antriebsleistung%1").arg(i + 1));
        }
        EXPECT_EQ(leistung->AsBoolean("SauggasFlag"), l.bewertung.absolut) << id;
        EXPECT_EQ(leistung->AsFloat("Sauggaswert"), l.bewertung.wert) << id;
        // Points the fit never saw, and the corners of the largest polygon.
        const Polygon rot = AlsPolygon(KoordinatenHolen(*leistung, 3));
        // The grid has a spacing of 2.5 and is shifted by 0.625, which keeps it off the points
        // used for the fit; the last argument adds the corners, where a polynomial tends to be
        // worst.
        for (const Punkt& x : Rasterpunkte(rot, 2.5, 0.625, true)) {
            const Zustand& z = zustaende.Holen(l.kaeltemittel, l.bewertung, l.modell.zweistufig, x.t0, x.tc);
            const Leistung m = ModellRechnen(l.modell, z);
            // The ratio makes the tolerance relative: for a model value of 50, results from 49 to
            // 51 pass.
            EXPECT_NEAR(q.Wert(x.t0, x.tc) / m.q0, 1, 0.02) << id << " capacity at " << x.t0 << "/" << x.tc;
            EXPECT_NEAR(p.Wert(x.t0, x.tc) / m.p, 1, 0.02) << id << " power at " << x.t0 << "/" << x.tc;
        }
        // Capacity rises with the evaporating and falls with the condensing temperature; the power
        // input rises with the condensing temperature.
        const Polygon blau = AlsPolygon(KoordinatenHolen(*leistung, 1));
        // The trends are checked in the blue polygon only, on a coarser unshifted grid without
        // corners. Each compares the polynomial with itself one degree further on, so a point at
        // the edge may reach slightly outside.
        for (const Punkt& x : Rasterpunkte(blau, 5, 0, false)) {
            EXPECT_GT(q.Wert(x.t0 + 1, x.tc), q.Wert(x.t0, x.tc)) << id << " at " << x.t0 << "/" << x.tc;
            EXPECT_LT(q.Wert(x.t0, x.tc + 1), q.Wert(x.t0, x.tc)) << id << " at " << x.t0 << "/" << x.tc;
            EXPECT_GT(p.Wert(x.t0, x.tc + 1), p.Wert(x.t0, x.tc)) << id << " at " << x.t0 << "/" << x.tc;
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DemoDaten, EveryCondensingUnitFindsCompressorAndCondenserAndBalancesInsideTheEnvelope) {
    // The data module takes the installation folder, not its Daten subfolder. The tables are
    // opened before AggErstellen and KondErstellen build their lists from them.
    TDataModule1 dm(ordner->path());
    dm.StartTabellenOeffnen();
    dm.Oeffnen(*dm.Tabelle(QStringLiteral("STBArtikel")));
    dm.Oeffnen(*dm.Tabelle(QStringLiteral("TBKMittel")));
    AggErstellen(dm);
    KondErstellen(dm);
    ASSERT_FALSE(dm.Aggregate.empty());
    std::set<int> einheiten;
    for (const aggrec& e : dm.Aggregate) {
        einheiten.insert(e.artikelID);
        ASSERT_GT(e.verdichterID, 0) << e.name.toStdString() << ": compressor not found";
        // Locating the compressor is more than a check. The search below compares the refrigerant
        // alone, so it relies on TBLeistung showing the records of the article that is current in
        // TBArtikel.
        ASSERT_TRUE(dm.TBArtikel.Locate({e.verdichterID}));
        dm.TBLeistung.First();
        while (!dm.TBLeistung.Eof() && dm.TBLeistung.AsInteger("KaeltemittelID") != e.kaeltemittelID)
            dm.TBLeistung.Next();
        ASSERT_FALSE(dm.TBLeistung.Eof())
            << e.name.toStdString() << ": no capacity record for " << e.kaeltemittel.toStdString();
        // A condenser belongs to a unit when the key and the normalised refrigerant name both
        // agree. The loop does not stop at a hit, so with several matches the last one is used.
        const KondRec* k = nullptr;
        for (const KondRec& kr : dm.Kondensatoren)
            if (kr.schluessel == e.schluessel &&
                NameNormieren(kr.kaeltemittel) == NameNormieren(e.kaeltemittel))
                k = &kr;
        ASSERT_NE(k, nullptr) << e.name.toStdString() << ": condenser not found";
        // Reads the record on which the search above stopped, so TBLeistung must not be moved in
        // between.
        const Polygon blau = AlsPolygon(KoordinatenHolen(dm.TBLeistung, 1));
        // The search page's evaporating temperature for units without a requested capacity, and the
        // usual air temperatures.
        const double t0 = e.kaeltemittel.contains(QLatin1String("134")) ? -10 : -20;
        for (double tle : {25.0, 32.0, 43.0}) {
            const BalancePoint bp = CalcBalancePoint(dm, *k, t0, tle, 50);
            // The evaporating temperature is fixed, so the condensing temperature found by the
            // balance decides whether the point stays within the blue polygon.
            EXPECT_TRUE(ImPolygon(blau, {t0, bp.Tc}, 1e-6))
                << e.name.toStdString() << " " << e.kaeltemittel.toStdString() << " at " << tle
                << " °C air: tc " << bp.Tc;
            // An air-cooled condenser can only give off heat when it condenses above the air
            // temperature.
            EXPECT_GT(bp.Tc, tle) << e.name.toStdString();
        }
    }
    // Every unit of the two air-cooled groups has a condenser.
    auto artikel = Lesen(QStringLiteral("Articles"));
    // The loop above sees just the units that made it into dm.Aggregate. Going through the
    // articles again catches a unit of group 55 or 57 that was left out of that list.
    for (artikel->First(); !artikel->Eof(); artikel->Next()) {
        const int g = artikel->AsInteger("Produktgruppe");
        if (g == 55 || g == 57) {
            EXPECT_TRUE(einheiten.count(artikel->AsInteger("ID")))
                << artikel->AsString("Bezeichnung1").toStdString();
        }
    }
}

// One translated text column: the field name is made from basis and a language code.
struct Sprachspalte {
    const char* tabelle;
    const char* basis;
    bool schrift; // the texts are words: Russian, Chinese and Korean in their own scripts
};

TEST_F(DemoDaten, EveryLanguageColumnIsFilledInItsOwnScript) {
    const Sprachspalte spalten[] = {
        {"Articles", "Bezeichnung2", true},
        {"ProductGroups", "AngezeigterName", true},
        {"ProductGroups", "BeschreibungLang", true},
        {"TechnValue", "Wert", false},
        {"TechnDescr", "Bezeichnung", true},
        {"TechnGroups", "Bezeichnung", true},
        {"ShipmentTexts", "Text", true},
        {"AccTexts", "Text", true},
        {"Interfaces", "Bezeichnung", true},
        {"Fussnoten", "Text", true},
        {"ZertifikatTypen", "Beschreibung", true},
        {"Legenden", "Wert", true},
        {"CapacityData", "InformationText1_", true},
    };
    const char* codes[] = {"De", "En", "Fr", "It", "Pt", "Es", "Ru", "Pl", "Cn", "Ko"};
    // Cyrillic letters, Chinese characters and Hangul syllables. One matching character is enough,
    // so texts that mix in Latin type names or numbers still pass.
    const QRegularExpression kyrillisch(QStringLiteral("[\\x{0400}-\\x{04FF}]")),
        han(QStringLiteral("[\\x{4E00}-\\x{9FFF}]")), hangul(QStringLiteral("[\\x{AC00}-\\x{D7AF}]"));
    for (const Sprachspalte& sp : spalten) {
        // Opened without an order, since the check does not depend on the sequence of the records.
        auto t = Lesen(QLatin1String(sp.tabelle), {});
        for (const char* code : codes) {
            QString feld = QLatin1String(sp.basis) + QLatin1String(code);
            // Field names are tried in turn: base plus code, then with an underscore between, and
            // for English the bare base name. For InformationText1_ in English these are
            // InformationText1_En, InformationText1__En and InformationText1. The copy is needed
            // because remove changes the string it is called on.
            if (t->FeldIndex(feld) < 0)
                feld = QLatin1String(sp.basis) + QLatin1Char('_') + QLatin1String(code);
            if (t->FeldIndex(feld) < 0 && QLatin1String(code) == QLatin1String("En"))
                feld = QString(QLatin1String(sp.basis)).remove(QLatin1Char('_'));
            ASSERT_GE(t->FeldIndex(feld), 0) << sp.tabelle << " " << sp.basis << code;
            for (t->First(); !t->Eof(); t->Next()) {
                const QString text = t->AsString(feld);
                ASSERT_FALSE(text.trimmed().isEmpty()) << sp.tabelle << "." << feld.toStdString() << " empty";
                if (!sp.schrift) continue;
                const QString c = QLatin1String(code);
                // The other languages use Latin letters and get no pattern, so for them only the
                // check for empty text applies.
                const QRegularExpression* schrift = c == QLatin1String("Ru")   ? &kyrillisch
                                                    : c == QLatin1String("Cn") ? &han
                                                    : c == QLatin1String("Ko") ? &hangul
                                                                               : nullptr;
                if (schrift) {
                    EXPECT_TRUE(text.contains(*schrift)) << sp.tabelle << " " << text.toStdString();
                }
            }
        }
    }
}

// Maps the name of each XML export to its SHA-256 digest. Comparing two maps finds missing files
// as well as changed contents, and a failure prints digests instead of whole files.
QMap<QString, QByteArray> Exporte(const QString& ziel) {
    QMap<QString, QByteArray> m;
    const QDir d(PfadVerbinden(ziel, QStringLiteral("Daten")));
    for (const QString& e : d.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile f(d.filePath(e));
        f.open(QIODevice::ReadOnly);
        m[e] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return m;
}

TEST_F(DemoDaten, TheSameInputGivesTheSameBytes) {
    QTemporaryDir zweiter;
    Erzeugen(zweiter.path(), 1);
    // Only the exports are compared. The suite's folder has been built into tables and the second
    // one has not, so comparing the whole Daten folders would fail.
    const auto a = Exporte(ordner->path()), b = Exporte(zweiter.path());
    // Without the fixed number, two empty maps would count as equal.
    EXPECT_EQ(a.size(), 24);
    EXPECT_EQ(a, b);
    for (const char* datei : {"Selkon.cfg", "CWDe.txt", "CWKo.txt"}) {
        QFile x(ordner->filePath(QLatin1String(datei))), y(zweiter.filePath(QLatin1String(datei)));
        ASSERT_TRUE(x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly)) << datei;
        EXPECT_EQ(x.readAll(), y.readAll()) << datei;
    }
}

// Each copy of the range has its own block of a thousand IDs, so ID / 1000 names the copy and ID %
// 1000 the article within it.
TEST(DemoDatenKopien, CopiesOfTheArticleRangeKeepTheirLinksInsideTheCopy) {
    QTemporaryDir ordner;
    const DemoErgebnis e = Erzeugen(ordner.path(), 3);
    const QString daten = PfadVerbinden(ordner.path(), QStringLiteral("Daten"));
    const std::vector<int> n = DBNeuAufbauen(daten);
    EXPECT_EQ(n[0], 3 * e.katalog.artikel);
    EXPECT_EQ(n[2], 3 * static_cast<int>(e.katalog.leistung.size()));

    TTable artikel(QStringLiteral("A"));
    artikel.SetDateiName(PfadVerbinden(daten, QStringLiteral("Articles.cds")));
    artikel.SetOrder({QStringLiteral("ID")});
    artikel.Open();
    // The map has to be complete before references are followed, as a base article may come later
    // in the table than the set that names it. emplace reports false for an ID already present,
    // which exposes duplicates.
    std::map<int, QString> bezeichnung;
    for (artikel.First(); !artikel.Eof(); artikel.Next()) {
        const int id = artikel.AsInteger("ID");
        EXPECT_TRUE(bezeichnung.emplace(id, artikel.AsString("Bezeichnung1")).second)
            << "ID " << id << " twice";
    }
    // A set refers to the compressor of its own copy: same designation as in the first copy, and
    // an ID in the same thousand.
    for (artikel.First(); !artikel.Eof(); artikel.Next()) {
        const int id = artikel.AsInteger("ID");
        const int basis = artikel.AsString("Basisartikel").toInt();
        if (basis == 0) continue;
        // Example: a set with ID 2005 and base article 2001 gives 2 on both sides; a base article
        // of 1 would point back into the first copy and fail.
        EXPECT_EQ(basis / 1000, id / 1000) << id;
        ASSERT_TRUE(bezeichnung.count(basis)) << id;
        // For base article 2001 the remainder is 1, so its designation must equal that of article
        // 1.
        EXPECT_EQ(bezeichnung[basis], bezeichnung[basis % 1000]) << id;
    }
}

} // namespace
