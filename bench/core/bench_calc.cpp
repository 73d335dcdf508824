// Performance calculation over the calc test catalogue with the built property library: one
// single-stage operating point, one two-stage operating point, and one condensing unit (balance
// point against its condenser plus the operating point there), property calls included.
//
// The library is taken from the program folder of the build (<build>/Selkon, or $SELKON_DIR) and
// the fluid files and the fixture exports from the source tree.
#include "BenchOrdner.h"
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Leistung.h"
#include "Luko.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Goes up two levels from this source file's own folder, bench/core, to the root of the source
// tree. The path is fixed when compiling, so the tree must still be there when the benchmark runs.
QString QuellOrdner() {
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
}

// The constructor's order matters: the exports must be in place before the tables are built, and
// the tables built before the data module opens them. The object must also stay where it is,
// because the library's error callback holds `this`.
struct Umgebung {
    QTemporaryDir tmp;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    int fehler = 0;

    Umgebung() {
        const QString daten = tmp.filePath(QStringLiteral("Daten"));
        QDir().mkpath(daten);
        const QDir quelle(QuellOrdner() + QStringLiteral("/tests/fixtures/calc"));
        // The exports are copied because the rebuild writes its tables into the folder it is
        // given; the fixtures stay unchanged.
        for (const QString& f : quelle.entryList({QStringLiteral("*.xml")}, QDir::Files))
            QFile::copy(quelle.filePath(f), daten + QLatin1Char('/') + f);
        DBNeuAufbauen(daten);
        dm = std::make_unique<TDataModule1>(tmp.path());
        dm->StartTabellenOeffnen();
        stoff = std::make_unique<TStoff>(DemoOrdner() + QStringLiteral("/ASEREP32.so"),
                                         QuellOrdner() + QStringLiteral("/reflib/fluids"),
                                         [this](const QString&) { ++fehler; });
    }
};

// Built on the first call and then shared. The benchmarks call it ahead of their loops, so the
// setup is not timed.
Umgebung& Env() {
    static Umgebung u;
    return u;
}

// `fehler` is never reset, so a failure in one benchmark also marks those that run after it.
bool Pruefen(benchmark::State& state, const Umgebung& u) {
    if (u.fehler == 0) return true;
    state.SkipWithError("the property library reported failures");
    return false;
}

void BM_SingleStageOperatingPoint(benchmark::State& state) {
    Umgebung& u = Env();
    // Selecting the data stays outside the loop; only the calculation is measured.
    u.dm->LeistungSuchen(QStringLiteral("R404A"), 1);
    OperatingPoint op;
    op.T0 = -10;
    op.Tc = 40;
    op.SuctionGasTemp = 25;
    op.Subcooling = 3;
    op.UsefulSuperheat = 5;
    for (auto _ : state) {
        CalcOperatingPoint(*u.dm, *u.stoff, op);
        benchmark::DoNotOptimize(op.Q0);
    }
    Pruefen(state, u);
}

void BM_TwoStageOperatingPoint(benchmark::State& state) {
    Umgebung& u = Env();
    u.dm->LeistungSuchen(QStringLiteral("R404A"), 2);
    OperatingPoint op;
    op.T0 = -35;
    op.Tc = 40;
    op.SuctionGasTemp = -10;
    op.Subcooling = 3;
    for (auto _ : state) {
        CalcOperatingPointTwoStage(*u.dm, *u.stoff, op);
        benchmark::DoNotOptimize(op.Q0);
    }
    Pruefen(state, u);
}

void BM_CondensingUnitBalancePoint(benchmark::State& state) {
    Umgebung& u = Env();
    KondErstellen(*u.dm);
    u.dm->LeistungSuchen(QStringLiteral("R404A"), 12);
    const KondRec& k = KondensatorHolen(*u.dm, u.dm->LukoIndexHolen());
    OperatingPoint op;
    op.T0 = -10;
    op.SuctionGasTemp = 20;
    for (auto _ : state) {
        // The first number repeats `op.T0`, so both must change together. The condensing
        // temperature found here goes into `op` before the operating point is calculated, which
        // makes both steps part of the measured time.
        const BalancePoint b = CalcBalancePoint(*u.dm, k, -10, 32, 50);
        op.Tc = b.Tc;
        CalcOperatingPoint(*u.dm, *u.stoff, op);
        benchmark::DoNotOptimize(op.Q0);
    }
    Pruefen(state, u);
}

} // namespace

BENCHMARK(BM_SingleStageOperatingPoint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TwoStageOperatingPoint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CondensingUnitBalancePoint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
