// Performance calculation over the calc fixture: polynomials, speed / frequency / R507 scaling,
// discharge efficiency, motor current, and the single- and two-stage operating points compared
// with hand calculations from the property library's values.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Leistung.h"
#include "Motor.h"
#include "Rechenfixture.h"
#include "Teilen.h"
#include "TestSupport.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Relative comparison to `stellen` significant digits.
::testing::AssertionResult Stellen(double ist, double soll, int stellen) {
    const double grenze = 0.5 * std::pow(10.0, 1 - stellen) * std::fabs(soll);
    if (std::fabs(ist - soll) <= grenze) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << ist << ", expected " << soll << " to " << stellen << " significant digits";
}

// The property library is loaded by the tests that compute a cycle only.
class CalcTest : public RechenTest {
protected:
    static void SetUpTestSuite() { Bauen(); }
    void SetUp() override { TabellenOeffnen(QLocale::c(), false); }
};

// Speed factors at 1450 1/min, evaluated by hand from the fits:
// −0.0309761459816471 + 0.000782503545290555·1450 − 5.01089226300653e-8·1450² and
// 0.0281546225169528 + 0.000651787858756573·1450 + 1.18899126981712e-8·1450².
constexpr double kQ1450 = 0.9982999848599454;
constexpr double kP1450 = 0.9982455591618886;
// R507 factor at t0 = −10, tc = 40: 1.01311253061572 + 0.00573609340678352 − 0.00120808831746779
// − 0.00353837908664889 − 0.000291837553752739 − 0.000345003715632071.
constexpr double kR507 = 1.0134653153490019;

} // namespace

TEST(CalcPolynomial, TermsInStandardOrder) {
    // One coefficient at a time at x = 2, y = 3: 1, x, y, x², xy, y², x³, x²y, xy², y³.
    const double soll[10] = {1, 2, 3, 4, 6, 9, 8, 12, 18, 27};
    for (int i = 0; i < 10; ++i) {
        long double c[10] = {};
        c[i] = 1;
        EXPECT_EQ(CalcPolynomial(c, 2, 3), soll[i]) << "coefficient c" << i + 1;
    }
    // All ten at once with x = −1.5, y = 0.5: 1 − 1.5 + 0.5 + 2.25 − 0.75 + 0.25 − 3.375 + 1.125 − 0.375
    // + 0.125 = −0.75.
    const long double alle[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(CalcPolynomial(alle, -1.5, 0.5), -0.75);
}

TEST(CalcPolynomial, FaultsGiveZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char* name;
        long double c[10];
        double x, y;
    };
    const Fall faelle[] = {
        {"not-a-number input", {1, 1}, nan, 0},
        {"infinite input", {1, 1}, inf, 0},
        {"infinity minus infinity", {0, 1, -1}, inf, inf},
        // 1e300 · (1e10)³ = 1e330 fits the extended type but not a double.
        {"beyond the double range", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1e300L}, 0, 1e10},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CalcPolynomial(f.c, f.x, f.y), 0.0) << f.name;
    // Just inside the double range it is kept: 1e300 · (1e2)³ = 1e306.
    const long double gross[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1e300L};
    EXPECT_DOUBLE_EQ(CalcPolynomial(gross, 0, 100), 1e306);
}

TEST(CalcDivision, ZeroDivisorsThrow) {
    EXPECT_DOUBLE_EQ(Teilen(1, 4, "x"), 0.25);
    EXPECT_THROW(Teilen(1, 0, "x"), SelkonError);
    EXPECT_THROW(Teilen(0, 0, "x"), SelkonError);
    EXPECT_THROW(Teilen(1e308, 1e-10, "x"), SelkonError); // overflows to inf
}

TEST(CalcR507, DesignationRule) {
    struct Fall {
        const char* kaeltemittel;
        double soll;
    };
    // Normalised (upper case, blanks removed) and cut to six characters, it must read "R507".
    const Fall faelle[] = {
        {"R507", kR507}, {"R 507", kR507}, {"r507", kR507}, {" r 5 0 7 ", kR507},
        {"R507A", 1},    {"R404A", 1},     {"", 1},         {"R5071", 1},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(R507Korrektur(f.kaeltemittel, -10, 40), f.soll) << f.kaeltemittel;
}

TEST_F(CalcTest, CapacityAndPowerScaling) {
    struct Fall {
        const char* name;
        int artikel;
        const char* kaeltemittel;
        double t0, tc, n, hz;
        double q, p;
    };
    const Fall faelle[] = {
        // Article 1 has a motor: the speed is ignored, the frequency scales.
        {"motor, 50 Hz, speed ignored", 1, "R22", -10, 40, 1000, 50, 30, 10},
        {"motor, 60 Hz", 1, "R22", -10, 40, 1450, 60, 30 * 1.185, 10 * 1.206},
        {"motor, 40 Hz", 1, "R22", -10, 40, 1450, 40, 30 * (1 - 0.185), 10 * (1 - 0.206)},
        // A motor link without a motor record still counts as a compressor with motor.
        {"motor link only, 60 Hz", 7, "R134a", -10, 40, 1000, 60, 10 * 1.185, 3 * 1.206},
        // Article 3 is an open compressor: speed factors, the frequency is ignored.
        {"open, 1450 1/min, 60 Hz ignored", 3, "R717", -10, 40, 1450, 60, 100 * kQ1450, 100 * kP1450},
        // −0.0309761459816471 + 0.782503545290555 − 0.0501089226300653 = 0.7014184766788426;
        // 0.0281546225169528 + 0.651787858756573 + 0.0118899126981712 = 0.691832393971697.
        {"open, 1000 1/min", 3, "R717", -10, 40, 1000, 50, 70.14184766788426, 69.1832393971697},
        // Polynomial A: Q = 20 + 0.5·t0 − 0.15·tc = 9, P = 1 − 0.02·t0 + 0.06·tc = 3.6.
        {"polynomial A, R404A", 1, "R404A", -10, 40, 1450, 50, 9, 3.6},
        // The R507 record holds the R404A polynomials; only the power input is corrected.
        {"polynomial A, R507", 1, "R507", -10, 40, 1450, 50, 9, 3.6 * kR507},
        {"no coefficients", 9, "R404A", -10, 40, 1450, 50, 0, 0},
    };
    for (const Fall& f : faelle) {
        Auf(f.artikel, f.kaeltemittel);
        EXPECT_NEAR(CalcCapacity(*dm, f.t0, f.tc, f.n, f.hz), f.q, 1e-12 * std::max(1.0, f.q)) << f.name;
        EXPECT_NEAR(CalcPowerInput(*dm, f.t0, f.tc, f.n, f.hz), f.p, 1e-12 * std::max(1.0, f.p)) << f.name;
    }
}

TEST_F(CalcTest, MotorCurrent) {
    struct Fall {
        const char* name;
        int artikel;
        const char* kaeltemittel;
        double hz;
        double soll;
    };
    const Fall faelle[] = {
        // Motor M1: I = 1 + 2·P; P = 10 kW.
        {"characteristic", 1, "R22", 50, 21},
        // 60 Hz: P = 12.06 → 1 + 24.12.
        {"characteristic at 60 Hz", 1, "R22", 60, 25.12},
        // R507: P = 3.6·k, then the current once more ×k: (1 + 2·3.6·k)·k.
        {"R507 factor twice", 1, "R507", 50, (1 + 2 * 3.6 * kR507) * kR507},
        // Motor M2: 0.5 + P + 0.1·P² + 0.01·P³ with P = 5: 9.25, plus the ammonia allowance of kind 3.
        {"R717, kind 3 with motor", 10, "R717", 50, 9.25 + 1.5},
        {"R717, kind 3 without motor", 11, "R717", 50, 1.5},
        {"R717, kind 5 without motor", 3, "R717", 50, 0},
        {"motor link without motor record", 7, "R134a", 50, 0},
        {"no motor", 4, "R134a", 50, 0},
    };
    for (const Fall& f : faelle) {
        Auf(f.artikel, f.kaeltemittel);
        EXPECT_NEAR(CalcCurrent(*dm, -10, 40, 1450, f.hz), f.soll, 1e-12 * std::max(1.0, f.soll)) << f.name;
    }
}

TEST_F(CalcTest, DischargeEfficiency) {
    struct Fall {
        const char* name;
        int artikel;
        const char* kaeltemittel;
        double ts;
        double soll;
    };
    // At t0 = −10, tc = 40 and ts = t0 + 20 the suction gas correction is 1; the values are the fits
    // a0 + a1·t0 + a2·t0² + a3·tc + a4·tc² + a5·t0·tc with the coefficients of each product kind.
    constexpr double kArt3 = 0.6875578579804712;
    constexpr double kArt4 = 0.6637097608941979;
    constexpr double kArt567 = 0.7711902603435633;
    constexpr double kRegelK = 0.7613832475; // 0.751856 + 0.009298744 + 0.0002285035
    constexpr double kRegelN = 0.801767622;  // 0.8211 − 0.0233133 + 0.003980922
    const Fall faelle[] = {
        {"kind 3", 10, "R404A", 10, kArt3},
        {"kind 4", 1, "R404A", 10, kArt4},
        {"kind 4 with R134a: no letter rule", 1, "R134a", 10, kArt4},
        {"kind 7 without R134a", 4, "R404A", 10, kArt567},
        {"kind 7, K after position 4", 4, "R134a", 10, kRegelK},
        {"kind 7, N after position 4", 5, "R134a", 10, kRegelN},
        {"kind 7, N and K: K wins", 6, "R134a", 10, kRegelK},
        {"kind 7, N at position 2 only", 7, "R134a", 10, kArt567},
        {"kind 5, N after position 4", 8, "R134a", 10, kRegelN},
        // Kind 0 has no fit: all six coefficients 1, 1 − 10 + 100 + 40 + 1600 − 400.
        {"kind 0", 9, "R134a", 10, 1331},
        // ts 10 K above t0 + 20: × (1 + 0.002·10).
        {"suction gas correction", 1, "R404A", 20, kArt4 * 1.02},
        {"suction gas correction, letter rule", 5, "R134a", 0, kRegelN * 0.98},
    };
    for (const Fall& f : faelle) {
        Auf(f.artikel, f.kaeltemittel);
        EXPECT_NEAR(CalcDischargeEfficiency(*dm, f.ts, -10, 40), f.soll, 1e-12 * f.soll) << f.name;
    }
}

TEST_F(CalcTest, RatingBasis) {
    Auf(1, "R404A"); // SauggasFlag true, Sauggaswert 20: absolute
    EXPECT_EQ(RatedSuctionGasTemp(*dm, -10), 20);
    Auf(1, "R134a"); // SauggasFlag false, Sauggaswert 10: superheat over t0
    EXPECT_EQ(RatedSuctionGasTemp(*dm, -10), 0);
    EXPECT_EQ(RatedSuctionGasTemp(*dm, -25), -15);
}

TEST_F(CalcTest, SingleStageAgainstHandCalculation) {
    Auf(1, "R404A");
    TStoff& s = Stoff();
    s.SetFluid("R404A");
    // Hand calculation: rated state at the rating suction gas temperature 20 °C, liquid at the
    // bubble point of pc; Q0Rated = 20 + 0.5·(−10) − 0.15·40 = 9 kW.
    const double t0 = -10, tc = 40;
    const double p0 = s.DewPressure(t0), pc = s.DewPressure(tc);
    const double h1R = s.VapourEnthalpy(20, p0), h4R = s.LiquidEnthalpyAtPressure(pc);
    const double mR = 9.0 / (h1R - h4R);
    const double v20 = s.VapourVolume(20, p0);
    const double tb = s.BubbleTemperature(pc);

    OperatingPoint op;
    op.T0 = t0;
    op.Tc = tc;
    op.SuctionGasTemp = 20;
    CalcOperatingPoint(*dm, s, op);
    EXPECT_DOUBLE_EQ(op.Q0Rated, 9);
    EXPECT_DOUBLE_EQ(op.PowerInput, 3.6);
    EXPECT_DOUBLE_EQ(op.Current, 1 + 2 * 3.6); // motor M1
    EXPECT_DOUBLE_EQ(op.P0, p0);
    EXPECT_DOUBLE_EQ(op.Pc, pc);
    EXPECT_TRUE(Stellen(op.MassFlowRated, mR, 10));
    // At the rating basis the actual point is the rated one.
    EXPECT_TRUE(Stellen(op.Q0, op.Q0Rated, 6));
    EXPECT_TRUE(Stellen(op.MassFlow, op.MassFlowRated, 6));
    EXPECT_TRUE(Stellen(op.H1, op.H1Rated, 10));
    EXPECT_TRUE(Stellen(op.H2, op.H2Rated, 10));
    // Discharge: isentropic rise over the kind-4 efficiency 0.6637097608941979 (t0 −10, tc 40),
    // corrected for the suction gas 10 K above t0 + 20: × 1.02.
    const double h2s = s.EnthalpyFromPS(pc, s.VapourEntropy(20, p0));
    EXPECT_TRUE(Stellen(op.H2Rated, h1R + (h2s - h1R) / (0.6637097608941979 * 1.02), 10));
    EXPECT_TRUE(Stellen(op.DischargeTemp, s.TemperatureFromPH(pc, op.H2), 10));
    EXPECT_GT(op.DischargeTemp, tc);
    // No useful superheat: only the saturated vapour at t0 counts.
    EXPECT_TRUE(Stellen(op.Q0Useful, (s.VapourEnthalpy(t0, p0) - op.H4) * op.MassFlow, 10));
    EXPECT_LT(op.Q0Useful, op.Q0);

    // Suction gas 30 °C, subcooling 0: same displaced volume, warmer gas.
    op.SuctionGasTemp = 30;
    CalcOperatingPoint(*dm, s, op);
    const double v30 = s.VapourVolume(30, p0), h130 = s.VapourEnthalpy(30, p0);
    const double h4 = s.LiquidEnthalpy(tb);
    EXPECT_TRUE(Stellen(op.MassFlow, op.MassFlowRated * v20 / v30, 6));
    EXPECT_TRUE(Stellen(op.Q0, op.MassFlowRated * v20 / v30 * (h130 - h4), 6));
    EXPECT_GT(op.Q0, op.Q0Rated); // the gain in enthalpy outweighs the loss in density
    // The efficiency carries the suction gas correction × (1 + 0.002·(30 − 10)).
    const double h2s30 = s.EnthalpyFromPS(pc, s.VapourEntropy(30, p0));
    EXPECT_TRUE(Stellen(op.H2, h130 + (h2s30 - h130) / (0.6637097608941979 * 1.04), 10));

    // Subcooling 5 K and 5 K useful superheat at suction gas 20 °C.
    op.SuctionGasTemp = 20;
    op.Subcooling = 5;
    op.UsefulSuperheat = 5;
    CalcOperatingPoint(*dm, s, op);
    const double h4u = s.LiquidEnthalpy(tb - 5);
    EXPECT_TRUE(Stellen(op.H4, h4u, 10));
    EXPECT_TRUE(Stellen(op.Q0, mR * (h1R - h4u), 6));
    EXPECT_TRUE(Stellen(op.Q0Useful, mR * (s.VapourEnthalpy(-5, p0) - h4u), 6));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

TEST_F(CalcTest, SingleStageRatedBySuperheat) {
    // R134a record rated at 10 K superheat: at t0 −10 the rating suction gas is 0 °C, so the
    // actual point at 0 °C without subcooling is the rated one.
    Auf(1, "R134a");
    OperatingPoint op;
    op.T0 = -10;
    op.Tc = 40;
    op.SuctionGasTemp = 0;
    CalcOperatingPoint(*dm, Stoff(), op);
    EXPECT_DOUBLE_EQ(op.Q0Rated, 9);
    EXPECT_TRUE(Stellen(op.Q0, 9, 6));
    Stoff().SetFluid("R134a");
    EXPECT_TRUE(Stellen(op.H1Rated, Stoff().VapourEnthalpy(0, op.P0), 10));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

TEST_F(CalcTest, SingleStageWithoutPolynomialOrEfficiencyFit) {
    // Kind 0, empty coefficients: no capacity, no mass flow; the efficiency 1331 keeps H2 at H1.
    Auf(9, "R404A");
    OperatingPoint op;
    op.T0 = -10;
    op.Tc = 40;
    op.SuctionGasTemp = 10;
    CalcOperatingPoint(*dm, Stoff(), op);
    EXPECT_EQ(op.Q0Rated, 0);
    EXPECT_EQ(op.MassFlowRated, 0);
    EXPECT_EQ(op.MassFlow, 0);
    EXPECT_EQ(op.Q0, 0);
    EXPECT_EQ(op.Q0Useful, 0);
    EXPECT_EQ(op.Current, 0);
    EXPECT_GT(op.H2, op.H1);
    EXPECT_LT(op.H2 - op.H1, 0.1); // (h2s − h1) / 1331 with an isentropic rise of some 50 kJ/kg
    // A discharge enthalpy that low lies in the two-phase region at pc: its temperature is the
    // equilibrium one, between the bubble and the dew point of the condensing pressure.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_GE(op.DischargeTemp, Stoff().BubbleTemperature(op.Pc) - 1e-6);
    EXPECT_LE(op.DischargeTemp, op.Tc + 1e-6);
}

TEST_F(CalcTest, UnknownRefrigerantEndsInTheProgramsError) {
    // The library knows no R999: every call fails and returns its stale slot, so suction and
    // liquid enthalpy are equal and the rated mass flow has a zero divisor.
    Auf(1, "R999");
    OperatingPoint op;
    op.T0 = -10;
    op.Tc = 40;
    EXPECT_THROW(CalcOperatingPoint(*dm, Stoff(), op), SelkonError);
    EXPECT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.first().startsWith("R999: ")) << meldungen.first().toStdString();
    EXPECT_TRUE(std::isfinite(op.MassFlowRated));
}

TEST_F(CalcTest, TwoStageAgainstHandCalculation) {
    Auf(2, "R404A"); // kind 6, open: speed factors apply
    TStoff& s = Stoff();
    s.SetFluid("R404A");
    const double t0 = -35, tc = 40;
    // Q0Rated = (20 + 0.25·(−35) − 0.05·40)·kQ(1450) = 9.25·kQ; P = (4 + 0.7 + 2)·kP(1450).
    const double q0R = 9.25 * kQ1450;
    const double p0 = s.DewPressure(t0), pc = s.DewPressure(tc);
    const double pm = std::sqrt(p0 * pc) - 0.3;
    const double tm = s.DewTemperature(pm) + 10;
    // Rated at t0 + 20 = −15 °C without subcooling, liquid subcooled to tc + t0 = 5 °C.
    const double h1R = s.VapourEnthalpy(-15, p0);
    const double h4SubR = s.LiquidEnthalpy(5);
    const double mR = q0R / (h1R - h4SubR);
    const double vR = s.VapourVolume(-15, p0);
    // Kind 6 efficiency at t0 −35, tc 40 (hand): 0.694873494569689 − 0.00644084346690911
    // + 0.029972297536663074 + 0.02559293702854284 + 0.0530205093994976 − 0.01016105240457636.
    const double etaR = 0.7868573426629072;
    OperatingPoint op;
    op.T0 = t0;
    op.Tc = tc;
    op.SuctionGasTemp = -15;
    CalcOperatingPointTwoStage(*dm, s, op);
    EXPECT_NEAR(op.Q0Rated, q0R, 1e-12);
    EXPECT_NEAR(op.PowerInput, 6.7 * kP1450, 1e-12);
    EXPECT_EQ(op.Current, 0);
    EXPECT_EQ(op.DischargeTemp, 0);
    EXPECT_TRUE(Stellen(op.MassFlowRated, mR, 10));
    EXPECT_TRUE(Stellen(op.HMidRated, s.VapourEnthalpy(tm, pm), 10));
    EXPECT_TRUE(Stellen(op.H4Rated, s.LiquidEnthalpy(tc), 10));
    EXPECT_TRUE(Stellen(op.H4SubRated, h4SubR, 10));
    const double hm = op.HMidRated;
    EXPECT_TRUE(
        Stellen(op.H2HighRated, hm + (s.EnthalpyFromPS(pc, s.VapourEntropy(tm, pm)) - hm) / etaR, 10));
    EXPECT_TRUE(Stellen(op.H2Rated, h1R + (s.EnthalpyFromPS(pc, s.VapourEntropy(-15, p0)) - h1R) / etaR, 10));
    // The rating condition itself.
    EXPECT_TRUE(Stellen(op.Q0, op.Q0Rated, 6));
    EXPECT_TRUE(Stellen(op.MassFlow, op.MassFlowRated, 6));

    // Suction gas 0 °C, subcooling 5 K: same displaced volume; liquid after the intermediate
    // cooler at tc − 5 + t0 = 0 °C.
    op.SuctionGasTemp = 0;
    op.Subcooling = 5;
    CalcOperatingPointTwoStage(*dm, s, op);
    const double m = mR * vR / s.VapourVolume(0, p0);
    const double h4Sub = s.LiquidEnthalpy(0);
    EXPECT_TRUE(Stellen(op.MassFlow, m, 6));
    EXPECT_TRUE(Stellen(op.H4, s.LiquidEnthalpy(35), 10));
    EXPECT_TRUE(Stellen(op.H4Sub, h4Sub, 10));
    EXPECT_TRUE(Stellen(op.Q0, m * (s.VapourEnthalpy(0, p0) - h4Sub), 6));
    EXPECT_TRUE(Stellen(op.Q0Useful, m * (s.VapourEnthalpy(t0, p0) - h4Sub), 6));
    const double eta = etaR * (1 + 0.002 * 15);
    EXPECT_TRUE(Stellen(op.H2High, hm + (s.EnthalpyFromPS(pc, s.VapourEntropy(tm, pm)) - hm) / eta, 10));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}
