// Application envelope test: bearings, edge scores, the result codes the technical-data window
// reacts to, the suction gas limit between the polygons and the envelope bounds.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Einsatzgrenzen.h"
#include "Rechenfixture.h"
#include "TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

// A polygon as KoordinatenHolen builds it: points 1..10 as given (missing ones 0), point 11 = 0,
// count = the first repetition of point 1 from point 2 to 10, else 11.
KoordRec Polygon(std::initializer_list<std::pair<float, float>> punkte) {
    KoordRec k;
    int n = 1;
    for (const auto& p : punkte) {
        k.to[n] = p.first;
        k.tc[n] = p.second;
        ++n;
    }
    k.count = 11;
    for (int i = 2; i <= 10; ++i)
        if (k.to[i] == k.to[1] && k.tc[i] == k.tc[1]) {
            k.count = static_cast<unsigned char>(i);
            break;
        }
    return k;
}

// Clockwise in the (t0 right, tc up) plane, closed by repeating point 1.
const KoordRec kQuadrat = Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
// The blue and dashed envelopes of the calc fixture's records 11..13.
const KoordRec kBlau = Polygon({{-40, 25}, {-40, 45}, {-10, 55}, {10, 55}, {10, 25}, {-40, 25}});
const KoordRec kStrich = Polygon({{-45, 20}, {-45, 50}, {-10, 65}, {15, 65}, {15, 20}, {-45, 20}});

} // namespace

TEST(CalcBearing, DirectionsFromTheTcAxis) {
    struct Fall {
        double dx, dy, grad;
    };
    const Fall faelle[] = {
        {0, 1, 0},
        {1, 0, 90},
        {0, -1, 180},
        {-1, 0, -90},
        {0, 0, 90}, // zero length: 90
        {1, 1, 45},
        {1, -1, 135},
        {-1, -1, -135},
        {-1, 1, -45},
        {3, 1, 71.56505117707799}, // atan(3) in degrees
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Bearing(5, 7, 5 + f.dx, 7 + f.dy), f.grad, 1e-12) << f.dx << ", " << f.dy;
}

TEST(CalcEdgeScore, InsideOnEdgeAndOutside) {
    struct Fall {
        const char* name;
        const KoordRec* polygon;
        double t0, tc;
        int score;
    };
    const Fall faelle[] = {
        {"inside", &kQuadrat, 5, 5, 0},
        {"on an edge", &kQuadrat, 0, 5, 0},
        {"on a corner", &kQuadrat, 10, 10, 0},
        // Left of the left edge, within its strip: d1 = −45 (+1), d2 = 45 (+2); no other edge counts.
        {"beside the left edge", &kQuadrat, -5, 5, 3},
        {"far beside the left edge", &kQuadrat, -100, 5, 3},
        // Diagonally beyond the corner (0, 10): 1 from the left edge (beyond its end), 2 from the top
        // edge (before its start).
        {"beyond a corner", &kQuadrat, -5, 15, 3},
        // Below the edge from the last corner (10, 0) back to point 1 (0, 0): d1 = −45, d2 = 45. This
        // closing edge takes part for polygons of every size.
        {"beside the closing edge", &kQuadrat, 5, -5, 3},
        // Above the top edge of the blue envelope (3) and left of the rising edge before it, beyond
        // that edge's end (d1 = −4.76: 1).
        {"above the top, left of the rising edge", &kBlau, -5, 60, 4},
        {"left of the blue envelope", &kBlau, -50, 35, 3},
        {"inside the blue envelope", &kBlau, 0, 40, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(EdgeScore(*f.polygon, f.t0, f.tc), f.score) << f.name;
}

TEST(CalcEdgeScore, PointCountsAndDegenerateEdges) {
    // Ten corners without a repeated first point: count 11, the reader's (0, 0) is the eleventh
    // corner and the outline closes from it back to point 1.
    const KoordRec zehn = Polygon({{-20, 30},
                                   {-20, 50},
                                   {0, 50},
                                   {5, 45},
                                   {5, 35},
                                   {0, 32},
                                   {-5, 31},
                                   {-10, 31},
                                   {-15, 31},
                                   {-18, 30}});
    ASSERT_EQ(zehn.count, 11);
    EXPECT_EQ(EdgeScore(zehn, -10, 40), 0);
    EXPECT_GE(EdgeScore(zehn, -30, 40), 3);
    // Beside the edge from the eleventh corner back to point 1, well away from the spike it draws
    // (t0 −6.67 .. −6 at tc 10): outside.
    EXPECT_GE(EdgeScore(zehn, -15, 10), 3);

    // A point stored twice in a row gives an edge of length zero, which bounds nothing: the square
    // with a doubled corner scores as the square.
    const KoordRec doppelt = Polygon({{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    for (const auto& [t0, tc] : {std::pair{5.0, 5.0}, {-5.0, 5.0}, {-5.0, 15.0}, {5.0, -5.0}, {-1.0, 11.0}})
        EXPECT_EQ(EdgeScore(doppelt, t0, tc), EdgeScore(kQuadrat, t0, tc)) << t0 << ", " << tc;

    // All points (0, 0): count 2, no edge, nothing scores.
    EXPECT_EQ(EdgeScore(KoordRec{2, {}, {}}, 5, 5), 0);
}

TEST(CalcEnvelopeTest, ResultCodesTheWindowReactsTo) {
    struct Fall {
        const char* name;
        double t0, tc, ts;
        int code;
    };
    // Rated suction gas 20 °C. At (−5, 60) the point lies inside the dashed envelope and outside
    // the blue one (score 4). The last rising-or-level edges are the top edges: dashed tc = 65,
    // blue tc = 55, so the limit is t0 + 10 + (65 − 60) / (65 − 55) × (20 − (t0 + 10)) = 5 + 0.5 × 15
    // = 12.5 °C.
    const Fall faelle[] = {
        {"inside both: no note", 0, 40, 20, 0},
        {"additional cooling (4): suction gas at the limit", -5, 60, 12.5, 4},
        {"additional cooling (4): suction gas below the limit", -5, 60, 0, 4},
        {"suction gas 2 K above the limit: 100 + B", -5, 60, 14.5, 104},
        {"outside both: 10 × D + B", -50, 35, 20, 33},
        {"outside both, warm suction gas: no suction gas test", -50, 35, 60, 33},
        // On the dashed top line (D = 0, B = 3 + 1 as above) the limit is t0 + 10 = 15 °C.
        {"on the dashed top line, suction gas at t0 + 10", 5, 65, 15, 4},
        {"on the dashed top line, above t0 + 10", 5, 65, 15.5, 104},
    };
    for (const Fall& f : faelle) {
        const EnvelopeResult r = EnvelopeTest(kBlau, kStrich, 20, f.t0, f.tc, f.ts);
        EXPECT_EQ(r.Code, f.code) << f.name;
        // Bounds of the dashed envelope, whatever the point.
        EXPECT_EQ(r.T0Min, -45);
        EXPECT_EQ(r.T0Max, 15);
        EXPECT_EQ(r.TcMin, 20);
        EXPECT_EQ(r.TcMax, 65);
    }
}

TEST(CalcEnvelopeTest, SuctionGasLimitEdgeCases) {
    // The blue envelope as a clockwise triangle without an edge that rises in both coordinates:
    // between the polygons there is no limit to interpolate, and the result is 0.
    const KoordRec dreieck = Polygon({{0, 30}, {-10, 50}, {10, 45}, {0, 30}});
    const KoordRec quadrat = Polygon({{-45, 20}, {-45, 65}, {15, 65}, {15, 20}, {-45, 20}});
    ASSERT_EQ(EdgeScore(dreieck, -8, 35), 3);
    EXPECT_EQ(EnvelopeTest(dreieck, quadrat, 20, -8, 35, 100).Code, 0);

    // Its last rising edge vertical: the slope has a zero divisor, which ends in the program's error.
    const KoordRec senkrecht = Polygon({{-40, 25}, {-40, 55}, {10, 45}, {10, 25}, {-40, 25}});
    ASSERT_GT(EdgeScore(senkrecht, -5, 55), 0);
    EXPECT_THROW(EnvelopeTest(senkrecht, quadrat, 20, -5, 55, 20), SelkonError);
    // Outside both polygons the limit is never computed, so the vertical edge does no harm.
    EXPECT_EQ(EnvelopeTest(senkrecht, quadrat, 20, -50, 40, 20).Code, 33);

    // Both top lines at tc 65 (yD = yB): the limit is t0 + 10 = −20 °C at t0 −30. At tc 54 the
    // point lies above the blue rising edge (51.7 at t0 −30) and below the dashed one (56.4).
    const KoordRec gleichOben = Polygon({{-40, 25}, {-40, 45}, {-10, 65}, {10, 65}, {10, 25}, {-40, 25}});
    ASSERT_EQ(EdgeScore(gleichOben, -30, 54), 3);
    ASSERT_EQ(EdgeScore(kStrich, -30, 54), 0);
    EXPECT_EQ(EnvelopeTest(gleichOben, kStrich, 20, -30, 54, -20).Code, 3);
    EXPECT_EQ(EnvelopeTest(gleichOben, kStrich, 20, -30, 54, -19.9).Code, 103);
}

TEST(CalcEnvelopeTest, BoundsOverThePointCount) {
    // Without a closing point the count is 11 and the bounds include the reader's (0, 0).
    const KoordRec zehn = Polygon({{-20, 30},
                                   {-20, 50},
                                   {0, 50},
                                   {5, 45},
                                   {5, 35},
                                   {0, 32},
                                   {-5, 31},
                                   {-10, 31},
                                   {-15, 31},
                                   {-18, 30}});
    const EnvelopeResult r = EnvelopeTest(zehn, zehn, 20, -10, 40, 20);
    EXPECT_EQ(r.T0Min, -20);
    EXPECT_EQ(r.T0Max, 5);
    EXPECT_EQ(r.TcMin, 0);
    EXPECT_EQ(r.TcMax, 50);
    // An empty polygon (count 2, all points 0) has the bounds of its one point.
    const EnvelopeResult leer = EnvelopeTest(KoordRec{2, {}, {}}, KoordRec{2, {}, {}}, 20, -10, 40, 20);
    EXPECT_EQ(leer.Code, 0);
    EXPECT_EQ(leer.T0Min, 0);
    EXPECT_EQ(leer.TcMax, 0);
}

TEST(CalcEnvelopeTest, OnTheCurrentCapacityRecord) {
    TestFolder tmp;
    QLocale::setDefault(QLocale::c());
    RechenInstallation(tmp.path());
    TDataModule1 dm(tmp.path());
    dm.StartTabellenOeffnen();

    // Record 11: blue and dashed as kBlau / kStrich, rated at suction gas 20 °C.
    dm.LeistungSuchen("R404A", 1);
    EXPECT_EQ(EnvelopeTest(dm, -5, 60, 14.5).Code, 104);
    EXPECT_EQ(EnvelopeTest(dm, -5, 60, 12.5).Code, 4);
    // Record 12: rated at 10 K superheat, so at t0 −5 the blue line stands for 5 °C and the limit
    // at tc 60 is 5 + 0.5 × (5 − 5) = 5 °C.
    dm.LeistungSuchen("R134a", 1);
    EXPECT_EQ(EnvelopeTest(dm, -5, 60, 5).Code, 4);
    EXPECT_EQ(EnvelopeTest(dm, -5, 60, 5.5).Code, 104);
    // Record 10 has no dashed envelope: the blue one stands in for it, so D = B and the bounds are
    // the blue ones.
    dm.LeistungSuchen("R22", 1);
    const EnvelopeResult r = EnvelopeTest(dm, -50, 35, 20);
    EXPECT_EQ(r.Code, 33);
    EXPECT_EQ(r.T0Min, -40);
    EXPECT_EQ(r.T0Max, 10);
    EXPECT_EQ(r.TcMin, 25);
    EXPECT_EQ(r.TcMax, 55);
    EXPECT_EQ(EnvelopeTest(dm, -5, 60, 100).Code, 44); // outside the top edge of both
}
