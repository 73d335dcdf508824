// Chart control: model, range and scale normalisation, pixel mapping, border fill, grid and labels,
// and above all the probe under the cross that the selection engines decide by.
#include "OCHART.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Text needs a GUI application. It is made on first use, not at static initialisation: the build runs
// this binary to list its tests, without a display.
void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "core_tests";
    static char* argv[] = {arg0, nullptr};
    new QGuiApplication(argc, argv); // lives as long as the test process
}

bool HaveGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

constexpr int kFill1 = TOChart::FillColour1;
constexpr int kFill2 = TOChart::FillColour2;
constexpr int kFill3 = TOChart::FillColour3;
constexpr int kBlue = TOChart::PureBlue;
constexpr int kWhite = TOChart::White;
constexpr int kBlack = TOChart::Black;
constexpr int kSilver = TOChart::PackColour(192, 192, 192);

// A closed rectangle as one graph, starting at its lower right corner: the fill seed, 10 pixels left
// of and above the first point, then lies inside it.
void SetRectangle(TOChart& c, int graph, double left, double bottom, double right, double top) {
    const double pts[5][2] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}, {right, bottom}};
    for (int i = 0; i < 5; ++i)
        c.SetPoint(graph, i + 1, pts[i][0], pts[i][1]);
    c.SetPointCount(graph, 5);
}

// The envelope most tests use, on the search page's 447 x 244 chart with t0 -40..20 and tc 10..70:
// graph 1 (t0 -30..10, tc 20..60), graph 2 inside it (t0 -20..0, tc 30..50) and graph 3 inside graph
// 2 (t0 -15..-5, tc 35..45).
//
// Layout by hand: w = 447, h = 244, W = round(0.85 * 447 = 379.95) = 380, H = round(0.75 * 244) = 183,
// kx = 380 / 60 = 6.3333, ky = 183 / 60 = 3.05, round(H / 0.7 = 261.43) = 261.
//   px(x) = round((x + 40) * 6.3333 + 49.4)     py(y) = 261 - round((y - 10) * 3.05 + 51.24)
//   px(-40) = 49, px(-30) = 113, px(-20) = 176, px(-10) = 239, px(0) = 303, px(10) = 366, px(20) = 429
//   py(10) = 210, py(20) = 179, py(30) = 149, py(40) = 118, py(50) = 88, py(60) = 57, py(70) = 27
void SetEnvelope(TOChart& c) {
    c.SetSize(447, 244);
    SetRectangle(c, 1, -30, 20, 10, 60);
    SetRectangle(c, 2, -20, 30, 0, 50);
    SetRectangle(c, 3, -15, 35, -5, 45);
    c.SetNoGraphs(3);
    c.SetXMin(-40);
    c.SetXMax(20);
    c.SetYMin(10);
    c.SetYMax(70);
}

// As both windows do it: the operating point is graph 2's only cross.
int Probe(TOChart& c, double t0, double tc) {
    c.SetCross(2, 1, t0, tc);
    c.SetCrossCount(2, 1);
    c.Draw();
    return c.FarbeKreuz();
}

// ---------------------------------------------------------------------------------------------
// Model

TEST(OChartModel, StartsEmptyWithTheWindowsSettings) {
    TOChart c(447, 244);
    for (int g = 1; g <= TOChart::MaxGraphs; ++g) {
        EXPECT_EQ(c.PointCount(g), 0) << g;
        EXPECT_EQ(c.CrossCount(g), 0) << g;
        EXPECT_EQ(c.PointX(g, 1), 0.0f) << g;
        EXPECT_EQ(c.CrossY(g, TOChart::MaxPoints), 0.0f) << g;
    }
    EXPECT_EQ(c.NoGraphs(), 0);
    EXPECT_EQ(c.FarbeKreuz(), kBlack); // black before the first drawing
    EXPECT_EQ(c.Scale(), 1);
    EXPECT_EQ(c.XStep(), 10.0);
    EXPECT_EQ(c.YStep(), 10.0);
    EXPECT_EQ(c.NoXDecimals(), 0);
    EXPECT_EQ(c.NoYDecimals(), 0);
    EXPECT_FALSE(c.ProbeOnly());
}

TEST(OChartModel, StoresPointsAsFloatsWithoutTouchingTheCounts) {
    TOChart c(447, 244);
    c.SetPoint(3, 5000, 0.1, -12.345678901);
    c.SetCross(10, 1, 1e-3, 2.5);
    EXPECT_EQ(c.PointX(3, 5000), 0.1f); // 0.1 stored as the nearest 32-bit float
    EXPECT_EQ(c.PointY(3, 5000), -12.345678901f);
    EXPECT_EQ(c.CrossX(10, 1), 1e-3f);
    EXPECT_EQ(c.CrossY(10, 1), 2.5f);
    EXPECT_EQ(c.PointCount(3), 0);
    EXPECT_EQ(c.CrossCount(10), 0);
    c.SetPointCount(3, 7);
    c.SetCrossCount(10, -1);
    EXPECT_EQ(c.PointCount(3), 7);
    EXPECT_EQ(c.CrossCount(10), -1);
}

TEST(OChartModel, IgnoresGraphsAndIndicesBeyondTheArrays) {
    TOChart c(447, 244);
    c.SetPoint(0, 1, 1, 1);
    c.SetPoint(11, 1, 1, 1);
    c.SetPoint(1, 0, 1, 1);
    c.SetPoint(1, 5001, 1, 1);
    c.SetCross(-3, 1, 1, 1);
    c.SetPointCount(11, 4);
    EXPECT_EQ(c.PointCount(11), 0);
    EXPECT_EQ(c.PointX(1, 5001), 0.0f);
    EXPECT_EQ(c.PointX(1, 1), 0.0f);
    // Counts and NoGraphs beyond the limits draw what the arrays hold instead of reading past them.
    SetEnvelope(c);
    c.SetPointCount(1, 100000);
    c.SetNoGraphs(25);
    EXPECT_EQ(Probe(c, -18, 32), kFill2);
}

// ---------------------------------------------------------------------------------------------
// Range normalisation

struct RangeFall {
    const char* name;
    double xMin, xMax, xStep, yMin, yMax, yStep;
    double expXMin, expXMax, expXStep, expYMin, expYMax, expYStep;
};

const RangeFall kRangeFaelle[] = {
    // Equal X bounds open to one unit, with step 1.
    {"equal_x", 5, 5, 10, 10, 70, 10, 5, 6, 1, 10, 70, 10},
    // Swapped Y bounds are exchanged and stay so in the properties.
    {"swapped_y", -40, 20, 10, 40, 10, 10, -40, 20, 10, 10, 40, 10},
    // 800 / 40 = 20 > 10: no more than 40 intervals.
    {"wide_x_step_grows", 0, 800, 10, 10, 70, 10, 0, 800, 20, 10, 70, 10},
    // |100 - 100.0005| = 0.0005 <= 100.00025 / 1e5 = 0.00100: nearly equal.
    {"nearly_equal_y", -40, 20, 10, 100, 100.0005, 10, -40, 20, 10, 100, 101, 1},
    // 0.002 > 0.00100: a real range, and 0.002 / 40 is below the step.
    {"close_but_not_equal_y", -40, 20, 10, 100, 100.002, 10, -40, 20, 10, 100, 100.002, 10},
    // |0 - 0| <= 0: nearly equal.
    {"both_zero", 0, 0, 10, 0, 0, 10, 0, 1, 1, 0, 1, 1},
    // A step that was never set grows to the range / 40: 60 / 40 = 1.5, 60 / 40 = 1.5.
    {"zero_steps", -40, 20, 0, 10, 70, 0, -40, 20, 1.5, 10, 70, 1.5},
    // Swapped and then widened: 150 / 40 = 3.75.
    {"swapped_and_wide", 100, -50, 1, 10, 70, 10, -50, 100, 3.75, 10, 70, 10},
};

void PrintTo(const RangeFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartRanges : public ::testing::TestWithParam<RangeFall> {};

TEST_P(OChartRanges, AreNormalisedByTheDrawing) {
    const RangeFall& f = GetParam();
    TOChart c(447, 244);
    c.SetXMin(f.xMin);
    c.SetXMax(f.xMax);
    c.SetXStep(f.xStep);
    c.SetYMin(f.yMin);
    c.SetYMax(f.yMax);
    c.SetYStep(f.yStep);
    c.Draw();
    EXPECT_DOUBLE_EQ(c.XMin(), f.expXMin);
    EXPECT_DOUBLE_EQ(c.XMax(), f.expXMax);
    EXPECT_DOUBLE_EQ(c.XStep(), f.expXStep);
    EXPECT_DOUBLE_EQ(c.YMin(), f.expYMin);
    EXPECT_DOUBLE_EQ(c.YMax(), f.expYMax);
    EXPECT_DOUBLE_EQ(c.YStep(), f.expYStep);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartRanges, ::testing::ValuesIn(kRangeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OChartRangeSteps, AGrownStepStaysForASmallerRange) {
    TOChart c(447, 244);
    c.SetXMin(0);
    c.SetXMax(800);
    c.Draw();
    EXPECT_EQ(c.XStep(), 20.0); // 800 / 40
    c.SetXMax(100);
    c.Draw();
    EXPECT_EQ(c.XStep(), 20.0); // 100 / 40 = 2.5 is below 20: kept
}

// ---------------------------------------------------------------------------------------------
// Raster scale

struct ScaleFall {
    const char* name;
    int scale, width, height;
    int expected;
};

const ScaleFall kScaleFaelle[] = {
    {"zero_becomes_one", 0, 447, 244, 1},
    // 10 * 100 = 1000 fits both 1600 and 1200.
    {"above_ten_becomes_ten", 11, 100, 100, 10},
    // 3 * 600 = 1800 > 1600: round(2.67) = 3 (still 1800 wide); 3 * 500 = 1500 > 1200: round(2.4) = 2.
    {"width_then_height", 3, 600, 500, 2},
    // 3 * 640 = 1920 > 1600: 1600 / 640 = 2.5 rounds to the even 2.
    {"width_half_to_even", 3, 640, 100, 2},
    // 4 * 300 = 1200 fits; 4 * 480 = 1920 > 1200: 1200 / 480 = 2.5 rounds to the even 2.
    {"height_half_to_even", 4, 300, 480, 2},
    // 10 * 447 = 4470 > 1600: round(3.58) = 4; 4 * 244 = 976 fits.
    {"search_chart_at_ten", 10, 447, 244, 4},
    // 2 * 4000 > 1600: round(0.4) = 0 would leave no raster; the factor stays at least 1.
    {"very_wide_control", 2, 4000, 100, 1},
};

void PrintTo(const ScaleFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartScale : public ::testing::TestWithParam<ScaleFall> {};

TEST_P(OChartScale, IsLimitedAndSizesTheRaster) {
    const ScaleFall& f = GetParam();
    TOChart c(f.width, f.height);
    c.SetScale(quint16(f.scale));
    c.SetXMax(10);
    c.SetYMax(10);
    c.Draw();
    EXPECT_EQ(c.Scale(), f.expected);
    EXPECT_EQ(c.PlotRaster().width(), f.expected * f.width);
    EXPECT_EQ(c.PlotRaster().height(), f.expected * f.height);
    // The picture is always the control's size.
    EXPECT_EQ(c.Picture().size(), QSize(f.width, f.height));
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartScale, ::testing::ValuesIn(kScaleFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Pixel mapping

TEST(OChartMapping, MatchesTheHandCalculation) {
    TOChart c;
    SetEnvelope(c);
    c.Draw();
    // Values from the layout comment above SetEnvelope.
    const struct {
        double x;
        int px;
    } xs[] = {{-40, 49}, {-30, 113}, {-20, 176}, {-10, 239}, {0, 303}, {10, 366}, {20, 429}};
    for (const auto& e : xs)
        EXPECT_EQ(c.PixelX(e.x), e.px) << e.x;
    const struct {
        double y;
        int py;
    } ys[] = {{10, 210}, {20, 179}, {30, 149}, {40, 118}, {50, 88}, {60, 57}, {70, 27}};
    for (const auto& e : ys)
        EXPECT_EQ(c.PixelY(e.y), e.py) << e.y;
}

TEST(OChartMapping, RoundsHalvesToEven) {
    // Width 118: W = round(100.3) = 100; X 0..100 gives kx = 1 and 0.13 * W = 13 exactly.
    TOChart c(118, 20);
    c.SetXMin(0);
    c.SetXMax(100);
    c.SetYMin(0);
    c.SetYMax(10);
    c.Draw();
    EXPECT_EQ(c.PixelX(0.5), 14); // 13.5 -> 14
    EXPECT_EQ(c.PixelX(1.5), 14); // 14.5 -> 14
    EXPECT_EQ(c.PixelX(2.5), 16); // 15.5 -> 16

    // Width 50: W = round(42.5) = 42 (not 43); X 0..42 gives kx = 1, px(42) = round(42 + 5.46) = 47
    // (with W = 43 it would be round(43 + 5.59) = 49).
    // Height 14: H = round(10.5) = 10 (not 11); Y 0..10 gives ky = 1, round(10 / 0.7 = 14.29) = 14,
    // py(0) = 14 - round(2.8) = 11, py(10) = 14 - round(12.8) = 1 (with H = 11: 13 and 2).
    TOChart d(50, 14);
    d.SetXMin(0);
    d.SetXMax(42);
    d.SetYMin(0);
    d.SetYMax(10);
    d.Draw();
    EXPECT_EQ(d.PixelX(42), 47);
    EXPECT_EQ(d.PixelY(0), 11);
    EXPECT_EQ(d.PixelY(10), 1);
}

// ---------------------------------------------------------------------------------------------
// The probe

struct ProbeFall {
    const char* name;
    double t0, tc;
    int expected;
};

const ProbeFall kProbeFaelle[] = {
    // (189, 143): 13 px right of graph 2's left edge (176) and 6 px above its bottom edge (149).
    {"inside_graph2", -18, 32, kFill2},
    // (239, 118) lies inside graph 3 too, but graph 3 is drawn after graph 2's cross is probed.
    {"inside_graph2_under_graph3", -10, 40, kFill2},
    // (334, 164): inside graph 1 (113..366, 57..179), right of graph 2 (176..303).
    {"inside_graph1_only", 5, 25, kFill1},
    // px(10) = 366: graph 1's right edge.
    {"on_graph1_outline", 10, 40, kBlue},
    // px(-20) = 176: graph 2's left edge, inside graph 1.
    {"on_graph2_outline", -20, 40, kBlue},
    // (303, 149): graph 2's lower right corner.
    {"on_graph2_corner", 0, 30, kBlue},
    // (398, 42): right of and above graph 1.
    {"outside_both", 15, 65, kWhite},
    // Crosses on the range boundary are drawn and probed (a fresh chart reads black until then).
    {"upper_right_range_corner", 20, 70, kWhite},
    {"lower_left_range_corner", -40, 10, kWhite},
    {"left_range_edge", -40, 40, kWhite},
};

void PrintTo(const ProbeFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartProbe : public ::testing::TestWithParam<ProbeFall> {};

TEST_P(OChartProbe, ReadsTheRegionUnderTheCross) {
    const ProbeFall& f = GetParam();
    TOChart c;
    SetEnvelope(c);
    EXPECT_EQ(Probe(c, f.t0, f.tc), f.expected);
}

TEST_P(OChartProbe, ProbeOnlyModeReadsTheSame) {
    const ProbeFall& f = GetParam();
    TOChart c;
    SetEnvelope(c);
    c.SetProbeOnly(true);
    EXPECT_EQ(Probe(c, f.t0, f.tc), f.expected);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartProbe, ::testing::ValuesIn(kProbeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct OutsideFall {
    const char* name;
    double t0, tc;
};

// Just beyond the ranges -40..20 and 10..70.
const OutsideFall kOutsideFaelle[] = {
    {"right", 20.01, 40},
    {"left", -40.01, 40},
    {"above", -10, 70.01},
    {"below", -10, 9.99},
};

void PrintTo(const OutsideFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartProbeOutside : public ::testing::TestWithParam<OutsideFall> {};

TEST_P(OChartProbeOutside, IsNeitherDrawnNorProbed) {
    const OutsideFall& f = GetParam();
    TOChart c;
    SetEnvelope(c);
    ASSERT_EQ(Probe(c, -18, 32), kFill2);
    EXPECT_TRUE(c.KreuzGeprobt());
    // The raster without any cross, to compare with.
    c.SetCrossCount(2, 0);
    c.Draw();
    const QImage withoutCross = c.PlotRaster().copy();

    EXPECT_EQ(Probe(c, f.t0, f.tc), kFill2); // kept from the drawing before
    // ... which the chart says is no answer for this point.
    EXPECT_FALSE(c.KreuzGeprobt());
    EXPECT_EQ(c.PlotRaster(), withoutCross);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartProbeOutside, ::testing::ValuesIn(kOutsideFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OChartProbeBoundary, ACrossOnTheBoundaryIsDrawn) {
    TOChart c;
    SetEnvelope(c);
    c.Draw();
    const QImage withoutCross = c.PlotRaster().copy();
    EXPECT_EQ(Probe(c, 20, 70), kWhite);
    EXPECT_TRUE(c.KreuzGeprobt());
    EXPECT_NE(c.PlotRaster(), withoutCross);
    // The cross is graph 2's pen: blue diagonals through (429, 27), 4 px each way.
    EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), 429 - 2, 27 - 2), kBlue);
    EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), 429 + 2, 27 - 2), kBlue);
}

TEST(OChartProbeBoundary, TheCrossGrowsWithTheScaleLikeThePens) {
    // A picture drawn at four times the size for printing shows the cross as the window does:
    // 4 pixels each way at scale 1, 16 at scale 4.
    for (const int scale : {1, 4}) {
        TOChart c;
        SetEnvelope(c);
        c.SetScale(quint16(scale));
        EXPECT_EQ(Probe(c, 15, 65), kWhite) << scale;
        const int x = c.PixelX(15), y = c.PixelY(65);
        for (const int richtung : {-1, 1}) {
            EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), x + richtung * 3 * scale, y + 3 * scale), kBlue)
                << scale;
            EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), x + richtung * 3 * scale, y - 3 * scale), kBlue)
                << scale;
            EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), x + richtung * 6 * scale, y + 6 * scale), kWhite)
                << scale;
        }
    }
}

TEST(OChartProbeBoundary, ARedrawWithoutCrossKeepsTheColour) {
    TOChart c;
    SetEnvelope(c);
    ASSERT_EQ(Probe(c, 5, 25), kFill1);
    c.SetCrossCount(2, 0);
    c.Draw();
    EXPECT_EQ(c.FarbeKreuz(), kFill1);
    EXPECT_FALSE(c.KreuzGeprobt());
    c.SetNoGraphs(1); // graph 2 and its cross not drawn at all
    c.SetCrossCount(2, 1);
    c.Draw();
    EXPECT_EQ(c.FarbeKreuz(), kFill1);
}

TEST(OChartProbeBoundary, TheLastCrossDrawnDecides) {
    TOChart c;
    SetEnvelope(c);
    c.SetCross(2, 1, -18, 32); // inside graph 2
    c.SetCross(2, 2, 5, 25);   // inside graph 1 only
    c.SetCross(2, 3, 30, 40);  // outside the range: not probed
    c.SetCrossCount(2, 3);
    c.Draw();
    EXPECT_EQ(c.FarbeKreuz(), kFill1);
}

// ---------------------------------------------------------------------------------------------
// Fills

struct FewPointsFall {
    const char* name;
    std::vector<std::pair<double, double>> punkte;
    int count;
};

// Graph 1 without an area: no points, one, a negative count, two distinct points (one segment, or
// the all-zero polygon of a record, whose second point closes it at once), and a polygon that goes
// out and back along one line.
const FewPointsFall kFewPointsFaelle[] = {
    {"no_point", {}, 0},
    {"one_point", {{-30, 20}}, 1},
    {"negative_count", {{-30, 20}, {10, 20}, {10, 60}}, -5},
    {"one_segment", {{-30, 20}, {10, 60}}, 2},
    {"all_zero_record", {{0, 0}, {0, 0}}, 2},
    {"out_and_back", {{-30, 20}, {10, 60}, {-30, 20}, {10, 60}, {-30, 20}}, 5},
};

void PrintTo(const FewPointsFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartFewPoints : public ::testing::TestWithParam<FewPointsFall> {};

TEST_P(OChartFewPoints, GraphWithoutAreaIsNeitherOutlinedNorFilled) {
    // A fill without a closed outline would run over the whole raster, and every probe outside
    // graph 2 would then read graph 1's fill: the point would count as inside the envelope.
    TOChart c;
    SetEnvelope(c);
    const FewPointsFall& f = GetParam();
    for (std::size_t i = 0; i < f.punkte.size(); ++i)
        c.SetPoint(1, int(i) + 1, f.punkte[i].first, f.punkte[i].second);
    c.SetPointCount(1, f.count);
    EXPECT_FALSE(c.Umriss(1));
    EXPECT_EQ(Probe(c, 15, 65), kWhite);
    EXPECT_EQ(Probe(c, -25, 25), kWhite); // on the segment of "one_segment"
    EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), 0, 0), kWhite);
    EXPECT_EQ(Probe(c, -18, 32), kFill2);
    EXPECT_EQ(Probe(c, -20, 40), kBlue);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartFewPoints, ::testing::ValuesIn(kFewPointsFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OChartFill, ThreeDistinctPointsMakeAnArea) {
    TOChart c;
    SetEnvelope(c);
    const double pts[4][2] = {{10, 20}, {10, 60}, {-30, 20}, {10, 20}};
    for (int i = 0; i < 4; ++i)
        c.SetPoint(1, i + 1, pts[i][0], pts[i][1]);
    c.SetPointCount(1, 4);
    EXPECT_TRUE(c.Umriss(1));
    EXPECT_EQ(Probe(c, 5, 25), kFill1);
    EXPECT_EQ(Probe(c, -25, 55), kWhite); // beyond the triangle's long side
    // Graphs without a fill are lines: two points are enough.
    c.SetPointCount(4, 2);
    EXPECT_TRUE(c.Umriss(4));
}

TEST(OChartFill, CoversTheRegionUpAndLeftOfTheFirstPoint) {
    // The same rectangle as graph 1 of the envelope, but starting at its lower left corner (-30, 20):
    // the seed (113 - 10, 179 - 10) lies outside, so the outside is filled and the inside stays white.
    TOChart c;
    SetEnvelope(c);
    const double pts[5][2] = {{-30, 20}, {10, 20}, {10, 60}, {-30, 60}, {-30, 20}};
    for (int i = 0; i < 5; ++i)
        c.SetPoint(1, i + 1, pts[i][0], pts[i][1]);
    c.SetNoGraphs(1);
    c.SetCrossCount(1, 1);
    c.SetCross(1, 1, 15, 65);
    c.Draw();
    EXPECT_EQ(c.FarbeKreuz(), kFill1);
    c.SetCross(1, 1, 5, 25);
    c.Draw();
    EXPECT_EQ(c.FarbeKreuz(), kWhite);
}

TEST(OChartFill, AtScaleTwoAGraphWithoutPointsLeavesTheOthersAlone) {
    // Scale 2: raster 894 x 488. Graph 1 is the rectangle t0 -20..10, tc 30..60; graph 2 has no
    // points and so neither an outline nor a fill.
    TOChart c;
    SetEnvelope(c);
    c.SetScale(2);
    SetRectangle(c, 1, -20, 30, 10, 60);
    c.SetPointCount(2, 0);
    EXPECT_EQ(Probe(c, 0, 50), kFill1);
    EXPECT_EQ(Probe(c, 15, 65), kWhite);
    EXPECT_EQ(Probe(c, -30, 20), kWhite);
}

TEST(OChartFill, ControlWithoutSizeReadsNoColour) {
    TOChart c;
    SetEnvelope(c);
    c.SetSize(0, 0);
    EXPECT_EQ(Probe(c, -18, 32), TOChart::NoColour);
    EXPECT_TRUE(c.Picture().isNull());
    EXPECT_TRUE(c.PlotRaster().isNull());
}

// Plain breadth-first fill over 4 neighbours, as the reference for the span fill.
void ReferenceFill(QImage& img, int x, int y, QRgb fill, QRgb border) {
    auto open = [&](int xx, int yy) {
        if (!img.valid(xx, yy)) return false;
        const QRgb p = img.pixel(xx, yy);
        return p != border && p != fill;
    };
    if (!open(x, y)) return;
    std::deque<std::pair<int, int>> queue{{x, y}};
    img.setPixel(x, y, fill);
    while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        const int nb[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto& n : nb) {
            if (open(n[0], n[1])) {
                img.setPixel(n[0], n[1], fill);
                queue.push_back({n[0], n[1]});
            }
        }
    }
}

TEST(OChartFill, SpanFillMatchesABreadthFirstFillOnRandomImages) {
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb others[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 254), qRgb(192, 192, 192)};
    std::mt19937 rng(12345);
    for (int round = 0; round < 60; ++round) {
        const int w = 20 + int(rng() % 100);
        const int h = 20 + int(rng() % 80);
        const double density = 0.2 + 0.05 * (round % 8); // 20 % to 55 % blue: open and mazy images
        QImage img(w, h, QImage::Format_RGB32);
        std::uniform_real_distribution<double> u(0, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y, u(rng) < density ? blue : others[rng() % 4]);
        const int sx = int(rng() % w);
        const int sy = int(rng() % h);
        QImage expected = img.copy();
        ReferenceFill(expected, sx, sy, qRgb(220, 244, 250), blue);
        TOChart::BorderFill(img, sx, sy, kFill1, kBlue);
        ASSERT_EQ(img, expected) << "round " << round << " seed " << sx << "," << sy;
    }
}

TEST(OChartFill, StopsOnlyAtPureBlueAndOnlyAcrossEdges) {
    // A 9 x 9 image with a blue diagonal from (0, 0) to (8, 8), a black column at x = 6 and a nearly
    // blue (0, 0, 254) pixel. Seeded at (7, 1), above the diagonal: the fill crosses the black column and
    // the nearly blue pixel, but does not slip between the diagonal's corner-touching pixels.
    QImage img(9, 9, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int i = 0; i < 9; ++i) {
        img.setPixel(6, i, qRgb(0, 0, 0));
        img.setPixel(i, i, qRgb(0, 0, 255));
    }
    img.setPixel(4, 1, qRgb(0, 0, 254));
    TOChart::BorderFill(img, 7, 1, kFill2, kBlue);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int expected = x == y ? kBlue : (x > y ? kFill2 : (x == 6 ? kBlack : kWhite));
            EXPECT_EQ(TOChart::PixelColour(img, x, y), expected) << x << "," << y;
        }
    }
}

TEST(OChartFill, SeedOnTheBorderOrOutsideFillsNothing) {
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(2, 2, qRgb(0, 0, 255));
    const QImage before = img.copy();
    TOChart::BorderFill(img, 2, 2, kFill1, kBlue);
    TOChart::BorderFill(img, -1, 2, kFill1, kBlue);
    TOChart::BorderFill(img, 2, 5, kFill1, kBlue);
    EXPECT_EQ(img, before);
}

TEST(OChartFill, FollowsALongSerpentineOnTheLargestRaster) {
    // 1600 x 1200: blue walls on every odd row, each open at one end, alternating, leave one corridor
    // of 600 rows * 1600 + 600 gaps = 960600 pixels; a recursive fill would go a million calls deep.
    const int w = 1600, h = 1200;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 1; y < h; y += 2) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(0, 0, 255);
        row[(y / 2) % 2 == 0 ? w - 1 : 0] = qRgb(255, 255, 255);
    }
    TOChart::BorderFill(img, 0, 0, kFill3, kBlue);
    long filled = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            filled += row[x] == qRgb(157, 185, 235);
    }
    EXPECT_EQ(filled, 960600);
}

// ---------------------------------------------------------------------------------------------
// Segments

struct SegmentFall {
    const char* name;
    double x1, y1, x2, y2;
    double probeX, probeY; // a point on the segment, away from its ends
    int expected;
};

const SegmentFall kSegmentFaelle[] = {
    // py(65) = 261 - round(167.75 + 51.24) = 42; px(-10) = 239. Graph 4 draws black lines.
    {"inside", -30, 65, 10, 65, -10, 65, kBlack},
    {"on_the_range_boundary", -40, 70, 20, 70, -10, 70, kBlack},
    // The visible part is not clipped out: the whole segment goes.
    {"one_end_right_of_range", -30, 65, 30, 65, -10, 65, kWhite},
    {"one_end_above_range", -30, 65, 10, 70.5, -10, 67.75, kWhite},
    {"both_ends_outside", -50, 65, 30, 65, -10, 65, kWhite},
};

void PrintTo(const SegmentFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartSegments : public ::testing::TestWithParam<SegmentFall> {};

TEST_P(OChartSegments, AreDrawnOnlyWithBothEndsInRange) {
    const SegmentFall& f = GetParam();
    TOChart c;
    SetEnvelope(c);
    for (int g = 1; g <= 3; ++g)
        c.SetPointCount(g, 0);
    c.SetPoint(4, 1, f.x1, f.y1);
    c.SetPoint(4, 2, f.x2, f.y2);
    c.SetPointCount(4, 2);
    c.SetNoGraphs(4);
    c.Draw();
    EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), c.PixelX(f.probeX), c.PixelY(f.probeY)), f.expected);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartSegments, ::testing::ValuesIn(kSegmentFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Probe-only mode against the full drawing

struct EnvelopeFall {
    const char* name;
    int scale;
    double step; // of the probe grid; a multiple of 2.5 keeps the range bounds and edges on it
    // Up to three polygons of up to 8 points; count 0 = empty graph.
    int counts[3];
    double pts[3][8][2];
};

const EnvelopeFall kEnvelopeFaelle[] = {
    {"rectangles",
     1,
     2.5,
     {5, 5, 5},
     {{{10, 20}, {10, 60}, {-30, 60}, {-30, 20}, {10, 20}},
      {{0, 30}, {0, 50}, {-20, 50}, {-20, 30}, {0, 30}},
      {{-5, 35}, {-5, 45}, {-15, 45}, {-15, 35}, {-5, 35}}}},
    // Slanted edges and a corner on the range corner (-40, 20).
    {"slanted",
     1,
     2.5,
     {7, 6, 5},
     {{{12.5, 20}, {12.5, 55}, {0, 63}, {-25, 63}, {-40, 50}, {-40, 20}, {12.5, 20}},
      {{5, 25}, {5, 50}, {-10, 55}, {-30, 48}, {-30, 25}, {5, 25}},
      {{-5, 30}, {-5, 40}, {-20, 40}, {-20, 30}, {-5, 30}}}},
    // The same at raster scale 3.
    {"slanted_scale_3",
     3,
     5.0,
     {7, 6, 5},
     {{{12.5, 20}, {12.5, 55}, {0, 63}, {-25, 63}, {-40, 50}, {-40, 20}, {12.5, 20}},
      {{5, 25}, {5, 50}, {-10, 55}, {-30, 48}, {-30, 25}, {5, 25}},
      {{-5, 30}, {-5, 40}, {-20, 40}, {-20, 30}, {-5, 30}}}},
    // Graph 1 starts at its lower left corner (its outside gets the fill); graph 3 is empty and is
    // not drawn.
    {"outside_filled",
     1,
     2.5,
     {5, 5, 0},
     {{{-30, 20}, {10, 20}, {10, 60}, {-30, 60}, {-30, 20}},
      {{0, 30}, {0, 50}, {-20, 50}, {-20, 30}, {0, 30}}}},
};

void PrintTo(const EnvelopeFall& f, std::ostream* os) {
    *os << f.name;
}

void SetEnvelope(TOChart& c, const EnvelopeFall& f) {
    c.SetSize(447, 244);
    c.SetScale(quint16(f.scale));
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < f.counts[g]; ++i)
            c.SetPoint(g + 1, i + 1, f.pts[g][i][0], f.pts[g][i][1]);
        c.SetPointCount(g + 1, f.counts[g]);
    }
    c.SetNoGraphs(3);
    c.SetXMin(-40);
    c.SetXMax(20);
    c.SetYMin(10);
    c.SetYMax(70);
}

class OChartProbeOnly : public ::testing::TestWithParam<EnvelopeFall> {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

TEST_P(OChartProbeOnly, GivesTheColourOfTheFullDrawingEverywhere) {
    TOChart full;
    TOChart probe;
    SetEnvelope(full, GetParam());
    SetEnvelope(probe, GetParam());
    probe.SetProbeOnly(true);
    // From one step outside the ranges to one step beyond: the range bounds, the vertical and
    // horizontal edges and most vertices are among the points.
    const double step = GetParam().step;
    int inFill1 = 0, inFill2 = 0, onBlue = 0, outside = 0, other = 0;
    for (double t0 = -40 - step; t0 <= 20 + step; t0 += step) {
        for (double tc = 10 - step; tc <= 70 + step; tc += step) {
            const int colour = Probe(full, t0, tc);
            ASSERT_EQ(Probe(probe, t0, tc), colour) << "t0 " << t0 << " tc " << tc;
            (colour == kFill1   ? inFill1
             : colour == kFill2 ? inFill2
             : colour == kBlue  ? onBlue
             : colour == kWhite ? outside
                                : other)++;
        }
    }
    // Every answer the engines tell apart occurred.
    EXPECT_GT(inFill1, 0);
    EXPECT_GT(inFill2, 0);
    EXPECT_GT(onBlue, 0);
    EXPECT_GT(outside + other, 0);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartProbeOnly, ::testing::ValuesIn(kEnvelopeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OChartProbeOnlyMode, LeavesThePictureAndTheLaterGraphsOut) {
    TOChart c;
    SetEnvelope(c);
    c.SetProbeOnly(true);
    EXPECT_EQ(Probe(c, -18, 32), kFill2);
    EXPECT_TRUE(c.Picture().isNull());
    // Graph 3 (t0 -15..-5, tc 35..45) was not drawn: its inside keeps graph 2's fill.
    EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), c.PixelX(-10), c.PixelY(40)), kFill2);

    c.SetProbeOnly(false);
    c.Draw();
    EXPECT_EQ(TOChart::PixelColour(c.PlotRaster(), c.PixelX(-10), c.PixelY(40)), kFill3);
    EXPECT_EQ(c.Picture().size(), QSize(447, 244));
}

// ---------------------------------------------------------------------------------------------
// Grid, labels and the picture

class OChartPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Runs of non-white pixels along a row (or column) of the picture, between two positions.
int CountLines(const QImage& img, bool alongRow, int fixed, int from, int to) {
    int runs = 0;
    bool inRun = false;
    for (int i = from; i <= to; ++i) {
        const int colour =
            alongRow ? TOChart::PixelColour(img, i, fixed) : TOChart::PixelColour(img, fixed, i);
        const bool dark = colour != kWhite;
        runs += dark && !inRun;
        inRun = dark;
    }
    return runs;
}

struct GridFall {
    const char* name;
    double xMin, xMax, yMin, yMax;
    int verticalLines, horizontalLines;
};

// The loop draws while 0.999 * max > value: for a positive maximum the line at the maximum is left
// out, for a negative one it is drawn.
const GridFall kGridFaelle[] = {
    // Steps 10: x = -40..10 (6 lines; 0.999 * 20 = 19.98 stops at 20), y = 10..60 (6 lines).
    {"envelope", -40, 20, 10, 70, 6, 6},
    // Step 800 / 40 = 20: x = 0, 20, .., 780, 40 lines, 9.5 px apart.
    {"wide_range_step_20", 0, 800, 10, 70, 40, 6},
    // y = -50, -40, -30, -20 and -10 (0.999 * -10 = -9.99 > -10).
    {"negative_maximum", -40, 20, -50, -10, 6, 5},
    // x = -40, -30, -20, -10 (0.999 * 0 = 0 > -10, but not > 0).
    {"zero_maximum", -40, 0, 10, 70, 4, 6},
};

void PrintTo(const GridFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartGrid : public OChartPicture, public ::testing::WithParamInterface<GridFall> {};

TEST_P(OChartGrid, DrawsTheLinesOfTheLoop) {
    const GridFall& f = GetParam();
    TOChart c(447, 244);
    c.SetXMin(f.xMin);
    c.SetXMax(f.xMax);
    c.SetYMin(f.yMin);
    c.SetYMax(f.yMax);
    c.Draw();
    const QImage& pic = c.Picture();
    // Count across the plot area, on a row and a column between grid lines (plot area and labels apart).
    const int row = (c.PixelY(f.yMin + 0.45 * c.YStep()));
    const int column = (c.PixelX(f.xMin + 0.45 * c.XStep()));
    EXPECT_EQ(CountLines(pic, true, row, c.PixelX(f.xMin) - 2, 446), f.verticalLines);
    EXPECT_EQ(CountLines(pic, false, column, 0, c.PixelY(f.yMin) + 2), f.horizontalLines);
    // The first lines are the black frame; inner lines are silver.
    EXPECT_EQ(TOChart::PixelColour(pic, column, c.PixelY(f.yMin)), kBlack);
    EXPECT_EQ(TOChart::PixelColour(pic, c.PixelX(f.xMin), row), kBlack);
    EXPECT_EQ(TOChart::PixelColour(pic, column, c.PixelY(f.yMin + c.YStep())), kSilver);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartGrid, ::testing::ValuesIn(kGridFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OChartPicture, TopLineOfANegativeRangeIsBlack) {
    TOChart c(447, 244);
    c.SetXMin(-40);
    c.SetXMax(20);
    c.SetYMin(-50);
    c.SetYMax(-10);
    c.Draw();
    EXPECT_EQ(TOChart::PixelColour(c.Picture(), 200, c.PixelY(-10)), kBlack);
}

TEST_F(OChartPicture, GridShowsThroughTheFillsDarkened) {
    TOChart c;
    SetEnvelope(c);
    c.SetCrossCount(2, 0);
    c.Draw();
    const QImage& pic = c.Picture();
    // The silver line x = -10 (column 239) inside graph 2 below graph 3, row 140:
    // (189, 219, 247) AND (192, 192, 192) = (128, 192, 192).
    EXPECT_EQ(TOChart::PixelColour(pic, 239, 140), TOChart::PackColour(128, 192, 192));
    // Graph 2's fill off the grid stays as it is, and the grid off the fills too.
    EXPECT_EQ(TOChart::PixelColour(pic, 190, 140), kFill2);
    EXPECT_EQ(TOChart::PixelColour(pic, 239, 200), kSilver);
}

TEST_F(OChartPicture, IsScaledToTheControl) {
    TOChart c;
    SetEnvelope(c);
    c.SetScale(2);
    Probe(c, -18, 32);
    EXPECT_EQ(c.PlotRaster().size(), QSize(894, 488));
    EXPECT_EQ(c.Picture().size(), QSize(447, 244));
    // Inside graph 2, away from lines, grid and the cross at (189, 143): the fill survives the smoothing.
    EXPECT_EQ(TOChart::PixelColour(c.Picture(), 290, 140), kFill2);
    // For printing, the same drawing at the rasters' resolution, not blown up from the picture.
    EXPECT_EQ(c.Druckbild().size(), QSize(894, 488));
    EXPECT_EQ(TOChart::PixelColour(c.Druckbild(), 580, 280), kFill2);
    // Graph 2's outline at t0 -20 lies on a silver grid line: blue AND silver.
    EXPECT_EQ(TOChart::PixelColour(c.Druckbild(), c.PixelX(-20), c.PixelY(40)),
              TOChart::PackColour(0, 0, 192));
    c.SetScale(1);
    c.Draw();
    EXPECT_EQ(c.Druckbild(), c.Picture());
}

TEST_F(OChartPicture, LabelsSitBesideTheAxes) {
    ASSERT_TRUE(HaveGuiApplication());
    TOChart c;
    SetEnvelope(c);
    c.SetNoGraphs(0);
    c.Draw();
    const QImage& pic = c.Picture();
    // Y label "40": right edge 5 px left of px(-40) = 49, centred on row 118.
    // X label "-10": centred on column 239, its top just below row 210.
    auto darkIn = [&](int x0, int y0, int x1, int y1) {
        int dark = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                dark += qGray(pic.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(darkIn(20, 110, 44, 126), 0);
    EXPECT_EQ(darkIn(45, 110, 46, 126), 0); // the gap before the frame line
    EXPECT_GT(darkIn(225, 213, 253, 235), 0);
}

// ---------------------------------------------------------------------------------------------
// Label text and font size

struct LabelFall {
    const char* name;
    QLocale::Language language;
    double value;
    int decimals;
    const char* expected;
};

const LabelFall kLabelFaelle[] = {
    {"whole_number", QLocale::C, 40.0, 0, "40"},
    {"negative", QLocale::C, -40.0, 0, "-40"},
    {"german_decimal_comma", QLocale::German, 12.5, 2, "12,50"},
    {"no_thousands_separator", QLocale::German, 1234.5, 1, "1234,5"},
    {"english_no_thousands_separator", QLocale::English, 12345.0, 0, "12345"},
    // A value accumulated from steps to a hair below zero.
    {"tiny_negative_is_zero", QLocale::C, -1e-12, 0, "0"},
    {"rounds_to_the_decimals", QLocale::C, 2.345, 1, "2.3"},
};

void PrintTo(const LabelFall& f, std::ostream* os) {
    *os << f.name;
}

class OChartLabelText : public ::testing::TestWithParam<LabelFall> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(OChartLabelText, FollowsTheUsersLocale) {
    const LabelFall& f = GetParam();
    QLocale::setDefault(QLocale(f.language));
    EXPECT_EQ(TOChart::LabelText(f.value, f.decimals).toStdString(), f.expected);
}

INSTANTIATE_TEST_SUITE_P(OChart, OChartLabelText, ::testing::ValuesIn(kLabelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OChartLabelFont, SizeFollowsTheRasterDiagonal) {
    EXPECT_EQ(TOChart::LabelPointSize(447, 244), 9);    // sqrt(447² + 244²) = 509.3; / 55 = 9.26
    EXPECT_EQ(TOChart::LabelPointSize(342, 244), 8);    // 420.1 / 55 = 7.64
    EXPECT_EQ(TOChart::LabelPointSize(1600, 1200), 36); // 2000 / 55 = 36.4
    EXPECT_EQ(TOChart::LabelPointSize(10, 10), 0);      // 14.1 / 55 = 0.26: too small for text
}

} // namespace
