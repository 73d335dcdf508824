// The main window on a small installation: first start, settings, browser clicks, languages.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinheitenDialog.h"
#include "OForm.h"
#include "Start.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A program folder with the library, the fluid files and the tables of a fixture catalogue.
void InstallationAnlegen(const QString& prog, const char* fixture) {
    QDir().mkpath(prog + "/Daten");
    QDir().mkpath(prog + "/reflibs");
    QFile::copy(QStringLiteral(SELKON_DIR "/ASEREP32.so"), prog + "/ASEREP32.so");
    for (const QString& f : QDir(QStringLiteral(SELKON_FLUIDS)).entryList({"*.ref"}))
        QFile::copy(QStringLiteral(SELKON_FLUIDS "/") + f, prog + "/reflibs/" + f);
    const QString src = QStringLiteral(SELKON_FIXTURES "/") + fixture;
    for (const QString& f : QDir(src).entryList({"*.xml"}))
        QFile::copy(src + "/" + f, prog + "/Daten/" + f);
    DBNeuAufbauen(prog + "/Daten");
    QFile deinst(prog + "/SelkonDeinst.dat");
    deinst.open(QIODevice::WriteOnly);
    deinst.write("placeholder");
}

} // namespace

class TstShell : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ResetGlobals();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        prog_ = std::make_unique<QTemporaryDir>();
        dok_ = std::make_unique<QTemporaryDir>();
        InstallationAnlegen(prog_->path(), "browser");
        ProgVerz = prog_->path();
        dm_ = std::make_unique<TDataModule1>(ProgVerz);
        dm_->StartTabellenOeffnen();
    }
    void cleanup() {
        dm_.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    void firstStartCreatesSettingsAndAsksForUnits() {
        const QString dok = dok_->path(); // an empty documents folder
        {
            TFrmMenue m(dm_.get(), dok);
            const QString ini = dok + "/OstrelSelkon";
            QVERIFY(QFileInfo(ini).isDir());
            QCOMPARE(IniVerz, ini);
            QCOMPARE(QDir::currentPath(), ini);
            QVERIFY(QFile::exists(ini + "/aserep32.so"));
            QVERIFY(QFile::exists(ini + "/Reflibs/R134a.ref"));
            QVERIFY(QFile::exists(ini + "/Reflibs/R744.ref"));
            QVERIFY(!QFile::exists(ini + "/Reflibs/R13B1.ref")); // no equation, no file
            QVERIFY(QFile::exists(dok + "/SelkonDeinst.dat"));
            QCOMPARE(SprachCode, QStringLiteral("De"));
            QCOMPARE(Sprachnummer, 1);
            QCOMPARE(m.Beenden1->text(), QStringLiteral("&Beenden"));
            // The units dialog comes up before the window can be used.
            bool gezeigt = false;
            QTimer warten;
            connect(&warten, &QTimer::timeout, [&] {
                if (!m.FrmEinheiten()->isVisible()) return;
                gezeigt = true;
                warten.stop();
                m.FrmEinheiten()->BitBtn2Click(); // Cancel without choice: kW, kW, °C stored
            });
            warten.start(20);
            m.show();
            QTRY_VERIFY(gezeigt);
            QFile units(ini + "/units.dat");
            QVERIFY(units.open(QIODevice::ReadOnly));
            QCOMPARE(units.readAll(), QByteArray("0\n0\n0\n"));
            m.close();
        }
        const QByteArray satz = *SuchwerteLesen(dok + "/OstrelSelkon/search.ini");
        QCOMPARE(satz.size(), 324);
        QCOMPARE(satz.left(256), QByteArray(256, '\0'));
        QCOMPARE(KurzStringLesen(satz, 256), QStringLiteral("De"));
        QCOMPARE(SprachfelderAus(satz).nummer, 1);
    }

    void libraryCopyIsNeverReplaced() {
        const QString ini = dok_->path() + "/OstrelSelkon";
        QDir().mkpath(ini);
        QFile eigene(ini + "/aserep32.so");
        QVERIFY(eigene.open(QIODevice::WriteOnly));
        eigene.write("the user's own library");
        eigene.close();
        TFrmMenue m(dm_.get(), dok_->path());
        QFile f(ini + "/aserep32.so");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the user's own library"));
    }

    void languageAndUnitsSurviveARestart() {
        const QString ini = dok_->path() + "/OstrelSelkon";
        QDir().mkpath(ini);
        // The search page's bytes must survive the main window's writing.
        QByteArray satz(324, '\0');
        satz[0] = 'Q';
        satz[255] = 'Z';
        SuchwerteSchreiben(ini + "/search.ini", satz);
        {
            TFrmMenue m(dm_.get(), dok_->path());
            m.SpracheClick(7);
            QCOMPARE(SprachCode, QStringLiteral("Ru"));
            m.close();
        }
        const QByteArray neu = *SuchwerteLesen(ini + "/search.ini");
        QCOMPARE(neu[0], 'Q');
        QCOMPARE(neu[255], 'Z');
        ResetGlobals();
        TFrmMenue m2(dm_.get(), dok_->path());
        QCOMPARE(SprachCode, QStringLiteral("Ru"));
        QCOMPARE(Sprachnummer, 7);
    }

    void treeClickListsTheSizesOfTheGroup() {
        TFrmMenue m(dm_.get(), dok_->path());
        m.show();
        // Family nodes only expand and show the start page.
        QTreeWidgetItem* hh = m.TV1->topLevelItem(1);
        m.TV1->setCurrentItem(hh);
        m.TV1Click();
        QVERIFY(hh->isExpanded());
        QCOMPARE(m.Seiten->currentWidget(), m.Startseite);
        QTreeWidgetItem* qn = hh->child(0);
        m.TV1->setCurrentItem(qn);
        m.TV1Click();
        QCOMPARE(m.Seiten->currentWidget(), m.Startseite);
        // A leaf lists its sizes with their volumes.
        m.TV1->setCurrentItem(qn->child(0));
        m.TV1Click();
        QCOMPARE(m.Seiten->currentWidget(), m.Gruppenseite);
        QCOMPARE(m.GewaehlteGruppe(), 25);
        QCOMPARE(m.StringGrid1->item(0, 0)->text(), QStringLiteral("   QN4"));
        QCOMPARE(m.StringGrid1->item(0, 1)->text(), QStringLiteral("10,2"));
        QCOMPARE(m.StringGrid1->item(1, 1)->text(), QStringLiteral("1.234,5"));
        QCOMPARE(m.Memo1->toPlainText(), QStringLiteral("Sauggasgekühlte\nVerdichter"));
        // A size cell lists the articles of the size, the back button returns.
        m.StringGrid1Click(0, 0);
        QVERIFY(m.Artikelebene());
        QCOMPARE(m.StringGrid1->rowCount(), 4);
        QVERIFY(m.RueckBtn->isVisible());
        m.RueckBtnClick();
        QVERIFY(!m.Artikelebene());
        // A volume cell with a thousands separator still finds its article.
        m.StringGrid1Click(1, 1);
        QCOMPARE(m.LetzteArtikel().size(), size_t(1));
        QCOMPARE(m.LetzteArtikel()[0].id, 106);
        // Two-stage groups keep row 0 empty under the "LP/HP" strip.
        m.TV1->setCurrentItem(qn->child(1));
        m.TV1Click();
        QVERIFY(m.KopfZweistufig->isVisible());
        QCOMPARE(m.StringGrid1->item(0, 0)->text(), QString());
        QCOMPARE(m.StringGrid1->item(1, 1)->text(), QStringLiteral("12,5/6,2"));
    }

    void searchNodeOpensTheSearchArea() {
        TFrmMenue m(dm_.get(), dok_->path());
        m.show();
        m.TV1->setCurrentItem(m.TV1->topLevelItem(0));
        m.TV1Click();
        QCOMPARE(m.Seiten->currentWidget(), m.Suchbereich);
        QVERIFY(!m.MenuSprache->isEnabled());
        m.SuchbereichVerlassen();
        QVERIFY(m.MenuSprache->isEnabled());
    }

    void languageColumnFollowsTheLanguage() {
        TFrmMenue m(dm_.get(), dok_->path());
        QTreeWidgetItem* leaf = m.TV1->topLevelItem(1)->child(0)->child(0);
        m.TV1->setCurrentItem(leaf);
        m.TV1Click();
        m.SpracheClick(10);
        QCOMPARE(SprachCode, QStringLiteral("Ko"));
        QCOMPARE(m.Memo1->toPlainText(), QStringLiteral("흡입 가스 냉각 압축기"));
        QCOMPARE(m.Memo1->font().pointSize(), 9);
        m.SpracheClick(1);
        QCOMPARE(m.Memo1->font().pointSize(), 10);
    }

    void everyLanguageTranslatesTheMenus() {
        TFrmMenue m(dm_.get(), dok_->path());
        const QStringList deutsch = {m.Beenden1->text(),     m.MenuOptionen->title(), m.Einheiten1->text(),
                                     m.MenuSprache->title(), m.Hilfe1->text(),        m.Hinweis1->text()};
        for (int nummer = 2; nummer <= 10; ++nummer) {
            m.SpracheClick(nummer);
            const QStringList jetzt = {m.Beenden1->text(),     m.MenuOptionen->title(), m.Einheiten1->text(),
                                       m.MenuSprache->title(), m.Hilfe1->text(),        m.Hinweis1->text()};
            for (int i = 0; i < deutsch.size(); ++i)
                QVERIFY2(
                    jetzt[i] != deutsch[i],
                    qPrintable(QStringLiteral("language %1: %2 untranslated").arg(nummer).arg(deutsch[i])));
            // The tree follows too, and every text can be drawn with the program's fonts.
            const QString knoten = m.TV1->topLevelItem(1)->text(0);
            QVERIFY(knoten != QStringLiteral("Halbhermetische Verdichter"));
            const QFontMetrics fm(m.TV1->topLevelItem(1)->font(0));
            for (const QString& t : jetzt + QStringList{knoten})
                for (const uint c : t.toUcs4())
                    QVERIFY2(
                        fm.inFontUcs4(c) || QChar::isSpace(c) || c == '&',
                        qPrintable(QStringLiteral("language %1: no glyph for %2").arg(nummer).arg(c, 0, 16)));
        }
        m.SpracheClick(1);
        QCOMPARE(m.Beenden1->text(), deutsch[0]);
        QCOMPARE(SprachCode, QStringLiteral("De"));
    }

    // The units dialog is made anew on a language switch and keeps the program's window colour.
    void unitsDialogKeepsItsColoursAfterALanguageSwitch() {
        TFrmMenue m(dm_.get(), dok_->path());
        m.SpracheClick(2);
        TFrmEinheiten* d = m.FrmEinheiten();
        QVERIFY(d);
        QTimer::singleShot(0, d, [d] {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QImage bild = d->grab().toImage();
            QCOMPARE(QColor(bild.pixel(2, bild.height() - 2)), FensterBlau());
            d->reject();
        });
        d->exec();
        m.SpracheClick(1);
    }

private:
    std::unique_ptr<QTemporaryDir> prog_, dok_;
    std::unique_ptr<TDataModule1> dm_;
};

QTEST_MAIN(TstShell)
#include "tst_shell.moc"
