// The main window on a small installation: first start, settings, browser clicks, languages.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinheitenDialog.h"
#include "Hilfe.h"
#include "OForm.h"
#include "Sprache.h"
#include "Start.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

namespace {

// A program folder with the library, the fluid files and the tables of a fixture catalogue.
void InstallationAnlegen(const QString& prog, const char* fixture) {
    // QFile::copy creates no folders, so both targets must exist before the copies below. mkpath
    // also makes the program folder itself if it is not there yet.
    QDir().mkpath(prog + "/Daten");
    QDir().mkpath(prog + "/reflibs");
    QFile::copy(QStringLiteral(SELKON_DIR "/ASEREP32.so"), prog + "/ASEREP32.so");
    for (const QString& f : QDir(QStringLiteral(SELKON_FLUIDS)).entryList({"*.ref"}))
        QFile::copy(QStringLiteral(SELKON_FLUIDS "/") + f, prog + "/reflibs/" + f);
    const QString src = QStringLiteral(SELKON_FIXTURES "/") + fixture;
    for (const QString& f : QDir(src).entryList({"*.xml"}))
        QFile::copy(src + "/" + f, prog + "/Daten/" + f);
    // Runs after the XML tables are copied, because it works on the folder that has just received
    // them.
    DBNeuAufbauen(prog + "/Daten");
    // The first-start test expects a file of this name in the documents folder afterwards, so the
    // installation has to hold one to take it from. Its content does not matter.
    QFile deinst(prog + "/SelkonDeinst.dat");
    deinst.open(QIODevice::WriteOnly);
    deinst.write("placeholder");
}

} // namespace

// Drives the main window against a throwaway installation. Qt Test calls init() before and
// cleanup() after each test slot, so every test begins with fresh program and documents folders,
// freshly opened tables and default globals. A test then builds TFrmMenue on dm_ and the documents
// folder, calls its handlers directly or triggers its actions, and compares widgets, files and
// globals such as SprachCode. Whatever should be found at start, like stored units or an own
// library, has to be on disk before the window is constructed.
class TstShell : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Comes before ProgVerz is set below, so that the reset cannot undo it. The language
        // chosen by the previous test must not carry over.
        ResetGlobals();
        // The expected texts use a decimal comma and a point for thousands, as in "1.234,5". The
        // German default locale makes them independent of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        prog_ = std::make_unique<QTemporaryDir>();
        dok_ = std::make_unique<QTemporaryDir>();
        InstallationAnlegen(prog_->path(), "browser");
        ProgVerz = prog_->path();
        dm_ = std::make_unique<TDataModule1>(ProgVerz);
        dm_->StartTabellenOeffnen();
    }
    void cleanup() {
        // The data module has opened tables in the program folder, so it goes first. The folder
        // itself is removed when the next init() assigns a new one.
        dm_.reset();
        // The main window makes its settings folder the current directory. Stepping out of it
        // keeps the process from standing in a temporary folder that is about to be deleted.
        QDir::setCurrent(QDir::tempPath());
    }

    void firstStartCreatesSettingsAndAsksForUnits() {
        const QString dok = dok_->path(); // an empty documents folder
        {
            // The window lives in its own block, so it is closed and destroyed before search.ini
            // is read at the end of the test.
            TFrmMenue m(dm_.get(), dok);
            const QString ini = dok + "/OstrelSelkon";
            QVERIFY(QFileInfo(ini).isDir());
            QCOMPARE(IniVerz, ini);
            QCOMPARE(QDir::currentPath(), ini);
            // The program folder holds the library as ASEREP32.so. The copy has a lower-case name,
            // which counts as a different name on a case-sensitive file system.
            QVERIFY(QFile::exists(ini + "/aserep32.so"));
            QVERIFY(QFile::exists(ini + "/Reflibs/R134a.ref"));
            QVERIFY(QFile::exists(ini + "/Reflibs/R744.ref"));
            QVERIFY(!QFile::exists(ini + "/Reflibs/R13B1.ref")); // no equation, no file
            QVERIFY(QFile::exists(dok + "/SelkonDeinst.dat"));
            QCOMPARE(SprachCode, QStringLiteral("De"));
            QCOMPARE(Sprachnummer, 1);
            QCOMPARE(m.Beenden1->text(), QStringLiteral("&Beenden"));
            // The units dialog comes up before the window can be used.
            // It stands centred on the main window, which is drawn behind it.
            bool gezeigt = false;
            // Filled in by the timer while the dialog is still up and compared only afterwards,
            // since the dialog is gone by then.
            QPoint mitte;
            bool fensterDa = false;
            // A repeating timer also fires inside the event loop of a modal dialog, so this works
            // whether the dialog blocks show() or opens later.
            QTimer warten;
            connect(&warten, &QTimer::timeout, [&] {
                if (!m.FrmEinheiten()->isVisible()) return;
                gezeigt = true;
                // Stopped before the dialog is dismissed, so that no further tick can press Cancel
                // a second time.
                warten.stop();
                mitte = m.FrmEinheiten()->frameGeometry().center();
                // windowHandle() is null until the native window exists, so it is tested before
                // isExposed(). A filled tree shows that the window has real content behind the
                // dialog, not just a frame.
                fensterDa = m.windowHandle() && m.windowHandle()->isExposed() && m.TV1->isVisible() &&
                            m.TV1->topLevelItemCount() > 0;
                m.FrmEinheiten()->BitBtn2Click(); // Cancel without choice: kW, kW, °C stored
            });
            // Has to run before show(), because the dialog may already be open when show()
            // returns.
            warten.start(20);
            m.move(140, 60);
            m.show();
            QTRY_VERIFY(gezeigt);
            QVERIFY(fensterDa);
            // The distance is the sum of both axis offsets: 2 pixels across and 2 down make 4 and
            // pass, 3 and 2 make 5 and fail. The slack covers rounding of the centre points.
            QVERIFY2((mitte - m.frameGeometry().center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1,%2 / %3,%4")
                                    .arg(mitte.x())
                                    .arg(mitte.y())
                                    .arg(m.frameGeometry().center().x())
                                    .arg(m.frameGeometry().center().y())));
            QFile units(ini + "/units.dat");
            QVERIFY(units.open(QIODevice::ReadOnly));
            // One index per line for the three unit choices. Cancelling stores index 0 for each,
            // so the file exists and can answer the question on the next start.
            QCOMPARE(units.readAll(), QByteArray("0\n0\n0\n"));
            m.close();
        }
        // The record is 324 bytes long. Bytes 0 to 255 belong to the search page and stay zero on
        // a first start; the language code follows as a short string at offset 256.
        const QByteArray satz = *SuchwerteLesen(dok + "/OstrelSelkon/search.ini");
        QCOMPARE(satz.size(), 324);
        QCOMPARE(satz.left(256), QByteArray(256, '\0'));
        QCOMPARE(KurzStringLesen(satz, 256), QStringLiteral("De"));
        QCOMPARE(SprachfelderAus(satz).nummer, 1);
    }

    // Puts a file with recognisable content in place before the window is built, then checks that
    // construction left it alone byte for byte.
    void libraryCopyIsNeverReplaced() {
        const QString ini = dok_->path() + "/OstrelSelkon";
        QDir().mkpath(ini);
        QFile eigene(ini + "/aserep32.so");
        QVERIFY(eigene.open(QIODevice::WriteOnly));
        eigene.write("the user's own library");
        // Closing writes the buffered text to disk, so the window finds the complete file.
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
        // Marks the first and the last byte of the search page's part, so a write that starts too
        // early or is one byte too long shows up at either edge.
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
        // Forgets the language in memory. "Ru" and 7 can then only come back from search.ini, as
        // they would after a real restart.
        ResetGlobals();
        TFrmMenue m2(dm_.get(), dok_->path());
        QCOMPARE(SprachCode, QStringLiteral("Ru"));
        QCOMPARE(Sprachnummer, 7);
    }

    // Walks down the tree from family to group, then from sizes to articles and back. Setting the
    // current item is not a click, so TV1Click() is called after each selection.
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
        // 25 is the number of this group in the "browser" fixture, just as 106 further down is the
        // ID of one of its articles.
        QCOMPARE(m.GewaehlteGruppe(), 25);
        QCOMPARE(m.StringGrid1->item(0, 0)->text(), QStringLiteral("   QN4"));
        QCOMPARE(m.StringGrid1->item(0, 1)->text(), QStringLiteral("10,2"));
        // The cell holds formatted text, not a number: 1234.5 appears with a thousands point and a
        // decimal comma.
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
        QCOMPARE(m.LetzteArtikel()[0].ArtikelID, 106);
        // Two-stage groups keep row 0 empty under the "LP/HP" strip.
        m.TV1->setCurrentItem(qn->child(1));
        m.TV1Click();
        QVERIFY(m.KopfZweistufig->isVisible());
        QCOMPARE(m.StringGrid1->item(0, 0)->text(), QString());
        // With row 0 left empty, the first size moves to row 1. Its cell shows both volumes,
        // separated by a slash.
        QCOMPARE(m.StringGrid1->item(1, 1)->text(), QStringLiteral("12,5/6,2"));
    }

    // The group picture comes with the group, however the user reached it.
    void groupPictureShowsBetweenGroupsAndAfterALanguageSwitch() {
        TFrmMenue m(dm_.get(), dok_->path());
        m.show();
        QTreeWidgetItem* qn = m.TV1->topLevelItem(1)->child(0);
        // The first group comes round again at the end, so a picture that loads only on the first
        // visit would be noticed.
        for (QTreeWidgetItem* gruppe : {qn->child(0), qn->child(1), qn->child(0)}) {
            m.TV1->setCurrentItem(gruppe);
            m.TV1Click(); // straight from group to group, never over the start page
            QCOMPARE(m.Seiten->currentWidget(), m.Gruppenseite);
            QVERIFY2(!m.ImageKlein->pixmap().isNull(), qPrintable(gruppe->text(0)));
        }
        m.SpracheClick(2);
        QVERIFY(!m.ImageKlein->pixmap().isNull());
        m.SpracheClick(1);
    }

    // Captions follow the language; Qt adds the program's name to every dialog's title in it too.
    void captionsFollowTheLanguage() {
        TFrmMenue m(dm_.get(), dok_->path());
        QCOMPARE(m.windowTitle(), QStringLiteral("Ostrel - Auswahlprogramm"));
        m.SpracheClick(2);
        QCOMPARE(m.windowTitle(), QStringLiteral("Ostrel - Selection program"));
        // The display name belongs to the application, not to this window, so it is checked after
        // the switch and again after switching back.
        QCOMPARE(QGuiApplication::applicationDisplayName(), m.windowTitle());
        QVERIFY2(m.LblVersion->text().startsWith(m.windowTitle()), qPrintable(m.LblVersion->text()));
        m.SpracheClick(1);
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Ostrel - Auswahlprogramm"));
    }

    // Qt's own dialogs speak the chosen language (Debian's qt6-translations-l10n).
    void qtsOwnDialogsFollowTheLanguage() {
        // The path is tested for being empty before it is looked up. Without the files the test is
        // skipped, because their absence says nothing about the program.
        if (QtUebersetzungsDatei(3).isEmpty() || !QFile::exists(QtUebersetzungsDatei(3)))
            QSKIP("Qt's translations are not installed");
        TFrmMenue m(dm_.get(), dok_->path());
        const struct {
            int nummer;
            const char* drucken;
        } faelle[] = {{1, "Drucken"}, {3, "Imprimer"}, {2, "Print"}};
        // French comes before English on purpose. "Print" is also Qt's untranslated source text,
        // so it appears only if the French translation has really been taken out again.
        for (const auto& f : faelle) {
            m.SpracheClick(f.nummer);
            QCOMPARE(QCoreApplication::translate("QPrintPreviewDialog", "Print"),
                     QString::fromUtf8(f.drucken));
        }
        m.SpracheClick(1);
    }

    // A QFont carries its size in either points or pixels and returns -1 for the other. A pixel
    // size of -1 therefore proves that the size was set in points, which scale with the screen's
    // resolution.
    void treeFontsArePointSizes() {
        TFrmMenue m(dm_.get(), dok_->path());
        QTreeWidgetItem* wurzel = m.TV1->topLevelItem(1);
        const QList<std::pair<QTreeWidgetItem*, int>> knoten{
            {wurzel, 13}, {wurzel->child(0), 11}, {wurzel->child(0)->child(0), 10}};
        for (const auto& [k, punkt] : knoten) {
            QCOMPARE(k->font(0).pointSize(), punkt);
            QCOMPARE(k->font(0).pixelSize(), -1);
        }
    }

    // Without a browser or mail program the user gets the address to copy.
    void addressWithoutAProgramIsShown() {
        // Stored units keep the first-start dialog from opening over the window and catching the
        // clicks.
        EinheitenGewaehlt();
        QFile cfg(prog_->path() + "/Selkon.cfg");
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("[Hersteller]\nWebseite=https://www.ostrel.example\nMail=info@ostrel.example\n");
        cfg.close();
        TFrmMenue m(dm_.get(), dok_->path());
        m.show();
        QList<QUrl> versucht;
        // Stands in for the system's opener. It records each address and returns false, as if no
        // program were there to take it, which leads to the message box.
        m.AdresseOeffner = [&](const QUrl& u) {
            versucht << u;
            return false;
        };
        // Each row fills either the action or the label and leaves the other null, so one loop
        // covers both the menu entry and the clickable mail label.
        const struct {
            QAction* aktion;
            QLabel* label;
            const char* adresse;
        } faelle[] = {{m.Internet1, nullptr, "https://www.ostrel.example"},
                      {nullptr, m.LblMail, "info@ostrel.example"}};
        for (const auto& f : faelle) {
            if (f.aktion) f.aktion->trigger();
            if (f.label) QTest::mouseClick(f.label, Qt::LeftButton);
            auto* box = m.findChild<QMessageBox*>("AdresseHinweis");
            QVERIFY2(box && box->isVisible(), f.adresse);
            QVERIFY2(box->text().contains(QLatin1String(f.adresse)), qPrintable(box->text()));
            box->close();
            // The box must really be gone before the next round. Otherwise findChild() could
            // return the old one, which shows the wrong address.
            QTRY_VERIFY(!m.findChild<QMessageBox*>("AdresseHinweis"));
        }
        // One attempt per click, in order. The opener gets the mail address with "mailto:", while
        // the box is only checked for the bare address.
        QCOMPARE(versucht,
                 (QList<QUrl>{QUrl("https://www.ostrel.example"), QUrl("mailto:info@ostrel.example")}));
    }

    // The help window belongs to the main window: centred on it, one window, and it goes with it.
    void helpWindowBelongsToTheMainWindow() {
        EinheitenGewaehlt(); // no first-start dialog in the way
        auto m = std::make_unique<TFrmMenue>(dm_.get(), dok_->path());
        m->move(100, 50);
        m->show();
        // Frame geometry is reliable only once the window system has shown the window, and the
        // centring is measured against it.
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        m->Hilfe1->trigger();
        QPointer<QTextBrowser> hilfe = HilfeFenster();
        QVERIFY(hilfe && hilfe->isVisible());
        QCOMPARE(hilfe->parentWidget(), m.get());
        QVERIFY(hilfe->isWindow());
        // Centred on the main window as far as the screen allows: never partly off the screen.
        const QRect schirm = m->screen()->availableGeometry();
        QVERIFY2(schirm.contains(hilfe->frameGeometry()),
                 qPrintable(QStringLiteral("%5,%6 %7x%8: %1,%2 %3x%4")
                                .arg(schirm.x())
                                .arg(schirm.y())
                                .arg(schirm.width())
                                .arg(schirm.height())
                                .arg(hilfe->x())
                                .arg(hilfe->y())
                                .arg(hilfe->width())
                                .arg(hilfe->height())));
        QRect erwartet(QPoint(0, 0), hilfe->frameGeometry().size());
        erwartet.moveCenter(m->frameGeometry().center());
        // Centring comes first, then the clamp pulls the frame back onto the screen. On a screen
        // from 0 to 1919 an 800 pixel wide window gets a left edge between 0 and 1119.
        erwartet.moveLeft(std::clamp(erwartet.left(), schirm.left(), schirm.right() - erwartet.width()));
        erwartet.moveTop(std::clamp(erwartet.top(), schirm.top(), schirm.bottom() - erwartet.height()));
        const QPoint abstand = hilfe->frameGeometry().topLeft() - erwartet.topLeft();
        QVERIFY2(abstand.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
        // F1 has to bring up the window that is already open. The pointer comparison would fail if
        // a second one were made.
        QTest::keyClick(m.get(), Qt::Key_F1);
        QCOMPARE(HilfeFenster(), hilfe.data());
        // Closing the main window leaves no window behind to keep the program running.
        m->close();
        // Qt ends the program when the last visible window closes, so one forgotten window would
        // keep it running.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // The QPointer turns null when the help window is deleted. The main window is closed but
        // still alive here, so closing alone must bring the deletion about.
        QTRY_VERIFY(!hilfe);
    }

    void searchNodeOpensTheSearchArea() {
        TFrmMenue m(dm_.get(), dok_->path());
        m.show();
        // Item 0 is the search node; the compressor family used by the other tests is item 1.
        m.TV1->setCurrentItem(m.TV1->topLevelItem(0));
        m.TV1Click();
        QCOMPARE(m.Seiten->currentWidget(), m.Suchbereich);
        QVERIFY(!m.MenuSprache->isEnabled());
        // The language menu stays locked while the search area is open, and leaving the area
        // unlocks it.
        m.SuchbereichVerlassen();
        QVERIFY(m.MenuSprache->isEnabled());
    }

    void languageColumnFollowsTheLanguage() {
        TFrmMenue m(dm_.get(), dok_->path());
        QTreeWidgetItem* leaf = m.TV1->topLevelItem(1)->child(0)->child(0);
        m.TV1->setCurrentItem(leaf);
        m.TV1Click();
        // The group stays selected and no new click follows, so the switch itself has to reload
        // the text. Korean is shown at 9 points, German at 10.
        m.SpracheClick(10);
        QCOMPARE(SprachCode, QStringLiteral("Ko"));
        QCOMPARE(m.Memo1->toPlainText(), QStringLiteral("흡입 가스 냉각 압축기"));
        QCOMPARE(m.Memo1->font().pointSize(), 9);
        m.SpracheClick(1);
        QCOMPARE(m.Memo1->font().pointSize(), 10);
    }

    void everyLanguageTranslatesTheMenus() {
        TFrmMenue m(dm_.get(), dok_->path());
        // Taken while the window is still in German. The lists built in the loop must keep the
        // same order, since they are compared by index.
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
        // Fetched after the switch, because the switch replaces the dialog and an earlier pointer
        // would refer to the old one.
        TFrmEinheiten* d = m.FrmEinheiten();
        QVERIFY(d);
        // exec() blocks, so the check is queued beforehand and runs in the dialog's own event
        // loop. reject() then lets exec() return.
        QTimer::singleShot(0, d, [d] {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QImage bild = d->grab().toImage();
            // Samples the background near the lower left corner, two pixels in from the edge.
            QCOMPARE(QColor(bild.pixel(2, bild.height() - 2)), FensterBlau());
            d->reject();
        });
        d->exec();
        m.SpracheClick(1);
    }

private:
    // Units chosen on an earlier start.
    void EinheitenGewaehlt() {
        QDir().mkpath(dok_->path() + "/OstrelSelkon");
        QFile units(dok_->path() + "/OstrelSelkon/units.dat");
        QVERIFY(units.open(QIODevice::WriteOnly));
        units.write("0\n0\n0\n");
    }

    // Members are destroyed in reverse order, so the data module goes before the folders its
    // tables lie in.
    std::unique_ptr<QTemporaryDir> prog_, dok_;
    std::unique_ptr<TDataModule1> dm_;
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstShell)
#include "tst_shell.moc"
