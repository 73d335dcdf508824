/*
 * Turns refrigerant states into compressor capacity and power, describes the operating envelope as
 * polygons and condenses sampled values into polynomials. A state for one pair of evaporating and
 * condensing temperatures is computed once and cached; the compressor model then derives mass
 * flow, capacity and power from it. Envelope polygons supply the grid points, and values taken at
 * such points can be fitted by a cubic in both temperatures. The polygon builders, the inside test
 * and the grid depend on one vertex order, clockwise from the lower right corner. The fluid object
 * and the cache are the only state kept between calls.
 */
#include "Modell.h"

#include "ILKStoffNeu.h"

#include <algorithm>
#include <cmath>

namespace demodaten {

// ---------------------------------------------------------------------------------------------
// States

const Zustand& Zustaende::Holen(const QString& kaeltemittel, const Bewertung& b, bool zweistufig, double t0,
                                double tc) {
    // Temperatures enter the key in rounded thousandths, so -10 and -10.0004 both become -10000
    // and share one entry despite floating-point noise.
    const Schluessel k{kaeltemittel, b, zweistufig, std::lround(t0 * 1000), std::lround(tc * 1000)};
    const auto it = cache_.find(k);
    if (it != cache_.end()) return it->second;

    // The fluid object is reused between calls and keeps its last fluid, so SetFluid has to come
    // before the first property call.
    TStoff& s = stoff_;
    s.SetFluid(kaeltemittel);
    Zustand z;
    const double ts = b.Sauggas(t0);
    z.p0 = s.DewPressure(t0);
    z.pc = s.DewPressure(tc);
    z.h1 = s.VapourEnthalpy(ts, z.p0);
    z.v1 = s.VapourVolume(ts, z.p0);
    const double s1 = s.VapourEntropy(ts, z.p0);
    z.h2s = s.EnthalpyFromPS(z.pc, s1);
    z.h4 = s.LiquidEnthalpyAtPressure(z.pc);
    if (zweistufig) {
        // The geometric mean gives both stages the same pressure ratio: 1 and 16 lead to 4, a
        // ratio of 4 for each stage.
        z.pm = std::sqrt(z.p0 * z.pc);
        const double tm = s.DewTemperature(z.pm) + 10;
        z.h2sND = s.EnthalpyFromPS(z.pm, s1);
        z.hm = s.VapourEnthalpy(tm, z.pm);
        z.h2sHD = s.EnthalpyFromPS(z.pc, s.VapourEntropy(tm, z.pm));
        // The liquid cannot be warmer than its boiling point at condensing pressure, hence the
        // minimum when both pressures lie close together.
        z.h4u = s.LiquidEnthalpy(std::min(tm, s.BubbleTemperature(z.pc)));
    }
    // Stored only once complete: an exception from a property call leaves no half-filled state
    // behind.
    return cache_.emplace(k, z).first->second;
}

int Zustaende::Fehler() const {
    return stoff_.Fehler();
}

// ---------------------------------------------------------------------------------------------
// Compressor

namespace {

// Gas re-expanding from the clearance volume takes up part of the stroke, more so as the pressure
// ratio rises. With clearance 0.04, exponent 1, ratio 5 and heating loss 0.05 the result is (1 -
// 0.04 * 4) * 0.95 = 0.798. The floor keeps the mass flow positive at extreme ratios.
double Liefergrad(const Verdichtermodell& m, double pi) {
    const double l = (1 - m.schadraum * (std::pow(pi, 1 / m.polytrop) - 1)) * (1 - m.aufheizung);
    return std::max(l, 0.05);
}

// A parabola over the logarithm of the pressure ratio: half and twice the optimum ratio both lose
// about 0.017. The lower limit matters because callers divide by the result.
double Guetegrad(const Verdichtermodell& m, double pi) {
    const double a = std::log(pi / m.piOpt);
    return std::max(m.etaMax - 0.035 * a * a, 0.3);
}

} // namespace

Leistung ModellRechnen(const Verdichtermodell& m, const Zustand& z) {
    Leistung r;
    const double vs = m.hubvolumen / 3600; // m³/s
    double welle = 0;
    if (!m.zweistufig) {
        const double pi = z.pc / z.p0;
        // Swept volume times volumetric efficiency, divided by the specific volume at suction,
        // gives the mass flow.
        const double mf = vs * Liefergrad(m, pi) / z.v1;
        r.q0 = mf * (z.h1 - z.h4);
        welle = mf * (z.h2s - z.h1) / Guetegrad(m, pi);
    } else {
        const double piND = z.pm / z.p0, piHD = z.pc / z.pm;
        const double mf = vs * Liefergrad(m, piND) / z.v1;
        r.q0 = mf * (z.h1 - z.h4u);
        const double etaND = Guetegrad(m, piND), etaHD = Guetegrad(m, piHD);
        const double h2ND = z.h1 + (z.h2sND - z.h1) / etaND;
        // The intercooler evaporates injected liquid to subcool the main liquid and to cool the gas
        // of the low-pressure stage down to the suction state of the high-pressure stage.
        const double einspritzung = std::max(0.0, mf * ((z.h4 - z.h4u) + (h2ND - z.hm)) / (z.hm - z.h4));
        // The high-pressure stage also moves the injected refrigerant. For a flow of 0.1, a heat
        // load of 40 + 20 per unit mass and 150 taken up by each injected unit, injection is 0.04
        // and this stage compresses 0.14.
        welle = mf * (z.h2sND - z.h1) / etaND + (mf + einspritzung) * (z.h2sHD - z.hm) / etaHD;
    }
    // Bearings and pistons take their share whatever the operating point.
    welle += m.reibung * m.hubvolumen * (m.zweistufig ? 1 + m.hdAnteil : 1);
    // A motor efficiency of zero or less selects shaft power as the result, without motor losses.
    r.p = m.etaMotor > 0 ? welle / m.etaMotor : welle;
    return r;
}

// ---------------------------------------------------------------------------------------------
// Envelopes

namespace {

// Rounds down to a multiple of 2.5, also below zero: 38 gives 37.5, -11 gives -12.5. The small
// addend keeps a value already on the grid from dropping a step through rounding error.
double AbRaster(double x) {
    return std::floor(x / 2.5 + 1e-9) * 2.5;
}
double AufRaster(double x) {
    return std::ceil(x / 2.5 - 1e-9) * 2.5;
}

// Drops a vertex equal to its predecessor, as arises when two limits of the envelope coincide.
void Anhaengen(Polygon& p, Punkt x) {
    if (p.empty() || p.back().t0 != x.t0 || p.back().tc != x.tc) p.push_back(x);
}

// Runs clockwise from the lower right corner, with t0 to the right and tc upwards; ImPolygon needs
// this direction. Moving the left edge outwards extends the lower edge along its slope: from 20 at
// -40 to 45 at 10, a shift of 5 puts the new corner at 17.5. t0max and t0min must differ.
Polygon Bauen(const Grenzen& g, double links, double oben) {
    Polygon p;
    const double neigung = (g.tcUntenRechts - g.tcUntenLinks) / (g.t0max - g.t0min);
    Anhaengen(p, {g.t0max, g.tcUntenRechts});
    Anhaengen(p, {g.t0min - links, AbRaster(g.tcUntenLinks - links * neigung)});
    Anhaengen(p, {g.t0min - links, g.tcLinksOben});
    Anhaengen(p, {g.t0Oben - links, g.tcmax + oben});
    Anhaengen(p, {g.t0Ecke, g.tcmax + oben});
    Anhaengen(p, {g.t0max, g.tcRechtsOben + oben});
    return p;
}

} // namespace

Polygon BlauesPolygon(const Grenzen& g) {
    return Bauen(g, 0, 0);
}
Polygon GestricheltesPolygon(const Grenzen& g) {
    return Bauen(g, 5, 5);
}

// Spans the bounding box of `innen`, but keeps its lower edge and cuts the upper left corner.
// Vertices are addressed by position, so `innen` needs the order made by Bauen and at least four
// points. With a left edge ending at 42 and a top at 55, the cut starts at 48.5, rounded up to 50.
Polygon RotesPolygon(const Polygon& innen) {
    double t0min = innen[0].t0, t0max = t0min, tcmin = innen[0].tc, tcmax = tcmin;
    for (const Punkt& x : innen) {
        t0min = std::min(t0min, x.t0), t0max = std::max(t0max, x.t0);
        tcmin = std::min(tcmin, x.tc), tcmax = std::max(tcmax, x.tc);
    }
    Polygon p;
    Anhaengen(p, innen[0]);
    Anhaengen(p, innen[1]);
    // Rounding the cut outwards (up on the left edge, left on the top) keeps `innen` inside.
    Anhaengen(p, {t0min, AufRaster((innen[2].tc + tcmax) / 2)});
    Anhaengen(p, {AbRaster((t0min + innen[3].t0) / 2), tcmax});
    Anhaengen(p, {t0max, tcmax});
    return p;
}

// Holds for convex polygons only, since one edge with the point on its outer side decides the
// result.
bool ImPolygon(const Polygon& p, Punkt x, double toleranz) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Punkt a = p[i], b = p[(i + 1) % n];
        const double dx = b.t0 - a.t0, dy = b.tc - a.tc;
        const double laenge = std::hypot(dx, dy);
        // An edge without length has no direction and would cause a division by zero below.
        if (laenge == 0) continue;
        // Clockwise: the inside lies to the right of every edge.
        const double kreuz = dx * (x.tc - a.tc) - dy * (x.t0 - a.t0);
        // Dividing by the edge length turns the cross product into a distance, so the tolerance is
        // in the units of the axes. For a left edge at -40, a point at -41 yields 1.
        if (kreuz / laenge > toleranz) return false;
    }
    return true;
}

// Grid lines lie at whole multiples of the step plus the offset: from -40 with step 5 and offset
// 2.5 the first is -37.5. Another offset thus yields points between those of an earlier grid. The
// polygon must not be empty and the step must be positive.
std::vector<Punkt> Rasterpunkte(const Polygon& p, double schritt, double versatz, bool mitEcken) {
    double t0min = p[0].t0, t0max = t0min, tcmin = p[0].tc, tcmax = tcmin;
    for (const Punkt& x : p) {
        t0min = std::min(t0min, x.t0), t0max = std::max(t0max, x.t0);
        tcmin = std::min(tcmin, x.tc), tcmax = std::max(tcmax, x.tc);
    }
    std::vector<Punkt> r;
    if (mitEcken) r = p;
    const long i0 = std::lround(std::ceil((t0min - versatz) / schritt - 1e-9));
    const long j0 = std::lround(std::ceil((tcmin - versatz) / schritt - 1e-9));
    for (long i = i0; i * schritt + versatz <= t0max + 1e-9; ++i)
        for (long j = j0; j * schritt + versatz <= tcmax + 1e-9; ++j) {
            const Punkt x{i * schritt + versatz, j * schritt + versatz};
            if (!ImPolygon(p, x, 1e-6)) continue;
            // Corners already placed at the front must not return as grid points, or they would
            // count twice in a fit.
            bool ecke = false;
            for (const Punkt& e : p)
                ecke = ecke || (std::abs(e.t0 - x.t0) < 1e-9 && std::abs(e.tc - x.tc) < 1e-9);
            if (!(mitEcken && ecke)) r.push_back(x);
        }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Polynomials

double Polynom::Wert(double t0, double tc) const {
    // The order of the terms is shared with Basis and kGrad; changing one of them means changing
    // all three.
    const long double x = t0, y = tc;
    const long double v = c[0] + c[1] * x + c[2] * y + c[3] * x * x + c[4] * x * y + c[5] * y * y +
                          c[6] * x * x * x + c[7] * x * x * y + c[8] * x * y * y + c[9] * y * y * y;
    return static_cast<double>(v);
}

namespace {

// Scaled variables keep the columns of the least-squares problem of similar size.
constexpr double kSkala = 50;

// At -40 the scaled variable is -0.8 and its cube -0.512, instead of -64000.
std::array<double, 10> Basis(double t0, double tc) {
    const double x = t0 / kSkala, y = tc / kSkala;
    return {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, x * y * y, y * y * y};
}
constexpr int kGrad[10] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};

// Solves min |A c - b| by Householder reflections; A has `n` columns, stored row by row.
std::vector<double> KleinsteQuadrate(std::vector<double> a, std::vector<double> b, int n) {
    // Needs at least as many rows as columns. Both arrays are copies and are overwritten during
    // the reduction.
    const int m = static_cast<int>(b.size());
    auto A = [&](int i, int j) -> double& { return a[static_cast<size_t>(i) * n + j]; };
    for (int k = 0; k < n; ++k) {
        double norm = 0;
        for (int i = k; i < m; ++i)
            norm += A(i, k) * A(i, k);
        norm = std::sqrt(norm);
        if (norm == 0) continue;
        // The sign opposite to the diagonal avoids cancellation: for a column (3, 4) the first
        // element becomes 3 + 5 = 8, not 3 - 5.
        const double alpha = A(k, k) > 0 ? -norm : norm;
        std::vector<double> v(m - k);
        for (int i = k; i < m; ++i)
            v[i - k] = A(i, k);
        v[0] -= alpha;
        double vv = 0;
        for (double e : v)
            vv += e * e;
        if (vv == 0) continue;
        for (int j = k; j < n; ++j) {
            double s = 0;
            for (int i = k; i < m; ++i)
                s += v[i - k] * A(i, j);
            s = 2 * s / vv;
            for (int i = k; i < m; ++i)
                A(i, j) -= s * v[i - k];
        }
        // The right-hand side must undergo the same reflection as the matrix, or the triangular
        // system would no longer match it.
        double s = 0;
        for (int i = k; i < m; ++i)
            s += v[i - k] * b[i];
        s = 2 * s / vv;
        for (int i = k; i < m; ++i)
            b[i] -= s * v[i - k];
    }
    std::vector<double> c(n, 0.0);
    for (int k = n - 1; k >= 0; --k) {
        double s = b[k];
        for (int j = k + 1; j < n; ++j)
            s -= A(k, j) * c[j];
        // A column that depends on earlier ones can leave a zero pivot; its coefficient is then
        // set to 0.
        c[k] = A(k, k) != 0 ? s / A(k, k) : 0;
    }
    return c;
}

constexpr int kLawsonSchritte = 25;

// Solves the symmetric positive definite system given by its lower triangle.
std::array<double, 10> Cholesky(const double g[10][10], const double r[10]) {
    long double l[10][10] = {};
    for (int j = 0; j < 10; ++j) {
        long double d = g[j][j];
        for (int k = 0; k < j; ++k)
            d -= l[j][k] * l[j][k];
        // A pivot pushed to zero or below by rounding is replaced by a tiny positive number, so
        // that the root and the divisions stay defined.
        l[j][j] = d > 0 ? std::sqrt(d) : 1e-30L;
        for (int i = j + 1; i < 10; ++i) {
            long double s = g[i][j];
            for (int k = 0; k < j; ++k)
                s -= l[i][k] * l[j][k];
            l[i][j] = s / l[j][j];
        }
    }
    long double y[10], x[10];
    for (int i = 0; i < 10; ++i) {
        long double s = r[i];
        for (int k = 0; k < i; ++k)
            s -= l[i][k] * y[k];
        y[i] = s / l[i][i];
    }
    for (int i = 9; i >= 0; --i) {
        long double s = y[i];
        for (int k = i + 1; k < 10; ++k)
            s -= l[k][i] * x[k];
        x[i] = s / l[i][i];
    }
    std::array<double, 10> c;
    for (int i = 0; i < 10; ++i)
        c[i] = static_cast<double>(x[i]);
    return c;
}

} // namespace

// The values must be non-zero, because deviations are relative to them.
Anpassung PolynomAnpassen(const std::vector<Stuetzwert>& punkte) {
    const size_t m = punkte.size();
    std::vector<std::array<double, 10>> phi(m);
    for (size_t i = 0; i < m; ++i)
        phi[i] = Basis(punkte[i].t0, punkte[i].tc);
    std::vector<double> w(m, 1.0 / static_cast<double>(m));
    Anpassung beste;
    beste.maxFehler = 1e300;
    std::array<double, 10> besteC{};
    // Lawson's iteration: a weighted least-squares fit of the relative deviation whose weights
    // grow where the deviation is large tends to the fit with the smallest largest deviation.
    for (int iteration = 0; iteration < kLawsonSchritte; ++iteration) {
        // Normal equations: the scaled basis keeps them well conditioned, and they are cheap to
        // rebuild for every set of weights.
        double g[10][10] = {}, r[10] = {};
        for (size_t i = 0; i < m; ++i) {
            // Dividing by the squared value makes the fit minimise relative deviations, so small
            // capacities count as much as large ones.
            const double gew = w[i] / (punkte[i].wert * punkte[i].wert);
            for (int j = 0; j < 10; ++j) {
                const double a = gew * phi[i][j];
                r[j] += a * punkte[i].wert;
                for (int l = 0; l <= j; ++l)
                    g[j][l] += a * phi[i][l];
            }
        }
        const std::array<double, 10> c = Cholesky(g, r);
        double maxE = 0, summe = 0;
        std::vector<double> e(m);
        for (size_t i = 0; i < m; ++i) {
            double f = 0;
            for (int j = 0; j < 10; ++j)
                f += c[j] * phi[i][j];
            e[i] = std::abs(f / punkte[i].wert - 1);
            maxE = std::max(maxE, e[i]);
        }
        // The largest deviation need not fall with every pass, so the best coefficients so far are
        // kept rather than the last.
        if (maxE < beste.maxFehler) beste.maxFehler = maxE, besteC = c;
        for (size_t i = 0; i < m; ++i)
            summe += w[i] * e[i];
        // A weighted sum of zero means there is nothing left to reweight, and the division below
        // would fail.
        if (summe <= 0) break;
        // The weights again add up to 1: weights of 0.5 each with deviations 0.01 and 0.03 become
        // 0.25 and 0.75.
        for (size_t i = 0; i < m; ++i)
            w[i] = w[i] * e[i] / summe;
    }
    // Undoes the scaling by degree; a quadratic coefficient, for example, is divided by 50² =
    // 2500.
    for (int j = 0; j < 10; ++j)
        beste.poly.c[j] = besteC[j] / std::pow(kSkala, kGrad[j]);
    // Report the deviation of the coefficients as they are stored (unscaled).
    beste.maxFehler = 0;
    for (const Stuetzwert& p : punkte)
        beste.maxFehler = std::max(beste.maxFehler, std::abs(beste.poly.Wert(p.t0, p.tc) / p.wert - 1));
    return beste;
}

// Returns coefficients in ascending powers and needs at least grad + 1 points. Dividing by the
// largest absolute abscissa keeps the powers within -1 to 1.
std::vector<double> Ausgleichspolynom(const std::vector<std::pair<double, double>>& punkte, int grad) {
    double s = 0;
    for (const auto& p : punkte)
        s = std::max(s, std::abs(p.first));
    // With all abscissas at zero, a scale of 1 avoids dividing by zero.
    if (s == 0) s = 1;
    const int n = grad + 1;
    std::vector<double> a, b;
    for (const auto& p : punkte) {
        double x = 1;
        for (int j = 0; j < n; ++j, x *= p.first / s)
            a.push_back(x);
        b.push_back(p.second);
    }
    std::vector<double> c = KleinsteQuadrate(a, b, n);
    for (int j = 0; j < n; ++j)
        c[j] /= std::pow(s, j);
    return c;
}

} // namespace demodaten
