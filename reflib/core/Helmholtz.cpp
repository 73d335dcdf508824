/*
 * Evaluates the reduced Helmholtz energy of a fluid, split into an ideal-gas and a residual part,
 * with its derivatives in tau and delta. The add methods translate the term forms into a few
 * common shapes, and evaluate sums them. Derivatives come already multiplied by their variables: t
 * is tau a_tau, dd is delta^2 a_deltadelta, dt is delta tau a_deltatau. For the residual part,
 * prepare does the work that depends on tau alone, so a density iteration at fixed temperature
 * repeats only the density part. Add all terms before calling prepare, because the cache is
 * indexed by term position.
 */
#include "reflib/Helmholtz.hpp"

#include "reflib/Error.hpp"

#include <cmath>
#include <limits>

namespace reflib {

namespace {

int integerExponent(double value, const char* what) {
    const double r = std::round(value);
    // The exponents index a table of integer powers of delta, so they must be whole and within its
    // size: 2.0 gives 2, while 1.5 is rejected. The tolerance only absorbs rounding in the value.
    if (std::fabs(value - r) > 1e-12 || r < 0 || r > kMaxDeltaPower)
        throw Error(Status::BadFluidFile, std::string("unsupported ") + what + " exponent");
    return static_cast<int>(r);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Ideal gas

void IdealGas::addPower(double n, double t) {
    powerN_.push_back(n);
    powerT_.push_back(t);
}

void IdealGas::addPlanckEinstein(double n, double t) {
    peN_.push_back(n);
    peT_.push_back(t);
}

void IdealGas::addCp0Constant(double c, double tc, double t0) {
    // c - c tau/tau0 + c ln(tau/tau0)
    const double tau0 = tc / t0;
    // The three parts of the formula go into the shared constant, linear and logarithmic
    // coefficients, so further heat capacity terms add no work to evaluate. The sum and its tau
    // derivative are both zero at tau0, that is at T0.
    c0_ += c - c * std::log(tau0);
    c1_ += -c / tau0;
    cLog_ += c;
}

void IdealGas::addCp0Power(double c, double t, double tc, double t0) {
    const double tau0 = tc / t0;
    // The general formula divides by t and by t + 1, so the exponents 0 and -1 need their own
    // integrals, which contain logarithms.
    if (t == 0.0) {
        addCp0Constant(c, tc, t0);
    } else if (t == -1.0) {
        // (c/Tc) tau ln(tau0/tau) + (c/Tc)(tau - tau0)
        const double k = c / tc;
        c0_ += -k * tau0;
        c1_ += k * (std::log(tau0) + 1.0);
        cTauLog_ += -k;
    } else {
        // -c Tc^t tau^-t / (t (t+1)) - c T0^(t+1) tau / (Tc (t+1)) + c T0^t / t
        addPower(-c * std::pow(tc, t) / (t * (t + 1.0)), -t);
        c1_ += -c * std::pow(t0, t + 1.0) / (tc * (t + 1.0));
        c0_ += c * std::pow(t0, t) / t;
    }
}

// Both arguments must be positive because of the logarithms. The ln(delta) term enters only r.a;
// its density derivatives are constants that the caller has to add itself.
IdealValues IdealGas::evaluate(double tau, double delta) const {
    const double lnTau = std::log(tau);
    IdealValues r;
    r.a = std::log(delta) + c0_ + c1_ * tau + cLog_ * lnTau + cTauLog_ * tau * lnTau;
    r.t = c1_ * tau + cLog_ + cTauLog_ * tau * (lnTau + 1.0);
    r.tt = -cLog_ + cTauLog_ * tau;
    for (std::size_t i = 0; i < powerN_.size(); ++i) {
        const double t = powerT_[i];
        const double v = powerN_[i] * std::exp(t * lnTau);
        r.a += v;
        r.t += t * v;
        r.tt += t * (t - 1.0) * v;
    }
    for (std::size_t i = 0; i < peN_.size(); ++i) {
        const double x = peT_[i] * tau;
        const double e = std::exp(-x); // exp(-x) keeps large characteristic temperatures finite
        const double n = peN_[i];
        // log1p keeps the precision when e is tiny and 1 - e would round to 1.
        r.a += n * std::log1p(-e);
        r.t += n * x * e / (1.0 - e);
        r.tt -= n * x * x * e / ((1.0 - e) * (1.0 - e));
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Residual part

Residual::Term& Residual::newTerm(double n, double d, double t) {
    if (terms_.size() >= kMaxResidualTerms) throw Error(Status::BadFluidFile, "too many residual terms");
    Term term;
    term.n = n;
    term.t = t;
    term.d = integerExponent(d, "density");
    maxPower_ = std::max(maxPower_, term.d);
    // Factor of the term in the limit of a_delta at zero density. Only d = 1 leaves a finite,
    // nonzero value there; higher powers vanish.
    term.virial = term.d == 1 ? 1.0 : 0.0;
    terms_.push_back(term);
    return terms_.back();
}

void Residual::setDeltaExp(Term& term, double g, double l) {
    term.deltaKind = DeltaKind::ExpPower;
    term.l = integerExponent(l, "density");
    maxPower_ = std::max(maxPower_, term.l);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Terms with the same g and l share one slot, so evaluate computes each distinct exp(-g
        // delta^l) once per density. The comparison of g is exact on purpose: only identical
        // factors may be merged.
        if (slots_[i].g == g && slots_[i].l == term.l) {
            term.slot = static_cast<int>(i);
            return;
        }
    }
    if (slots_.size() >= kMaxExpSlots)
        throw Error(Status::BadFluidFile, "too many distinct exponential density terms");
    slots_.push_back({g, term.l});
    term.slot = static_cast<int>(slots_.size() - 1);
}

void Residual::addPower(double n, double d, double t, double l) {
    Term& term = newTerm(n, d, t);
    // l = 0 marks a plain polynomial term without an exponential, not a factor exp(-1).
    if (l != 0.0) setDeltaExp(term, 1.0, l);
}

void Residual::addExponential(double n, double d, double t, double g, double l) {
    Term& term = newTerm(n, d, t);
    setDeltaExp(term, g, l);
}

void Residual::addLemmon2005(double n, double d, double t, double l, double m) {
    Term& term = newTerm(n, d, t);
    if (l != 0.0) setDeltaExp(term, 1.0, l);
    if (m != 0.0) {
        term.tauKind = TauKind::ExpPower;
        term.k = 1.0;
        term.m = m;
    }
}

void Residual::addGaussian(double n, double d, double t, double eta, double eps, double beta, double gamma) {
    Term& term = newTerm(n, d, t);
    term.deltaKind = DeltaKind::Gauss;
    term.eta = eta;
    term.eps = eps;
    // The Gaussian density factor does not become 1 at zero density but exp(-eta eps^2), which the
    // virial limit has to carry. For d other than 1 the product stays 0.
    term.virial *= std::exp(-eta * eps * eps);
    term.tauKind = TauKind::Gauss;
    term.beta = beta;
    term.gamma = gamma;
}

void Residual::addGaoB(double n, double d, double t, double eta, double eps, double beta, double gamma,
                       double b) {
    Term& term = newTerm(n, d, t);
    // exp(+eta (delta-eps)^2) is the Gaussian density factor with the sign of eta flipped.
    term.deltaKind = DeltaKind::Gauss;
    term.eta = -eta;
    term.eps = eps;
    term.virial *= std::exp(eta * eps * eps);
    term.tauKind = TauKind::GaoB;
    term.beta = beta;
    term.gamma = gamma;
    term.b = b;
}

void Residual::addNonAnalytic(double n, double a, double b, double beta, double A, double B, double C,
                              double D) {
    nonAnalytic_.push_back({n, a, b, beta, A, B, C, D});
}

void Residual::prepare(double tau, TauCache& cache) const {
    cache.tau = tau;
    cache.virial = 0.0;
    const double lnTau = std::log(tau);
    for (std::size_t i = 0; i < terms_.size(); ++i) {
        const Term& term = terms_[i];
        // The coefficient n is folded into the cached value, so evaluate multiplies by the density
        // factor alone.
        const double base = term.t == 0.0 ? term.n : term.n * std::exp(term.t * lnTau);
        double u = 0.0, tu = 0.0, ttu = 0.0; // u, tau u_tau, tau^2 u_tautau
        switch (term.tauKind) {
        case TauKind::Plain:
            break;
        case TauKind::ExpPower: {
            const double tm = std::exp(term.m * lnTau);
            u = -term.k * tm;
            tu = -term.k * term.m * tm;
            ttu = -term.k * term.m * (term.m - 1.0) * tm;
            break;
        }
        case TauKind::Gauss: {
            const double x = tau - term.gamma;
            u = -term.beta * x * x;
            tu = -2.0 * term.beta * tau * x;
            ttu = -2.0 * term.beta * tau * tau;
            break;
        }
        case TauKind::GaoB: {
            const double x = tau - term.gamma;
            // The temperature factor is exp(1/q), so q must not reach zero at the given tau.
            const double q = term.beta * x * x + term.b;
            u = 1.0 / q;
            tu = -2.0 * term.beta * x / (q * q) * tau;
            ttu =
                (-2.0 * term.beta / (q * q) + 8.0 * term.beta * term.beta * x * x / (q * q * q)) * tau * tau;
            break;
        }
        }
        const double f1 = term.t + tu;
        cache.value[i] = u == 0.0 ? base : base * std::exp(u);
        cache.t1[i] = f1;
        // For f = tau^t exp(u) this is tau^2 f_tautau / f. With t = 2 and u = 0 it gives 4 - 2 =
        // 2, the familiar t (t - 1).
        cache.t2[i] = f1 * f1 - term.t + ttu;
        // Summed here so that the caller can estimate a gas density from the second virial
        // coefficient without evaluating the density part.
        cache.virial += cache.value[i] * term.virial;
    }
}

ResidualValues Residual::evaluate(const TauCache& cache, double delta) const {
    std::array<double, kMaxDeltaPower + 1> pw;
    pw[0] = 1.0;
    // maxPower_ covers the d and l exponents of all terms, so every entry read below has been
    // filled; the rest of the array stays uninitialised.
    for (int k = 1; k <= maxPower_; ++k)
        pw[k] = pw[k - 1] * delta;
    std::array<double, kMaxExpSlots> ex;
    for (std::size_t s = 0; s < slots_.size(); ++s)
        ex[s] = std::exp(-slots_[s].g * pw[slots_[s].l]);

    ResidualValues r;
    for (std::size_t i = 0; i < terms_.size(); ++i) {
        const Term& term = terms_[i];
        const double d = term.d;
        // d1 is delta times the logarithmic density derivative of the term, and d2u is delta^2
        // times the second derivative of its exponent.
        double p = pw[term.d], d1 = d, d2u = 0.0;
        switch (term.deltaKind) {
        case DeltaKind::Plain:
            break;
        case DeltaKind::ExpPower: {
            const double gl = slots_[term.slot].g * term.l * pw[term.l];
            p *= ex[term.slot];
            d1 = d - gl;
            d2u = -gl * (term.l - 1);
            break;
        }
        case DeltaKind::Gauss: {
            const double x = delta - term.eps;
            p *= std::exp(-term.eta * x * x);
            d1 = d - 2.0 * term.eta * delta * x;
            d2u = -2.0 * term.eta * delta * delta;
            break;
        }
        }
        const double v = cache.value[i] * p;
        const double vd = v * d1;
        r.a += v;
        r.d += vd;
        // With d = 2, g = l = 1 and delta = 1, d1 is 1 and d2u is 0, so the factor is 1 - 2 + 0 =
        // -1, matching the second derivative of delta^2 exp(-delta) at 1.
        r.dd += v * (d1 * d1 - d + d2u);
        r.t += v * cache.t1[i];
        r.tt += v * cache.t2[i];
        r.dt += vd * cache.t1[i];
    }
    if (!nonAnalytic_.empty()) addNonAnalyticTo(cache.tau, delta, r);
    return r;
}

// For a single state. Callers that vary the density at one temperature should prepare the cache
// once and use the other overload.
ResidualValues Residual::evaluate(double tau, double delta) const {
    TauCache cache;
    prepare(tau, cache);
    return evaluate(cache, delta);
}

void Residual::addNonAnalyticTo(double tau, double delta, ResidualValues& r) const {
    // The terms are singular exactly at delta = 1; a shift far below any physical resolution
    // keeps them finite there.
    if (std::fabs(delta - 1.0) < 1e-13) delta = 1.0 + 1e-13;
    const double dm1 = delta - 1.0;
    const double dm1sq = dm1 * dm1;
    const double tm1 = tau - 1.0;
    // The published terms share a and beta, so the powers of (delta-1)^2 are usually the same
    // for all of them; pow is the expensive part here.
    double lastA = std::numeric_limits<double>::quiet_NaN(), lastBeta = lastA;
    double q1 = 0.0, qa = 0.0;
    for (const NonAnalyticTerm& c : nonAnalytic_) {
        const double e = 1.0 / (2.0 * c.beta);
        if (c.a != lastA || c.beta != lastBeta) {
            q1 = std::pow(dm1sq, e - 1.0); // ((delta-1)^2)^(1/(2 beta) - 1)
            qa = std::pow(dm1sq, c.a);     // ((delta-1)^2)^a
            lastA = c.a;
            lastBeta = c.beta;
        }
        // q1 holds the power lowered by one, as the derivatives need it; multiplying by dm1sq
        // restores the exponent 1/(2 beta).
        const double theta = (1.0 - tau) + c.A * q1 * dm1sq;
        const double Delta = theta * theta + c.B * qa;
        const double psi = std::exp(-c.C * dm1sq - c.D * tm1 * tm1);

        const double dDelta_dd = dm1 * (c.A * theta * (2.0 / c.beta) * q1 + 2.0 * c.B * c.a * qa / dm1sq);
        const double d2Delta_dd2 =
            dDelta_dd / dm1 + dm1sq * (4.0 * c.B * c.a * (c.a - 1.0) * qa / (dm1sq * dm1sq) +
                                       2.0 * c.A * c.A / (c.beta * c.beta) * q1 * q1 +
                                       c.A * theta * (4.0 / c.beta) * (e - 1.0) * q1 / dm1sq);

        const double Db = std::pow(Delta, c.b);
        // Delta^(b-1) and Delta^(b-2) come from divisions, which spares two more calls of pow.
        const double Db1 = Db / Delta;
        const double Db2 = Db1 / Delta;
        const double dDb_dd = c.b * Db1 * dDelta_dd;
        const double d2Db_dd2 = c.b * (Db1 * d2Delta_dd2 + (c.b - 1.0) * Db2 * dDelta_dd * dDelta_dd);
        const double dDb_dt = -2.0 * theta * c.b * Db1;
        const double d2Db_dt2 = 2.0 * c.b * Db1 + 4.0 * theta * theta * c.b * (c.b - 1.0) * Db2;
        const double d2Db_dddt =
            -c.A * c.b * (2.0 / c.beta) * Db1 * dm1 * q1 - 2.0 * theta * c.b * (c.b - 1.0) * Db2 * dDelta_dd;

        const double psi_d = -2.0 * c.C * dm1 * psi;
        const double psi_dd = (2.0 * c.C * dm1sq - 1.0) * 2.0 * c.C * psi;
        const double psi_t = -2.0 * c.D * tm1 * psi;
        const double psi_tt = (2.0 * c.D * tm1 * tm1 - 1.0) * 2.0 * c.D * psi;
        const double psi_dt = 4.0 * c.C * c.D * dm1 * tm1 * psi;

        // From here the product n Delta^b delta psi is differentiated by the product rule, giving
        // plain partial derivatives.
        const double a = c.n * Db * delta * psi;
        const double a_d = c.n * (Db * (psi + delta * psi_d) + dDb_dd * delta * psi);
        const double a_dd = c.n * (Db * (2.0 * psi_d + delta * psi_dd) +
                                   2.0 * dDb_dd * (psi + delta * psi_d) + d2Db_dd2 * delta * psi);
        const double a_t = c.n * delta * (dDb_dt * psi + Db * psi_t);
        const double a_tt = c.n * delta * (d2Db_dt2 * psi + 2.0 * dDb_dt * psi_t + Db * psi_tt);
        const double a_dt = c.n * (Db * (psi_t + delta * psi_dt) + delta * dDb_dd * psi_t +
                                   dDb_dt * (psi + delta * psi_d) + d2Db_dddt * delta * psi);
        // The plain derivatives are scaled by delta and tau here to match the convention of the
        // other terms already summed in r.
        r.a += a;
        r.d += delta * a_d;
        r.dd += delta * delta * a_dd;
        r.t += tau * a_t;
        r.tt += tau * tau * a_tt;
        r.dt += delta * tau * a_dt;
    }
}

} // namespace reflib
