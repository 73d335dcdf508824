// The two searches on the demo installation of the build (<build>/Selkon, or $SELKON_DIR), as the
// search page runs them: every compressor family for R404A at −10 / 45 °C with the hidden chart,
// and the condensing units for R404A at −10 °C and 32 °C air inlet with a requested 10 kW.
#include "BenchOrdner.h"
#include "DM.h"
#include "Defs.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "OCHART.h"
#include "SucheKern.h"
#include "TechnikSeite.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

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

// One refresh of the technical-data window's upper part (limits, recalculation, outputs) for a
// compressor with its own motor and for a condensing unit, as after a spin click.
void TechnikRefresh(benchmark::State& state, int artikel, bool luko) {
    Demo& d = Env();
    TEinheiten e;
    e.SelectCapacity(0);
    e.SelectPower(0);
    e.SelectTemperature(0);
    e.Commit();
    TTechnikFenster f;
    FensterAnlegen(f, e);
    TTechnikAufruf a;
    d.dm->TBArtikel.Locate({artikel});
    a.Typen = {{d.dm->TBArtikel.AsString(QStringLiteral("Bezeichnung1")), artikel}};
    a.Typ = a.Typen.front().Typ;
    a.Kaeltemittel = QStringLiteral("R404A, R507");
    a.T0 = QStringLiteral("-10");
    a.Tc = QStringLiteral("45");
    a.Tsaug = QStringLiteral("20");
    a.Tu = QStringLiteral("0");
    a.Tue = QStringLiteral("5");
    a.Aggregatmodus = luko;
    a.Tle = QStringLiteral("32");
    a.Frequenz = QStringLiteral("50");
    AusErgebnislisteOeffnen(*d.dm, *d.stoff, e, f, a);
    for (auto _ : state) {
        NeuesBild(*d.dm, *d.stoff, e, f);
        benchmark::DoNotOptimize(f.Gueltig);
    }
    state.counters["valid"] = f.Gueltig;
}
BENCHMARK_CAPTURE(TechnikRefresh, Compressor, 188, false)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TechnikRefresh, CondensingUnit, 356, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
