// A catalogue ten times the demo (about 4,100 articles and 12,000 capacity records), written once
// by the demo generator into a temporary folder with its tables built: opening the start tables,
// the compressor search over every family for R404A at −10 / 45 °C as the search page runs it, and
// `selkon-cli select` for the same request as a process of its own (time and peak memory).
#include "BenchOrdner.h"
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Installation.h"
#include "OCHART.h"
#include "SucheKern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The build's demo installation (<build>/Selkon, or $SELKON_DIR): its property library and fluids.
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
        // The property library and its fluids where the program looks for them.
        QFile::link(bibliothek, QDir(dir.path()).absoluteFilePath(QStringLiteral("ASEREP32.so")));
        QFile::link(fluids, QDir(dir.path()).absoluteFilePath(QStringLiteral("reflibs")));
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

// Runs `argv` with its output discarded and gives its exit status, or -1. `spitze` gets the
// process's peak resident size in kB, read when it is about to exit: the process is traced for
// that one stop, because the kernel's own figure for a child counts the parent's memory up to the
// program start.
int Laufen(const char* const argv[], long* spitze) {
    const pid_t pid = vfork(); // no copy of this process's memory: the child only sets up and starts
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return -1; // stopped at the start
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return -1;
        int signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            QFile f(QStringLiteral("/proc/%1/status").arg(pid));
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& zeile : f.readAll().split('\n'))
                    if (zeile.startsWith("VmHWM:"))
                        *spitze = zeile.mid(6).trimmed().split(' ').value(0).toLong();
        } else {
            signal = WSTOPSIG(status);
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    }
    return -1;
}

// The whole process, from start to the printed list; peak_MB is the largest peak resident size
// of its runs.
void BM_Scale10SelectProcess(benchmark::State& state) {
    Katalog10& k = Env();
    const QByteArray cli = QDir(DemoOrdner()).absoluteFilePath(QStringLiteral("selkon-cli")).toLocal8Bit();
    const QByteArray prog = k.dir.path().toLocal8Bit();
    const char* const argv[] = {cli.constData(), "--prog",      prog.constData(), "select",
                                "--refrigerant", "R404A, R507", "--t0",           "-10",
                                "--tc",          "45",          nullptr};
    long spitze = 0;
    for (auto _ : state) {
        long kb = 0;
        if (Laufen(argv, &kb) != 0) {
            state.SkipWithError("selkon-cli select failed");
            break;
        }
        spitze = std::max(spitze, kb);
    }
    state.counters["peak_MB"] = static_cast<double>(spitze) / 1024.0;
}
BENCHMARK(BM_Scale10SelectProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
