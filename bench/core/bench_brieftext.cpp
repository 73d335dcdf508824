// Breaking a letter text into the lines of its field, as the data sheet's free text is laid out:
// one unbroken word (a pasted blob) of 20,000 to 320,000 characters, and ordinary words of the same
// length. The time should grow with the length, not with its square.
#include "Bericht.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void App() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "bench_core";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

void Umbrechen(benchmark::State& state, const QString& text) {
    App();
    TBerichtBand band;
    band.name = QStringLiteral("Text");
    TBerichtFeld f;
    f.name = QStringLiteral("Text");
    f.rechteck = QRectF(0, 0, 175, 0); // the data sheet's text width, mm
    f.umbrechen = true;
    f.text = text;
    band.felder.push_back(f);
    qsizetype zeilen = 0;
    for (auto _ : state) {
        TBerichtBand b = band;
        BandDehnen(b);
        zeilen = b.felder[0].text.count(QLatin1Char('\n')) + 1;
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
    state.SetComplexityN(state.range(0));
}

void BM_BriefEinWort(benchmark::State& state) {
    Umbrechen(state, QString(state.range(0), QLatin1Char('x')));
}
BENCHMARK(BM_BriefEinWort)
    ->RangeMultiplier(4)
    ->Range(20000, 320000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_BriefWoerter(benchmark::State& state) {
    Umbrechen(state, QStringLiteral("Kältemittel ").repeated(state.range(0) / 12));
}
BENCHMARK(BM_BriefWoerter)
    ->RangeMultiplier(4)
    ->Range(20000, 320000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
