// Saturation: the phase equilibrium of the pure fluids, the bubble/dew correlations of the
// pseudo-pure blends, inverse functions, reference state and the limits of the saturation line.

#include "Support.hpp"

#include "reflib/Error.hpp"
#include "reflib/Properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace reflib::test {
namespace {

struct CheckPoint {
    const char* fluid;
    double T, p, rhoL, rhoV; // K, Pa, mol/m3
};

// Extended-precision solutions of the same equations of state: the superancillary check points
// published with the coefficient files (fluid-eos-data, EOS[0].SUPERANCILLARY.check_points).
const CheckPoint kCheckPoints[] = {
    {"R134a", 187.08995701147285, 2184.3131622269716, 15145.340812927274, 1.4084057090794975},
    {"R134a", 261.45365494384043, 187515.12228242107, 13059.504879947277, 92.28481473186737},
    {"R134a", 336.7431693675315, 1829423.321351521, 10129.180371772683, 946.1497038684471},
    {"R22", 184.62184971489955, 5422.141655897884, 17821.378680589, 3.5474178906957294},
    {"R22", 332.3924706459476, 2387910.2289036815, 11964.793439245328, 1265.0975784543837},
    {"R717", 203.28859908350532, 11007.480204753758, 42563.80470093458, 6.555536911020077},
    {"R717", 365.03178223199455, 5317639.993034214, 28080.781018681468, 2677.569194772196},
    {"R744", 216.592, 517964.34333495196, 26777.277860212114, 312.67774468927183},
    {"R744", 273.7114021439785, 3537217.1921485947, 20996.453292535756, 2258.734692959086},
    {"R290", 259.63807691542763, 306883.2361934787, 12388.980239951517, 154.73570223366},
    {"R718", 453.2074139448726, 1004135.4278476317, 49232.551571488184, 286.72007568104283},
};

TEST(Saturation, MatchesExtendedPrecisionSolutions) {
    for (const CheckPoint& c : kCheckPoints) {
        SCOPED_TRACE(std::string(c.fluid) + " T " + std::to_string(c.T));
        const Saturation s = saturation(fluid(c.fluid), c.T);
        EXPECT_NEAR(s.p, c.p, 1e-9 * c.p);
        EXPECT_NEAR(s.rhoLiquid, c.rhoL, 1e-9 * c.rhoL);
        EXPECT_NEAR(s.rhoVapour, c.rhoV, 1e-9 * c.rhoV);
    }
}

// Both phases must have equal Gibbs energy, and the slope of the vapour-pressure curve must obey
// Clausius-Clapeyron with entropies and volumes from the equation: an independent check of
// the caloric part (the solver itself only uses pressure and Gibbs energy).
TEST(Saturation, GibbsEqualityAndClausiusClapeyron) {
    for (const char* name : {"R134a", "R22", "R717", "R744", "R290"}) {
        const Fluid& f = fluid(name);
        for (double t : {-40.0, 0.0, 20.0}) {
            SCOPED_TRACE(std::string(name) + " t " + std::to_string(t));
            const double T = kT0 + t;
            const Saturation s = saturation(f, T);
            const StateProperties L = stateAt(f, T, s.rhoLiquid), V = stateAt(f, T, s.rhoVapour);
            EXPECT_NEAR(L.p, V.p, 1e-9 * V.p);
            EXPECT_NEAR(L.h - T * L.s, V.h - T * V.s, 1e-9 * std::fabs(V.h));
            const double dT = 1e-3;
            const double numeric = (-dewPressure(f, T + 2 * dT) + 8 * dewPressure(f, T + dT) -
                                    8 * dewPressure(f, T - dT) + dewPressure(f, T - 2 * dT)) /
                                   (12 * dT);
            const double clapeyron = (V.s - L.s) / (1.0 / s.rhoVapour - 1.0 / s.rhoLiquid);
            EXPECT_NEAR(numeric, clapeyron, 1e-7 * clapeyron);
        }
    }
}

class SaturationRange : public ::testing::TestWithParam<std::string> {};

// Over the program's range every saturation function answers, the inverse functions invert, and
// the blends show their glide (bubble below dew) while pure fluids have none.
TEST_P(SaturationRange, InversesAndGlide) {
    const Fluid& f = fluid(GetParam());
    for (double T = kT0 - 50.0; T <= rangeTop(GetParam()) + 1e-9; T += 5.0) {
        SCOPED_TRACE("T " + std::to_string(T));
        const double pDew = dewPressure(f, T), pBubble = bubblePressure(f, T);
        EXPECT_NEAR(dewTemperature(f, pDew), T, 1e-8);
        EXPECT_NEAR(bubbleTemperature(f, pBubble), T, 1e-8);
        if (f.pseudoPure) {
            EXPECT_GT(pBubble, pDew);
            EXPECT_LT(bubbleTemperature(f, pDew), T);
        } else {
            EXPECT_EQ(pBubble, pDew);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainFluids, SaturationRange, ::testing::ValuesIn(kMainFluids));

// IIR reference: h = 200 kJ/kg, s = 1 kJ/(kg K) for the saturated (blends: bubble-point) liquid
// at 0 °C, whatever reference the published equation uses (ammonia: triple point, dimethyl
// ether: normal boiling point, R507A: slightly off).
class IirReference : public ::testing::TestWithParam<std::string> {};

TEST_P(IirReference, SaturatedLiquidAtZeroCelsius) {
    const Fluid& f = fluid(GetParam());
    const double rho =
        f.pseudoPure ? liquidDensity(f, kT0, bubblePressure(f, kT0)) : saturation(f, kT0).rhoLiquid;
    EXPECT_NEAR(liquidEnthalpy(f, kT0), 200000.0, 1e-6);
    EXPECT_NEAR(stateAt(f, kT0, rho).s / f.molarMass, 1000.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FluidsWithLiquidAtZero, IirReference,
                         ::testing::Values("R11", "R12", "R13", "R22", "R23", "R113", "R114", "R125", "R134a",
                                           "R152A", "R227", "R290", "R404A", "R407C", "R410A", "R507", "R600",
                                           "R600A", "R717", "R744", "R1270", "RE170"));

// Water has no liquid at 0 °C and keeps the IAPWS-95 reference: u = 0 and s = 0 for the
// saturated liquid at the triple point (Wagner & Pruss 2002).
TEST(EquationReference, WaterKeepsIapws95Reference) {
    const Fluid& f = fluid("R718");
    const double T = 273.16;
    const Saturation s = saturation(f, T);
    const StateProperties L = stateAt(f, T, s.rhoLiquid);
    EXPECT_NEAR(L.h - L.p / L.rho, 0.0, 1e-6);
    EXPECT_NEAR(L.s, 0.0, 1e-9);
}

struct SaturationLimit {
    const char* what;
    const char* fluid;
    double value;
    bool isTemperature;
    Status expected;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const SaturationLimit kLimits[] = {
    {"below triple point", "R134a", 169.0, true, Status::OutOfRange},
    {"below blend equation limit", "R404A", 199.0, true, Status::OutOfRange},
    {"above the equation's critical temperature", "R134a", 374.2125, true, Status::OutOfRange},
    {"above critical temperature", "R744", 310.0, true, Status::OutOfRange},
    {"blend at critical temperature", "R410A", 344.494, true, Status::OutOfRange},
    {"temperature not a number", "R22", kNaN, true, Status::InvalidArgument},
    {"above critical pressure", "R134a", 4.07e6, false, Status::OutOfRange},
    {"above blend critical pressure", "R407C", 5.0e6, false, Status::OutOfRange},
    {"below triple-point pressure", "R744", 4.0e5, false, Status::OutOfRange},
    {"zero pressure", "R717", 0.0, false, Status::OutOfRange},
    {"pressure not a number", "R22", kNaN, false, Status::InvalidArgument},
};

TEST(Saturation, RejectsStatesOffTheSaturationLine) {
    for (const SaturationLimit& c : kLimits) {
        SCOPED_TRACE(c.what);
        const Fluid& f = fluid(c.fluid);
        auto expectStatus = [&](auto&& call) {
            try {
                call();
                ADD_FAILURE() << "no error";
            } catch (const Error& e) {
                EXPECT_EQ(e.status(), c.expected) << e.what();
            }
        };
        if (c.isTemperature) {
            expectStatus([&] { dewPressure(f, c.value); });
            expectStatus([&] { bubblePressure(f, c.value); });
            expectStatus([&] { liquidEnthalpy(f, c.value); });
        } else {
            expectStatus([&] { dewTemperature(f, c.value); });
            expectStatus([&] { bubbleTemperature(f, c.value); });
        }
    }
}

// The lowest saturation temperature itself is on the line (R114's limit is 0 °C, printed as
// 273.15000000000003 in the data).
TEST(Saturation, LowestTemperatureIsIncluded) {
    EXPECT_NO_THROW(dewPressure(fluid("R114"), kT0));
    const Fluid& f = fluid("R744");
    EXPECT_NEAR(dewTemperature(f, dewPressure(f, f.Tmin)), f.Tmin, 1e-9);
}

} // namespace
} // namespace reflib::test

namespace reflib::test {
namespace {

// Close to the critical point Newton can slide into the trivial solution (both phases equal). The
// answer must then be a failure, never that solution: R14's published critical temperature lies
// 0.11 K above its equation's, and just below the equation's critical point every answer must
// be a genuine two-phase state.
TEST(Saturation, NearCriticalGivesTwoPhasesOrFails) {
    EXPECT_THROW(saturation(fluid("R14"), 227.45), Error);
    for (const char* name : {"R134a", "R152A", "R600A", "R14", "R744"}) {
        const Fluid& f = fluid(name);
        for (double below : {1.0, 0.1, 0.01, 0.001}) {
            try {
                const Saturation s = saturation(f, f.Tc - below);
                // Coexisting densities differ by ~2 B (1 - T/Tc)^0.325 rho_c with B ~ 1.5-2.
                EXPECT_GT(s.rhoLiquid / s.rhoVapour, 1.0 + 0.5 * std::pow(below / f.Tc, 0.325))
                    << name << " " << below;
            } catch (const Error& e) {
                // No convergence, or beyond the start correlations (which end at the published
                // critical temperature).
                EXPECT_TRUE(e.status() == Status::NoConvergence || e.status() == Status::OutOfRange)
                    << name << " " << below << ": " << e.what();
            }
        }
    }
}

} // namespace
} // namespace reflib::test
