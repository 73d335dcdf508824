#include "Einsatzgrenzen.h"

#include "DM.h"
#include "Defs.h"
#include "Leistung.h"

#include <cmath>
#include <vector>

namespace {

struct Kante {
    double x1, y1, x2, y2;
};

// The edges of the closed outline, in stored order.
//
// The reader reports the position of the closing point (the first repetition of point 1) as the
// point count n. With n up to 10 the outline runs from point 1 through point n, so its last edge
// leads from the last distinct corner back to the first point. That edge takes part like every
// other, whatever n is: left out, it would let a point beyond it score 0, i.e. count as inside.
// With no closing point stored (n = 11) the outline is points 1..11, the eleventh being the (0, 0)
// the reader appends, as the bounds and the envelope diagram count it too, closed back to point 1.
// Edges of length zero (a point stored twice in a row) bound nothing and are left out. The search
// for the edge that carries the suction gas limit walks the same edges.
std::vector<Kante> Kanten(const KoordRec& k) {
    std::vector<Kante> r;
    const int n = k.count;
    auto dazu = [&](int a, int b) {
        if (k.to[a] == k.to[b] && k.tc[a] == k.tc[b]) return;
        r.push_back({k.to[a], k.tc[a], k.to[b], k.tc[b]});
    };
    const int letzter = n <= 10 ? n : 11;
    for (int i = 1; i < letzter; ++i)
        dazu(i, i + 1);
    if (n > 10) dazu(11, 1);
    return r;
}

double Normiert(double d) {
    if (d < -180) return d + 360;
    if (d > 180) return d - 360;
    return d;
}

// The last edge that rises or stays level in both coordinates; false when there is none.
bool LetzteSteigende(const KoordRec& k, Kante& e) {
    const std::vector<Kante> kanten = Kanten(k);
    for (auto it = kanten.rbegin(); it != kanten.rend(); ++it) {
        if (it->x2 >= it->x1 && it->y2 >= it->y1) {
            e = *it;
            return true;
        }
    }
    return false;
}

// The line through edge e, evaluated at t0.
double Linie(const Kante& e, double t0) {
    if (e.x2 == e.x1)
        throw SelkonError(
            QStringLiteral("The envelope edge from (%1, %2) to (%3, %4) is vertical; the suction gas "
                           "limit cannot be interpolated")
                .arg(e.x1)
                .arg(e.y1)
                .arg(e.x2)
                .arg(e.y2));
    const double steigung = (e.y2 - e.y1) / (e.x2 - e.x1);
    const double versatz = e.y1 - steigung * e.x1;
    return steigung * t0 + versatz;
}

} // namespace

double Bearing(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx != 0 && dy != 0) return std::atan2(dx, dy) * 57.295779513082320877;
    if (dx == 0 && dy > 0) return 0;
    if (dx == 0 && dy < 0) return 180;
    return dx >= 0 ? 90 : -90;
}

int EdgeScore(const KoordRec& polygon, double t0, double tc) {
    int s = 0;
    for (const Kante& e : Kanten(polygon)) {
        const double d1 = Normiert(Bearing(e.x1, e.y1, t0, tc) - Bearing(e.x1, e.y1, e.x2, e.y2));
        const double d2 = Normiert(Bearing(e.x2, e.y2, t0, tc) - Bearing(e.x2, e.y2, e.x1, e.y1));
        // d1 < 0 and d2 > 0 both put the point on the left of the edge, i.e. outside a clockwise
        // polygon; the ±90° limits keep the count to the region beside the edge.
        if (std::fabs(d1) <= 90 && d1 < 0) s += 1;
        if (std::fabs(d2) <= 90 && d2 > 0) s += 2;
    }
    return s <= 2 ? 0 : s;
}

EnvelopeResult EnvelopeBounds(const KoordRec& strich) {
    EnvelopeResult r;
    for (int i = 1; i <= strich.count && i <= 11; ++i) {
        r.TcMin = std::min<double>(r.TcMin, strich.tc[i]);
        r.TcMax = std::max<double>(r.TcMax, strich.tc[i]);
        r.T0Min = std::min<double>(r.T0Min, strich.to[i]);
        r.T0Max = std::max<double>(r.T0Max, strich.to[i]);
    }
    return r;
}

EnvelopeResult EnvelopeBounds(const TDataModule1& dm) {
    return EnvelopeBounds(KoordinatenHolen(dm.TBLeistung, 2));
}

EnvelopeResult EnvelopeTest(const KoordRec& blau, const KoordRec& strich, double tsR, double t0, double tc,
                            double ts) {
    EnvelopeResult r = EnvelopeBounds(strich);
    const int d = EdgeScore(strich, t0, tc);
    const int b = EdgeScore(blau, t0, tc);
    int a = 0;
    if (d == 0 && b > 0) {
        // Between the polygons the permitted suction gas temperature runs linearly from t0 + 10
        // on the dashed line to the rated suction gas temperature on the blue line.
        Kante kD{}, kB{};
        if (!LetzteSteigende(strich, kD) || !LetzteSteigende(blau, kB)) {
            r.Code = 0;
            return r;
        }
        const double yD = Linie(kD, t0);
        const double yB = Linie(kB, t0);
        const double ts10 = t0 + 10;
        const double grenze = yD != yB ? ts10 + (yD - tc) / (yD - yB) * (tsR - ts10) : ts10;
        if (ts > grenze) a = 1;
    }
    r.Code = 100 * a + 10 * d + b;
    return r;
}

EnvelopeResult EnvelopeTest(const TDataModule1& dm, double t0, double tc, double ts) {
    return EnvelopeTest(KoordinatenHolen(dm.TBLeistung, 1), KoordinatenHolen(dm.TBLeistung, 2),
                        RatedSuctionGasTemp(dm, t0), t0, tc, ts);
}
