#include "reflib/Properties.hpp"

#include "reflib/Error.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace reflib {

namespace {

// Lower limits in the files are printed values (273.15000000000003); a state exactly at the
// limit must not fail on the last bit.
bool belowMinimum(const Fluid& f, double T) {
    return T < f.Tmin * (1.0 - 1e-12);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The ancillary saturation pressure of the pure fluids is within 0.3 % of the equation's own;
// below this fraction of it a state is vapour without solving the phase equilibrium.
constexpr double kClearlyVapour = 0.99;
// The same uncertainty in temperature: well above the largest deviation of any correlation's dew
// temperature from the equation's.
constexpr double kDewMargin = 0.5; // K

void checkTemperature(const Fluid& f, double T) {
    if (!std::isfinite(T)) throw Error(Status::InvalidArgument, "temperature is not a number");
    if (belowMinimum(f, T) || T > f.Tmax)
        throw Error(Status::OutOfRange, "temperature outside the equation's range");
}

void checkSaturationTemperature(const Fluid& f, double T) {
    if (!std::isfinite(T)) throw Error(Status::InvalidArgument, "temperature is not a number");
    if (belowMinimum(f, T) || T >= f.Tc) throw Error(Status::OutOfRange, "no saturation at this temperature");
}

void checkPressure(const Fluid& f, double p) {
    if (!std::isfinite(p)) throw Error(Status::InvalidArgument, "pressure is not a number");
    if (p <= 0.0 || p > f.pmax) throw Error(Status::OutOfRange, "pressure outside the equation's range");
}

void checkSaturationPressure(const Fluid& f, double p) {
    if (!std::isfinite(p)) throw Error(Status::InvalidArgument, "pressure is not a number");
    if (p <= 0.0 || p >= f.pc) throw Error(Status::OutOfRange, "no saturation at this pressure");
}

StateProperties properties(const Fluid& f, const TauCache& tc, double T, double rho) {
    const double delta = rho / f.rhoRed;
    const ResidualValues r = f.residual.evaluate(tc, delta);
    const IdealValues i = f.ideal.evaluate(tc.tau, delta);
    const double RT = f.R * T;
    StateProperties s;
    s.T = T;
    s.rho = rho;
    s.p = rho * RT * (1.0 + r.d);
    s.dpdrho = RT * (1.0 + 2.0 * r.d + r.dd);
    s.h = RT * (1.0 + i.t + r.t + r.d);
    s.s = f.R * (i.t + r.t - i.a - r.a);
    const double cv = -f.R * (i.tt + r.tt);
    const double x = 1.0 + r.d - r.dt;
    s.cp = cv + f.R * x * x / (1.0 + 2.0 * r.d + r.dd);
    s.dpdT = rho * f.R * x;
    return s;
}

// Density from Z = 1 + B rho, B the second virial coefficient. Near saturation Z is well below 1
// and the ideal gas is a poor start; the truncated series lands close to the root (just above it,
// as the third virial coefficient is positive).
double virialDensity(const Fluid& f, const TauCache& tc, double T, double p) {
    const double ideal = p / (f.R * T);
    const double b = tc.virial / f.rhoRed; // Z = 1 + b rho
    if (b >= 0.0) return ideal;
    const double disc = 1.0 + 4.0 * b * ideal;
    if (disc <= 0.0) return ideal; // beyond the reach of the series: start from the ideal gas
    return 2.0 * ideal / (1.0 + std::sqrt(disc));
}

// Vapour (or gas) root of p(T, rho) = p. p(rho) is concave on the vapour branch: from a start
// above the root the first Newton step lands below it, from there Newton climbs monotonically to
// the smallest root and cannot jump to the liquid. The bracket only matters for supercritical gas
// and near the critical point, where the curvature may change sign.
double solveVapour(const Fluid& f, const TauCache& tc, double T, double p, double start = 0.0) {
    const double RT = f.R * T;
    double rho = start > 0.0 ? start : virialDensity(f, tc, T, p);
    double lo = 0.0, hi = kInf;
    for (int it = 0; it < 100; ++it) {
        const ResidualValues r = f.residual.evaluate(tc, rho / f.rhoRed);
        const double pCalc = rho * RT * (1.0 + r.d);
        const double slope = RT * (1.0 + 2.0 * r.d + r.dd);
        if (!(slope > 0.0)) {
            // Past the vapour spinodal: the root lies below.
            hi = rho;
            rho = 0.5 * (lo + hi);
            continue;
        }
        const double diff = pCalc - p;
        if (diff < 0.0)
            lo = rho;
        else
            hi = rho;
        const double step = diff / slope;
        // Newton converges quadratically here: after a step this small the result is exact to
        // round-off.
        if (std::fabs(step) <= 1e-8 * rho) return rho - step;
        double next = rho - step;
        if (!(next > lo && next < hi)) next = hi < kInf ? 0.5 * (lo + hi) : 2.0 * rho;
        rho = next;
    }
    throw Error(Status::NoConvergence, "vapour density did not converge");
}

// Liquid root of p(T, rho) = p from the liquid-density correlation. p(rho) is convex on the
// liquid branch, so after the first step Newton approaches the root from above.
double solveLiquid(const Fluid& f, const TauCache& tc, double T, double p, double start) {
    const double RT = f.R * T;
    double rho = start;
    double lo = f.rhoc, hi = kInf; // a subcritical liquid is denser than the critical point
    if (!(rho > lo)) rho = 1.1 * lo;
    for (int it = 0; it < 100; ++it) {
        const ResidualValues r = f.residual.evaluate(tc, rho / f.rhoRed);
        const double pCalc = rho * RT * (1.0 + r.d);
        const double slope = RT * (1.0 + 2.0 * r.d + r.dd);
        if (!(slope > 0.0)) {
            // Inside the spinodal: the liquid lies above.
            lo = rho;
            rho = hi < kInf ? 0.5 * (lo + hi) : 1.05 * rho;
            continue;
        }
        const double diff = pCalc - p;
        if (diff < 0.0)
            lo = rho;
        else
            hi = rho;
        const double step = diff / slope;
        if (std::fabs(step) <= 1e-9 * rho) return rho - step;
        double next = rho - step;
        if (!(next > lo && next < hi)) next = hi < kInf ? 0.5 * (lo + hi) : 1.05 * rho;
        rho = next;
    }
    throw Error(Status::NoConvergence, "liquid density did not converge");
}

// Both phases the same is a (useless) solution of the equilibrium conditions too, and near the
// critical point Newton can slide into it. Real coexisting densities differ by more than this
// ratio until within 1e-8 K of the critical point, so anything closer is rejected.
constexpr double kDistinctPhases = 1.001;

// Equal pressure and Gibbs energy of both phases, Newton in the two reduced densities.
Saturation solveSaturation(const Fluid& f, const TauCache& tc, double T, double dL, double dV) {
    for (int it = 0; it < 60; ++it) {
        const ResidualValues rL = f.residual.evaluate(tc, dL);
        const ResidualValues rV = f.residual.evaluate(tc, dV);
        const double JL = dL * (1.0 + rL.d), JV = dV * (1.0 + rV.d);
        const double KL = rL.d + rL.a + std::log(dL), KV = rV.d + rV.a + std::log(dV);
        const double JdL = 1.0 + 2.0 * rL.d + rL.dd, JdV = 1.0 + 2.0 * rV.d + rV.dd;
        const double KdL = JdL / dL, KdV = JdV / dV;
        const double det = JdV * KdL - JdL * KdV;
        if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) break;
        double stepL = ((KV - KL) * JdV - (JV - JL) * KdV) / det;
        double stepV = ((KV - KL) * JdL - (JV - JL) * KdL) / det;
        // Judged on the full Newton step: a shortened one says nothing about convergence.
        const bool converged = std::fabs(stepL) < 1e-9 * dL && std::fabs(stepV) < 1e-9 * dV;
        // Keep both densities positive and the phases apart; a full step that violates this is
        // far from the solution, so shorten it, but only so far: being pushed against the limit
        // means there is no two-phase solution here.
        for (int k = 0; k < 8 && !(dV + stepV > 0.0 && dL + stepL > (dV + stepV) * kDistinctPhases); ++k) {
            stepL *= 0.5;
            stepV *= 0.5;
        }
        dL += stepL;
        dV += stepV;
        if (!(dV > 0.0 && dL > dV * kDistinctPhases)) break;
        if (converged) {
            Saturation s;
            s.T = T;
            s.rhoLiquid = dL * f.rhoRed;
            s.rhoVapour = dV * f.rhoRed;
            // Pressure at the new densities to first order in the last (tiny) step; with the
            // residual of the old ones it would lag by that step.
            s.p = f.R * T * f.rhoRed * ((dV - stepV) * (1.0 + rV.d) + JdV * stepV);
            const double dh = f.R * T * ((rV.t - rL.t) + (rV.d - rL.d));
            s.dpdT = dh / (T * (1.0 / s.rhoVapour - 1.0 / s.rhoLiquid));
            return s;
        }
    }
    throw Error(Status::NoConvergence, "saturation did not converge");
}

Saturation saturationAt(const Fluid& f, const TauCache& tc, double T) {
    return solveSaturation(f, tc, T, f.rhoLiquid.value(T) / f.rhoRed, f.rhoVapour.value(T) / f.rhoRed);
}

VapourState toVapour(const Fluid& f, const StateProperties& st, double p) {
    VapourState v;
    v.T = st.T;
    v.p = p;
    v.rho = st.rho * f.molarMass;
    v.v = 1.0 / v.rho;
    v.h = st.h / f.molarMass;
    v.s = st.s / f.molarMass;
    v.cp = st.cp / f.molarMass;
    v.drhodT = -st.dpdT / st.dpdrho * f.molarMass;
    return v;
}

// Vapour at (T, p) without the phase check, for callers that know T lies on the vapour side.
VapourState vapourUnchecked(const Fluid& f, double T, double p, double start = 0.0) {
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    const double rho = solveVapour(f, tc, T, p, start);
    return toVapour(f, properties(f, tc, T, rho), p);
}

// Throws NotVapour when (T, p) is liquid or inside the two-phase region by more than the dew
// tolerance.
void requireVapour(const Fluid& f, const TauCache& tc, double T, double p) {
    if (T >= f.Tc) return;
    double pDew, slope;
    if (f.pseudoPure) {
        pDew = f.pDew.value(T, slope);
    } else {
        if (p < kClearlyVapour * f.pDew.value(T)) return;
        const Saturation s = saturationAt(f, tc, T);
        pDew = s.p;
        slope = s.dpdT;
    }
    if (p <= pDew) return;
    // T_dew(p) - T to first order; the dew line is smooth on the scale of the tolerance.
    if ((p - pDew) / slope > kDewTolerance * T) throw Error(Status::NotVapour, "state is not vapour");
}

Saturation dewSaturation(const Fluid& f, double p) {
    checkSaturationPressure(f, p);
    // The correlation is within a few hundredths of a kelvin; Newton with the Clausius-Clapeyron
    // slope then needs one or two phase-equilibrium solves.
    double T = f.pDew.inverse(p, 0.9 * f.Tmin, f.Tc);
    if (T < f.Tmin - 1.0) throw Error(Status::OutOfRange, "below the lowest saturation temperature");
    double dL = f.rhoLiquid.value(T) / f.rhoRed, dV = f.rhoVapour.value(T) / f.rhoRed;
    for (int it = 0; it < 30; ++it) {
        TauCache tc;
        f.residual.prepare(f.Tred / T, tc);
        const Saturation s = solveSaturation(f, tc, T, dL, dV);
        const double step = (p - s.p) / s.dpdT;
        T += step;
        if (!(T < f.Tc)) break;
        if (std::fabs(step) < 1e-7 * T) {
            // The last step is too small to change the densities beyond round-off in what the
            // callers use them for (start values and the dew state).
            if (T < f.Tmin * (1.0 - 1e-9))
                throw Error(Status::OutOfRange, "below the lowest saturation temperature");
            Saturation result = s;
            result.T = std::max(T, f.Tmin);
            result.p = p;
            return result;
        }
        // The densities move little over the step; they start the next solve better than the
        // correlations.
        const double dlnp = step * s.dpdT / s.p;
        dL = s.rhoLiquid / f.rhoRed;
        dV = s.rhoVapour / f.rhoRed * (1.0 + dlnp);
    }
    throw Error(Status::NoConvergence, "dew temperature did not converge");
}

double blendSaturationTemperature(const Fluid& f, const Ancillary& a, double p) {
    checkSaturationPressure(f, p);
    const double T = a.inverse(p, 0.9 * f.Tmin, f.Tc);
    if (T < f.Tmin * (1.0 - 1e-9)) throw Error(Status::OutOfRange, "below the lowest saturation temperature");
    return std::max(T, f.Tmin);
}

// Lowest temperature of the vapour at pressure p: the dew point; the critical temperature above
// the critical pressure (colder fluid there is compressed liquid); the equation's lower limit
// below the pressure of its lowest saturation state. `start` receives a vapour density there.
double lowestVapourTemperature(const Fluid& f, double p, double& start) {
    start = 0.0;
    if (p >= f.pc) return f.Tc;
    const double pAncMin = f.pDew.value(f.Tmin);
    if (f.pseudoPure) {
        if (p <= pAncMin) return f.Tmin;
        const double T = blendSaturationTemperature(f, f.pDew, p);
        start = f.rhoVapour.value(T);
        return T;
    }
    // The correlation decides unless p is within its uncertainty of the lowest saturation
    // pressure.
    bool belowSaturation = p < kClearlyVapour * pAncMin;
    if (!belowSaturation && p < pAncMin / kClearlyVapour) belowSaturation = p <= saturation(f, f.Tmin).p;
    if (belowSaturation) return f.Tmin;
    const Saturation dew = dewSaturation(f, p);
    start = dew.rhoVapour;
    return dew.T;
}

// T on the vapour side at pressure p where the property picked by `entropy` takes `target`.
VapourState invertVapour(const Fluid& f, double p, double target, bool entropy) {
    checkPressure(f, p);
    if (!std::isfinite(target)) throw Error(Status::InvalidArgument, "value is not a number");
    auto value = [&](const VapourState& v) { return entropy ? v.s : v.h; };
    double Tlow = 0.0;
    VapourState low;
    if (!f.pseudoPure && p < f.pc) {
        // Most requests lie well above the dew line. A state safely above the correlation's dew
        // temperature then bounds the search from below, and the phase equilibrium (the bulk of
        // the work) is only solved for states close to saturation.
        const double Tanc = p > f.pDew.value(f.Tmin) ? f.pDew.inverse(p, f.Tmin, f.Tc) : 0.0;
        const double T1 = Tanc + kDewMargin;
        if (Tanc >= f.Tmin && T1 < f.Tmax) {
            const VapourState v1 = vapourUnchecked(f, T1, p, f.rhoVapour.value(Tanc));
            if (value(v1) <= target) {
                Tlow = T1;
                low = v1;
            }
        }
    }
    if (Tlow == 0.0) {
        double start = 0.0;
        Tlow = lowestVapourTemperature(f, p, start);
        low = vapourUnchecked(f, Tlow, p, start);
    }
    auto slope = [&](const VapourState& v) { return entropy ? v.cp / v.T : v.cp; };
    // Entropy grows nearly with ln T at constant cp; stepping in ln T makes the first, long step
    // from the dew point land much closer.
    auto newtonStep = [&](const VapourState& v, double diff) {
        return entropy ? v.T * std::expm1(-diff / v.cp) : -diff / v.cp;
    };
    const double yLow = value(low);
    if (target <= yLow) {
        if (yLow - target <= slope(low) * kDewTolerance * Tlow) return low;
        throw Error(Status::NotVapour, "state is not vapour");
    }
    // hi is Tmax until a state above the target has been seen; Tmax itself is only evaluated
    // when Newton wants to go beyond it.
    double lo = Tlow, hi = f.Tmax;
    bool hiKnown = false;
    VapourState last = low;
    double T = Tlow + newtonStep(low, yLow - target);
    for (int it = 0; it < 100; ++it) {
        if (T >= hi) {
            if (!hiKnown) {
                const VapourState top = vapourUnchecked(f, f.Tmax, p);
                if (value(top) < target)
                    throw Error(Status::OutOfRange, "temperature above the equation's range");
                hiKnown = true;
            }
            T = 0.5 * (lo + hi);
        }
        // The previous iterate's density, moved along the isobar with its slope, starts the
        // density solve within ~1e-5; two Newton steps then finish it.
        double start = last.rho + last.drhodT * (T - last.T);
        if (!(start > 0.5 * last.rho && start < 2.0 * last.rho)) start = last.rho * last.T / T;
        const VapourState v = vapourUnchecked(f, T, p, start / f.molarMass);
        last = v;
        const double diff = value(v) - target;
        if (diff < 0.0) {
            lo = T;
        } else {
            hi = T;
            hiKnown = true;
        }
        const double step = newtonStep(v, diff);
        if (std::fabs(step) < 1e-7 * T) {
            // Newton converges quadratically: T + step is exact to far below a microkelvin. The
            // density of the state at T is off by less than 1e-6 relative, which is what the
            // second result is good for.
            VapourState result = v;
            result.T = T + step;
            return result;
        }
        double next = T + step;
        if (next <= lo || (hiKnown && next >= hi)) next = 0.5 * (lo + hi);
        T = next;
    }
    throw Error(Status::NoConvergence, "temperature did not converge");
}

} // namespace

StateProperties stateAt(const Fluid& f, double T, double rhoMolar) {
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    return properties(f, tc, T, rhoMolar);
}

Saturation saturation(const Fluid& f, double T) {
    if (f.pseudoPure) throw Error(Status::InvalidArgument, "blend saturation is defined by its correlations");
    checkSaturationTemperature(f, T);
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    return saturationAt(f, tc, T);
}

double dewPressure(const Fluid& f, double T) {
    checkSaturationTemperature(f, T);
    if (f.pseudoPure) return f.pDew.value(T);
    return saturation(f, T).p;
}

double bubblePressure(const Fluid& f, double T) {
    checkSaturationTemperature(f, T);
    if (f.pseudoPure) return f.pBubble.value(T);
    return saturation(f, T).p;
}

double dewTemperature(const Fluid& f, double p) {
    if (f.pseudoPure) return blendSaturationTemperature(f, f.pDew, p);
    return dewSaturation(f, p).T;
}

double bubbleTemperature(const Fluid& f, double p) {
    if (f.pseudoPure) return blendSaturationTemperature(f, f.pBubble, p);
    return dewTemperature(f, p);
}

double liquidDensity(const Fluid& f, double T, double p) {
    checkTemperature(f, T);
    checkPressure(f, p);
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    return solveLiquid(f, tc, T, p, f.rhoLiquid.value(T));
}

double vapourDensity(const Fluid& f, double T, double p) {
    checkTemperature(f, T);
    checkPressure(f, p);
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    return solveVapour(f, tc, T, p);
}

double liquidEnthalpy(const Fluid& f, double T) {
    checkSaturationTemperature(f, T);
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    double rho;
    if (f.pseudoPure)
        rho = solveLiquid(f, tc, T, f.pBubble.value(T), f.rhoLiquid.value(T));
    else
        rho = saturationAt(f, tc, T).rhoLiquid;
    return properties(f, tc, T, rho).h / f.molarMass;
}

VapourState vapourState(const Fluid& f, double T, double p) {
    checkTemperature(f, T);
    checkPressure(f, p);
    TauCache tc;
    f.residual.prepare(f.Tred / T, tc);
    requireVapour(f, tc, T, p);
    const double rho = solveVapour(f, tc, T, p);
    return toVapour(f, properties(f, tc, T, rho), p);
}

VapourState vapourFromPH(const Fluid& f, double p, double h) {
    return invertVapour(f, p, h, false);
}

VapourState stateFromPH(const Fluid& f, double p, double h) {
    try {
        return vapourFromPH(f, p, h);
    } catch (const Error& e) {
        if (e.status() != Status::NotVapour || !(p < f.pc)) throw;
    }
    // Between the saturated liquid and the dew point: liquid and vapour in equilibrium. A pure
    // fluid boils at one temperature; a blend's temperature glides from the bubble to the dew
    // point, taken here as linear in the enthalpy.
    double Tb, Td, hL, hV, rhoL, rhoV;
    if (f.pseudoPure) {
        Tb = blendSaturationTemperature(f, f.pBubble, p);
        Td = blendSaturationTemperature(f, f.pDew, p);
        hL = liquidEnthalpy(f, Tb);
        rhoL = liquidDensity(f, Tb, p) * f.molarMass;
        const VapourState dew = vapourUnchecked(f, Td, p, f.rhoVapour.value(Td));
        hV = dew.h;
        rhoV = dew.rho;
    } else {
        const Saturation sat = dewSaturation(f, p);
        Tb = Td = sat.T;
        TauCache tc;
        f.residual.prepare(f.Tred / sat.T, tc);
        hL = properties(f, tc, sat.T, sat.rhoLiquid).h / f.molarMass;
        hV = properties(f, tc, sat.T, sat.rhoVapour).h / f.molarMass;
        rhoL = sat.rhoLiquid * f.molarMass;
        rhoV = sat.rhoVapour * f.molarMass;
    }
    // Saturated liquid from another call may differ from hL by round-off of the saturation solve.
    if (!(hV > hL) || h < hL - 1e-6 * (hV - hL)) throw Error(Status::NotVapour, "state is liquid");
    const double x = std::clamp((h - hL) / (hV - hL), 0.0, 1.0);
    VapourState st;
    st.T = Tb + x * (Td - Tb);
    st.p = p;
    st.h = h;
    st.v = x / rhoV + (1.0 - x) / rhoL;
    st.rho = 1.0 / st.v;
    return st;
}

VapourState vapourFromPS(const Fluid& f, double p, double s) {
    return invertVapour(f, p, s, true);
}

void applyReferenceState(Fluid& f) {
    if (f.reference != Fluid::Reference::IIR) return;
    const double T = f.refT;
    if (belowMinimum(f, T) || !(T < f.Tc))
        throw Error(Status::BadFluidFile,
                    f.designation + ": reference temperature outside the saturation range");
    double rho;
    if (f.pseudoPure)
        rho = liquidDensity(f, T, f.pBubble.value(T));
    else
        rho = saturation(f, T).rhoLiquid;
    const StateProperties st = stateAt(f, T, rho);
    const double h0 = f.refH * f.molarMass, s0 = f.refS * f.molarMass;
    f.ideal.addLead((st.s - s0) / f.R, -(st.h - h0) / (f.R * f.Tred));
}

} // namespace reflib
