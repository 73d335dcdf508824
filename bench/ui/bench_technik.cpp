// Opening the technical-data window from the result list on the demo installation of the build
// (<build>/Selkon, or $SELKON_DIR): the window is created in the search area, takes the hand-over,
// runs its first refresh and fills its shown page, and is painted. Runs on the offscreen platform
// unless another one is set.
#include "BenchOrdner.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "Technik.h"

#include <QApplication>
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

    Demo() {
        ProgVerz = DemoOrdner();
        dm = std::make_unique<TDataModule1>(ProgVerz);
        dm->StartTabellenOeffnen();
        stoff =
            std::make_unique<TStoff>(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                                     DateiSuchen(ProgVerz, QStringLiteral("reflibs")), [](const QString&) {});
        KondErstellen(*dm);
        Einheiten.SelectCapacity(0);
        Einheiten.SelectPower(0);
        Einheiten.SelectTemperature(0);
        Einheiten.Commit();
    }
};

Demo& Env() {
    static Demo d;
    return d;
}

TTechnikAufruf Aufruf(TDataModule1& dm, int artikel, bool luko) {
    TTechnikAufruf a;
    a.NeuesFenster = true;
    dm.TBArtikel.Locate({artikel});
    a.Typen = {{dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1")), artikel}};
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
    return a;
}

void TechnikOeffnen(benchmark::State& state, int artikel, bool luko) {
    Demo& d = Env();
    QWidget bereich;
    bereich.resize(893, 599);
    bereich.show();
    const TTechnikAufruf a = Aufruf(*d.dm, artikel, luko);
    bool gueltig = false;
    for (auto _ : state) {
        auto* f = new TFrmTechnik(d.dm.get(), d.stoff.get(), &bereich);
        f->setGeometry(bereich.rect());
        f->Oeffnen(a);
        f->show();
        f->repaint(); // painted, as the user sees it
        QCoreApplication::processEvents();
        gueltig = f->Zustand().Gueltig;
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    state.counters["valid"] = gueltig;
}
BENCHMARK_CAPTURE(TechnikOeffnen, Compressor, 188, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TechnikOeffnen, CondensingUnit, 356, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
