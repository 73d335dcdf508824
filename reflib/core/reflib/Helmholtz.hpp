#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace reflib {

// Reduced Helmholtz energy and its derivatives, each pre-multiplied by the matching powers of
// tau and delta: the properties need exactly these products, and they stay well scaled.
struct ResidualValues {
    double a = 0.0;  // alpha_r
    double d = 0.0;  // delta * d(alpha_r)/d(delta)
    double dd = 0.0; // delta^2 * d2(alpha_r)/d(delta)2
    double t = 0.0;  // tau * d(alpha_r)/d(tau)
    double tt = 0.0; // tau^2 * d2(alpha_r)/d(tau)2
    double dt = 0.0; // delta * tau * d2(alpha_r)/d(delta)d(tau)
};

struct IdealValues {
    double a = 0.0;  // alpha_0 including ln(delta)
    double t = 0.0;  // tau * d(alpha_0)/d(tau)
    double tt = 0.0; // tau^2 * d2(alpha_0)/d(tau)2
};

// The ideal-gas part, reduced at load time to one canonical sum
//   ln(delta) + c0 + c1 tau + cLog ln(tau) + cTauLog tau ln(tau) + sum n tau^t + sum n ln(1 - exp(-t tau)),
// so that every published ideal-gas form (Lead, offsets, cp0 integrals) costs the same to evaluate
// and the reference state is just a change of c0 and c1.
class IdealGas {
public:
    void addLead(double a1, double a2) {
        c0_ += a1;
        c1_ += a2;
    }
    void addLogTau(double a) { cLog_ += a; }
    void addPower(double n, double t);
    void addPlanckEinstein(double n, double t);
    // cp0/R = c integrated from T0; tc is the reducing temperature the term was written for.
    void addCp0Constant(double c, double tc, double t0);
    // cp0/R = c T^t integrated from T0.
    void addCp0Power(double c, double t, double tc, double t0);

    IdealValues evaluate(double tau, double delta) const;

private:
    double c0_ = 0.0, c1_ = 0.0, cLog_ = 0.0, cTauLog_ = 0.0;
    std::vector<double> powerN_, powerT_, peN_, peT_;
};

// Largest number of separable residual terms per equation (IAPWS-95 has 54); fixes the size of
// the per-temperature cache so that it lives on the stack.
inline constexpr std::size_t kMaxResidualTerms = 64;
inline constexpr int kMaxDeltaPower = 24;
inline constexpr std::size_t kMaxExpSlots = 8;

// Everything of the residual part that depends on tau only. One saturation or density solve runs
// many delta evaluations at one temperature; computing the tau powers once makes each of those
// a handful of multiplications.
struct TauCache {
    double tau = 0.0;
    double virial = 0.0; // lim delta->0 of d(alpha_r)/d(delta): the reduced second virial coefficient
    std::array<double, kMaxResidualTerms> value{}; // n tau^t exp(u(tau))
    std::array<double, kMaxResidualTerms> t1{};    // t + tau u_tau
    std::array<double, kMaxResidualTerms> t2{};    // (t + tau u_tau)^2 - t + tau^2 u_tautau
};

class Residual {
public:
    // n delta^d tau^t [exp(-delta^l)]
    void addPower(double n, double d, double t, double l);
    // n delta^d tau^t exp(-g delta^l)
    void addExponential(double n, double d, double t, double g, double l);
    // n delta^d tau^t exp(-delta^l - tau^m), each exponential part absent when its exponent is 0
    void addLemmon2005(double n, double d, double t, double l, double m);
    // n delta^d tau^t exp(-eta (delta-eps)^2 - beta (tau-gamma)^2)
    void addGaussian(double n, double d, double t, double eta, double eps, double beta, double gamma);
    // n delta^d tau^t exp(eta (delta-eps)^2 + 1/(beta (tau-gamma)^2 + b))
    void addGaoB(double n, double d, double t, double eta, double eps, double beta, double gamma, double b);
    // n Delta^b delta psi, the critical-region terms
    void addNonAnalytic(double n, double a, double b, double beta, double A, double B, double C, double D);

    std::size_t termCount() const { return terms_.size() + nonAnalytic_.size(); }

    void prepare(double tau, TauCache& cache) const;
    ResidualValues evaluate(const TauCache& cache, double delta) const;
    ResidualValues evaluate(double tau, double delta) const;

private:
    enum class TauKind : unsigned char { Plain, ExpPower, Gauss, GaoB };
    enum class DeltaKind : unsigned char { Plain, ExpPower, Gauss };
    struct Term {
        double n = 0.0, t = 0.0;
        int d = 0;
        TauKind tauKind = TauKind::Plain;
        double k = 0.0, m = 0.0;                 // exp(-k tau^m)
        double beta = 0.0, gamma = 0.0, b = 0.0; // Gaussian / GaoB in tau
        DeltaKind deltaKind = DeltaKind::Plain;
        int l = 0;
        int slot = 0;                // index of exp(-g delta^l) in the per-delta table
        double eta = 0.0, eps = 0.0; // exp(-eta (delta-eps)^2)
        double virial = 0.0;         // density factor of d(alpha_r)/d(delta) at delta = 0
    };
    struct NonAnalyticTerm {
        double n, a, b, beta, A, B, C, D;
    };
    struct ExpSlot {
        double g;
        int l;
    };

    Term& newTerm(double n, double d, double t);
    void setDeltaExp(Term& term, double g, double l);
    void addNonAnalyticTo(double tau, double delta, ResidualValues& r) const;

    std::vector<Term> terms_;
    std::vector<NonAnalyticTerm> nonAnalytic_;
    std::vector<ExpSlot> slots_;
    int maxPower_ = 0;
};

} // namespace reflib
