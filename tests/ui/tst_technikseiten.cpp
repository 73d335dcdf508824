// The descriptive pages of the technical-data window on the demo installation's tables, with only a
// few of its pictures: the pages fill when they are shown, a missing picture hides its page, the
// tender text carries the upper part's values, "Zu Word" writes a new file per export and says
// where it is when nothing opens it, and the certificate logos show.
#include "Beschreibung.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "OEdit.h"
#include "Rtf.h"
#include "Sprache.h"
#include "Technik.h"
#include "TechnikBeschreibung.h"
#include "TechnikSeite.h"
#include "TestProgramm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

TTechnikAufruf Aufruf(const TTestArtikel& artikel) {
    TTechnikAufruf a;
    a.Typen = {{artikel.bezeichnung, artikel.id}};
    a.Typ = artikel.bezeichnung;
    a.Kaeltemittel = QStringLiteral("R404A, R507");
    a.T0 = "-10";
    a.Tc = "45";
    a.Tsaug = "20";
    a.Tu = "0";
    a.Frequenz = "50";
    return a;
}

QStringList MemoTexte(QScrollArea* box, const char* hint) {
    QStringList l;
    for (QLabel* m : box->widget()->findChildren<QLabel*>())
        if (m->property("Hint").toString() == QLatin1String(hint)) l << m->text();
    return l;
}

bool TabSichtbar(TFrmTechnik* f, const char* seite) {
    return f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->Seite(seite)));
}

} // namespace

class TstTechnikSeiten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prog_ = std::make_unique<TTestProgramm>();
        dm_ = prog_->dm();
        stoff_ = prog_->stoff();
        // A single-stage compressor with its photo and drawing, and the certificate logos; a second
        // one whose pictures are not in this installation.
        artikel_ = prog_->Artikel(TArtikelArt().Gruppe(25).Basis(false));
        ohneBilder_ = prog_->Artikel(
            TArtikelArt().Gruppe(25).Basis(false).Und([this](TDataModule1&, const TTestArtikel& a) {
                return BildName(a.bild) != BildName(artikel_.bild) &&
                       BildName(a.zeichnung) != BildName(artikel_.zeichnung);
            }));
        prog_->BilderKopieren(artikel_);
        prog_->BilderKopieren(QStringList{"Zert_*.jpg"});
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ini_ = std::make_unique<QTemporaryDir>();
        IniVerz = ini_->path();
        EinheitenKwCelsius();
    }
    void cleanupTestCase() { prog_.reset(); }

    void thePagesShowTheArticleAndFillWhenShown() {
        TFrmTechnik f(dm_, stoff_);
        auto* seiten = f.findChild<TBeschreibungsSeiten*>();
        QVERIFY(seiten);
        f.Oeffnen(Aufruf(artikel_));
        f.show();
        QVERIFY2(f.Zustand().Gueltig, qPrintable(f.Zustand().Meldung));

        // "Techn. Daten" is shown first: its grid and the footnotes below it, in ascending order.
        QVERIFY(seiten->StringGrid1->rowCount() > 3);
        QVERIFY(!seiten->StringGrid1->item(0, 0)->text().isEmpty());
        QCOMPARE(seiten->StringGrid1->height(),
                 seiten->StringGrid1->rowCount() * 19 + 2 * seiten->StringGrid1->frameWidth());
        const QStringList noten = MemoTexte(seiten->ScrollBox4, "23");
        QVERIFY(noten.size() >= 2);
        QVERIFY(noten[0].startsWith("1)\n"));
        QVERIFY(noten[1].startsWith("2)\n"));
        QVERIFY(seiten->Panel4->isVisible());

        // The scope of delivery fills when the user shows its page.
        QVERIFY(MemoTexte(seiten->ScrollBox1, "21").isEmpty());
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet6"));
        QCOMPARE(MemoTexte(seiten->ScrollBox1, "21"), LieferumfangHolen(*dm_, artikel_.id, "De"));
        QVERIFY(!MemoTexte(seiten->ScrollBox1, "21").isEmpty());

        // Drawing, connections and photo, whatever page is shown; the photo at its shown size.
        QVERIFY(TabSichtbar(&f, "TabSheet4"));
        QVERIFY(TabSichtbar(&f, "TabSheet1"));
        QVERIFY(!seiten->Image1->pixmap().isNull());
        QVERIFY(seiten->StringGrid2->rowCount() >= 1);
        const QSize natuerlich = QPixmap(seiten->Foto()).size();
        QCOMPARE(seiten->Image2->size(), FotoGroesse(natuerlich));

        // The certificates of the article for R404A.
        QVERIFY(f.Panel8->isVisibleTo(&f));
        QVERIFY(seiten->ZertLogo1->isVisibleTo(&f));
        QVERIFY(!seiten->ZertLogo1->toolTip().isEmpty());
        QVERIFY(!seiten->ZertLogo1->pixmap().isNull());

        // The tender text names the article and carries the capacity as Q2 shows it.
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet8"));
        const QString text = seiten->BRichEdit1->toPlainText();
        QVERIFY2(text.contains("Typ: " + XForm(artikel_.bezeichnung)), qPrintable(text));
        QVERIFY(!f.Q2->text().isEmpty());
        QVERIFY2(text.contains(f.Q2->text() + " kW"), qPrintable(text));

        // A spin click keeps the filled pages (page marks) but rebuilds the shown tender text.
        QTableWidgetItem* vorher = seiten->StringGrid1->item(0, 0);
        f.SpinClick(f.t0, 1);
        QCOMPARE(seiten->StringGrid1->item(0, 0), vorher);
        QVERIFY(seiten->BRichEdit1->toPlainText().contains(f.Q2->text() + " kW"));
    }

    void aMissingPhotoHidesItsPageAndTheValuesShowInstead() {
        TFrmTechnik f(dm_, stoff_);
        f.Oeffnen(Aufruf(artikel_));
        f.show();
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet1"));
        QVERIFY(TabSichtbar(&f, "TabSheet1"));
        // Only the current page shows: no other page lies over it.
        for (const char* andere : {"TabSheet2", "TabSheet4", "TabSheet6", "TabSheet8"})
            QVERIFY2(!f.Seite(andere)->isVisible(), andere);
        // Neither its photo nor its drawing is in this installation.
        TTechnikAufruf a = Aufruf(ohneBilder_);
        a.Typen.push_back({artikel_.bezeichnung, artikel_.id});
        f.Oeffnen(a);
        QVERIFY(!TabSichtbar(&f, "TabSheet1"));
        QVERIFY(!TabSichtbar(&f, "TabSheet4"));
        QCOMPARE(f.PageControl1->currentWidget(), f.Seite("TabSheet2"));
        auto* seiten = f.findChild<TBeschreibungsSeiten*>();
        QVERIFY(seiten->StringGrid1->rowCount() > 0);
        QVERIFY(seiten->Foto().isEmpty());
    }

    void aDamagedPhotoCountsAsMissingAndIsNamedOnce() {
        const QString datei = ProgVerz + "/Pics/" + BildName(artikel_.bild);
        QFile f0(datei);
        QVERIFY(f0.open(QIODevice::ReadOnly));
        const QByteArray gut = f0.readAll();
        f0.close();
        const auto schreiben = [&](const QByteArray& inhalt) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(inhalt);
        };
        schreiben(gut.left(gut.size() / 2));
        {
            TFrmTechnik f(dm_, stoff_);
            f.Oeffnen(Aufruf(artikel_));
            f.show();
            auto* seiten = f.findChild<TBeschreibungsSeiten*>();
            QVERIFY(!TabSichtbar(&f, "TabSheet1"));
            QVERIFY(TabSichtbar(&f, "TabSheet4"));
            QVERIFY(seiten->Foto().isEmpty());
            // Refreshes look for the photo again, but the note comes once.
            f.SpinClick(f.t0, 1);
            f.SpinClick(f.t0, -1);
            const QList<QMessageBox*> boxen = f.findChildren<QMessageBox*>("BildFehler");
            QCOMPARE(boxen.size(), 1);
            QVERIFY2(boxen[0]->text().contains(QDir::toNativeSeparators(datei)),
                     qPrintable(boxen[0]->text()));
        }
        schreiben(gut);
    }

    void zuWordWritesANewFileForEachExport() {
        TFrmTechnik f(dm_, stoff_);
        auto* seiten = f.findChild<TBeschreibungsSeiten*>();
        f.Oeffnen(Aufruf(artikel_));
        f.show();
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet8"));
        QList<QUrl> geoeffnet;
        seiten->Oeffner = [&](const QUrl& u) {
            geoeffnet << u;
            return true;
        };
        QTest::mouseClick(seiten->BitBtn2, Qt::LeftButton);
        QCOMPARE(geoeffnet.size(), 1);
        const QString erste = geoeffnet[0].toLocalFile();
        QCOMPARE(QFileInfo(erste).absolutePath(), QFileInfo(IniVerz).absoluteFilePath());
        QFile datei(erste);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const RtfInhalt gelesen = RtfLesen(datei.readAll());
        QVERIFY(gelesen.text().contains("Typ: " + XForm(artikel_.bezeichnung)));
        QCOMPARE(gelesen.text(), seiten->BRichEdit1->toPlainText());

        QTest::mouseClick(seiten->BitBtn2, Qt::LeftButton);
        QCOMPARE(geoeffnet.size(), 2);
        QVERIFY(geoeffnet[1].toLocalFile() != erste);
        QVERIFY(QFile::exists(erste));

        // Nothing opens it: the user reads where the file is.
        seiten->Oeffner = [](const QUrl&) { return false; };
        const QString dritte = seiten->BitBtn2Click();
        auto* box = f.findChild<QMessageBox*>("AusschreibungGespeichert");
        QVERIFY(box);
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(dritte)), qPrintable(box->text()));
        box->close();
    }

    void aLanguageSwitchFillsThePagesInTheNewLanguage() {
        TFrmTechnik f(dm_, stoff_);
        auto* seiten = f.findChild<TBeschreibungsSeiten*>();
        f.Oeffnen(Aufruf(artikel_));
        f.show();
        const QString deutsch = seiten->StringGrid1->item(0, 0)->text();
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet8"));
        QVERIFY(seiten->BRichEdit1->toPlainText().contains("Lieferumfang:"));
        SpracheSetzen(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(seiten->BitBtn2->text(), QStringLiteral("To Word"));
        QCOMPARE(seiten->Label51->text(), QStringLiteral("Illustration similar"));
        // The shown tender text at once, the values' page when it is shown again: in English.
        const QString text = seiten->BRichEdit1->toPlainText();
        QVERIFY2(text.contains("Scope of supply:") && text.contains("Technical data"), qPrintable(text));
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet2"));
        QCOMPARE(seiten->StringGrid1->item(0, 0)->text(),
                 QString(TechnDatenHolen(*dm_, artikel_.id, "En").zeilen[0].beschreibung));
        QVERIFY(seiten->StringGrid1->item(0, 0)->text() != deutsch);
        SpracheSetzen(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(seiten->StringGrid1->item(0, 0)->text(), deutsch);
    }

private:
    std::unique_ptr<TTestProgramm> prog_;
    std::unique_ptr<QTemporaryDir> ini_;
    TDataModule1* dm_ = nullptr;
    TStoff* stoff_ = nullptr;
    TTestArtikel artikel_, ohneBilder_;
};

QTEST_MAIN(TstTechnikSeiten)
#include "tst_technikseiten.moc"
