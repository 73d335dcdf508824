// Vapour states at (T, p) and their inversions T(p, h), T(p, s).

#include "Support.hpp"

#include "reflib/Error.hpp"
#include "reflib/Properties.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace reflib::test {
namespace {

Status statusOf(auto&& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.status();
    }
    return Status::Ok;
}

class VapourRange : public ::testing::TestWithParam<std::string> {};

// Over the program's range (dew points -50 .. +60 °C, superheat 0 .. 80 K) the inversions
// return the temperature the state was computed at, and the density solves to the requested
// pressure.
TEST_P(VapourRange, RoundTripsAndPressure) {
    const Fluid& f = fluid(GetParam());
    for (double T0 = kT0 - 50.0; T0 <= rangeTop(GetParam()) + 1e-9; T0 += 10.0) {
        const double p = dewPressure(f, T0);
        for (double superheat = 0.0; superheat <= 80.0; superheat += 10.0) {
            SCOPED_TRACE("T0 " + std::to_string(T0) + " superheat " + std::to_string(superheat));
            const double T = T0 + superheat;
            const VapourState v = vapourState(f, T, p);
            EXPECT_NEAR(vapourFromPH(f, p, v.h).T, T, 1e-6);
            EXPECT_NEAR(vapourFromPS(f, p, v.s).T, T, 1e-6);
            EXPECT_NEAR(stateAt(f, T, v.rho / f.molarMass).p, p, 1e-10 * p);
            EXPECT_NEAR(v.v * v.rho, 1.0, 1e-15);
        }
    }
}

// cp drives the Newton steps of the inversions; it must be the derivative of h along the isobar
// (numerical derivative, five points).
TEST_P(VapourRange, HeatCapacityIsSlopeOfEnthalpy) {
    const Fluid& f = fluid(GetParam());
    const double p = dewPressure(f, kT0 - 10.0), T = kT0 + 20.0, dT = 0.01;
    auto h = [&](double t) { return vapourState(f, t, p).h; };
    const double numeric = (-h(T + 2 * dT) + 8 * h(T + dT) - 8 * h(T - dT) + h(T - 2 * dT)) / (12 * dT);
    EXPECT_NEAR(vapourState(f, T, p).cp, numeric, 1e-6 * numeric);
}

// The dew point computed by one call is vapour for the next: exactly at T_dew(p), and within
// the tolerance below it; further below it is two-phase.
TEST_P(VapourRange, DewPointIsVapourTwoPhaseIsNot) {
    const Fluid& f = fluid(GetParam());
    const double T0 = kT0 - 10.0, p = dewPressure(f, T0);
    const VapourState dew = vapourState(f, T0, p);
    EXPECT_NEAR(vapourFromPH(f, p, dew.h).T, T0, 1e-9);
    EXPECT_NEAR(vapourFromPS(f, p, dew.s).T, T0, 1e-9);
    if (!f.pseudoPure) {
        // Saturated vapour of the phase equilibrium.
        EXPECT_NEAR(dew.rho / f.molarMass, saturation(f, T0).rhoVapour, 1e-9 * dew.rho / f.molarMass);
    }
    EXPECT_EQ(statusOf([&] { vapourState(f, T0 * (1.0 - 0.5 * kDewTolerance), p); }), Status::Ok);
    EXPECT_EQ(statusOf([&] { vapourState(f, T0 - 0.01, p); }), Status::NotVapour);
    EXPECT_EQ(statusOf([&] { vapourFromPH(f, p, dew.h - 100.0); }), Status::NotVapour);
    EXPECT_EQ(statusOf([&] { vapourFromPS(f, p, dew.s - 0.5); }), Status::NotVapour);
    // Saturated liquid enthalpy at the same pressure: far inside, not a vapour state.
    EXPECT_EQ(statusOf([&] { vapourFromPH(f, p, liquidEnthalpy(f, T0)); }), Status::NotVapour);
}

// T(p, h) inside the two-phase region: the boiling temperature of a pure fluid, the glide from
// bubble to dew point of a blend; the same as the vapour inversion at the dew point, refused for
// liquid below the bubble point.
TEST_P(VapourRange, TemperatureOfWetStates) {
    const Fluid& f = fluid(GetParam());
    const double T0 = kT0 - 10.0, p = dewPressure(f, T0);
    const double Tb = bubbleTemperature(f, p);
    const double hL = liquidEnthalpy(f, Tb), hV = vapourState(f, T0, p).h;
    EXPECT_NEAR(stateFromPH(f, p, hV).T, T0, 1e-6);
    EXPECT_NEAR(stateFromPH(f, p, hV + 5e3).T, vapourFromPH(f, p, hV + 5e3).T, 1e-12);
    EXPECT_NEAR(stateFromPH(f, p, hL).T, Tb, 1e-6);
    const VapourState mitte = stateFromPH(f, p, 0.5 * (hL + hV));
    EXPECT_NEAR(mitte.T, 0.5 * (Tb + T0), 1e-6);
    EXPECT_GT(mitte.v, 0.0);
    EXPECT_LT(mitte.v, vapourState(f, T0, p).v);
    EXPECT_EQ(statusOf([&] { stateFromPH(f, p, hL - 1e3); }), Status::NotVapour);
}

INSTANTIATE_TEST_SUITE_P(MainFluids, VapourRange, ::testing::ValuesIn(kMainFluids));

// Transcritical CO2: gas above the critical temperature at gas-cooler pressures is answered and
// inverted; colder fluid above the critical pressure is liquid-like and refused.
TEST(Vapour, SupercriticalCarbonDioxide) {
    const Fluid& f = fluid("R744");
    const double p = 100e5;
    for (double T : {f.Tc + 0.5, 313.15, 373.15, 423.15}) {
        const VapourState v = vapourState(f, T, p);
        EXPECT_NEAR(stateAt(f, T, v.rho / f.molarMass).p, p, 1e-10 * p) << T;
        EXPECT_NEAR(vapourFromPH(f, p, v.h).T, T, 1e-6) << T;
        EXPECT_NEAR(vapourFromPS(f, p, v.s).T, T, 1e-6) << T;
    }
    EXPECT_EQ(statusOf([&] { vapourState(f, kT0 + 25.0, p); }), Status::NotVapour);
}

// Below the pressure of the lowest saturation state there is no dew point; the vapour reaches
// down to the equation's lower limit (CO2 at 3 bar, below its triple-point pressure).
TEST(Vapour, BelowLowestSaturationPressure) {
    const Fluid& f = fluid("R744");
    const double p = 3e5;
    const VapourState v = vapourState(f, 230.0, p);
    EXPECT_NEAR(vapourFromPH(f, p, v.h).T, 230.0, 1e-6);
    EXPECT_EQ(statusOf([&] { vapourState(f, f.Tmin - 1.0, p); }), Status::OutOfRange);
    EXPECT_EQ(statusOf([&] { vapourFromPH(f, p, vapourState(f, f.Tmin, p).h - 1000.0); }), Status::NotVapour);
}

struct OutOfRangeCase {
    const char* what;
    const char* fluid;
    double T, p;
};

const OutOfRangeCase kOutOfRange[] = {
    {"below triple point", "R134a", 160.0, 1000.0},
    {"below blend limit", "R407C", 195.0, 1000.0},
    {"above T_max", "R22", 560.0, 1e5},
    {"above p_max", "R404A", 400.0, 60e6},
    {"zero pressure", "R717", 300.0, 0.0},
    {"negative pressure", "R744", 300.0, -1.0},
};

TEST(Vapour, RejectsStatesOutsideTheEquation) {
    for (const OutOfRangeCase& c : kOutOfRange) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(statusOf([&] { vapourState(fluid(c.fluid), c.T, c.p); }), Status::OutOfRange);
    }
    // T(p, h) beyond T_max.
    const Fluid& f = fluid("R134a");
    EXPECT_EQ(statusOf([&] { vapourFromPH(f, 1e5, vapourState(f, f.Tmax, 1e5).h + 1000.0); }),
              Status::OutOfRange);
    EXPECT_EQ(statusOf([&] { vapourFromPH(f, 1e5, std::nan("")); }), Status::InvalidArgument);
}

} // namespace
} // namespace reflib::test
