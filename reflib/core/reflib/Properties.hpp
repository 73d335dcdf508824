#pragma once

#include "reflib/Fluid.hpp"

namespace reflib {

// All functions take and return SI units: K, Pa, J/kg, J/(kg K), m3/kg, kg/m3. They throw
// reflib::Error when the state is not covered or an iteration fails; they never return a guess.

// A vapour state at the dew line counts as vapour when T >= T_dew(p) (1 - kDewTolerance): the
// dew point itself, computed by another call, must be accepted despite round-off.
inline constexpr double kDewTolerance = 1e-6;

// Helmholtz-based properties at (T, molar density).
struct StateProperties {
    double T = 0.0;
    double rho = 0.0;    // mol/m3
    double p = 0.0;      // Pa
    double h = 0.0;      // J/mol
    double s = 0.0;      // J/(mol K)
    double cp = 0.0;     // J/(mol K)
    double dpdrho = 0.0; // (dp/drho)_T, Pa m3/mol
    double dpdT = 0.0;   // (dp/dT)_rho, Pa/K
};
StateProperties stateAt(const Fluid& f, double T, double rhoMolar);

// Pure fluid: both phases at T from equal pressure and Gibbs energy (molar densities).
struct Saturation {
    double T = 0.0, p = 0.0, rhoLiquid = 0.0, rhoVapour = 0.0;
    double dpdT = 0.0; // Clausius-Clapeyron slope, Pa/K
};
Saturation saturation(const Fluid& f, double T);

double dewPressure(const Fluid& f, double T);
double bubblePressure(const Fluid& f, double T);
double dewTemperature(const Fluid& f, double p);
double bubbleTemperature(const Fluid& f, double p);

// Saturated liquid (blends: bubble-point liquid) at T, J/kg.
double liquidEnthalpy(const Fluid& f, double T);

struct VapourState {
    double T = 0.0;
    double p = 0.0;
    double rho = 0.0;    // kg/m3
    double v = 0.0;      // m3/kg
    double h = 0.0;      // J/kg
    double s = 0.0;      // J/(kg K)
    double cp = 0.0;     // J/(kg K)
    double drhodT = 0.0; // (drho/dT)_p, kg/(m3 K)
};

// Superheated or saturated vapour, or supercritical gas (T >= Tc).
VapourState vapourState(const Fluid& f, double T, double p);
VapourState vapourFromPH(const Fluid& f, double p, double h);
// As vapourFromPH, and also inside the two-phase region (below the critical pressure): the
// equilibrium temperature, for a blend interpolated in enthalpy between bubble and dew point;
// only T, p, h, v and rho are set there. Liquid below the bubble point throws NotVapour.
VapourState stateFromPH(const Fluid& f, double p, double h);
VapourState vapourFromPS(const Fluid& f, double p, double s);

// Molar density of the vapour (or gas) root of p(T, rho) = p.
double vapourDensity(const Fluid& f, double T, double p);
// Molar density of the liquid root of p(T, rho) = p, started from the liquid-density correlation.
double liquidDensity(const Fluid& f, double T, double p);

// Shifts the ideal-gas constants so that h and s take the file's reference values.
void applyReferenceState(Fluid& f);

} // namespace reflib
