// Condensing units over the calc fixture: the condenser and condensing-unit tables, condenser
// capacity, heat rejection and the balance point, with one unit computed end to end.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Leistung.h"
#include "Luko.h"
#include "Rechenfixture.h"
#include "TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class LukoTest : public RechenTest {
protected:
    static void SetUpTestSuite() { Bauen(); }
    void SetUp() override { TabellenOeffnen(QLocale::c(), false); }
};

} // namespace

TEST_F(LukoTest, CondenserTableInTableOrder) {
    KondErstellen(*dm);
    struct Soll {
        const char* schluessel;
        const char* kaeltemittel;
        double K[4];
    };
    // The capacity table is ordered by condenser: the two records of condenser 1 (file records 2
    // and 3) come before those of condenser 2 (records 1 and 4); refrigerant 77 does not exist.
    const Soll soll[] = {
        {"1", "R404A", {10, 0, 0, 0}},
        {"1", "R22", {5, 0.5, -0.5, 0.001}},
        {"2", "R404A", {0, 0.9, -0.9, 0}},
        {"2", "", {1, 2, 3, 4}},
    };
    ASSERT_EQ(dm->Kondensatoren.size(), std::size(soll));
    for (std::size_t i = 0; i < std::size(soll); ++i) {
        const KondRec& k = dm->Kondensatoren[i];
        EXPECT_EQ(k.schluessel, soll[i].schluessel) << i + 1;
        EXPECT_EQ(k.kondensatorID, k.schluessel.toInt()) << i + 1;
        EXPECT_EQ(k.kaeltemittel, soll[i].kaeltemittel) << i + 1;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(k.K[j], soll[i].K[j]) << i + 1 << " K" << j + 1;
    }
    // The capacity table follows its condenser links again.
    EXPECT_EQ(dm->TBLukoLeistung.Master(), &dm->TBLukoArtikel);
    dm->TBArtikel.Locate({13}); // one link, to condenser 1
    EXPECT_EQ(dm->TBLukoLeistung.RecordCount(), 2);

    // The lookups search the new table. Unit 12's first link is condenser 2.
    Auf(12, "R404A");
    EXPECT_EQ(dm->LukoIndexHolen(), 3);
    EXPECT_EQ(dm->LukoIndexSuchen(1), 1);
    Auf(1, "R22");
    EXPECT_EQ(dm->LukoIndexSuchen(1), 2);
    EXPECT_EQ(dm->LukoIndexSuchen(2), 1); // no R22 entry for condenser 2: 1, as for no match
    EXPECT_EQ(dm->LukoIndexHolen(), 1);   // article 1 has no condenser link

    EXPECT_EQ(KondensatorHolen(*dm, 3).K[1], 0.9);
    EXPECT_THROW(KondensatorHolen(*dm, 0), SelkonError);
    EXPECT_THROW(KondensatorHolen(*dm, 5), SelkonError);

    // Built again, the table is not appended to.
    KondErstellen(*dm);
    EXPECT_EQ(dm->Kondensatoren.size(), 4u);
}

TEST_F(LukoTest, CondensingUnitTable) {
    // A browser filter and positions that the build must leave as they were.
    dm->TBArtikel.SetFilter("Produktgruppe = 33");
    dm->TBArtikel.Locate({5});
    dm->Oeffnen(dm->STBArtikel).Locate({3});

    AggErstellen(*dm);
    struct Soll {
        const char* name;
        const char* name2;
        const char* verdichter;
        const char* schluessel;
        const char* kaeltemittel;
        int kaeltemittelID, artikelID, verdichterID;
    };
    // Unit 12 (base article 10) has links to condenser 2 and then 1; unit 13's base article 999
    // does not exist; article 14 has base article "0" and is no unit. The "X" goes into the first
    // name except for R22 and R717, where it goes into the second.
    const Soll soll[] = {
        {"VQMX5/100-4 L", "VQM5/100-4 L", "QM5/100-4", "2", "R404A", 3, 12, 10},
        {"VQMX5/100-4 L", "VQM5/100-4 L", "QM5/100-4", "2", "", 77, 12, 10},
        {"VQMX5/100-4 L", "VQM5/100-4 L", "QM5/100-4", "1", "R404A", 3, 12, 10},
        {"VQM5/100-4 L", "VQMX5/100-4 L", "QM5/100-4", "1", "R22", 1, 12, 10},
        {"VQMX6 L", "VQM6 L", "", "1", "R404A", 3, 13, 0},
        {"VQM6 L", "VQMX6 L", "", "1", "R22", 1, 13, 0},
    };
    ASSERT_EQ(dm->Aggregate.size(), std::size(soll));
    for (std::size_t i = 0; i < std::size(soll); ++i) {
        const aggrec& a = dm->Aggregate[i];
        const Soll& s = soll[i];
        EXPECT_EQ(a.name, s.name) << i + 1;
        EXPECT_EQ(a.name2, s.name2) << i + 1;
        EXPECT_EQ(a.verdichter, s.verdichter) << i + 1;
        EXPECT_EQ(a.schluessel, s.schluessel) << i + 1;
        EXPECT_EQ(a.kaeltemittel, s.kaeltemittel) << i + 1;
        EXPECT_EQ(a.kaeltemittelID, s.kaeltemittelID) << i + 1;
        EXPECT_EQ(a.artikelID, s.artikelID) << i + 1;
        EXPECT_EQ(a.verdichterID, s.verdichterID) << i + 1;
    }
    EXPECT_EQ(dm->TBArtikel.Filter(), "Produktgruppe = 33");
    EXPECT_EQ(dm->TBArtikel.AsInteger("ID"), 5);
    EXPECT_EQ(dm->TBArtikel.RecordCount(), 4);
    EXPECT_EQ(dm->STBArtikel.AsInteger("ID"), 3);
}

TEST(LukoCondenser, CapacityAndFrequency) {
    const KondRec k{"1", "R22", {5, 0.5, -0.5, 0.001}, 1};
    struct Fall {
        double hz, soll;
    };
    // At tc 45, tle 30: 5 + 22.5 − 15 + 0.001·45·30 = 13.85, × (1 + 0.005·(hz − 50)).
    const Fall faelle[] = {{50, 13.85}, {60, 13.85 * 1.05}, {40, 13.85 * 0.95}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(CondenserCapacity(k, 45, 30, f.hz), f.soll, 1e-12) << f.hz;
}

TEST_F(LukoTest, HeatRejection) {
    struct Fall {
        const char* name;
        int artikel;
        const char* kaeltemittel;
        double hz;
        double q, p, qh;
    };
    const Fall faelle[] = {
        // Kind 3 counts 80 % of the power input: Q = 14 − 0.2·30 = 8, P = 2.5, QH = 8 + 2.
        {"kind 3", 10, "R22", 50, 8, 2.5, 10},
        {"kind 3 at 60 Hz", 10, "R22", 60, 8 * 1.185, 2.5 * 1.206, 8 * 1.185 + 0.8 * 2.5 * 1.206},
        // Kind 4 counts all of it.
        {"kind 4", 1, "R22", 50, 30, 10, 40},
    };
    for (const Fall& f : faelle) {
        Auf(f.artikel, f.kaeltemittel);
        const HeatRejection h = CalcHeatRejection(*dm, -10, 30, f.hz);
        EXPECT_NEAR(h.Q0, f.q, 1e-12) << f.name;
        EXPECT_NEAR(h.PowerInput, f.p, 1e-12) << f.name;
        EXPECT_NEAR(h.QH, f.qh, 1e-12) << f.name;
    }
}

TEST_F(LukoTest, BalancePointIteration) {
    // Condenser K = (10, 0, 0, 0) and a kind-3 compressor rejecting 14 − 0.2·tc + 0.8·2.5 = 10 kW
    // at tc = tle + 5 = 30: the first step already stays.
    Auf(10, "R22");
    const KondRec zehn{"1", "R22", {10, 0, 0, 0}, 1};
    const BalancePoint b = CalcBalancePoint(*dm, zehn, -10, 25, 50);
    EXPECT_NEAR(b.Tc, 30, 1e-9);
    EXPECT_EQ(b.Iterations, 1);
    // Capacity and power as last evaluated, at 30.001: 14 − 6.0002; motor M2 at P = 2.5:
    // 0.5 + 2.5 + 0.625 + 0.15625.
    EXPECT_NEAR(b.Q0, 7.9998, 1e-9);
    EXPECT_NEAR(b.PowerInput, 2.5, 1e-12);
    EXPECT_NEAR(b.Current, 3.78125, 1e-9);

    // A curve for which Newton's method cycles between 30 and 31 °C, (tc − 30)³ − 2·(tc − 30) + 2,
    // against no condenser at all: the iteration stops after 1001 steps with the last estimate.
    Auf(1, "R407C");
    const KondRec null{"9", "R407C", {0, 0, 0, 0}, 9};
    const BalancePoint z = CalcBalancePoint(*dm, null, -10, 25, 50);
    EXPECT_EQ(z.Iterations, 1001);
    EXPECT_NEAR(z.Tc, 31, 0.01);

    // Heat rejection and condenser both constant: the Newton divisor is 0.
    Auf(1, "R22");
    EXPECT_THROW(CalcBalancePoint(*dm, zehn, -10, 25, 50), SelkonError);
}

TEST_F(LukoTest, CondensingUnitEndToEnd) {
    KondErstellen(*dm);
    Auf(12, "R404A");
    const KondRec& k = KondensatorHolen(*dm, dm->LukoIndexHolen());
    ASSERT_EQ(k.kondensatorID, 2);
    // Hand calculation at t0 −10, tle 32: heat rejection 40 − 10 − 0.3·tc − 0.001·tc² + 0.8·(2 + 0.1·tc)
    // = 31.6 − 0.22·tc − 0.001·tc², condenser 0.9·(tc − 32); balance 0.001·tc² + 1.12·tc − 60.4 = 0,
    // tc = (−1.12 + √(1.12² + 0.2416)) / 0.002.
    const double tc = 51.55539405682619;
    const BalancePoint b = CalcBalancePoint(*dm, k, -10, 32, 50);
    EXPECT_NEAR(b.Tc, tc, 1e-6);
    // Q = 30 − 0.3·tc − 0.001·tc² = 11.8754, evaluated 0.001 K above the previous estimate, which
    // lies within 0.005 K of tc (dQ/dtc = −0.403).
    EXPECT_NEAR(b.Q0, 11.875423126597514, 0.0025);
    // Motor M2 at P = 2 + 0.1·tc = 7.1555: 0.5 + P + 0.1·P² + 0.01·P³.
    EXPECT_NEAR(b.Current, 16.43947480595614, 1e-5);

    // The operating point there, rated at suction gas 20 °C: at 20 °C and no subcooling the actual
    // capacity is the polynomial's.
    TStoff& stoff = Stoff();
    OperatingPoint op;
    op.T0 = -10;
    op.Tc = b.Tc;
    op.SuctionGasTemp = 20;
    CalcOperatingPoint(*dm, stoff, op);
    EXPECT_NEAR(op.Q0Rated, 11.875423126597514, 1e-5);
    EXPECT_NEAR(op.Q0, op.Q0Rated, op.Q0Rated * 5e-6);
    EXPECT_NEAR(op.Current, b.Current, 1e-12);
    EXPECT_EQ(stoff.Fehler(), 0);
}
