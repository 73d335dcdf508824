// The technical-data window as the user handles it: one message per action at the keyboard, fields
// that refuse the minus key, a floating window that fits its screen, the layout it was left in, a
// warnings window that names its article and stays put, and help from a modal form.
#include "DM.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einheiten.h"
#include "FensterVerbund.h"
#include "Hilfe.h"
#include "ILKStoffNeu.h"
#include "Kunde.h"
#include "OEdit.h"
#include "Start.h"
#include "Suche.h"
#include "SucheKern.h"
#include "Technik.h"
#include "TestProgramm.h"
#include "Unit2.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Closes every message box that opens, as a user does with Return, and keeps its text.
struct Boxenwaechter {
    QStringList texte;
    QTimer timer;
    Boxenwaechter() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte << box->text();
                QTest::keyPress(box, Qt::Key_Return); // the press closes it; the release goes elsewhere
            }
        });
        timer.start();
    }
};

} // namespace

class TstTechnikBedienung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prog_ = std::make_unique<TTestProgramm>(
            /*fluide=*/false, [this](const QString& m) { stoffMeldungen_ << m; });
        dm_ = prog_->dm();
        stoff_ = prog_->stoff();
        init();
        // A hand-over of the result list: the first compressor for R404A at -10/45 °C.
        QWidget bereich;
        bereich.resize(900, 600);
        TFrmSuche s(dm_, stoff_, nullptr, &bereich);
        bereich.show();
        s.rbVerdichter->click();
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        s.t0->setText("-10");
        s.tc->setText("45");
        s.OKBtnClick();
        QVERIFY(Ergebnisse.Anzahl > 0);
        s.TechnikFensterOeffnen = [this](const TTechnikAufruf& a) { aufruf_ = a; };
        QTest::keyClick(s.stgSuche, Qt::Key_Return);
        QVERIFY(!aufruf_.Typ.isEmpty());
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Vorgaben = TVorgaben();
        ini_ = std::make_unique<QTemporaryDir>();
        IniVerz = ini_->path();
        EinheitenKwCelsius();
        stoffMeldungen_.clear();
    }
    void cleanupTestCase() { prog_.reset(); }

    // An emptied t0 and Return: one box. The release of the Return that closed it, and the focus
    // leaving the field with the same value, start no new check; a new Return does.
    void oneMessagePerActionAtTheKeyboard() {
        TFrmTechnik f(dm_, stoff_);
        f.Oeffnen(aufruf_);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        Boxenwaechter boxen;
        f.t0->setFocus();
        f.t0->selectAll();
        QTest::keyClick(f.t0, Qt::Key_Backspace); // typed empty
        QTest::keyClick(f.t0, Qt::Key_Return);    // the box takes the focus: the field is left too
        QCOMPARE(boxen.texte.size(), 1);
        QVERIFY2(boxen.texte[0].contains(QStringLiteral("keine gültige Zahl")), qPrintable(boxen.texte[0]));
        QTest::keyRelease(f.t0, Qt::Key_Return); // the closing Return's release reaches the field
        f.tc->setFocus();                        // and the user leaves the field unchanged
        QCoreApplication::processEvents();
        QCOMPARE(boxen.texte.size(), 1);
        f.t0->setFocus();
        QTest::keyClick(f.t0, Qt::Key_Return); // asked again on purpose
        QCOMPARE(boxen.texte.size(), 2);
        // A good value clears it; the next bad one is reported on leaving too.
        f.t0->setText("-10");
        QTest::keyClick(f.t0, Qt::Key_Return);
        QVERIFY(f.Zustand().Gueltig);
        f.activateWindow(); // back from the message boxes
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.t0->setFocus();
        f.t0->selectAll();
        QTest::keyClick(f.t0, Qt::Key_Backspace);
        f.tc->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(boxen.texte.size(), 3);
    }

    // Subcooling and superheat refuse the minus key; t0 takes it. A value handed over is limited
    // by the window's rules, and a state the library refuses is one message naming it.
    void subcoolingRefusesTheMinusKey() {
        TFrmTechnik f(dm_, stoff_);
        f.Oeffnen(aufruf_);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (TOEdit* feld : {f.tu, f.tue}) {
            feld->setFocus();
            feld->clear();
            QTest::keyClicks(feld, "-5");
            QCOMPARE(feld->text(), QStringLiteral("5"));
        }
        f.t0->setFocus();
        f.t0->clear();
        QTest::keyClicks(f.t0, "-5");
        QCOMPARE(f.t0->text(), QStringLiteral("-5"));

        f.tu->setFocus(); // leaving t0 checks it
        QCoreApplication::processEvents();
        Boxenwaechter boxen;
        f.t0->setText("-10");
        f.tc->setText("45");
        f.tu->setText("-60"); // pasted: the minus is in the text
        f.tu->setFocus();
        QTest::keyClick(f.tu, Qt::Key_Return);
        QCOMPARE(f.tu->text(), QStringLiteral("-50"));
        QCOMPARE(boxen.texte.size(), 1);
        QVERIFY2(boxen.texte[0].startsWith(QStringLiteral("R404A: Flüssigkeit bei 94,7 °C liegt über der "
                                                          "kritischen Temperatur")),
                 qPrintable(boxen.texte[0]));
        QVERIFY(stoffMeldungen_.isEmpty());
    }

    // The floating window lies inside the available part of the main window's screen, however
    // large it was left, and in front.
    void theFloatingWindowFitsItsScreen() {
        {
            QSettings ini(IniVerz + "/Selkon.ini", QSettings::IniFormat);
            ini.setValue("Technik/Groesse", QSize(4000, 3000));
        }
        QTemporaryDir dok;
        TFrmMenue m(dm_, dok.path());
        auto* suche = SucheEinsetzen(&m, dm_, stoff_);
        TechnikFensterVerbinden(&m, suche, dm_, stoff_);
        m.show();
        TechnikFensterOeffnen(&m, suche, dm_, stoff_, aufruf_);
        TFrmTechnik* f = TechnikFensterAlle(&m).at(0);
        f->btnUnlock->click();
        QVERIFY(f->isWindow() && f->isVisible());
        const QRect frei = m.screen()->availableGeometry();
        QVERIFY2(frei.contains(f->geometry()),
                 qPrintable(
                     QStringLiteral("%1,%2 %3x%4").arg(f->x()).arg(f->y()).arg(f->width()).arg(f->height())));
        QVERIFY(f->btnLock->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f)); // in front, not behind the main window

        // The placing itself, frame included.
        struct Fall {
            QRect wunsch, frei, erwartet;
        };
        const QMargins rahmen(2, 30, 2, 2);
        const Fall faelle[] = {
            {{40, 40, 400, 300}, {0, 0, 1280, 800}, {40, 40, 400, 300}},       // fits: unchanged
            {{40, 40, 1602, 900}, {0, 0, 1280, 800}, {2, 30, 1276, 768}},      // too large: shrunk
            {{1000, 600, 400, 300}, {0, 0, 1280, 800}, {878, 498, 400, 300}},  // off the edge: moved
            {{40, 40, 400, 300}, {1280, 24, 1280, 776}, {1282, 54, 400, 300}}, // the second screen
        };
        for (const Fall& fall : faelle)
            QCOMPARE(TFrmTechnik::Einpassen(fall.wunsch, fall.frei, rahmen), fall.erwartet);
    }

    // The page shown and the floating window's size and maximised state come back with the next
    // window, from the settings folder.
    void theLayoutIsRemembered() {
        QTemporaryDir dok;
        TFrmMenue m(dm_, dok.path());
        auto* suche = SucheEinsetzen(&m, dm_, stoff_);
        TechnikFensterVerbinden(&m, suche, dm_, stoff_);
        m.show();
        TechnikFensterOeffnen(&m, suche, dm_, stoff_, aufruf_);
        TFrmTechnik* f = TechnikFensterAlle(&m).at(0);
        f->btnUnlock->click();
        f->resize(f->minimumSizeHint() + QSize(60, 40));
        const QSize gelassen = f->size();
        f->PageControl1->setCurrentWidget(f->Seite("TabSheet3"));
        f->CancelBtn->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QSettings ini(IniVerz + "/Selkon.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Technik/Seite").toString(), QStringLiteral("TabSheet3"));
        QCOMPARE(ini.value("Technik/Groesse").toSize(), gelassen);
        QCOMPARE(ini.value("Technik/Maximiert").toBool(), false);

        TechnikFensterOeffnen(&m, suche, dm_, stoff_, aufruf_);
        TFrmTechnik* g = TechnikFensterAlle(&m).at(0);
        QCOMPARE(g->PageControl1->currentWidget(), g->Seite("TabSheet3"));
        g->btnUnlock->click();
        QCOMPARE(g->size(), gelassen);
        g->showMaximized();
        g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TechnikFensterOeffnen(&m, suche, dm_, stoff_, aufruf_);
        TFrmTechnik* h = TechnikFensterAlle(&m).at(0);
        h->btnUnlock->click();
        QVERIFY(h->windowState() & Qt::WindowMaximized);
        m.close();
    }

    // The warnings window names its article, and a refresh with the same notes leaves it where
    // the user put it: moved, or closed.
    void theWarningsWindowNamesItsArticleAndStaysPut() {
        TFrmHinweise h;
        h.ArtikelSetzen(QStringLiteral("QN3/236-4"));
        QVERIFY(h.windowTitle().contains(QStringLiteral("QN3/236-4")));
        h.LeistAufn->show();
        h.HinweiseAktualisieren();
        QVERIFY(h.isVisible());
        h.move(123, 145);
        const QPoint ort = h.pos();
        h.close();
        h.HinweiseAktualisieren(); // the same note (a page change): stays closed
        QVERIFY(!h.isVisible());
        h.anwendt01->show(); // a new note: shown again, where the user left it
        h.HinweiseAktualisieren();
        QVERIFY(h.isVisible());
        QCOMPARE(h.pos(), ort);
        h.LeistAufn->hide();
        h.anwendt01->hide();
        h.HinweiseAktualisieren();
        QVERIFY(!h.isVisible());
    }

    // "?" on the modal customer-data form: the help is the form's child, which the form does not
    // block; a help window already open elsewhere moves to it.
    void helpFromAModalFormIsUsable() {
        QWidget haupt;
        haupt.show();
        HilfeZeigen(10, &haupt); // open already, from the main window
        QVERIFY(HilfeFenster());
        TFrmKunde form([](const auto&) { return TDatenblattQuelle{}; }, &haupt);
        bool geprueft = false;
        QTimer::singleShot(0, &form, [&] {
            form.BitBtn2->click();
            QTextBrowser* hilfe = HilfeFenster();
            QVERIFY(hilfe);
            QCOMPARE(hilfe->parentWidget(), &form);
            QVERIFY(hilfe->isVisible());
            QVERIFY(hilfe->isWindow());
            geprueft = true;
            form.reject();
        });
        form.exec();
        QVERIFY(geprueft);
    }

private:
    std::unique_ptr<TTestProgramm> prog_;
    std::unique_ptr<QTemporaryDir> ini_;
    TDataModule1* dm_ = nullptr;
    TStoff* stoff_ = nullptr;
    QStringList stoffMeldungen_;
    TTechnikAufruf aufruf_;
};

QTEST_MAIN(TstTechnikBedienung)
#include "tst_technik_bedienung.moc"
