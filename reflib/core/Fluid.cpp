/*
 * Reads a text description of a fluid, one keyword per line, into a Fluid, and evaluates and
 * inverts the saturation curves it carries. loadFluid opens the file, parseFluid takes each line
 * apart with a LineReader and checks completeness once the stream has ended, and
 * applyReferenceState then finishes the result. A Fluid taken directly from parseFluid has not
 * been through that last step. readAncillary fills the curves that Ancillary::value computes
 * together with their slope, and Ancillary::inverse uses both to get from a pressure back to a
 * temperature. Errors found here are thrown as Error with a Status, so a half-read Fluid is not
 * returned.
 */
#include "reflib/Fluid.hpp"

#include "reflib/Error.hpp"
#include "reflib/Properties.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <sstream>

namespace reflib {

// ---------------------------------------------------------------------------------------------
// Ancillary correlations

double Ancillary::value(double T) const {
    double unused;
    return value(T, unused);
}

// Sums n * theta^t over the terms, with theta = 1 - T/Tr, and puts the sum into the chosen form.
// Example: Tr = 400, T = 300 gives theta = 0.25; one term n = 2, t = 0.5 gives S = 1 and dS = 2,
// so dS/dT = -0.005. The linear form with reducing = 500 then returns 1000 with slope -2.5.
double Ancillary::value(double T, double& dydT) const {
    const double theta = 1.0 - T / Tr;
    // Written as a negation so that a NaN temperature also enters this branch and ends in the
    // exception.
    if (!(theta > 0.0)) {
        // The correlations are fitted up to Tr; at Tr itself only the value is defined.
        if (theta == 0.0) {
            // The logarithm below has no finite value at theta = 0. The zero is a placeholder, not
            // the slope of the curve.
            dydT = 0.0;
            return form == Form::Linear ? reducing : reducing;
        }
        throw Error(Status::OutOfRange, "temperature above the correlation's critical temperature");
    }
    // Taken once, so that each power in the loop costs one exp.
    const double lnTheta = std::log(theta);
    double S = 0.0, dS = 0.0; // dS = dS/dtheta
    for (std::size_t i = 0; i < n.size(); ++i) {
        const double p = n[i] * std::exp(t[i] * lnTheta);
        S += p;
        dS += t[i] * p / theta;
    }
    // Chain rule: theta falls by 1/Tr per kelvin, hence the sign.
    const double dSdT = -dS / Tr;
    switch (form) {
    case Form::Linear:
        dydT = reducing * dSdT;
        return reducing * (1.0 + S);
    case Form::Exp: {
        const double y = reducing * std::exp(S);
        dydT = y * dSdT;
        return y;
    }
    case Form::ExpTau: {
        const double f = Tr / T;
        const double y = reducing * std::exp(f * S);
        // Tr/T depends on T as well, and its derivative -f/T supplies the second part of the
        // product rule.
        dydT = y * (f * dSdT - f / T * S);
        return y;
    }
    case Form::None:
        break;
    }
    throw Error(Status::Internal, "missing ancillary correlation");
}

// Finds T with value(T) = y between lo and the smaller of hi and Tr, for a curve that rises with
// T. Newton steps on ln y run inside a bracket [a, b] that shrinks with every evaluation; a step
// that would leave it is replaced by halving.
double Ancillary::inverse(double y, double lo, double hi) const {
    // Keeps the logarithm defined; NaN is refused here too.
    if (!(y > 0.0)) throw Error(Status::OutOfRange, "non-positive pressure");
    const double lnY = std::log(y);
    // ln y is close to linear in 1/T; interpolating between the ends gives a start within a few
    // kelvin, from where Newton on ln y converges in a few steps.
    const double yLo = value(lo);
    // value() throws above Tr, so the upper end must not go beyond it.
    const double hiEnd = std::min(hi, Tr);
    if (y < yLo || y > value(hiEnd)) throw Error(Status::OutOfRange, "outside the saturation correlation");
    const double lnLo = std::log(yLo), lnHi = std::log(reducing);
    // Example: lo = 200, hiEnd = 400, lnLo = 0, lnHi = 10 and lnY = 5 give 1/T = 0.00375, so the
    // search starts at 266.7 K.
    double T = 1.0 / (1.0 / lo + (lnY - lnLo) / (lnHi - lnLo) * (1.0 / hiEnd - 1.0 / lo));
    double a = lo, b = hiEnd;
    // A pressure exactly at the lower end puts the start on the edge of the bracket; the middle is
    // taken instead.
    if (!(T > a && T < b)) T = 0.5 * (a + b);
    for (int it = 0; it < 60; ++it) {
        double dydT;
        const double v = value(T, dydT);
        const double f = std::log(v) - lnY;
        // A value too low means the solution lies above T, so the lower end moves up; otherwise
        // the upper end moves down.
        if (f < 0.0)
            a = T;
        else
            b = T;
        const double slope = dydT / v;
        // The last correction is still applied before returning. The limit is relative, about 3e-7
        // K at 300 K.
        if (slope > 0.0 && std::fabs(f / slope) < 1e-9 * T) return T - f / slope; // quadratic
        double next = slope > 0.0 ? T - f / slope : 0.5 * (a + b);
        if (!(next > a && next < b)) next = 0.5 * (a + b);
        T = next;
    }
    throw Error(Status::NoConvergence, "saturation correlation could not be inverted");
}

// ---------------------------------------------------------------------------------------------
// Fluid file reader

namespace {

// A cursor over one line. It keeps a reference to origin and a view of the text, so both must
// outlive it, and the views from word() are valid only as long as the line's string is unchanged.
class LineReader {
public:
    LineReader(const std::string& origin, int line, std::string_view text)
        : origin_(origin), line_(line), text_(text) {}

    // Returns an empty view at the end of the line; the callers turn that into an error where a
    // word is required.
    std::string_view word() {
        skipSpace();
        const std::size_t start = pos_;
        // The cast matters: isspace is undefined for negative values, which a plain char can have
        // for non-ASCII bytes.
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // Takes everything up to the end, inner spaces included, so that end() afterwards finds
    // nothing left.
    std::string rest() {
        skipSpace();
        std::string r(text_.substr(pos_));
        pos_ = text_.size();
        while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back())))
            r.pop_back();
        return r;
    }

    double number() {
        const std::string_view w = word();
        if (w.empty()) fail("number expected");
        double v = 0.0;
        // from_chars ignores the locale, so a decimal point is read the same everywhere. The whole
        // word must be used up: "1.5x" is refused, as are a leading plus sign, "inf" and "nan".
        const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || ptr != w.data() + w.size() || !std::isfinite(v))
            fail("invalid number '" + std::string(w) + "'");
        return v;
    }

    bool atEnd() {
        skipSpace();
        return pos_ >= text_.size();
    }

    void end() {
        if (!atEnd()) fail("unexpected text '" + rest() + "'");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw Error(Status::BadFluidFile, origin_ + ":" + std::to_string(line_) + ": " + what);
    }

private:
    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    const std::string& origin_;
    int line_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads the form, Tr, reducing, Tmin, Tmax and then pairs of n and t up to the end of the line. An
// odd number of coefficients fails in number(), which keeps n and t equally long, as value()
// needs.
Ancillary readAncillary(LineReader& in) {
    Ancillary a;
    const std::string_view form = in.word();
    if (form == "linear")
        a.form = Ancillary::Form::Linear;
    else if (form == "exp")
        a.form = Ancillary::Form::Exp;
    else if (form == "exp_tau")
        a.form = Ancillary::Form::ExpTau;
    else
        in.fail("unknown ancillary form '" + std::string(form) + "'");
    a.Tr = in.number();
    a.reducing = in.number();
    a.Tmin = in.number();
    a.Tmax = in.number();
    while (!in.atEnd()) {
        a.n.push_back(in.number());
        a.t.push_back(in.number());
    }
    // value() divides by Tr and inverse() takes the logarithm of reducing, so both have to be
    // positive.
    if (a.n.empty() || !(a.Tr > 0.0) || !(a.reducing > 0.0)) in.fail("incomplete ancillary");
    return a;
}

} // namespace

Fluid parseFluid(std::istream& input, const std::string& origin) {
    Fluid f;
    // Each flag reflects the last line of its keyword. Repeating a scalar keyword replaces the
    // earlier values, while alpha0 and alphar lines add up.
    bool haveFormat = false, haveMass = false, haveR = false, haveReducing = false, haveCritical = false,
         haveLimits = false, haveReference = false;
    // Zero means that no critical_equation line was read. The values wait here because using them
    // needs data that may stand further down in the file.
    double equationTc = 0.0, equationRhoc = 0.0;
    std::string text;
    int lineNo = 0;
    while (std::getline(input, text)) {
        ++lineNo;
        // loadFluid opens the file in binary mode, so the CR of a CRLF line end arrives here.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        LineReader in(origin, lineNo, text);
        if (in.atEnd()) continue;
        const std::string_view key = in.word();
        // front() is valid because atEnd() has just ruled out a line without words.
        if (key.front() == '#') continue;
        if (key == "format") {
            if (in.number() != 1.0) in.fail("unsupported format version");
            haveFormat = true;
        } else if (key == "designation") {
            f.designation = in.rest();
        } else if (key == "name") {
            f.name = in.rest();
        } else if (key == "publication" || key == "ideal_gas_publication") {
            if (!f.publication.empty()) f.publication += "; ";
            f.publication += in.rest();
        } else if (key == "pseudo_pure") {
            f.pseudoPure = in.number() != 0.0;
        } else if (key == "molar_mass") {
            f.molarMass = in.number();
            haveMass = f.molarMass > 0.0;
        } else if (key == "gas_constant") {
            f.R = in.number();
            haveR = f.R > 0.0;
        } else if (key == "reducing") {
            f.Tred = in.number();
            f.rhoRed = in.number();
            haveReducing = f.Tred > 0.0 && f.rhoRed > 0.0;
        } else if (key == "critical") {
            f.Tc = in.number();
            f.pc = in.number();
            f.rhoc = in.number();
            haveCritical = f.Tc > 0.0 && f.pc > 0.0 && f.rhoc > 0.0;
            // Kept apart because a critical_equation line replaces Tc and pc at the end.
            f.publishedTc = f.Tc;
            f.publishedPc = f.pc;
        } else if (key == "critical_equation") {
            equationTc = in.number();
            equationRhoc = in.number();
            if (!(equationTc > 0.0 && equationRhoc > 0.0)) in.fail("invalid critical point");
        } else if (key == "limits") {
            f.Tmin = in.number();
            f.Tmax = in.number();
            f.pmax = in.number();
            haveLimits = f.Tmin > 0.0 && f.Tmax > f.Tmin && f.pmax > 0.0;
        } else if (key == "reference") {
            const std::string_view kind = in.word();
            if (kind == "IIR") {
                f.reference = Fluid::Reference::IIR;
                f.refT = in.number();
                f.refH = in.number();
                f.refS = in.number();
            } else if (kind == "equation") {
                f.reference = Fluid::Reference::Equation;
            } else {
                in.fail("unknown reference state '" + std::string(kind) + "'");
            }
            haveReference = true;
        } else if (key == "alpha0") {
            const std::string_view type = in.word();
            if (type == "lead" || type == "offset") {
                // Read into variables first, as declarators are evaluated left to right while the
                // order of function arguments is unspecified; numbers read inside the call could
                // be swapped. The other terms follow the same pattern.
                const double a1 = in.number(), a2 = in.number();
                f.ideal.addLead(a1, a2);
            } else if (type == "log_tau") {
                f.ideal.addLogTau(in.number());
            } else if (type == "power") {
                const double n = in.number(), t = in.number();
                f.ideal.addPower(n, t);
            } else if (type == "planck_einstein") {
                const double n = in.number(), t = in.number();
                f.ideal.addPlanckEinstein(n, t);
            } else if (type == "cp0_constant") {
                const double c = in.number(), tc = in.number(), t0 = in.number();
                f.ideal.addCp0Constant(c, tc, t0);
            } else if (type == "cp0_poly") {
                const double c = in.number(), t = in.number(), tc = in.number(), t0 = in.number();
                f.ideal.addCp0Power(c, t, tc, t0);
            } else {
                in.fail("unknown ideal-gas term '" + std::string(type) + "'");
            }
        } else if (key == "alphar") {
            const std::string_view type = in.word();
            // Eight is the largest coefficient count below (gao_b, non_analytic); a longer term
            // needs a larger array.
            double v[8];
            auto read = [&](int count) {
                for (int i = 0; i < count; ++i)
                    v[i] = in.number();
            };
            if (type == "power") {
                read(4);
                f.residual.addPower(v[0], v[1], v[2], v[3]);
            } else if (type == "exponential") {
                read(5);
                f.residual.addExponential(v[0], v[1], v[2], v[3], v[4]);
            } else if (type == "lemmon2005") {
                read(5);
                f.residual.addLemmon2005(v[0], v[1], v[2], v[3], v[4]);
            } else if (type == "gaussian") {
                read(7);
                f.residual.addGaussian(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
            } else if (type == "gao_b") {
                read(8);
                f.residual.addGaoB(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            } else if (type == "non_analytic") {
                read(8);
                f.residual.addNonAnalytic(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            } else {
                in.fail("unknown residual term '" + std::string(type) + "'");
            }
        } else if (key == "ancillary") {
            const std::string_view kind = in.word();
            if (kind == "p_sat") {
                f.pBubble = readAncillary(in);
                // One curve serves both sides of the saturation line. A p_bubble or p_dew line
                // further down replaces its side; one further up is overwritten.
                f.pDew = f.pBubble;
            } else if (kind == "p_bubble") {
                f.pBubble = readAncillary(in);
            } else if (kind == "p_dew") {
                f.pDew = readAncillary(in);
            } else if (kind == "rho_liquid") {
                f.rhoLiquid = readAncillary(in);
            } else if (kind == "rho_vapour") {
                f.rhoVapour = readAncillary(in);
            } else {
                in.fail("unknown ancillary '" + std::string(kind) + "'");
            }
        } else {
            in.fail("unknown keyword '" + std::string(key) + "'");
        }
        // Surplus words are an error, so a term with one coefficient too many is not silently cut
        // short.
        in.end();
    }
    // These errors concern the file as a whole and therefore name no line.
    auto require = [&](bool ok, const char* what) {
        if (!ok) throw Error(Status::BadFluidFile, origin + ": missing or invalid " + what);
    };
    require(haveFormat, "format");
    require(haveMass, "molar_mass");
    require(haveR, "gas_constant");
    require(haveReducing, "reducing");
    require(haveCritical, "critical");
    require(haveLimits, "limits");
    require(haveReference, "reference");
    require(f.residual.termCount() > 0, "residual terms");
    require(!f.pBubble.empty() && !f.pDew.empty(), "saturation-pressure ancillary");
    require(!f.rhoLiquid.empty() && !f.rhoVapour.empty(), "density ancillaries");
    // Moves the critical point to the one given for the equation and computes the matching
    // pressure from the equation itself, which needs gas constant, reducing values and all
    // residual terms.
    if (equationTc > 0.0) {
        f.Tc = equationTc;
        f.rhoc = equationRhoc;
        const ResidualValues r = f.residual.evaluate(f.Tred / f.Tc, f.rhoc / f.rhoRed);
        // p = rho * R * T * (1 + r.d): with r.d = -0.7 the critical pressure is 0.3 * rhoc * R *
        // Tc. It uses the Tc and rhoc just replaced.
        f.pc = f.rhoc * f.R * f.Tc * (1.0 + r.d);
    }
    // Comes after the replacement so that the final Tc is the one compared.
    require(f.Tmin < f.Tc, "limits (lowest saturation temperature above the critical point)");
    return f;
}

Fluid loadFluid(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reports UnknownFluid, whereas bad content reports BadFluidFile.
    if (!in) throw Error(Status::UnknownFluid, "cannot open " + path.string());
    Fluid f = parseFluid(in, path.filename().string());
    // Needs the complete Fluid, so it follows the checks at the end of parseFluid.
    applyReferenceState(f);
    return f;
}

} // namespace reflib
