// Rebuild of all 24 tables from exports whose capacity file holds 20 000 records, compared in the
// same run with the time `xmllint --stream --noout` needs to read the same files; peak memory of
// the rebuild (in a child process); opening the eight start tables.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Records per export, chosen by the table's stem; a table not named here gets 1000.
int Saetze(const TabellenDef& d) {
    const QString s = QString::fromLatin1(d.stamm);
    if (s == "CapacityData") return 20000;
    if (s == "Articles") return 2500;
    if (s == "Refrigerants") return 30;
    return 1000;
}

// Writes one export: document element, schema node, records with every mapped element filled
// (as many as Saetze gives, or `n`).
void ExportSchreiben(const QString& pfad, const TabellenDef& d, int n = -1) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    QByteArray buf;
    buf += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Export "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";
    buf += "  <xs:schema id=\"Export\"><xs:element name=\"Record\"/></xs:schema>\n";
    if (n < 0) n = Saetze(d);
    for (int i = 1; i <= n; ++i) {
        buf += "  <Record>\n";
        for (const DBZuordnung& z : d.liste) {
            QByteArray v;
            switch (z.typ) {
            case FeldTyp::Integer:
                // An ID adds the record number to the remainder, which keeps it unique though not
                // ascending: record 96 gets 96 + 96 = 192, record 97 gets 0 + 97 = 97. Other
                // integer fields repeat within 0 to 96.
                v = QByteArray::number(i % 97 + (QByteArray(z.feldname) == "ID" ? i : 0));
                break;
            case FeldTyp::Float:
                // Scatters the values between -40 and 60.06 without a random generator, so each
                // run writes the same data. Record 1 gives -40 + 79.19 = 39.19. The product fits
                // an int up to about 271,000 records.
                v = QByteArray::number(-40.0 + (i * 7919 % 10007) / 100.0, 'g', 12);
                break;
            case FeldTyp::Timestamp:
                v = "2024-03-10T09:30:00.123+01:00";
                break;
            case FeldTyp::Boolean:
                v = (i % 2) ? "true" : "false";
                break;
            default:
                // The entity makes the reader decode something in each text value instead of
                // passing plain characters through.
                v = "Text " + QByteArray::number(i) + " &amp; more";
            }
            buf += "    <" + QByteArray(z.element) + ">" + v + "</" + QByteArray(z.element) + ">\n";
        }
        buf += "  </Record>\n";
        // Written out in pieces of about 1 MiB, so the buffer stays small however many records
        // there are; the remainder follows after the loop.
        if (buf.size() > (1 << 20)) {
            f.write(buf);
            buf.clear();
        }
    }
    buf += "</Export>\n";
    f.write(buf);
}

// Exports and finished tables in one temporary folder. The tables are built here too, so the
// benchmarks that only open or load them also work when run alone.
struct Daten {
    QTemporaryDir dir;
    QString daten;
    qint64 groessteExport = 0;
    Daten() {
        daten = dir.filePath("Daten");
        QDir().mkpath(daten);
        for (const TabellenDef& d : DBZuordnungErstellen()) {
            const QString p = daten + "/" + d.quelle;
            ExportSchreiben(p, d);
            // The size is complete at this point: the export's file was closed when
            // `ExportSchreiben` returned.
            groessteExport = std::max(groessteExport, QFileInfo(p).size());
        }
        DBNeuAufbauen(daten);
    }
};

Daten& Ordner() {
    static Daten d;
    return d;
}

// One xmllint process reads all the exports in turn, so its start counts once. Gives wall-clock
// seconds, or -1 if the command fails.
double XmllintSekunden(const QString& daten) {
    QString cmd = "xmllint --stream --noout";
    for (const TabellenDef& d : DBZuordnungErstellen())
        cmd += " '" + daten + "/" + d.quelle + "'";
    QElapsedTimer t;
    t.start();
    const int rc = std::system(cmd.toUtf8().constData());
    return rc == 0 ? t.nsecsElapsed() / 1e9 : -1;
}

void BM_Rebuild24Tables(benchmark::State& state) {
    Daten& d = Ordner();
    double rebuild = 0, lint = 0;
    int laeufe = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        DBNeuAufbauen(d.daten);
        const double s = t.nsecsElapsed() / 1e9;
        // The rebuild's own time is already taken; the pause keeps xmllint out of the time the
        // benchmark library reports.
        state.PauseTiming();
        rebuild += s;
        lint += XmllintSekunden(d.daten);
        ++laeufe;
        state.ResumeTiming();
    }
    state.counters["xmllint_s"] = lint / laeufe;
    state.counters["rebuild_s"] = rebuild / laeufe;
    state.counters["ratio_to_xmllint"] = rebuild / lint;
    state.counters["largest_export_MB"] = d.groessteExport / 1e6;
}
BENCHMARK(BM_Rebuild24Tables)->Unit(benchmark::kMillisecond)->Iterations(3);

// Peak memory of a rebuild, measured in a child process so that nothing else counts.
void BM_RebuildPeakMemory(benchmark::State& state) {
    Daten& d = Ordner();
    long kb = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            DBNeuAufbauen(d.daten);
            // Ends without running static destructors. A normal exit would make the child delete
            // the temporary folder that the parent still uses.
            _exit(0);
        }
        int status = 0;
        rusage ru{};
        // Collects the resource usage of this one child, not the maximum over all children so far.
        wait4(pid, &status, 0, &ru);
        kb = ru.ru_maxrss;
    }
    state.counters["peak_MB"] = kb / 1024.0;
    // `ru_maxrss` is in kB on Linux, hence the 1024 to get bytes. A result of 1 means a peak as
    // large as the biggest export.
    state.counters["peak_per_largest_export"] = kb * 1024.0 / d.groessteExport;
}
BENCHMARK(BM_RebuildPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Peak memory of a rebuild of small exports whose articles hold a value of 200 MiB in a text field
// of 20 characters. The value is cut while it is read: the peak stays near the plain rebuild's.
void BM_RebuildHugeValuePeakMemory(benchmark::State& state) {
    QTemporaryDir dir;
    const QString daten = dir.filePath("Daten");
    QDir().mkpath(daten);
    for (const TabellenDef& d : DBZuordnungErstellen())
        ExportSchreiben(daten + "/" + d.quelle, d, 10);
    {
        // Replaces the small articles export just written. The enclosing block closes the file
        // before the fork, so the child finds it complete.
        QFile f(daten + "/Articles.xml");
        f.open(QIODevice::WriteOnly);
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Export>\n  <s/>\n  "
                "<Record><ID>1</ID><LastModifiedBy>");
        // One block of 1 MiB is written 200 times, so the parent never holds the whole value in
        // memory.
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 200; ++i)
            f.write(block);
        f.write("</LastModifiedBy></Record>\n</Export>\n");
    }
    long kb = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            DBNeuAufbauen(daten);
            _exit(0);
        }
        int status = 0;
        rusage ru{};
        wait4(pid, &status, 0, &ru);
        kb = ru.ru_maxrss;
        // A child that was killed or ended early could show a low peak, so its figure is not
        // accepted as a result. The exit status is only meaningful after a normal exit, which is
        // why that is tested first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the rebuild failed");
    }
    state.counters["peak_MB"] = kb / 1024.0;
    state.counters["value_MB"] = 200 * 1.048576;
}
BENCHMARK(BM_RebuildHugeValuePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The data module is created anew in each iteration, so no table is already open. It takes the
// folder above `Daten`, not `Daten` itself.
void BM_OpenStartTables(benchmark::State& state) {
    Daten& d = Ordner();
    for (auto _ : state) {
        TDataModule1 dm(d.dir.path());
        dm.StartTabellenOeffnen();
        benchmark::DoNotOptimize(dm.TBLeistung.RecordCount());
    }
}
BENCHMARK(BM_OpenStartTables)->Unit(benchmark::kMillisecond);

// Loads the table with the 20,000 records by itself, to show its cost apart from the other start
// tables.
void BM_LoadCapacityTable(benchmark::State& state) {
    Daten& d = Ordner();
    for (auto _ : state)
        benchmark::DoNotOptimize(TabelleLaden(d.daten + "/CapacityData.cds"));
}
BENCHMARK(BM_LoadCapacityTable)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies the program's `main`. The other benchmark files in this folder only register their
// benchmarks, and a second `main` would not link.
BENCHMARK_MAIN();
