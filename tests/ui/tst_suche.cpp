// The search page on the demo installation: defaults, stored values, the family and panel rules,
// field limits, a search with its result grid, opening a result, the language switch and the help page.
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinheitenDialog.h"
#include "Ergebnisliste.h"
#include "FensterVerbund.h"
#include "ILKStoffNeu.h"
#include "OEdit.h"
#include "OSpinEdit.h"
#include "SpinKnopf.h"
#include "Sprache.h"
#include "Start.h"
#include "Suche.h"
#include "SucheKern.h"
#include "Suchwerte.h"
#include "TestProgramm.h"
#include "WinPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Texts come back in row order, so an index into the returned list is also the row in the widget.
// searchFillsTheGrid relies on this to find the refrigerant's flag in the stored record.
QStringList Eintraege(const QListWidget* l) {
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

// Capacity of a grid cell in kW: "1.234,50" or, for duplex units, "2 x  617,25".
double Zellenleistung(const QString& text) {
    // The prefix is five characters long, with two blanks after the x. "2 x  617,25" gives factor
    // 2 and the rest "617,25", so the result is 1234.5; a text without the prefix keeps factor 1.
    QString t = text;
    double faktor = 1;
    if (t.startsWith("2 x  ")) {
        faktor = 2;
        t = t.mid(5);
    }
    double wert = 0;
    // QVERIFY returns without a value and so cannot be used in a function that returns a double.
    // qFatal ends the whole test program instead, with the offending cell text in the message.
    if (!FeldZahl(t, &wert)) qFatal("no capacity: %s", qPrintable(text));
    return faktor * wert;
}

} // namespace

// Each test builds its own page, but the units, the last search request, the results and the
// folder paths are globals shared by all of them. QtTest runs initTestCase() once, then init() and
// cleanup() around each test function and each data row, so a test may leave the globals changed.
class TstSuche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The fluid files too: the command line the page is compared with loads them from there.
        prog_ = std::make_unique<TTestProgramm>(/*fluide=*/true);
        // Both pointers come from prog_ and are handed to each page. They stay in use until
        // cleanupTestCase() releases prog_.
        dm_ = prog_->dm();
        stoff_ = prog_->stoff();
    }
    void init() {
        // Each test gets an empty settings folder. Assigning the new one destroys the previous
        // QTemporaryDir and removes its files, so a search.ini written by one test is not found by
        // the next.
        ini_ = std::make_unique<QTemporaryDir>();
        ResetGlobals();
        // Set again each time because the comparison with the command line switches the default
        // locale to C. The texts expected in the other tests use the decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgVerz = prog_->pfad();
        IniVerz = ini_->path();
        // Two tests go over to °F or Btu/h and one relabels the main window; this puts kW and °C
        // back before the next page is built.
        EinheitenKwCelsius();
    }
    void cleanup() { QDir::setCurrent(QDir::tempPath()); } // the main window moves into its settings folder
    void cleanupTestCase() { prog_.reset(); }

    // The settings folder is empty here, so nothing but the built-in defaults can fill the fields.
    void firstStartShowsTheDefaults() {
        TFrmSuche s(dm_, stoff_, nullptr);
        QCOMPARE(s.StartFehler(), QString());
        QCOMPARE(s.windowTitle(), QStringLiteral("Suchkriterien"));
        // isVisible() is true only when the widget and all its parents are shown. Without this
        // call the panel and label checks below would see everything as invisible.
        s.show();
        QCOMPARE(s.t0->text(), QStringLiteral("-10"));
        QCOMPARE(s.tc->text(), QStringLiteral("45"));
        QCOMPARE(s.Q0->text(), QStringLiteral("10"));
        QCOMPARE(s.ts->text(), QStringLiteral("20"));
        QCOMPARE(s.dtu->text(), QStringLiteral("0"));
        QVERIFY(s.rbVerdichter->isChecked());
        QVERIFY(s.Panel7->isVisible());
        QVERIFY(!s.Panel6->isVisible());
        for (QCheckBox* k : {s.RBQM, s.RBQN, s.rbQNW, s.RBUQM, s.RBUQN, s.RBJ, s.RBW, s.RBWY, s.RBJRX,
                             s.RBVQML, s.RBVQNL, s.RBVQMR, s.RBVQNR})
            QVERIFY2(k->isChecked(), qPrintable(k->objectName()));
        QVERIFY(!s.RBCW->isChecked() && !s.verbundtoo->isChecked());
        QCOMPARE(s.Kaeltemittel(), QStringLiteral("R134a"));
        QCOMPARE(s.EinheitQ0->text(), QStringLiteral("kW"));
        QCOMPARE(s.EinheitT0->text(), QStringLiteral("°C"));
        QCOMPARE(s.EinheitDtu->text(), QStringLiteral("K"));
        QVERIFY(s.LabelTc->isVisible() && !s.LabelTle->isVisible());
        QVERIFY(!s.Panel1->isVisible());
    }

    // Usable stored texts come back as they are, and an unreadable one is replaced by a number.
    // The evaporating temperature becomes 10 here, not the -10 of a first start.
    void storedValuesComeBackAndBadTextsAreRepaired() {
        TSuchwerte w;
        w.Aggregate = true;
        w.Familien.RBVQML = true;
        // Refrigerants are stored by their row in the list, and the list depends on the chosen
        // families. Index 1 means "R404A, R507" only because the list for RBVQML alone is R22,
        // then "R404A, R507".
        w.Kaeltemittel[1] = true; // "R404A, R507" in the list of VQM air-cooled units
        w.T0 = "kalt";            // no number
        w.Tc = "32";
        w.Leistung = "7,5";
        w.Ts = "18";
        w.Dtu = "2";
        w.Hz60 = true;
        // Written before the page is created, so that the page finds the record when it sets
        // itself up.
        SuchwerteSchreiben(IniVerz + "/search.ini", SuchwerteKodieren(w));
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        QCOMPARE(s.t0->text(), QStringLiteral("10"));
        QCOMPARE(s.tc->text(), QStringLiteral("32"));
        QCOMPARE(s.Q0->text(), QStringLiteral("7,5"));
        QVERIFY(s.rbSatz->isChecked());
        QVERIFY(s.RBVQML->isChecked() && !s.RBVQNL->isChecked());
        QCOMPARE(Eintraege(s.KMListe), QStringList({"R22", "R404A, R507"}));
        QCOMPARE(s.Kaeltemittel(), QStringLiteral("R404A, R507"));
        QVERIFY(s.rb60Hz->isChecked());
    }

    void checkingJLeavesOnlyTheOpenCompressors() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        // click() toggles, and the defaults have RBJ checked already. It takes two clicks to reach
        // the rule that runs when J is switched on.
        s.RBJ->click(); // off
        s.RBJ->click(); // on again: the other groups go
        QVERIFY(s.RBJ->isChecked());
        for (QCheckBox* k : {s.RBQN, s.RBQM, s.RB84, s.rbQNW, s.RBUQN, s.RBUQM, s.RBW, s.RBWY})
            QVERIFY2(!k->isChecked(), qPrintable(k->objectName()));
        QVERIFY(s.Panel4->isVisible());
        QVERIFY(!s.Panel3->isVisible());
        // The speed range follows the checked families: 500 to 1800 with J alone, and an upper end
        // of 3500 once W joins it below.
        QCOMPARE(s.SpinN->minimum(), 500);
        QCOMPARE(s.SpinN->maximum(), 1800);
        QVERIFY(Eintraege(s.KMListe).contains("R717"));
        // with W the speed may go up to 3500
        s.RBW->click();
        QCOMPARE(s.SpinN->maximum(), 3500);
    }

    // In units mode Panel6 takes the place of Panel7 and J cannot be chosen. Which temperature is
    // asked for then depends on the families: air inlet for air-cooled units, condensing
    // temperature as soon as a receiver unit is among them.
    void unitsWithAirCooledCondensersAskForTheAirInletTemperature() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        s.rbSatz->click();
        QVERIFY(s.Panel6->isVisible() && !s.Panel7->isVisible());
        QVERIFY(!s.RBJ->isEnabled());
        s.RBVQML->click(); // off
        s.RBVQML->click(); // on: receivers and sets go
        QVERIFY(!s.RBVQMR->isChecked() && !s.RBVQNR->isChecked() && !s.RBJRX->isChecked());
        QVERIFY(s.LabelTle->isVisible());
        QVERIFY(!s.LabelTc->isVisible());
        QVERIFY(s.Panel3->isVisible());
        QVERIFY(!s.Panel4->isVisible());
        // the condensing temperature is asked for again when a receiver unit is chosen
        s.RBVQMR->click();
        QVERIFY(s.LabelTc->isVisible());
    }

    void noteForCondensingTemperaturesBelow20() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        // Clicked twice for the same reason as J: it starts checked, and the rule that clears the
        // other groups shows only when it is switched on again.
        s.RBQM->click();
        s.RBQM->click(); // QM with its group only
        s.tc->setText("15");
        QVERIFY(s.Panel10->isVisible());
        s.tc->setText("25");
        QVERIFY(!s.Panel10->isVisible());
        // The page is not told about this change, so the note has to look up the current unit
        // whenever the text changes. Read as °C, 59 would be far above the limit and the note
        // would stay hidden.
        Einheiten.SelectTemperature(1);
        Einheiten.Commit();
        // 59 °F is (59 - 32) * 5 / 9 = 15 °C, below the limit. 68 °F is exactly 20 °C and no
        // longer counts as below, which pins down the edge of the rule.
        s.tc->setText("59");
        QVERIFY(s.Panel10->isVisible());
        s.tc->setText("68");
        QVERIFY(!s.Panel10->isVisible());
    }

    void fieldsAreCheckedOnLeavingAndBySpinButtons() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        s.Q0->setText("1200");
        // setText() does not emit editingFinished, so the test sends the signal that leaving the
        // field would send. 1200 is then cut to the upper limit of 1000.
        emit s.Q0->editingFinished();
        QCOMPARE(s.Q0->text(), QStringLiteral("1000"));
        s.SpinTc->Hoch->click();
        QCOMPARE(s.tc->text(), QStringLiteral("46"));
        // A step down from 0,5 stops at the lower limit 0 and does not go negative.
        s.Q0->setText("0,5");
        s.SpinQ0->Runter->click();
        QCOMPARE(s.Q0->text(), QStringLiteral("0"));
        // the capacity field takes one decimal comma and no point
        s.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before it types.
        QVERIFY(QTest::qWaitForWindowActive(&s));
        s.Q0->setFocus();
        s.Q0->setText("12");
        // Traced from "12": the point is refused, the comma gives "12,", the digit gives "12,5",
        // and the second comma is refused.
        QTest::keyClick(s.Q0, '.');
        QTest::keyClick(s.Q0, ',');
        QTest::keyClick(s.Q0, '5');
        QTest::keyClick(s.Q0, ',');
        QCOMPARE(s.Q0->text(), QStringLiteral("12,5"));
    }

    void searchFillsTheGridAndKeepsTheLanguageFields() {
        // The first 256 bytes are zero and the rest hold their own index cut to one byte, for
        // example 1 at index 257. With this pattern a search that overwrites or shifts the part
        // from 256 on is noticed when the two tails are compared below.
        QByteArray alt(kSuchwerteGroesse, '\0');
        for (int i = 256; i < kSuchwerteGroesse; ++i)
            alt[i] = static_cast<char>(i);
        SuchwerteSchreiben(IniVerz + "/search.ini", alt);
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        // a first-start record of zeros: all families off; choose the semi-hermetic compressors
        s.rbVerdichter->click();
        // All families are off in this record, so one click each switches these two on.
        for (QCheckBox* k : {s.RBQN, s.RBQM})
            k->click();
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        s.t0->setText("-10");
        s.tc->setText("40");
        s.ts->setText("20");
        s.dtu->setText("0");
        s.Q0->setText("10");
        s.OKBtnClick();

        QVERIFY(s.Panel1->isVisible());
        QVERIFY2(Ergebnisse.Anzahl > 1, "the demo catalogue has semi-hermetic compressors for R404A");
        const int zeilen = s.stgSuche->rowCount();
        QVERIFY(zeilen > 1);
        double vorher = 0;
        int erste = -1;
        // Rows must be in ascending order of total capacity, with duplex cells counted twice. The
        // loop also remembers the first row that reaches the requested 10 kW: with 8, 9.5, 11 and
        // 14 that is row 2.
        for (int r = 0; r < zeilen; ++r) {
            const double q = Zellenleistung(s.stgSuche->item(r, 1)->text());
            QVERIFY2(q >= vorher, qPrintable(s.stgSuche->item(r, 0)->text()));
            if (erste < 0 && q >= 10) erste = r;
            vorher = q;
        }
        // The page selects the smallest result that covers the request. If none does, it selects
        // the last and largest row and shows Panel8 as a note.
        QCOMPARE(s.stgSuche->currentRow(), erste < 0 ? zeilen - 1 : erste);
        QCOMPARE(s.Panel8->isVisible(), erste < 0);
        QCOMPARE(s.stgSuche->horizontalHeaderItem(1)->text(), QStringLiteral("Qo   kW"));
        QCOMPARE(Vorgaben.t0, -10.0);
        QCOMPARE(Vorgaben.tc, 40.0);

        // Read back from disk, since the search itself has to save the request, and has to do so
        // without touching the bytes from 256 on.
        const QByteArray satz = *SuchwerteLesen(IniVerz + "/search.ini");
        QCOMPARE(satz.mid(256), alt.mid(256));
        const TSuchwerte w = SuchwerteDekodieren(satz);
        QCOMPARE(w.T0, QStringLiteral("-10"));
        QCOMPARE(w.Tc, QStringLiteral("40"));
        QVERIFY(w.Familien.RBQN && w.Familien.RBQM);
        // The flag is looked up by list row, the same order in which the record stores the
        // refrigerants.
        QVERIFY(w.Kaeltemittel[Eintraege(s.KMListe).indexOf("R404A, R507")]);

        // Opening: the hand-over carries the found articles and the selected row.
        std::vector<TTechnikAufruf> geoeffnet;
        // The callback only records the request, so no technical window opens and each opening can
        // be counted and inspected.
        s.TechnikFensterOeffnen = [&](const TTechnikAufruf& a) { geoeffnet.push_back(a); };
        QTest::keyClick(s.stgSuche, Qt::Key_Return);
        QCOMPARE(geoeffnet.size(), size_t(1));
        // The first opening asks for a new window and leaves FensterNeu false. The later click
        // therefore arrives with NeuesFenster false.
        QVERIFY(geoeffnet[0].NeuesFenster);
        QVERIFY(!s.FensterNeu);
        QCOMPARE(geoeffnet[0].Typ, s.stgSuche->item(s.stgSuche->currentRow(), 0)->text());
        QVERIFY(!geoeffnet[0].Typen.empty());
        QCOMPARE(geoeffnet[0].Kaeltemittel, QStringLiteral("R404A, R507"));
        // moving with the keyboard opens nothing; a click on another row does
        QTest::keyClick(s.stgSuche, s.stgSuche->currentRow() > 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(geoeffnet.size(), size_t(1));
        // Always a row other than the current one. If the search selected row 3, the key moved to
        // 2 and the click goes to 1; if it selected 0, the key moved to 1 and the click goes to 0.
        const int ziel = s.stgSuche->currentRow() > 0 ? s.stgSuche->currentRow() - 1 : 1;
        // The rectangle of a cell that is scrolled out of view lies outside the viewport, and a
        // click there would miss it.
        s.stgSuche->scrollToItem(s.stgSuche->item(ziel, 0));
        const QRect zelle = s.stgSuche->visualItemRect(s.stgSuche->item(ziel, 0));
        // An item view receives its mouse events in the viewport, and visualItemRect() uses the
        // viewport's coordinates too.
        QTest::mouseClick(s.stgSuche->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(geoeffnet.size(), size_t(2));
        QVERIFY(!geoeffnet[1].NeuesFenster);
        QCOMPARE(geoeffnet[1].Typ, s.stgSuche->item(ziel, 0)->text());
        // nothing to open without results
        Ergebnisse.Anzahl = 0;
        s.BitBtn2Click();
        QCOMPARE(geoeffnet.size(), size_t(2));
    }

    // A units change while the page is open: the fields keep their values in the new units, the
    // results are shown again in them, and the next search searches what was asked for.
    void unitsChangeConvertsFieldsAndResults() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        s.t0->setText("-10");
        s.tc->setText("40");
        s.Q0->setText("10");
        s.OKBtnClick();
        QVERIFY(Ergebnisse.Anzahl > 1);
        const int zeilen = s.stgSuche->rowCount();
        const QString typ = s.stgSuche->item(0, 0)->text();
        const double kw = Zellenleistung(s.stgSuche->item(0, 1)->text());

        Einheiten.SelectTemperature(1);
        Einheiten.SelectCapacity(1); // Btu/h
        Einheiten.Commit();
        EinhLabelsSetzen(&s); // what the units dialog does to every window before it tells them
        s.EinheitenWechsel();
        // Worked values: -10 * 9 / 5 + 32 = 14, 40 gives 104, the default 20 gives 68, and 10 kW *
        // 3413 = 34130 Btu/h.
        QCOMPARE(s.t0->text(), QStringLiteral("14"));
        QCOMPARE(s.tc->text(), QStringLiteral("104"));
        QCOMPARE(s.ts->text(), QStringLiteral("68"));
        QCOMPARE(s.Q0->text(), QStringLiteral("34130"));
        QCOMPARE(s.EinheitT0->text(), QStringLiteral("°F"));
        QCOMPARE(s.EinheitQ0->text(), QStringLiteral("Btu/h"));
        QCOMPARE(s.stgSuche->horizontalHeaderItem(1)->text(), QStringLiteral("Qo   Btu/h"));
        QCOMPARE(s.stgSuche->rowCount(), zeilen);
        QCOMPARE(s.stgSuche->item(0, 0)->text(), typ);
        // The tolerance is tight: a difference of only 0.005 kW would already be about 17 Btu/h.
        QVERIFY(std::abs(Zellenleistung(s.stgSuche->item(0, 1)->text()) - kw * 3413) < 0.01);

        // Searching again finds the same compressors and stores °C and kW.
        s.OKBtnClick();
        QCOMPARE(s.stgSuche->rowCount(), zeilen);
        // The field now reads 14, but the request is kept in °C. The same holds for the saved
        // record, so its numbers do not depend on the units in use when it was written.
        QCOMPARE(Vorgaben.t0, -10.0);
        const TSuchwerte w = SuchwerteDekodieren(*SuchwerteLesen(IniVerz + "/search.ini"));
        QCOMPARE(w.T0, QStringLiteral("-10"));
        QCOMPARE(w.Tc, QStringLiteral("40"));
        QCOMPARE(w.Leistung, QStringLiteral("10"));
    }

    void enterEmptyResultsAndStaleResults() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        // The print button follows the result list: it is off before any search, after an empty
        // one, and as soon as the results are dropped.
        QVERIFY(!s.BitBtn3->isEnabled());
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        // Enter in a field starts the search.
        s.t0->setFocus();
        s.t0->setText("-10");
        QTest::keyClick(s.t0, Qt::Key_Return);
        QVERIFY(s.Panel1->isVisible());
        QVERIFY(Ergebnisse.Anzahl > 0);
        QVERIFY(s.BitBtn3->isEnabled());
        QVERIFY(!s.LabelErgebnis->isVisible());

        // A point no compressor reaches: the list area says so, and there is nothing to print.
        s.t0->setText("-90");
        s.tc->setFocus();
        // Key_Enter is the key on the number pad, while the search above used Key_Return. Both
        // have to start a search, and from different fields.
        QTest::keyClick(s.tc, Qt::Key_Enter);
        QCOMPARE(Ergebnisse.Anzahl, 0);
        QVERIFY(s.Panel1->isVisible());
        QVERIFY(s.LabelErgebnis->isVisible());
        QCOMPARE(s.LabelErgebnis->text(), QStringLiteral("Keine Produkte erfüllen diese Suchkriterien."));
        QVERIFY(!s.BitBtn3->isEnabled());
        // Without results the export text is completely empty; not even the heading line is
        // written.
        QCOMPARE(s.ErgebnisText(QLatin1Char(';')), QString());

        // Results, then another family or mode: the old results and their notes go.
        s.t0->setText("-10");
        s.Q0->setText("100000");
        s.OKBtnClick();
        QVERIFY(Ergebnisse.Anzahl > 0);
        QVERIFY(s.Panel8->isVisible()); // capacity too large
        // RBQM is on by default, so this click switches it off. Removing a family makes the
        // results stale just as adding one would.
        s.RBQM->click();
        // The global result list is emptied along with the panels, so printing or opening cannot
        // reach the old entries.
        QCOMPARE(Ergebnisse.Anzahl, 0);
        QVERIFY(!s.Panel1->isVisible() && !s.Panel8->isVisible() && !s.LabelErgebnis->isVisible());
        QVERIFY(!s.BitBtn3->isEnabled());
        s.OKBtnClick();
        QVERIFY(s.BitBtn3->isEnabled());
        s.rbSatz->click();
        QVERIFY(!s.Panel1->isVisible() && !s.BitBtn3->isEnabled());
        // Leaving the page hides the results: nothing is left to print when it comes back.
        s.OKBtnClick();
        QVERIFY(s.BitBtn3->isEnabled());
        s.CancelBtn->click();
        QVERIFY(!s.BitBtn3->isEnabled());
    }

    // More matches than the list holds: it keeps those closest to the requested capacity, sorted
    // by capacity, and says that it was cut.
    void aFullListKeepsTheClosestCapacities() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        s.OKBtnClick();
        // This search runs with the normal limit and supplies the full list from which the
        // expected five are worked out.
        const int alle = Ergebnisse.Anzahl;
        QVERIFY(alle > 10);
        std::vector<double> q;
        for (int i = 0; i < alle; ++i)
            q.push_back(Ergebnisse.Satz[i].Q0);
        // A capacity from the middle of the sorted list has neighbours on both sides, so keeping
        // simply the first or the last five would fail.
        const double gewuenscht = q[alle / 2];
        std::vector<double> erwartet = q;
        // Sorted by distance, cut to five, then put back in ascending order. With 2, 4, 7, 9, 10,
        // 12, 15, 20, 26, 33, 40 the request is 12, the nearest are 12, 10, 9, 15, 7, and the
        // expected list is 7, 9, 10, 12, 15. The stable sort keeps list order between equal
        // distances.
        std::stable_sort(erwartet.begin(), erwartet.end(), [&](double x, double y) {
            return std::abs(x - gewuenscht) < std::abs(y - gewuenscht);
        });
        erwartet.resize(5);
        std::sort(erwartet.begin(), erwartet.end());

        Ergebnisse.Grenze = 5; // a list of five stands for the full one
        // The default locale is German here, so the number gets the decimal comma the field
        // expects.
        s.Q0->setText(QLocale().toString(gewuenscht));
        s.OKBtnClick();
        // The search must leave the limit alone. Gefunden still counts every match, while Anzahl
        // counts only the entries kept.
        QCOMPARE(Ergebnisse.Grenze, 5);
        QCOMPARE(Ergebnisse.Anzahl, 5);
        QCOMPARE(Ergebnisse.Gefunden, alle);
        std::vector<double> behalten;
        for (int i = 0; i < Ergebnisse.Anzahl; ++i)
            behalten.push_back(Ergebnisse.Satz[i].Q0);
        // Compared without tolerance: the second search has to yield the very same numbers, only
        // fewer of them.
        QCOMPARE(behalten, erwartet);
        QVERIFY(s.LabelErgebnis->isVisible());
        QVERIFY2(s.LabelErgebnis->text().startsWith(QStringLiteral("%1 Treffer").arg(alle)),
                 qPrintable(s.LabelErgebnis->text()));
    }

    void resultRowsToClipboardAndCsv() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        s.OKBtnClick();
        QVERIFY(Ergebnisse.Anzahl > 0);
        s.ErgebnisKopieren();
        const QStringList zeilen = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // One heading line plus one line per grid row. SkipEmptyParts drops the empty piece after
        // a final line break.
        QCOMPARE(zeilen.size(), s.stgSuche->rowCount() + 1);
        QCOMPARE(zeilen[0], QStringLiteral("Typ\tQo   kW"));
        QCOMPARE(zeilen[1], s.stgSuche->item(0, 0)->text() + '\t' + s.stgSuche->item(0, 1)->text());

        const QString datei = ini_->filePath("liste.csv");
        QVERIFY(s.ErgebnisCsvSpeichern(datei));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        // The file starts with the three-byte UTF-8 mark, by which spreadsheet programs recognise
        // the encoding. mid(3) takes it off before the rest is compared with the export text.
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(inhalt.mid(3)), s.ErgebnisText(QLatin1Char(';')));
        QVERIFY(QString::fromUtf8(inhalt).contains(QStringLiteral("Typ;Qo   kW\n")));
        // The folder "fehlt" does not exist. A file that cannot be written is reported by an
        // exception, not by a false return value.
        QVERIFY_THROWS_EXCEPTION(SelkonError, s.ErgebnisCsvSpeichern(ini_->filePath("fehlt/liste.csv")));
    }

    // The page and `selkon-cli select` run one core function: the same request lists the same rows.
    void pageAndCommandLineListTheSameRows_data() {
        QTest::addColumn<bool>("aggregate");
        QTest::addColumn<QStringList>("familien");
        QTest::addColumn<QString>("kaeltemittel");
        QTest::addColumn<QString>("t0");
        QTest::addColumn<QString>("tc");
        QTest::addColumn<QString>("q0");
        QTest::newRow("semi-hermetic R404A") << false << QStringList{"RBQN", "RBQM"} << "R404A, R507"
                                             << "-10"
                                             << "40"
                                             << "10";
        QTest::newRow("open R134a") << false << QStringList{"RBW"} << "R134a"
                                    << "0"
                                    << "35"
                                    << "10";
        QTest::newRow("units and sets R404A") << true << QStringList{"RBVQML", "RBVQMR"} << "R404A, R507"
                                              << "-10"
                                              << "32"
                                              << "10";
    }
    void pageAndCommandLineListTheSameRows() {
        QFETCH(bool, aggregate);
        QFETCH(QStringList, familien);
        QFETCH(QString, kaeltemittel);
        QFETCH(QString, t0);
        QFETCH(QString, tc);
        QFETCH(QString, q0);
        // The command line runs under LC_ALL=C below, so the page has to format its numbers the
        // same way. It is set before the page is built, and init() goes back to German for the
        // next row.
        QLocale::setDefault(QLocale::c());
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        (aggregate ? s.rbSatz : s.rbVerdichter)->click();
        // Flag() sorts out the check boxes that are not families. Of the families, only those that
        // differ from the wanted state are clicked, since a click toggles.
        for (QCheckBox* k : s.findChildren<QCheckBox*>())
            if (TFamilien().Flag(k->objectName()) && k->isChecked() != familien.contains(k->objectName()))
                k->click();
        // a click may uncheck the members of another group: the wanted ones are checked last
        for (const QString& f : familien) {
            auto* k = s.findChild<QCheckBox*>(f);
            QVERIFY2(k, qPrintable(f));
            if (!k->isChecked()) k->click();
        }
        s.chkq0->setChecked(true);
        const auto treffer = s.KMListe->findItems(kaeltemittel, Qt::MatchExactly);
        QVERIFY2(!treffer.isEmpty(), qPrintable(kaeltemittel));
        s.KMListe->setCurrentItem(treffer.front());
        s.t0->setText(t0);
        s.tc->setText(tc);
        s.Q0->setText(q0);
        s.ts->setText("20");
        s.dtu->setText("0");
        s.OKBtnClick();
        QStringList seite;
        for (int i = 0; i < Ergebnisse.Anzahl; ++i)
            seite << Ergebnisse.Satz[i].Line;
        QVERIFY(!seite.isEmpty());

        // The families are read back from the page instead of taken from the data row. Its rules
        // may have changed other boxes, and the command line must get exactly what the page
        // searched with.
        QStringList familienGeprueft;
        for (QCheckBox* k : s.findChildren<QCheckBox*>())
            if (k->isChecked() && TFamilien().Flag(k->objectName())) familienGeprueft << k->objectName();
        QStringList args = {"--prog",
                            prog_->pfad(),
                            "select",
                            "--refrigerant",
                            kaeltemittel,
                            "--t0",
                            t0,
                            "--tc",
                            tc,
                            "--capacity",
                            q0,
                            "--families",
                            familienGeprueft.join(',')};
        if (aggregate) args << "--units";
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(SELKON_DIR "/selkon-cli"), args);
        // False if the program could not be started or is still running after 60 seconds.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QStringList zeilen =
            QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen, seite);

        // --csv prints what the grid's context menu saves; --pdf writes the printed list.
        const QString pdf = ini_->filePath("liste.pdf");
        // The same QProcess can be started again once it has finished, and it keeps its
        // environment, so this run uses the C locale too.
        cli.start(QStringLiteral(SELKON_DIR "/selkon-cli"), args + QStringList{"--csv", "--pdf", pdf});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        // The separator is chosen in this process and again in the child. The texts agree only if
        // both arrive at the same one.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), s.ErgebnisText(CsvTrenner()));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
    }

    void livesInTheMainWindowsSearchArea() {
        QTemporaryDir dok;
        QDir().mkpath(dok.path() + "/OstrelSelkon");
        QFile units(dok.path() + "/OstrelSelkon/units.dat");
        QVERIFY(units.open(QIODevice::WriteOnly));
        units.write("0\n0\n0\n");
        // Closing flushes the file, so its content is on disk before the main window is built.
        units.close();
        TFrmMenue m(dm_, dok.path());
        // The page becomes a child of the search area, so Qt deletes it together with the main
        // window.
        auto* s = SucheEinsetzen(&m, dm_, stoff_);
        QCOMPARE(s->parentWidget(), m.Suchbereich);
        m.show();
        // The main window is shown, yet the page stays invisible until its node in the tree is
        // chosen.
        QVERIFY(!s->isVisible());
        m.TV1->setCurrentItem(m.TV1->topLevelItem(0)); // the search node
        m.TV1Click();
        QVERIFY(s->isVisible());
        QCOMPARE(s->size(), m.Suchbereich->size());
        QCOMPARE(s->t0->text(), QStringLiteral("-10")); // shown: the page set itself up
        // the units dialog's OK relabels the page
        Einheiten.SelectCapacity(1);
        Einheiten.Commit();
        // The signal is emitted directly, which runs the main window's reaction without opening
        // the dialog. The grid heading has to change even though no search has been made.
        emit m.FrmEinheiten()->EinheitenGeaendert(0);
        QCOMPARE(s->EinheitQ0->text(), QStringLiteral("Btu/h"));
        QCOMPARE(s->stgSuche->horizontalHeaderItem(1)->text(), QStringLiteral("Qo   Btu/h"));
        // back: the result panel goes, the browser comes back with its language menu
        s->Panel1->show();
        QTest::keyClick(s, Qt::Key_Escape);
        // After Escape the whole page is gone, so isVisible() would be false for any panel on it.
        // isHidden() asks whether the panel itself was hidden.
        QVERIFY(s->Panel1->isHidden());
        QVERIFY(m.Seiten->currentWidget() != m.Suchbereich);
        QVERIFY(m.MenuSprache->isEnabled());
    }

    void languageSwitchRetranslatesThePage() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        const QList<QLabel*> labels = {s.LabelT0, s.LabelQ0, s.LabelKaeltemittel, s.Panel8Zeile1,
                                       s.findChild<QLabel*>("RBQNText")};
        QStringList deutsch;
        for (QLabel* l : labels)
            deutsch << l->text();
        for (int nummer = 2; nummer <= 10; ++nummer) {
            SpracheSetzen(nummer);
            // The test runs no event loop between the steps. This delivers the pending language
            // events now; otherwise the labels would still show the previous language.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            for (int i = 0; i < labels.size(); ++i)
                QVERIFY2(
                    labels[i]->text() != deutsch[i],
                    qPrintable(QStringLiteral("language %1: %2 untranslated").arg(nummer).arg(deutsch[i])));
            QVERIFY(s.OKBtn->text() != QStringLiteral("Suche starten"));
        }
        SpracheSetzen(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(s.LabelT0->text(), deutsch[0]);
    }

    void helpButtonShowsTheSearchCriteriaOfEachLanguage() {
        TFrmSuche s(dm_, stoff_, nullptr);
        s.show();
        // The help pages as the build assembles them in the installation folder.
        const QString programm = ProgVerz;
        // A failed check leaves the function at once. The guard still restores the folder and the
        // language code and closes the help windows, so later tests do not meet them.
        const auto zurueck = qScopeGuard([&] {
            ProgVerz = programm;
            SprachCode = QStringLiteral("De");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Hilfe")) w->close();
        });
        ProgVerz = QStringLiteral(SELKON_DIR);
        for (int nummer = 1; nummer <= 10; ++nummer) {
            // Only the language code is changed, not the page's own texts: the code picks the help
            // folder.
            SprachCode = SprachCodeVonNummer(nummer);
            const QFileInfo seite(QStringLiteral(SELKON_DIR "/help/") + SprachCode +
                                  QStringLiteral("/9.html"));
            QVERIFY2(seite.exists(), qPrintable(seite.filePath()));
            s.BitBtn1->click();
            // The page offers no pointer to its help window, so it is looked up by object name
            // among the visible top-level windows.
            QTextBrowser* fenster = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Hilfe") && w->isVisible())
                    fenster = qobject_cast<QTextBrowser*>(w);
            QVERIFY(fenster);
            // Both paths are made canonical, because the same file can be reached through links or
            // "..", and then the plain strings would differ.
            QCOMPARE(QFileInfo(fenster->source().toLocalFile()).canonicalFilePath(),
                     seite.canonicalFilePath());
            // A title shows that the document was really loaded and not merely set as the source.
            QVERIFY(!fenster->documentTitle().isEmpty());
        }
    }

private:
    std::unique_ptr<TTestProgramm> prog_;
    std::unique_ptr<QTemporaryDir> ini_;
    // Borrowed from prog_, so neither pointer is deleted here.
    TDataModule1* dm_ = nullptr;
    TStoff* stoff_ = nullptr;
};

// Creates the QApplication that the widgets need and runs the tests. The moc file is included
// below because a class with Q_OBJECT in a source file needs its generated code in the same unit.
QTEST_MAIN(TstSuche)
#include "tst_suche.moc"
