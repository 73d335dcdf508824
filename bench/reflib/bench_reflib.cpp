// Time per call of the ASEREP32 exports. Run with --benchmark_repetitions=N and read the
// median aggregates; the figures in reflib/README.md come from
//   bench_reflib --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "aserep32.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Temperatures go to the ILK_ calls in kelvin, so -10 °C is passed as 263.15.
constexpr double kT0 = 273.15;

// The benchmark argument is an index into this list. point() and BM_OperatingPoint test for index
// 3 (R744) and fluids() counts up to 4, so reordering or extending the list means changing them as
// well.
const char* const kFluids[] = {"R404A", "R134a", "R717", "R744"};

struct Setup {
    Setup() {
        // The folder has to be selected before the first property call; if that fails the program
        // ends with code 1 before anything is timed.
        if (ILK_Set_Fluids(REFLIB_FLUIDS_DIR) != 0) {
            std::fprintf(stderr, "fluid folder %s missing\n", REFLIB_FLUIDS_DIR);
            std::exit(1);
        }
        // Read every fluid once so that file reading is not timed.
        double p;
        for (const char* f : kFluids)
            ILK_p_D(f, kT0, &p);
    }
};
// Being a namespace-scope object, it runs its constructor before main, and so before the first
// benchmark.
const Setup setup;

// Only the low byte of the status counts as failure: 0x100 passes, 0x101 marks the run as failed.
void check(benchmark::State& state, int status) {
    if ((status & 0xff) != 0) state.SkipWithError("call failed");
}

// Evaporating at -10 °C with 10 K superheat and condensing at +40 °C (R744: +20 °C) is the
// typical state of the program's rating points.
struct Point {
    const char* fluid;
    double T, Tsuper, p, Tcond, pcond, h, s;
};

// Derives the inputs outside the timed loops, so the calls made here do not enter the figures.
Point point(int index) {
    Point pt{};
    pt.fluid = kFluids[index];
    pt.T = kT0 - 10.0;
    pt.Tsuper = pt.T + 10.0;
    // R744 has its critical point near 31 °C, so no saturation pressure exists at +40 °C; it
    // condenses at 293.15 K, the others at 313.15 K.
    pt.Tcond = kT0 + (index == 3 ? 20.0 : 40.0);
    ILK_p_D(pt.fluid, pt.T, &pt.p);
    ILK_p_D(pt.fluid, pt.Tcond, &pt.pcond);
    // A hot-gas enthalpy 30 K above condensing, used as input of BM_Tvph; the temperature to be
    // found there is 343.15 K, or 323.15 K for R744.
    ILK_h_V(pt.fluid, pt.Tcond + 30.0, pt.pcond, &pt.h);
    ILK_s_V(pt.fluid, pt.Tsuper, pt.p, &pt.s);
    return pt;
}

void BM_p_D(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    // The status test is timed along with the call; DoNotOptimize keeps the result alive so that
    // the work is not dropped.
    for (auto _ : state)
        check(state, ILK_p_D(pt.fluid, pt.T, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_t_B(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    for (auto _ : state)
        check(state, ILK_t_B(pt.fluid, pt.pcond, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_t_D(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    // Undoes the pressure call of point(): p was taken at 263.15 K, and the search has to come
    // back to that temperature.
    for (auto _ : state)
        check(state, ILK_t_D(pt.fluid, pt.p, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_h_L(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    for (auto _ : state)
        check(state, ILK_h_L(pt.fluid, pt.Tcond - 3.0, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_h_V(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    for (auto _ : state)
        check(state, ILK_h_V(pt.fluid, pt.Tsuper, pt.p, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_h_V_dew(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    // Same call as in BM_h_V but without superheat, so the state lies on the dew line itself.
    for (auto _ : state)
        check(state, ILK_h_V(pt.fluid, pt.T, pt.p, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_V_V(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    for (auto _ : state)
        check(state, ILK_V_V(pt.fluid, pt.Tsuper, pt.p, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_s_V(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r;
    for (auto _ : state)
        check(state, ILK_s_V(pt.fluid, pt.Tsuper, pt.p, &r)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_Tvph(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r, d;
    for (auto _ : state)
        check(state, ILK_Tvph(pt.fluid, pt.pcond, pt.h, &r, &d)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

void BM_Tvps(benchmark::State& state) {
    const Point pt = point(static_cast<int>(state.range(0)));
    double r, d;
    // Suction entropy at condensing pressure gives the end temperature of an isentropic
    // compression.
    for (auto _ : state)
        check(state, ILK_Tvps(pt.fluid, pt.pcond, pt.s, &r, &d)), benchmark::DoNotOptimize(r);
    state.SetLabel(pt.fluid);
}

// Switching folders is rare; timed for completeness (it also drops the fluid cache, so the next
// call reads the file again — not part of this figure).
void BM_Set_Fluids(benchmark::State& state) {
    for (auto _ : state)
        check(state, ILK_Set_Fluids(REFLIB_FLUIDS_DIR));
}

// The property calls of one single-stage operating point: t0 = -10 °C, tc = +40 °C, suction gas
// +20 °C, 3 K subcooling, isentropic compression, 70 % isentropic efficiency.
void BM_OperatingPoint(benchmark::State& state) {
    const char* fluid = kFluids[state.range(0)];
    const double t0 = kT0 - 10.0, tc = kT0 + (state.range(0) == 3 ? 20.0 : 40.0), tsuc = kT0 + 20.0;
    int calls = 0;
    for (auto _ : state) {
        int st = 0;
        double p0, pc, hLiq, hLiqP, tBub, hSuc, vSuc, hRated, hDew, s, T2s, d, h2s, T2;
        st |= ILK_p_D(fluid, t0, &p0);
        st |= ILK_p_D(fluid, tc, &pc);
        st |= ILK_h_L(fluid, tc - 3.0, &hLiq);
        st |= ILK_t_B(fluid, pc, &tBub);
        // Subcooling counted from the bubble temperature at pc, whereas hLiq counts it from tc;
        // for a blend with glide the two differ.
        st |= ILK_h_L(fluid, tBub - 3.0, &hLiqP);
        st |= ILK_h_V(fluid, tsuc, p0, &hSuc);
        st |= ILK_V_V(fluid, tsuc, p0, &vSuc);
        st |= ILK_h_V(fluid, t0 + 10.0, p0, &hRated);
        st |= ILK_h_V(fluid, t0, p0, &hDew);
        st |= ILK_s_V(fluid, tsuc, p0, &s);
        st |= ILK_Tvps(fluid, pc, s, &T2s, &d);
        st |= ILK_h_V(fluid, T2s, pc, &h2s);
        // Dividing the isentropic rise by 0.7 gives the real one: a rise of 35 becomes 50, and T2
        // is the temperature at that enthalpy.
        st |= ILK_Tvph(fluid, pc, hSuc + (h2s - hSuc) / 0.7, &T2, &d);
        // Counts the ILK_ calls above by hand; adding or removing one means changing this number.
        calls = 13;
        // The statuses were joined by OR, so one failing call is enough to fail the iteration.
        check(state, st);
        benchmark::DoNotOptimize(T2);
        // These results feed no later call; their sum keeps them in use.
        benchmark::DoNotOptimize(hLiq + hLiqP + vSuc + hRated + hDew);
    }
    state.counters["calls"] = calls;
    state.SetLabel(fluid);
}

void fluids(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < 4; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

// Runs first and drops the fluid cache. The benchmarks that follow reload their fluid through
// point() before timing starts; BM_OperatingPoint has no such step and relies on an earlier
// reading.
BENCHMARK(BM_Set_Fluids)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_p_D)->Apply(fluids);
BENCHMARK(BM_t_B)->Apply(fluids);
BENCHMARK(BM_t_D)->Apply(fluids);
BENCHMARK(BM_h_L)->Apply(fluids);
BENCHMARK(BM_h_V)->Apply(fluids);
BENCHMARK(BM_h_V_dew)->Apply(fluids);
BENCHMARK(BM_V_V)->Apply(fluids);
BENCHMARK(BM_Tvph)->Apply(fluids);
BENCHMARK(BM_Tvps)->Apply(fluids);
BENCHMARK(BM_s_V)->Apply(fluids);
BENCHMARK(BM_OperatingPoint)->Apply(fluids);

BENCHMARK_MAIN();
