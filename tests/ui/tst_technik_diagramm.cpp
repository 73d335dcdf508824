// The envelope page and the performance-table page of the technical-data window on the demo
// installation: what they show after the window opens, a click on a table cell, the table's
// context menu, Tab.ini across two windows, a change of units, and a condensing unit.
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Leistungstabelle.h"
#include "OChartWidget.h"
#include "OEdit.h"
#include "Technik.h"
#include "TechnikSeiten.h"
#include "TestProgramm.h"
#include "Zahlen.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A compressor or a condensing unit of the demo catalogue, as the result list hands it over.
TTechnikAufruf Aufruf(const TTestArtikel& artikel, bool aggregat) {
    TTechnikAufruf a;
    a.Typen = {{artikel.bezeichnung, artikel.id}};
    a.Typ = a.Typen.front().Typ;
    a.Kaeltemittel = "R404A, R507";
    a.T0 = "-10";
    a.Tc = "45";
    a.Tsaug = "20";
    a.Tu = "0";
    a.Tue = "5";
    a.Aggregatmodus = aggregat;
    a.Tle = "32";
    a.Frequenz = "50";
    return a;
}

template <class T> T* Kind(QWidget* w, const char* name) {
    T* k = w->findChild<T*>(QLatin1String(name));
    if (!k) qFatal("no %s", name);
    return k;
}

double Zahl(const QString& text) {
    double w = 0;
    if (!ZahlLesen(TausenderEntfernen(text), &w)) qFatal("not a number: %s", qPrintable(text));
    return w;
}

void Klicken(QTableWidget* grid, int zeile, int spalte) {
    grid->scrollToItem(grid->item(zeile, spalte));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(zeile, spalte)).center());
}

} // namespace

class TstTechnikDiagramm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prog_ = std::make_unique<TTestProgramm>();
        dm_ = prog_->dm();
        stoff_ = prog_->stoff();
        // An air-cooled compressor with its own data (its R404A envelope holds -10/45 in the dashed
        // band only), and an air-cooled condensing unit.
        verdichter_ = prog_->Artikel(TArtikelArt().Gruppe(24).Basis(false));
        aggregat_ = prog_->Artikel(TArtikelArt().Gruppe(55).Basis(true));
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ini_ = std::make_unique<QTemporaryDir>();
        IniVerz = ini_->path();
        SprachCode = "De";
        EinheitenKwCelsius();
    }
    void cleanupTestCase() { prog_.reset(); }

    void theDiagramAndTheTableOfACompressor() {
        TFrmTechnik f(dm_, stoff_);
        f.resize(900, 700);
        f.show();
        f.Oeffnen(Aufruf(verdichter_, false));
        QVERIFY2(f.Zustand().Gueltig, qPrintable(f.Zustand().Meldung));
        QWidget* s3 = f.Seite("TabSheet3");
        QWidget* s7 = f.Seite("TabSheet7");

        // The diagram is drawn after the refresh, at its fixed size, with the operating point.
        auto* chart = Kind<TOChartWidget>(s3, "OChart1");
        QCOMPARE(chart->size(), QSize(342, 244));
        QCOMPARE(chart->Chart().Picture().size(), QSize(342, 244));
        QCOMPARE(chart->Chart().FarbeKreuz(), 16243645); // −10 / 45 lies in the dashed envelope
        // Legends from the record's legend texts, in German; the stars of the remarks are gone.
        auto* leg1 = Kind<QLabel>(s3, "lblLeg1");
        QVERIFY(!leg1->text().isEmpty());
        QVERIFY(!Kind<QWidget>(s3, "LegPnl1")->isHidden());
        for (const char* n : {"lblLeg1", "lblLeg2", "lblLeg3"})
            QVERIFY(!Kind<QLabel>(s3, n)->text().contains('*'));
        QCOMPARE(Kind<QWidget>(s3, "LegPnl3")->findChild<TShape*>("Shape7")->BrushColor(),
                 QColor(220, 244, 250));

        // The refresh set the evaporating and condensing fields to the envelope's bounds.
        auto spin = [&](const char* n) { return Kind<QDoubleSpinBox>(s7, n); };
        dm_->LeistungSuchen("R404A", verdichter_.id);
        const EnvelopeResult g = EnvelopeBounds(*dm_);
        QCOMPARE(spin("SpinEdit1")->value(), std::trunc(g.T0Min));
        QCOMPARE(spin("SpinEdit2")->value(), std::trunc(g.T0Max));
        QCOMPARE(spin("SpinEdit4")->value(), std::trunc(g.TcMin));
        QCOMPARE(spin("SpinEdit5")->value(), std::trunc(g.TcMax));
        QCOMPARE(spin("SpinEdit5")->maximum(), std::floor(g.TcMax + 5));

        // Showing the table page computes the table.
        f.PageControl1->setCurrentWidget(s7);
        auto* grid = Kind<QTableWidget>(s7, "Grid");
        QVERIFY(grid->rowCount() >= 6);
        QCOMPARE((grid->rowCount() - 2) % 4, 0);
        QVERIFY(f.Zustand().Seitenmarken.count("TabSheet7"));
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("to [°C]"));
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("Qo [W]"));
        QVERIFY(!Kind<QWidget>(s7, "Panel6")->isHidden());
        QVERIFY(Kind<QWidget>(s7, "Panel7")->isHidden());

        // A click on a power cell takes its column's t0 and its group's tc and recomputes. A cell
        // within the envelope's bounds, which the upper part does not move.
        const QStringList spalten = [&] {
            QStringList l;
            for (int c = 0; c < grid->columnCount(); ++c)
                l << grid->item(1, c)->text();
            return l;
        }();
        int zeile = -1, spalte = -1;
        for (int r = 2; r < grid->rowCount() && zeile < 0; r += 4)
            for (int c = 3; c < grid->columnCount() && zeile < 0; ++c) {
                const double t0 = Zahl(grid->item(1, c)->text()), tc = Zahl(grid->item(r, 1)->text());
                if (!grid->item(r, c)->text().isEmpty() && t0 != -10 && g.T0Min <= t0 && t0 <= g.T0Max &&
                    g.TcMin <= tc && tc <= g.TcMax) {
                    zeile = r;
                    spalte = c;
                }
            }
        QVERIFY(zeile > 0);
        const QString kapazitaet = grid->item(zeile, spalte)->text();
        const double t0Zelle = Zahl(grid->item(1, spalte)->text()),
                     tcZelle = Zahl(grid->item(zeile, 1)->text());
        Klicken(grid, zeile + 1, spalte);
        // The refresh leaves the other pages hidden: nothing of the diagram shows over the table.
        QVERIFY(s7->isVisible());
        QVERIFY(!s3->isVisible());
        QVERIFY(!f.Seite("TabSheet2")->isVisible());
        QCOMPARE(Zahl(f.t0->text()), t0Zelle);
        QCOMPARE(Zahl(f.tc->text()), tcZelle);
        QCOMPARE(Vorgaben.t0, Zahl(f.t0->text()));
        // The upper part shows the cell's capacity (kW with two decimals against W).
        QVERIFY2(std::fabs(Zahl(f.Q2->text()) * 1000 - Zahl(kapazitaet)) <= 5,
                 qPrintable(f.Q2->text() + " / " + kapazitaet));
        // The refresh recomputed the shown table, over the envelope again and with the same columns.
        QCOMPARE(spin("SpinEdit4")->value(), std::trunc(g.TcMin));
        for (int c = 0; c < grid->columnCount(); ++c)
            QCOMPARE(grid->item(1, c)->text(), spalten.value(c));

        // The heading rows stay over the grid, also after the table was computed again and scrolled.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        auto* kopf = grid->findChild<QTableView*>();
        QVERIFY(kopf && kopf->isVisible());
        QCOMPARE(kopf->indexAt(QPoint(5, 5)).row(), 0);
        QCOMPARE(kopf->indexAt(QPoint(5, grid->rowHeight(0) + 5)).row(), 1);

        // Clicks on headings do nothing.
        const QString t0 = f.t0->text();
        Klicken(grid, 1, spalte == 3 ? 4 : 3);
        Klicken(grid, zeile, 2);
        QCOMPARE(f.t0->text(), t0);

        // The context menu copies the grid as tab-separated text, one line per row.
        QTimer::singleShot(0, [] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(m);
            QCOMPARE(m->actions().size(), 2);
            m->actions()[0]->trigger();
            m->close();
        });
        QApplication::clipboard()->clear();
        emit grid->customContextMenuRequested(grid->visualItemRect(grid->item(2, 3)).center());
        // What it is for first (article, refrigerant, conditions), an empty line, then the grid.
        const QString text = QApplication::clipboard()->text();
        const qsizetype leer = text.indexOf(QStringLiteral("\n\n"));
        QVERIFY(leer > 0);
        const QStringList bedingungen = text.left(leer).split('\n');
        QCOMPARE(bedingungen.value(0), QStringLiteral("Typ\t") + f.ComboBox1->currentText());
        QVERIFY2(bedingungen.value(1).startsWith(QStringLiteral("Kältemittel\t")),
                 qPrintable(bedingungen.value(1)));
        QVERIFY2(bedingungen.join('\n').contains(QStringLiteral("Sauggastemperatur\t")), qPrintable(text));
        const QStringList zeilen = text.mid(leer + 2).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), grid->rowCount());
        QCOMPARE(zeilen[1].split('\t').value(3), grid->item(1, 3)->text());

        // The picture for printing: the same diagram, four times the resolution.
        QCOMPARE(DiagrammDruckbild(&f).size(), QSize(4 * 342, 4 * 244));
        f.close();
    }

    void tabIniGoesWithTheWindowAndComesWithTheNext() {
        {
            TFrmTechnik f(dm_, stoff_);
            f.Oeffnen(Aufruf(verdichter_, false));
            QWidget* s7 = f.Seite("TabSheet7");
            Kind<QDoubleSpinBox>(s7, "SpinEdit3")->setValue(7);
            Kind<QDoubleSpinBox>(s7, "SpinEdit6")->setValue(4);
            f.close();
        }
        QSettings ini(IniVerz + "/Tab.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Tabelle/TOS").toString(), QStringLiteral("7"));
        QCOMPARE(ini.value("Tabelle/TCS").toString(), QStringLiteral("4"));
        {
            TFrmTechnik f(dm_, stoff_);
            QCOMPARE(Kind<QDoubleSpinBox>(f.Seite("TabSheet7"), "SpinEdit3")->value(), 7.0);
            QCOMPARE(Kind<QDoubleSpinBox>(f.Seite("TabSheet7"), "SpinEdit6")->value(), 4.0);
            // At the program's end a docked window goes without being closed: it writes too.
            Kind<QDoubleSpinBox>(f.Seite("TabSheet7"), "SpinEdit3")->setValue(8);
        }
        QSettings nachher(IniVerz + "/Tab.ini", QSettings::IniFormat);
        QCOMPARE(nachher.value("Tabelle/TOS").toString(), QStringLiteral("8"));
    }

    void aUnitsChangeConvertsTheRanges() {
        TFrmTechnik f(dm_, stoff_);
        f.Oeffnen(Aufruf(verdichter_, false));
        QWidget* s7 = f.Seite("TabSheet7");
        auto spin = [&](const char* n) { return Kind<QDoubleSpinBox>(s7, n); };
        spin("SpinEdit8")->setValue(42);
        spin("SpinEdit9")->setValue(5);
        spin("SpinEdit6")->setValue(20);
        Einheiten.SelectTemperature(1);
        Einheiten.Commit();
        f.EinheitenGeaendert(0);
        // Beyond the fields' old limits of 100 and 20, and shown as converted.
        QCOMPARE(spin("SpinEdit8")->value(), 107.6);
        QCOMPARE(spin("SpinEdit8")->text(), QStringLiteral("107,6"));
        QCOMPARE(spin("SpinEdit6")->value(), 36.0);
        QCOMPARE(spin("SpinEdit9")->value(), 9.0);
        dm_->LeistungSuchen("R404A", verdichter_.id);
        QCOMPARE(spin("SpinEdit1")->value(), std::trunc(CelsiusToFahrenheit(EnvelopeBounds(*dm_).T0Min)));
        QCOMPARE(Kind<QLabel>(s7, "Label55")->text(), Einheiten.LabelText(5).value_or(""));
        Einheiten.SelectTemperature(0);
        Einheiten.Commit();
        f.EinheitenGeaendert(1);
        QCOMPARE(spin("SpinEdit8")->value(), 42.0);
        QCOMPARE(spin("SpinEdit6")->value(), 20.0);
        QCOMPARE(spin("SpinEdit9")->value(), 5.0);
    }

    void aCondensingUnitsTableRunsOverTheAirInlet() {
        TFrmTechnik f(dm_, stoff_);
        f.resize(900, 700);
        f.show();
        f.Oeffnen(Aufruf(aggregat_, true));
        QVERIFY2(f.Zustand().Gueltig, qPrintable(f.Zustand().Meldung));
        QVERIFY(f.Zustand().LuftGekuehlt);
        QWidget* s7 = f.Seite("TabSheet7");
        f.PageControl1->setCurrentWidget(s7);
        auto* grid = Kind<QTableWidget>(s7, "Grid");
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("tle"));
        QCOMPARE(grid->item(5, 2)->text(), QStringLiteral("tc [°C]"));
        QVERIFY(Kind<QWidget>(s7, "Panel6")->isHidden());
        QVERIFY(!Kind<QWidget>(s7, "Panel7")->isHidden());
        dm_->LeistungSuchen("R404A", f.Zustand().DatenArtikelID ? f.Zustand().DatenArtikelID : aggregat_.id);
        const EnvelopeResult g = EnvelopeBounds(*dm_);
        int zeile = -1, spalte = -1;
        for (int r = 2; r < grid->rowCount() && zeile < 0; r += 4)
            for (int c = 3; c < grid->columnCount() && zeile < 0; ++c) {
                const double t0 = Zahl(grid->item(1, c)->text());
                if (!grid->item(r, c)->text().isEmpty() && g.T0Min <= t0 && t0 <= g.T0Max && t0 != -10) {
                    zeile = r;
                    spalte = c;
                }
            }
        QVERIFY(zeile > 0);
        const double tle = Zahl(grid->item(zeile, 1)->text());
        const double tc = Zahl(grid->item(zeile + 3, spalte)->text());
        const double t0 = Zahl(grid->item(1, spalte)->text());
        Klicken(grid, zeile, spalte);
        QCOMPARE(Zahl(f.tle->text()), tle);
        QCOMPARE(Zahl(f.t0->text()), t0);
        // The upper part balances to the condensing temperature the cell showed.
        QVERIFY2(std::fabs(Zahl(f.tcle->text()) - tc) <= 0.05, qPrintable(f.tcle->text()));
        f.close();
    }

private:
    std::unique_ptr<TTestProgramm> prog_;
    std::unique_ptr<QTemporaryDir> ini_;
    TDataModule1* dm_ = nullptr;
    TStoff* stoff_ = nullptr;
    TTestArtikel verdichter_, aggregat_;
};

QTEST_MAIN(TstTechnikDiagramm)
#include "tst_technik_diagramm.moc"
