// The Helmholtz-energy terms: analytic derivatives against numerical differentiation of the
// next-lower derivative, and the thermodynamic identities that tie p, h and s to a(T, rho).

#include "Support.hpp"

#include "reflib/Helmholtz.hpp"
#include "reflib/Properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace reflib::test {
namespace {

// Five-point central difference; with a relative step of 1e-4 the truncation error is ~1e-16
// of the derivative and round-off ~1e-12, far below the tolerances used here.
double derivative(const std::function<double(double)>& f, double x) {
    const double h = 1e-4 * std::fabs(x);
    return (-f(x + 2 * h) + 8 * f(x + h) - 8 * f(x - h) + f(x - 2 * h)) / (12 * h);
}

struct ReducedState {
    const char* where;
    double tau, delta;
};

// Dilute and dense vapour, liquid, and the near-critical region where the Gaussian, GaoB and
// non-analytic terms matter (kept away from delta = 1, where the latter are singular).
const ReducedState kStates[] = {
    {"dilute vapour", 1.30, 0.02},
    {"vapour", 1.10, 0.30},
    {"liquid", 1.50, 2.80},
    {"near critical", 1.02, 0.93},
    {"dense supercritical", 0.90, 1.40},
};

class ResidualDerivatives : public ::testing::TestWithParam<std::string> {};

TEST_P(ResidualDerivatives, MatchNumericalDerivatives) {
    const Residual& res = fluid(GetParam()).residual;
    for (const ReducedState& s : kStates) {
        SCOPED_TRACE(s.where);
        const ResidualValues r = res.evaluate(s.tau, s.delta);
        auto at = [&](double tau, double delta) { return res.evaluate(tau, delta); };
        // Each analytic derivative against the numerical derivative of the analytic one below it.
        const double a_d = derivative([&](double d) { return at(s.tau, d).a; }, s.delta);
        const double a_t = derivative([&](double t) { return at(t, s.delta).a; }, s.tau);
        const double a_dd = derivative([&](double d) { return at(s.tau, d).d / d; }, s.delta);
        const double a_tt = derivative([&](double t) { return at(t, s.delta).t / t; }, s.tau);
        const double a_dt = derivative([&](double t) { return at(t, s.delta).d / s.delta; }, s.tau);
        const double scale = 1.0 + std::fabs(r.a);
        EXPECT_NEAR(r.d, s.delta * a_d, 1e-8 * scale);
        EXPECT_NEAR(r.t, s.tau * a_t, 1e-8 * scale);
        EXPECT_NEAR(r.dd, s.delta * s.delta * a_dd, 1e-7 * scale);
        EXPECT_NEAR(r.tt, s.tau * s.tau * a_tt, 1e-7 * scale);
        EXPECT_NEAR(r.dt, s.delta * s.tau * a_dt, 1e-7 * scale);
    }
}

TEST_P(ResidualDerivatives, IdealGasDerivativesMatchNumericalDerivatives) {
    const IdealGas& ideal = fluid(GetParam()).ideal;
    for (double tau : {0.6, 1.0, 1.7}) {
        const IdealValues v = ideal.evaluate(tau, 0.5);
        const double t = derivative([&](double x) { return ideal.evaluate(x, 0.5).a; }, tau);
        const double tt = derivative([&](double x) { return ideal.evaluate(x, 0.5).t / x; }, tau);
        EXPECT_NEAR(v.t, tau * t, 1e-8 * (1.0 + std::fabs(v.t))) << "tau " << tau;
        EXPECT_NEAR(v.tt, tau * tau * tt, 1e-8 * (1.0 + std::fabs(v.tt))) << "tau " << tau;
    }
}

INSTANTIATE_TEST_SUITE_P(AllFluids, ResidualDerivatives, ::testing::ValuesIn(kAllFluids));

// R14's ideal gas is given as a cp0 polynomial integrated from T0; the canonical form the library
// turns it into must give back the polynomial: cp0/R = 1 - tau^2 alpha0_tautau.
TEST(IdealGas, Cp0PolynomialIsReproduced) {
    // Coefficients of R14.ref (Platzer, Polt, Maurer 1990), cp0/R = sum c_i T^i.
    const double c[] = {3.946282613411975, -0.008858129431283382, 0.0001393877086940782,
                        -3.005436298807747e-07, 2.050274501811892e-10};
    const Fluid& f = fluid("R14");
    for (double T : {150.0, 227.51, 400.0, 600.0}) {
        double expected = 0.0;
        for (int i = 4; i >= 0; --i)
            expected = expected * T + c[i];
        const IdealValues v = f.ideal.evaluate(f.Tred / T, 1.0);
        EXPECT_NEAR(1.0 - v.tt, expected, 1e-12 * expected) << "T " << T;
    }
}

// p, s and h of the full equation (ideal gas with the reference-state offset, plus residual)
// against a(T, rho) differentiated numerically: p = rho^2 (da/drho)_T, s = -(da/dT)_rho,
// h = a + T s + p/rho.
class HelmholtzIdentities : public ::testing::TestWithParam<std::string> {};

TEST_P(HelmholtzIdentities, PressureEntropyEnthalpyFollowFromA) {
    const Fluid& f = fluid(GetParam());
    auto a = [&](double T, double rho) {
        const double tau = f.Tred / T, delta = rho / f.rhoRed;
        return f.R * T * (f.ideal.evaluate(tau, delta).a + f.residual.evaluate(tau, delta).a);
    };
    const double T0 = kT0 + 10.0;
    const double rhoVap = vapourDensity(f, T0 + 20.0, 0.5 * dewPressure(f, T0));
    const double rhoLiq = liquidDensity(f, T0, 2.0 * bubblePressure(f, T0));
    for (auto [T, rho] : {std::pair{T0 + 20.0, rhoVap}, std::pair{T0, rhoLiq}}) {
        const StateProperties st = stateAt(f, T, rho);
        const double p = rho * rho * derivative([&](double r) { return a(T, r); }, rho);
        const double s = -derivative([&](double t) { return a(t, rho); }, T);
        const double h = a(T, rho) + T * s + p / rho;
        // Liquid pressure is a small difference of large terms: 1e-7 is the numerical limit there.
        EXPECT_NEAR(st.p, p, 1e-7 * st.p) << "T " << T << " rho " << rho;
        EXPECT_NEAR(st.s, s, 1e-8 * std::fabs(st.s) + 1e-9);
        EXPECT_NEAR(st.h, h, 1e-8 * std::fabs(st.h) + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(MainFluids, HelmholtzIdentities, ::testing::ValuesIn(kMainFluids));

} // namespace
} // namespace reflib::test
