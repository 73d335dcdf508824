// One drawing of the chart control with a typical envelope: the search page's hidden 447 x 244 chart
// (probe only, as the engines call it per candidate) and, for comparison, the full drawing the
// technical-data window makes.
#include "OCHART.h"
#include "SucheKern.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Two envelope polygons of eight points and a smaller one, in t0 / tc; the operating point is graph
// 2's cross.
const double kRed[8][2] = {{15, 20}, {15, 50}, {5, 60}, {-10, 63}, {-25, 63}, {-40, 50}, {-40, 20}, {15, 20}};
const double kDashed[8][2] = {{10, 25},  {10, 48},  {0, 55},   {-10, 57},
                              {-20, 55}, {-30, 45}, {-30, 25}, {10, 25}};
const double kBlue[5][2] = {{0, 30}, {0, 45}, {-20, 45}, {-20, 30}, {0, 30}};

void SetUpChart(TOChart& c, int width, int height) {
    c.SetSize(width, height);
    for (int i = 0; i < 8; ++i) {
        c.SetPoint(1, i + 1, kRed[i][0], kRed[i][1]);
        c.SetPoint(2, i + 1, kDashed[i][0], kDashed[i][1]);
    }
    for (int i = 0; i < 5; ++i)
        c.SetPoint(3, i + 1, kBlue[i][0], kBlue[i][1]);
    c.SetPointCount(1, 8);
    c.SetPointCount(2, 8);
    c.SetPointCount(3, 5);
    c.SetNoGraphs(3);
    c.SetCross(2, 1, -10, 40);
    c.SetCrossCount(2, 1);
    // The engines' ranges: 10 * round((-40 - 4) / 10) = -40, 10 * round(20 / 10) = 20,
    // 10 * round(15 / 10) = 20, 10 * round(68 / 10) = 70.
    c.SetXMin(-40);
    c.SetXMax(20);
    c.SetYMin(20);
    c.SetYMax(70);
}

void BM_ProbeOnlyDraw447x244(benchmark::State& state) {
    TOChart c;
    SetUpChart(c, kSucheChartBreite, kSucheChartHoehe);
    c.SetProbeOnly(true);
    for (auto _ : state) {
        c.Draw();
        benchmark::DoNotOptimize(c.FarbeKreuz());
    }
}
BENCHMARK(BM_ProbeOnlyDraw447x244)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FullDraw342x244(benchmark::State& state) {
    // The labels need a GUI application; made here, once, so that the probe-only run above shows it
    // does without one.
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "bench_core";
        static char* argv[] = {arg0, nullptr};
        new QGuiApplication(argc, argv);
    }
    TOChart c;
    SetUpChart(c, 342, 244);
    for (auto _ : state) {
        c.Draw();
        benchmark::DoNotOptimize(c.FarbeKreuz());
    }
}
BENCHMARK(BM_FullDraw342x244)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
