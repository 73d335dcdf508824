#pragma once

#include "reflib/Helmholtz.hpp"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace reflib {

// Correlation along the saturation line, theta = 1 - T/Tr, S = sum n theta^t:
//   Linear:  y = reducing (1 + S)
//   Exp:     y = reducing exp(S)
//   ExpTau:  y = reducing exp(Tr/T S)
class Ancillary {
public:
    enum class Form { None, Linear, Exp, ExpTau };

    Form form = Form::None;
    double Tr = 0.0, reducing = 0.0, Tmin = 0.0, Tmax = 0.0;
    std::vector<double> n, t;

    bool empty() const { return form == Form::None; }
    double value(double T) const;
    double value(double T, double& dydT) const;
    // T in [lo, hi] where value(T) = y; the pressure correlations are monotonic there.
    double inverse(double y, double lo, double hi) const;
};

// One refrigerant: its equation of state, as read from a fluid file, with the reference state
// already applied (see applyReferenceState).
struct Fluid {
    std::string designation;
    std::string name;
    std::string publication;
    bool pseudoPure = false;

    double molarMass = 0.0; // kg/mol
    double R = 0.0;         // J/(mol K)
    double Tred = 0.0;      // K
    double rhoRed = 0.0;    // mol/m3
    // Critical point where saturation ends: the equation's own when the file gives it (it may
    // differ from the published one, by over a kelvin for R13 and R114), else the published.
    double Tc = 0.0;                             // K
    double pc = 0.0;                             // Pa
    double rhoc = 0.0;                           // mol/m3
    double publishedTc = 0.0, publishedPc = 0.0; // K, Pa
    double Tmin = 0.0;                           // lowest saturation temperature, K
    double Tmax = 0.0;                           // K
    double pmax = 0.0;                           // Pa

    enum class Reference { Equation, IIR };
    Reference reference = Reference::Equation;
    double refT = 0.0, refH = 0.0, refS = 0.0; // K, J/kg, J/(kg K)

    IdealGas ideal;
    Residual residual;

    // Pure fluids: pBubble and pDew are the same saturation-pressure correlation, used as start
    // values. Pseudo-pure blends: they define bubble and dew pressure.
    Ancillary pBubble, pDew, rhoLiquid, rhoVapour;
};

// Reads the text format described in reflib/README.md. Throws Error(BadFluidFile) with the line
// number on malformed input. The reference state is not yet applied.
Fluid parseFluid(std::istream& in, const std::string& origin);

// Reads and prepares a fluid file: parse, then shift the ideal-gas constants to the reference
// state the file asks for.
Fluid loadFluid(const std::filesystem::path& path);

} // namespace reflib
