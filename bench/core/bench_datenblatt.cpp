// The data sheet of QN3/236-4 (R404A, −10 / 45 °C) on the demo installation of the build
// (<build>/Selkon, or $SELKON_DIR) with all eight sections, written as PDF: from the window's
// snapshot (layout and PDF), and from the window's state (snapshot with its pictures, layout and
// PDF), as the customer-data form's "PDF erstellen" does it. The envelope diagram is a chart
// drawn at four times the window's 342 x 244 pixels, the performance table a grid of ten
// temperature columns and five row groups, as their pages give them.
#include "BenchOrdner.h"
#include "DM.h"
#include "Datenblatt.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "OCHART.h"
#include "TechnikSeite.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// The envelope of a typical compressor, as the diagram page draws it, at 1368 x 976 pixels.
QImage Diagramm() {
    const double rot[8][2] = {{15, 20},  {15, 50},  {5, 60},   {-10, 63},
                              {-25, 63}, {-40, 50}, {-40, 20}, {15, 20}};
    const double blau[5][2] = {{0, 30}, {0, 45}, {-20, 45}, {-20, 30}, {0, 30}};
    TOChart c;
    c.SetSize(342 * 4, 244 * 4);
    for (int i = 0; i < 8; ++i)
        c.SetPoint(1, i + 1, rot[i][0], rot[i][1]);
    for (int i = 0; i < 5; ++i)
        c.SetPoint(2, i + 1, blau[i][0], blau[i][1]);
    c.SetPointCount(1, 8);
    c.SetPointCount(2, 5);
    c.SetNoGraphs(2);
    c.SetCross(2, 1, -10, 45);
    c.SetCrossCount(2, 1);
    c.SetXMin(-40);
    c.SetXMax(20);
    c.SetYMin(20);
    c.SetYMax(70);
    c.Draw();
    return c.Picture();
}

TDatenblattTabelle Tabelle() {
    TDatenblattTabelle t;
    QStringList kopf{QString(), QString(), QString()}, einheit{QString(), QStringLiteral("tc"), QString()};
    for (int s = 0; s < 10; ++s) {
        kopf << QString::number(10 - 5 * s);
        einheit << QStringLiteral("°C");
    }
    t.zellen = {kopf, einheit};
    for (int tc = 30; tc <= 70; tc += 10)
        for (const char* zeile : {"Qo [W]", "P [kW]", "I [A]"}) {
            QStringList z{QString(), QString::number(tc), QLatin1String(zeile)};
            for (int s = 0; s < 10; ++s)
                z << QLocale().toString(12.345 * (10 - s) / (tc / 10.0), 'f', 2);
            t.zellen.push_back(z);
        }
    return t;
}

struct Demo {
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    TTechnikFenster f;
    TDatenblattQuelle q;
    TBrief brief;
    QTemporaryDir ausgabe;

    Demo() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "bench_core";
        static char* argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgVerz = DemoOrdner();
        dm = std::make_unique<TDataModule1>(ProgVerz);
        dm->StartTabellenOeffnen();
        stoff =
            std::make_unique<TStoff>(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                                     DateiSuchen(ProgVerz, QStringLiteral("reflibs")), [](const QString&) {});
        KondErstellen(*dm);
        TEinheiten e;
        e.SelectCapacity(0);
        e.SelectPower(0);
        e.SelectTemperature(0);
        e.Commit();
        FensterAnlegen(f, e);
        TTechnikAufruf a;
        a.Typen = {{QStringLiteral("QN3/236-4"), 24}};
        a.Typ = QStringLiteral("QN3/236-4");
        a.Kaeltemittel = QStringLiteral("R404A, R507");
        a.T0 = QStringLiteral("-10");
        a.Tc = QStringLiteral("45");
        a.Tsaug = QStringLiteral("20");
        a.Tu = QStringLiteral("0");
        a.Frequenz = QStringLiteral("50");
        AusErgebnislisteOeffnen(*dm, *stoff, e, f, a);
        q = Schnappschuss();
        brief.absender = QStringLiteral("Ostrel Kältetechnik GmbH\nIndustriestraße 12\n71034 Musterstadt");
        brief.empfaenger = QStringLiteral("Kälte Müller KG\nHauptstraße 5\n80331 München");
        brief.betreff = QStringLiteral("Angebot Verdichter QNX3/236-4");
        brief.text = QStringLiteral("Sehr geehrte Damen und Herren,\nanbei erhalten Sie das Datenblatt des "
                                    "besprochenen Verdichters im gewünschten Betriebspunkt.");
        brief.datum = QStringLiteral("14.05.2024");
        brief.zustaendig = QStringLiteral("Schmidt");
    }

    TDatenblattQuelle Schnappschuss() {
        TDatenblattQuelle s = DatenblattQuelleBauen(
            *dm, f, BeschreibungsModelleHolen(*dm, f.AktArtikelID, SprachCode), SprachCode);
        s.diagramm.bild = Diagramm();
        s.diagramm.legende = {{QStringLiteral("Zulässiger Einsatzbereich"), QColor(255, 200, 200)},
                              {QStringLiteral("Mit Zusatzkühlung"), QColor(189, 219, 244)},
                              {QStringLiteral("Reduzierte Sauggastemperatur"), QColor(200, 240, 200)}};
        s.tabelle = Tabelle();
        return s;
    }
};

Demo& Env() {
    static Demo d;
    return d;
}

void Pruefen(benchmark::State& state, const TDatenblattQuelle& q, const TBrief& brief) {
    if (DatenblattGedruckt(q, brief).size() != kDatenblattAbschnitte)
        state.SkipWithError("the demo article does not print all eight sections");
}

void BM_DatenblattPdfAlleAbschnitte(benchmark::State& state) {
    Demo& d = Env();
    Pruefen(state, d.q, d.brief);
    const QString datei = d.ausgabe.filePath(QStringLiteral("blatt.pdf"));
    for (auto _ : state) {
        QString fehler;
        if (!DatenblattPdf(datei, d.q, d.brief, &fehler)) state.SkipWithError(qPrintable(fehler));
    }
    state.counters["Seiten"] = static_cast<double>(DatenblattSeiten(d.q, d.brief).size());
    state.counters["Bytes"] = static_cast<double>(QFileInfo(datei).size());
}
BENCHMARK(BM_DatenblattPdfAlleAbschnitte)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole action after the pages are refreshed: the snapshot with its pictures read from their
// files, then layout and PDF.
void BM_DatenblattVomFenster(benchmark::State& state) {
    Demo& d = Env();
    const QString datei = d.ausgabe.filePath(QStringLiteral("fenster.pdf"));
    for (auto _ : state) {
        const TDatenblattQuelle q = d.Schnappschuss();
        QString fehler;
        if (!DatenblattPdf(datei, q, d.brief, &fehler)) state.SkipWithError(qPrintable(fehler));
    }
}
BENCHMARK(BM_DatenblattVomFenster)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
