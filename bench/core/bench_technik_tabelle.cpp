// The envelope page and the performance table of the technical-data window on the demo installation
// of the build (<build>/Selkon, or $SELKON_DIR): a 10 x 13 table with its probes, for a compressor
// with its own motor and for a condensing unit, and one drawing of the envelope diagram as the page
// makes it after every refresh (records positioned, polygons loaded, grid, labels, fills, cross).
#include "BenchOrdner.h"
#include "DM.h"
#include "Defs.h"
#include "Einsatzdiagramm.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Leistungstabelle.h"
#include "Luko.h"
#include "OCHART.h"
#include "TechnikSeite.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

struct Demo {
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    TEinheiten e;
    int fehler = 0;

    Demo() {
        const QString ordner = DemoOrdner();
        dm = std::make_unique<TDataModule1>(ordner);
        dm->StartTabellenOeffnen();
        stoff = std::make_unique<TStoff>(DateiSuchen(ordner, QStringLiteral("ASEREP32.so")),
                                         DateiSuchen(ordner, QStringLiteral("reflibs")),
                                         [this](const QString&) { ++fehler; });
        KondErstellen(*dm);
        e.SelectCapacity(0);
        e.SelectPower(0);
        e.SelectTemperature(0);
        e.Commit();
    }

    // The window as the result list opens it at −10 / 45 °C (air inlet 32 °C).
    TTechnikFenster Fenster(int artikel, bool luko) {
        TTechnikFenster f;
        FensterAnlegen(f, e);
        TTechnikAufruf a;
        dm->TBArtikel.Locate({artikel});
        a.Typen = {{dm->TBArtikel.AsString(QStringLiteral("Bezeichnung1")), artikel}};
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
        AusErgebnislisteOeffnen(*dm, *stoff, e, f, a);
        return f;
    }
};

Demo& Env() {
    static Demo d;
    return d;
}

// Ten columns (t0 −45 .. 0 in steps of 5) and thirteen row groups: condensing temperatures 10 ..
// 70 °C, or air inlet temperatures 20 .. 44 °C for a condensing unit.
void Tabelle10x13(benchmark::State& state, int artikel, bool luko) {
    Demo& d = Env();
    const TTechnikFenster f = d.Fenster(artikel, luko);
    TOChart probe(kDiagrammBreite, kDiagrammHoehe);
    TLeistungstabelle t;
    for (auto _ : state) {
        TTabellenBereiche b;
        b.T0 = {-45, 0, 5};
        b.Tc = {10, 70, 5};
        b.Tle = {20, 44, 2};
        t = LeistungstabelleRechnen(*d.dm, *d.stoff, d.e, f, b, &probe);
        benchmark::DoNotOptimize(t.Zellen.data());
    }
    int gefuellt = 0;
    for (const auto& g : t.Gruppen)
        for (const auto& q : g.Q0)
            gefuellt += q.has_value();
    state.counters["columns"] = static_cast<double>(t.T0.size());
    state.counters["groups"] = static_cast<double>(t.Gruppen.size());
    state.counters["filled"] = gefuellt;
    state.counters["valid"] = f.Gueltig;
    state.counters["property_errors"] = d.fehler;
}
BENCHMARK_CAPTURE(Tabelle10x13, Compressor, 188, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Tabelle10x13, CondensingUnit, 356, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_DiagrammZeichnen(benchmark::State& state) {
    // Labels need a GUI application, as in the program.
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "bench_core";
        static char* argv[] = {arg0, nullptr};
        new QGuiApplication(argc, argv);
    }
    Demo& d = Env();
    TTechnikFenster f = d.Fenster(188, false);
    TOChart chart(kDiagrammBreite, kDiagrammHoehe);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DiagrammZeichnen(*d.dm, d.e, f, chart));
        benchmark::DoNotOptimize(chart.Picture().constBits());
    }
    state.counters["colour"] = chart.FarbeKreuz();
}
BENCHMARK(BM_DiagrammZeichnen)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
