// The two searches on the demo installation of the build (<build>/Selkon, or $SELKON_DIR), as the
// search page runs them: every compressor family for R404A at −10 / 45 °C with the hidden chart,
// and the condensing units for R404A at −10 °C and 32 °C air inlet with a requested 10 kW.
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "OCHART.h"
#include "SucheKern.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

QString DemoOrdner() {
    if (const char* d = std::getenv("SELKON_DIR")) return QString::fromLocal8Bit(d);
    // <build>/bench/core/bench_core -> <build>/Selkon
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(exe).absoluteDir().absoluteFilePath(QStringLiteral("../../Selkon"));
}

struct Demo {
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    TOChart chart = SucheChart();
    int fehler = 0;

    Demo() {
        const QString ordner = DemoOrdner();
        dm = std::make_unique<TDataModule1>(ordner);
        dm->StartTabellenOeffnen();
        stoff = std::make_unique<TStoff>(DateiSuchen(ordner, QStringLiteral("ASEREP32.so")),
                                         DateiSuchen(ordner, QStringLiteral("reflibs")),
                                         [this](const QString&) { ++fehler; });
        KondErstellen(*dm);
        AggErstellen(*dm);
    }
};

Demo& Env() {
    static Demo d;
    return d;
}

TSuchAnfrage Anfrage() {
    TSuchAnfrage a;
    a.KaeltemittelWaehlen(QStringLiteral("R404A, R507"));
    a.T0 = -10;
    a.Leistung = 10;
    return a;
}

void BM_SearchCompressorsAllFamilies(benchmark::State& state) {
    Demo& d = Env();
    for (auto _ : state) {
        TSuchAnfrage a = Anfrage();
        TFamilien& f = a.Familien;
        f.RBQM = f.RBQN = f.RB84 = f.rbQNW = f.RBUQM = f.RBUQN = f.RBJ = f.RBW = f.RBWY = true;
        a.Tc = 45;
        SucheAusfuehren(*d.dm, *d.stoff, a, Ergebnisse, &d.chart);
        benchmark::DoNotOptimize(Ergebnisse.Anzahl);
    }
    state.counters["results"] = Ergebnisse.Anzahl;
    state.counters["property_errors"] = d.fehler;
}
BENCHMARK(BM_SearchCompressorsAllFamilies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SearchCondensingUnits(benchmark::State& state) {
    Demo& d = Env();
    for (auto _ : state) {
        TSuchAnfrage a = Anfrage();
        // The units families only: the set families would add the sets pass.
        a.Aggregate = true;
        a.Familien.RBVQML = a.Familien.RBVQNL = true;
        a.Tc = 32;
        SucheAusfuehren(*d.dm, *d.stoff, a, Ergebnisse, &d.chart);
        benchmark::DoNotOptimize(Ergebnisse.Anzahl);
    }
    state.counters["results"] = Ergebnisse.Anzahl;
    state.counters["property_errors"] = d.fehler;
}
BENCHMARK(BM_SearchCondensingUnits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
