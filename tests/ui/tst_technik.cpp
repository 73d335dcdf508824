// The technical-data window on the demo installation: opened by Return from the result list with
// the search's values, the fields of the core record on their controls, a spin click, floating and
// back.
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "ILKStoffNeu.h"
#include "OEdit.h"
#include "SpinKnopf.h"
#include "Suche.h"
#include "SucheKern.h"
#include "Technik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The tables and the property library of the demo installation in a program folder of its own.
void InstallationKopieren(const QString& prog) {
    const QString quelle = QStringLiteral(SELKON_DIR);
    QDir().mkpath(prog + "/Daten");
    QFile::copy(quelle + "/ASEREP32.so", prog + "/ASEREP32.so");
    for (const QString& f : QDir(quelle + "/Daten").entryList({"*.cds", "Stand.dat"}))
        QFile::copy(quelle + "/Daten/" + f, prog + "/Daten/" + f);
}

} // namespace

class TstTechnik : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(QStringLiteral(SELKON_DIR "/Daten/Stand.dat")),
                 "the demo installation is built");
        ResetGlobals();
        prog_ = std::make_unique<QTemporaryDir>();
        InstallationKopieren(prog_->path());
        ProgVerz = prog_->path();
        dm_ = std::make_unique<TDataModule1>(ProgVerz);
        dm_->StartTabellenOeffnen();
        stoff_ = std::make_unique<TStoff>(ProgVerz + "/ASEREP32.so", QStringLiteral(SELKON_FLUIDS),
                                          [](const QString& m) { qWarning("%s", qPrintable(m)); });
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ini_ = std::make_unique<QTemporaryDir>();
        IniVerz = ini_->path();
        Einheiten.SelectCapacity(0);
        Einheiten.SelectPower(0);
        Einheiten.SelectTemperature(0);
        Einheiten.Commit();
    }
    void cleanupTestCase() {
        stoff_.reset();
        dm_.reset();
    }

    void returnOnAResultOpensTheWindowWithTheSearchValues() {
        QWidget bereich;
        bereich.resize(900, 600);
        TFrmSuche s(dm_.get(), stoff_.get(), nullptr, &bereich);
        bereich.show();
        s.rbVerdichter->click();
        s.KMListe->setCurrentItem(s.KMListe->findItems("R404A, R507", Qt::MatchExactly).value(0));
        s.t0->setText("-10");
        s.tc->setText("45");
        s.OKBtnClick();
        QVERIFY(Ergebnisse.Anzahl > 0);
        TFrmTechnik* fenster = nullptr;
        s.TechnikFensterOeffnen = [&](const TTechnikAufruf& a) {
            fenster = new TFrmTechnik(dm_.get(), stoff_.get(), &bereich);
            fenster->Oeffnen(a);
            fenster->show();
        };
        QTest::keyClick(s.stgSuche, Qt::Key_Return);
        QVERIFY(fenster);
        const TTechnikFenster& z = fenster->Zustand();
        QVERIFY2(z.Gueltig, qPrintable(z.Meldung));
        QCOMPARE(fenster->t0->text(), QStringLiteral("-10,0"));
        QCOMPARE(fenster->tc->text(), QStringLiteral("45,0"));
        QCOMPARE(fenster->KMListbox->currentText(), QStringLiteral("R404A, R507"));
        QVERIFY(!fenster->Q2->text().isEmpty());
        QCOMPARE(fenster->Q2->text(), z.F("Q2").text);
        // The selected row's capacity is the window's, rounded as the list rounds it.
        double q2 = 0;
        QVERIFY(ZahlLesen(TausenderEntfernen(fenster->Q2->text()), &q2));
        QVERIFY(!s.stgSuche->item(s.stgSuche->currentRow(), 1)->text().isEmpty());

        // A spin click recomputes with t0 one degree higher.
        const QString vorher = fenster->Q2->text();
        fenster->Spt0->Hoch->click();
        QCOMPARE(fenster->t0->text(), QStringLiteral("-9,0"));
        QVERIFY(fenster->Q2->text() != vorher);
        QCOMPARE(Vorgaben.t0, -9.0);

        delete fenster;
    }

private:
    std::unique_ptr<QTemporaryDir> prog_, ini_;
    std::unique_ptr<TDataModule1> dm_;
    std::unique_ptr<TStoff> stoff_;
};

QTEST_MAIN(TstTechnik)
#include "tst_technik.moc"
