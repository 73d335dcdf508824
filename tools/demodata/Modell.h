// The physics behind the demo catalogue: refrigerant states from the program's own property
// service, a reciprocating compressor model, application envelopes, and the least-squares fit of
// the ten EN 12900 coefficients.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <tuple>
#include <vector>

class TStoff;

namespace demodaten {

// ---------------------------------------------------------------------------------------------
// Rating basis of a capacity record, as the program reads SauggasFlag and Sauggaswert: with the
// flag the value is the suction gas temperature in °C, without it a superheat in K above t0.
struct Bewertung {
    bool absolut = true;
    double wert = 20;
    double Sauggas(double t0) const { return absolut ? wert : t0 + wert; }
    bool operator<(const Bewertung& o) const { return std::tie(absolut, wert) < std::tie(o.absolut, o.wert); }
};

// Refrigerant states of one operating point at the rating basis (kJ/kg, m³/kg, bar). The
// two-stage entries assume the intermediate pressure at the geometric mean of p0 and pc, vapour
// entering the high-pressure stage 10 K above its dew point, and liquid subcooled in the
// intercooler to that temperature.
struct Zustand {
    double p0 = 0, pc = 0;
    double h1 = 0, v1 = 0;    // suction gas
    double h2s = 0;           // isentropic discharge, single stage
    double h4 = 0;            // liquid at the bubble point of pc
    double pm = 0;            // intermediate pressure
    double h2sND = 0;         // isentropic discharge of the low-pressure stage
    double hm = 0, h2sHD = 0; // high-pressure stage suction and isentropic discharge
    double h4u = 0;           // liquid leaving the intercooler
};

// States computed through the property service, remembered per refrigerant, basis and point: the
// states do not depend on the compressor, so the whole catalogue of one refrigerant shares them.
class Zustaende {
public:
    explicit Zustaende(TStoff& stoff) : stoff_(stoff) {}
    const Zustand& Holen(const QString& kaeltemittel, const Bewertung& b, bool zweistufig, double t0,
                         double tc);
    long Berechnet() const { return static_cast<long>(cache_.size()); }
    // Failed property calls so far (a failure means the envelope reaches beyond the fluid's data).
    int Fehler() const;

private:
    using Schluessel = std::tuple<QString, Bewertung, bool, long, long>;
    TStoff& stoff_;
    std::map<Schluessel, Zustand> cache_;
};

// ---------------------------------------------------------------------------------------------
// A reciprocating compressor: volumetric efficiency from the re-expansion of the clearance gas
// and a loss for suction gas heating, isentropic efficiency falling away from its best pressure
// ratio, and for compressors with their own motor the motor efficiency.
struct Verdichtermodell {
    double hubvolumen = 10; // m³/h at 1450 1/min (low-pressure stage of a two-stage machine)
    double hdAnteil = 0.5;  // swept volume of the high-pressure stage relative to the low one
    double schadraum = 0.028;
    double polytrop = 1.15;   // exponent of the re-expansion
    double aufheizung = 0.05; // loss of volumetric efficiency by suction gas heating
    double etaMax = 0.72;     // best isentropic efficiency (with mechanical losses)
    double piOpt = 3.5;       // pressure ratio of the best efficiency
    double reibung = 0.01;    // friction power per swept volume, kW per m³/h
    double etaMotor = 0;      // 0: open compressor, the power is the shaft power
    bool zweistufig = false;
};

struct Leistung {
    double q0 = 0; // kW
    double p = 0;  // kW
};
Leistung ModellRechnen(const Verdichtermodell& m, const Zustand& z);

// ---------------------------------------------------------------------------------------------
// Application envelopes: polygons in the (t0, tc) plane, stored clockwise with t0 to the right
// and tc upwards, starting at the lower right corner. The closing point is not part of the list.
struct Punkt {
    double t0 = 0, tc = 0;
};
using Polygon = std::vector<Punkt>;

// The parameters of one blue envelope: evaporating range, the slanted floor (tc at the lowest and
// at the highest t0), the cut upper left corner and the cut upper right corner.
struct Grenzen {
    double t0min, t0max;
    double tcUntenLinks, tcUntenRechts;
    double tcLinksOben; // tc of the upper end of the left edge
    double t0Oben;      // t0 where the top is reached
    double tcmax;
    double t0Ecke;       // t0 where the top ends
    double tcRechtsOben; // tc of the upper end of the right edge
};
Polygon BlauesPolygon(const Grenzen& g);
// The dashed polygon: the blue one widened by 5 K to lower evaporating and higher condensing
// temperatures, sharing its lower right corner.
Polygon GestricheltesPolygon(const Grenzen& g);
// The red polygon: the bounding box of `innen` with its upper left corner cut at the middle of the
// two edges, so that it holds `innen` and stays inside the axis range the program derives from it.
Polygon RotesPolygon(const Polygon& innen);

// Inside or on the border of a convex polygon stored clockwise (tolerance in K).
bool ImPolygon(const Polygon& p, Punkt x, double toleranz = 1e-9);
// Points of the grid with the given step and offset inside the polygon, plus its corners.
std::vector<Punkt> Rasterpunkte(const Polygon& p, double schritt, double versatz, bool mitEcken);

// ---------------------------------------------------------------------------------------------
// The EN 12900 polynomial c1 + c2·x + c3·y + c4·x² + c5·x·y + c6·y² + c7·x³ + c8·x²·y + c9·x·y²
// + c10·y³ with x = t0 and y = tc.
struct Polynom {
    std::array<double, 10> c{};
    double Wert(double t0, double tc) const;
};

struct Stuetzwert {
    double t0, tc, wert;
};
struct Anpassung {
    Polynom poly;
    double maxFehler = 0; // largest relative deviation over the points
};
// Fits the polynomial to the points, minimising the largest relative deviation (least squares
// with the weights refined in Lawson's way).
Anpassung PolynomAnpassen(const std::vector<Stuetzwert>& punkte);

// Least-squares fit of a polynomial in one variable (degree + 1 coefficients, constant first).
std::vector<double> Ausgleichspolynom(const std::vector<std::pair<double, double>>& punkte, int grad);

} // namespace demodaten
