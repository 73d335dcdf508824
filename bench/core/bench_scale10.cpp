// A catalogue ten times the demo (about 4,100 articles and 12,000 capacity records), written once
// by the demo generator into a temporary folder with its tables built: opening the start tables
// and the compressor search over every family for R404A at −10 / 45 °C, as the search page runs it.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Installation.h"
#include "OCHART.h"
#include "SucheKern.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// The build's demo installation (<build>/Selkon, or $SELKON_DIR): its property library and fluids.
QString DemoOrdner() {
    if (const char* d = std::getenv("SELKON_DIR")) return QString::fromLocal8Bit(d);
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(exe).absoluteDir().absoluteFilePath(QStringLiteral("../../Selkon"));
}

struct Katalog10 {
    QTemporaryDir dir;
    QString bibliothek, fluids;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    TOChart chart = SucheChart();

    Katalog10() {
        const QString demo = DemoOrdner();
        bibliothek = DateiSuchen(demo, QStringLiteral("ASEREP32.so"));
        fluids = DateiSuchen(demo, QStringLiteral("reflibs"));
        demodaten::DemoAuftrag a;
        a.ziel = dir.path();
        a.bibliothek = bibliothek;
        a.fluids = fluids;
        a.optionen.scale = 10;
        a.bilder = false;
        demodaten::DemoInstallationSchreiben(a);
        DBNeuAufbauen(DateiSuchen(dir.path(), QStringLiteral("Daten")));
        dm = std::make_unique<TDataModule1>(dir.path());
        dm->StartTabellenOeffnen();
        stoff = std::make_unique<TStoff>(bibliothek, fluids, [](const QString&) {});
    }
};

Katalog10& Env() {
    static Katalog10 k;
    return k;
}

void BM_Scale10OpenStartTables(benchmark::State& state) {
    Katalog10& k = Env();
    for (auto _ : state) {
        TDataModule1 dm(k.dir.path());
        dm.StartTabellenOeffnen();
        benchmark::DoNotOptimize(dm.TBLeistung.RecordCount());
    }
}
BENCHMARK(BM_Scale10OpenStartTables)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Scale10SearchCompressorsAllFamilies(benchmark::State& state) {
    Katalog10& k = Env();
    for (auto _ : state) {
        TSuchAnfrage a;
        a.KaeltemittelWaehlen(QStringLiteral("R404A, R507"));
        a.T0 = -10;
        a.Tc = 45;
        a.Leistung = 10;
        TFamilien& f = a.Familien;
        f.RBQM = f.RBQN = f.RB84 = f.rbQNW = f.RBUQM = f.RBUQN = f.RBJ = f.RBW = f.RBWY = true;
        SucheAusfuehren(*k.dm, *k.stoff, a, Ergebnisse, &k.chart);
        benchmark::DoNotOptimize(Ergebnisse.Anzahl);
    }
    state.counters["results"] = Ergebnisse.Anzahl;
    state.counters["found"] = Ergebnisse.Gefunden;
}
BENCHMARK(BM_Scale10SearchCompressorsAllFamilies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
