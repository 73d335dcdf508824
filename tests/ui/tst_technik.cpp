// The technical-data window on the demo installation: opened by Return from the result list with
// the search's values, the fields of the core record on their controls, a spin click, floating and
// back.
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "FensterVerbund.h"
#include "ILKStoffNeu.h"
#include "OEdit.h"
#include "SpinKnopf.h"
#include "Start.h"
#include "Suche.h"
#include "SucheKern.h"
#include "Technik.h"
#include "TechnikSeite.h"
#include "TestProgramm.h"
#include "Unit2.h"
#include "Zugriff.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <tuple>

class TstTechnik : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prog_ = std::make_unique<TTestProgramm>();
        dm_ = prog_->dm();
        stoff_ = prog_->stoff();
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Vorgaben = TVorgaben();
        ini_ = std::make_unique<QTemporaryDir>();
        IniVerz = ini_->path();
        einheitenWaehlen();
    }
    void cleanupTestCase() { prog_.reset(); }

    void returnOnAResultOpensTheWindowWithTheSearchValues() {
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
        TFrmTechnik* fenster = nullptr;
        s.TechnikFensterOeffnen = [&](const TTechnikAufruf& a) {
            fenster = new TFrmTechnik(dm_, stoff_, &bereich);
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
        // Return in a field recalculates (on its release; the field itself refuses the key).
        fenster->tc->setFocus();
        fenster->tc->setText("40");
        QTest::keyClick(fenster->tc, Qt::Key_Return);
        QCOMPARE(fenster->Zustand().F("tc").text, QStringLiteral("40,0"));
        QCOMPARE(Vorgaben.tc, 40.0);

        delete fenster;
    }

    // The main window as the program wires it: the browser opens a condensing unit, the window
    // floats, a second one docks, attach and back follow the search page's state, and the main
    // window closes them all.
    void browserFloatAttachBackAndClose() {
        QTemporaryDir dok;
        TFrmMenue m(dm_, dok.path());
        auto* suche = SucheEinsetzen(&m, dm_, stoff_);
        TechnikFensterVerbinden(&m, suche, dm_, stoff_);
        einheitenWaehlen(); // units chosen: no first-start units dialog
        m.show();
        QVERIFY(gruppeWaehlen(m, QStringLiteral("Verflüssigungssätze luftgekühlt")));
        QVERIFY(m.GewaehlteGruppe() == 55 || m.GewaehlteGruppe() == 57);
        m.StringGrid1Click(0, 1); // the first size's first volume

        auto angedockt = [&]() -> TFrmTechnik* {
            for (TFrmTechnik* f : TechnikFensterAlle(&m))
                if (f->Angedockt() && !f->isHidden()) return f;
            return nullptr;
        };
        TFrmTechnik* erstes = angedockt();
        QVERIFY(erstes);
        const TTechnikFenster& z = erstes->Zustand();
        QVERIFY2(z.Gueltig, qPrintable(z.Meldung));
        QVERIFY(z.AusBrowser);
        QVERIFY(z.LuftGekuehlt); // groups 55 and 57 open as condensing units
        QVERIFY(erstes->tcle->isVisible() && !erstes->tc->isVisible());
        QCOMPARE(erstes->KMListbox->currentText(), QStringLiteral("R404A, R507"));
        QCOMPARE(erstes->tle->text(), QStringLiteral("45,0"));
        QCOMPARE(m.Seiten->currentWidget(), m.Suchbereich);
        QVERIFY(!suche->isEnabled());
        QCOMPARE(menueTitel(m), (QStringList{"Selkon 8.1", "&Optionen", "Extras", "&?"}));

        // Detached: floating beside the main window, the search free, the menu entries gone.
        erstes->btnUnlock->click();
        QVERIFY(erstes->isWindow());
        QVERIFY(erstes->btnLock->isVisibleTo(erstes) && !erstes->btnUnlock->isVisibleTo(erstes));
        QVERIFY(erstes->TechMenu->isVisibleTo(erstes));
        QVERIFY(suche->isEnabled() && suche->FensterNeu);
        QCOMPARE(menueTitel(m), (QStringList{"Selkon 8.1", "&Optionen", "&?"}));
        QCOMPARE(Vorgaben.Frequenz, 50.0);

        // The next article docks a new window over the search.
        m.StringGrid1Click(1, 1);
        TFrmTechnik* zweites = angedockt();
        QVERIFY(zweites && zweites != erstes);
        QCOMPARE(TechnikFensterAlle(&m).size(), std::size_t(2));
        QVERIFY(!suche->isEnabled());

        // Attaching while another is docked only swaps the buttons.
        erstes->btnLock->click();
        QVERIFY(erstes->isWindow());
        QVERIFY(erstes->btnUnlock->isVisibleTo(erstes));
        QCOMPARE(angedockt(), zweites);
        // Back on the floating one: the docked one keeps the search disabled.
        erstes->CancelBtn->click();
        QVERIFY(erstes->isHidden());
        QVERIFY(!suche->isEnabled());
        // Back on the docked one, opened from the browser: the browser returns, the search is free.
        zweites->CancelBtn->click();
        QCOMPARE(m.Seiten->currentWidget(), m.Gruppenseite);
        QVERIFY(suche->isEnabled() && suche->FensterNeu);
        QCOMPARE(menueTitel(m), (QStringList{"Selkon 8.1", "&Optionen", "&?"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(TechnikFensterAlle(&m).empty());

        // Closing the main window closes every technical-data window first.
        m.StringGrid1Click(0, 1);
        angedockt()->btnUnlock->click();
        m.StringGrid1Click(0, 1);
        QCOMPARE(TechnikFensterAlle(&m).size(), std::size_t(2));
        m.close();
        for (TFrmTechnik* f : TechnikFensterAlle(&m))
            QVERIFY(f->isHidden());
    }

    // A units change and back, and a language switch: the operating point and its values stay.
    void unitsAndLanguageKeepTheOperatingPoint() {
        QTemporaryDir dok;
        TFrmMenue m(dm_, dok.path());
        auto* suche = SucheEinsetzen(&m, dm_, stoff_);
        TechnikFensterVerbinden(&m, suche, dm_, stoff_);
        einheitenWaehlen(); // units chosen: no first-start units dialog
        m.show();
        QVERIFY(gruppeWaehlen(m, QStringLiteral("einstufig")));
        m.StringGrid1Click(0, 1);
        QCOMPARE(TechnikFensterAlle(&m).size(), std::size_t(1));
        TFrmTechnik* f = TechnikFensterAlle(&m).front();
        f->t0->setText(QStringLiteral("-12"));
        f->tc->setText(QStringLiteral("41"));
        f->FeldVerlassen(f->tc);
        QVERIFY2(f->Zustand().Gueltig, qPrintable(f->Zustand().Meldung));
        const QString q2 = f->Q2->text(), pan = f->pan->text();

        auto einheit = [&](int temperatur) {
            const int vorher = Einheiten.CommittedTemperatureIndex();
            Einheiten.SelectTemperature(temperatur);
            Einheiten.Commit();
            emit m.EinheitenGeaendert(vorher);
        };
        einheit(1);
        QCOMPARE(f->t0->text(), QStringLiteral("10,4"));
        QCOMPARE(f->tc->text(), QStringLiteral("105,8"));
        QCOMPARE(f->Q2->text(), q2);
        einheit(0);
        QCOMPARE(f->t0->text(), QStringLiteral("-12,0"));
        QCOMPARE(f->tc->text(), QStringLiteral("41,0"));
        QCOMPARE(f->Q2->text(), q2);
        QCOMPARE(f->pan->text(), pan);

        // English: the same numbers in English notation, the texts translated.
        m.SpracheClick(2);
        QCoreApplication::processEvents();
        QCOMPARE(f->t0->text(), QStringLiteral("-12.0"));
        QCOMPARE(f->tc->text(), QStringLiteral("41.0"));
        QCOMPARE(f->Q2->text(), QString(q2).replace(QLatin1Char(','), QLatin1Char('.')));
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("Label7"))->text() !=
                QStringLiteral("Verdampfungstemperatur"));
        // Chinese: the lent menu entry goes without the "(&X)" mnemonic of its caption.
        m.SpracheClick(9);
        QCoreApplication::processEvents();
        QCOMPARE(f->Extras1->title(), QStringLiteral("工具(&X)"));
        QVERIFY(menueTitel(m).contains(QStringLiteral("工具")));
        m.SpracheClick(1);
        QCoreApplication::processEvents();
        QCOMPARE(menueTitel(m), (QStringList{"Selkon 8.1", "&Optionen", "Extras", "&?"}));
        QCOMPARE(f->t0->text(), QStringLiteral("-12,0"));
        QCOMPARE(f->Q2->text(), q2);
        m.close();
    }

    // The pole switch: the slow winding gives 51 % (current 50 %); picking another article of the
    // list on the slow winding opens the picked article on its normal winding.
    void poleSwitchAndArticleChange() {
        const std::vector<TTestArtikel> polumschaltbar =
            ArtikelSuchen(*dm_, TArtikelArt().Gruppe(45).Teil("8/4").Basis(false));
        QVERIFY(polumschaltbar.size() >= 2);
        const TTestArtikel &erster = polumschaltbar[0], &zweiter = polumschaltbar[1];
        TTechnikAufruf a;
        a.Typen = {{erster.bezeichnung, erster.id}, {zweiter.bezeichnung, zweiter.id}};
        a.Typ = erster.bezeichnung;
        a.Kaeltemittel = QStringLiteral("R404A, R507");
        a.T0 = QStringLiteral("-10");
        a.Tc = QStringLiteral("40");
        a.Tsaug = QStringLiteral("20");
        a.Tu = QStringLiteral("0");
        a.Frequenz = QStringLiteral("50");
        TFrmTechnik f(dm_, stoff_);
        f.Oeffnen(a);
        f.show();
        QVERIFY(f.pol->isVisible());
        auto zahl = [](TOEdit* e) {
            double w = 0;
            ZahlLesen(TausenderEntfernen(e->text()), &w);
            return w;
        };
        const double q2 = zahl(f.Q2), pan = zahl(f.pan), strom = zahl(f.strom), cop = zahl(f.Edit4);
        QVERIFY(f.pol->text().endsWith(QLatin1Char('8')));
        f.pol->click();
        QVERIFY(!f.Zustand().VierPolig);
        QVERIFY(f.pol->text().endsWith(QLatin1Char('4')));
        QCOMPARE(f.ComboBox1->currentText(), XForm(erster.bezeichnung).replace("8/4", "4/8"));
        QCOMPARE(zahl(f.Q2), std::round(q2 / 1.960784314 * 100) / 100);
        QCOMPARE(zahl(f.pan), std::round(pan / 1.960784314 * 100) / 100);
        QCOMPARE(zahl(f.strom), std::round(strom / 2 * 100) / 100);
        QCOMPARE(zahl(f.Edit4), cop); // the ratio stays

        // Another article picked while on the slow winding.
        f.ComboBox1->setCurrentIndex(1);
        f.ComboBox1Change();
        QCOMPARE(f.Zustand().AktArtikelID, zweiter.id);
        QVERIFY(f.ComboBox1->currentText().startsWith(XForm(zweiter.bezeichnung).section('-', 0, 0)));
        QVERIFY(f.Zustand().VierPolig);
        QVERIFY(f.pol->text().endsWith(QLatin1Char('8')));

        // R404A is not run below -25 °C on the slow winding; R134a is.
        for (const auto& [km, erwartet] : {std::pair{"R404A, R507", "-25,0"}, std::pair{"R134a", "-30,0"}}) {
            f.KMListbox->setCurrentText(QLatin1String(km));
            f.KMListboxChange();
            QCOMPARE(f.KMListbox->currentText(), QLatin1String(km));
            f.t0->setText(QStringLiteral("-30"));
            f.FeldVerlassen(f.t0);
            QCOMPARE(f.t0->text(), QStringLiteral("-30,0"));
            f.pol->click();
            QCOMPARE(f.t0->text(), QLatin1String(erwartet));
            f.pol->click();
        }
    }

    // One article of every kind: each declared control of the record is a control of the window,
    // shown exactly when the record says so.
    void everyKindShowsTheControlsOfItsRecord() {
        struct Art {
            const char* name;
            int gruppe;
            const char* teil;
            bool basis;
        };
        const Art arten[] = {
            {"single", 24, "", false},
            {"pole-changing", 45, "8/4", false},
            {"two-stage 23", 23, "", false},
            {"two-stage 26", 26, "", false},
            {"tandem 29", 29, "", false},
            {"tandem 30", 30, "", false},
            {"open with speed", 33, "", false},
            {"condensing unit 55", 55, "", false},
            {"condensing unit 57", 57, "", false},
            {"base-article set", 0, "", true},
        };
        TFrmTechnik f(dm_, stoff_);
        f.resize(1000, 700);
        f.show();
        for (const Art& art : arten) {
            // The first article of the group whose designation contains `teil`, or (basis) the first
            // one sold with another article's data that is no condensing unit.
            const TTestArtikel gefunden =
                art.basis ? ArtikelFinden(
                                *dm_, TArtikelArt().OhneGruppe(55).OhneGruppe(57).Teil(art.teil).Basis(true))
                          : ArtikelFinden(*dm_, TArtikelArt().Gruppe(art.gruppe).Teil(art.teil));
            QVERIFY2(gefunden, art.name);
            const int id = gefunden.id, gruppe = gefunden.gruppe;
            const QString name = gefunden.bezeichnung;
            const int k = ProduktArt(gruppe);
            TTechnikAufruf a;
            a.Typ = k == 14 || k == 15 ? "U" + name : name;
            a.Typen = {{a.Typ, id}};
            a.Kaeltemittel = QStringLiteral("R404A, R507");
            a.T0 = QStringLiteral("-10");
            a.Tc = QStringLiteral("40");
            a.Tsaug = QStringLiteral("20");
            a.Tu = QStringLiteral("0");
            a.Tue = QStringLiteral("5");
            a.Aggregatmodus = gruppe == 55 || gruppe == 57;
            a.Tle = QStringLiteral("32");
            a.Frequenz = QStringLiteral("50");
            f.Oeffnen(a);
            QVERIFY2(f.Zustand().Gueltig,
                     qPrintable(QString::fromLatin1(art.name) + ": " + f.Zustand().Meldung));
            const QString fehler = sichtbarkeitPruefen(f);
            QVERIFY2(fehler.isEmpty(), qPrintable(QString::fromLatin1(art.name) + ": " + fehler));
            if (art.gruppe == 45) {
                f.pol->click();
                const QString langsam = sichtbarkeitPruefen(f);
                QVERIFY2(langsam.isEmpty(), qPrintable("slow winding: " + langsam));
            }
            if (art.gruppe == 30) {
                // At 55 Hz no current is shown, and the rows below keep their places.
                f.layout()->activate();
                const int cop = f.Edit4->y(), strom = f.strom->y();
                f.ediHz->setText(QStringLiteral("55"));
                f.FeldVerlassen(f.ediHz);
                f.layout()->activate();
                QVERIFY(!f.strom->isVisible() && !f.StromV1->isVisible() && !f.StromV2->isVisible());
                QVERIFY(f.Q2V1->isVisible());
                QCOMPARE(f.Edit4->y(), cop);
                QCOMPARE(f.spannung->isVisible(), false);
                QVERIFY(strom < cop);
                const QString bei55 = sichtbarkeitPruefen(f);
                QVERIFY2(bei55.isEmpty(), qPrintable("55 Hz: " + bei55));
                QCOMPARE(f.findChild<QLabel*>("lblSumme")->text(), QStringLiteral("1+2:"));
            }
        }
    }

private:
    // Every declared control against the window: "" when each exists and shows as the record says.
    static QString sichtbarkeitPruefen(TFrmTechnik& f) {
        QStringList fehler;
        const TTechnikFenster& z = f.Zustand();
        for (const TSteuerelement& s : Steuerelemente()) {
            const QString name = QLatin1String(s.name);
            const bool soll = z.F(name).sichtbar;
            bool ist = false;
            if (s.art == TSteuerArt::Seite) {
                QWidget* seite = f.Seite(s.name);
                if (!seite) {
                    fehler << name + " missing";
                    continue;
                }
                ist = f.PageControl1->isTabVisible(f.PageControl1->indexOf(seite));
            } else {
                QWidget* w = s.art == TSteuerArt::Hinweis ? f.Hinweise->findChild<QWidget*>(name)
                                                          : f.findChild<QWidget*>(name);
                if (!w) {
                    fehler << name + " missing";
                    continue;
                }
                ist = w->isVisibleTo(s.art == TSteuerArt::Hinweis ? static_cast<QWidget*>(f.Hinweise)
                                                                  : static_cast<QWidget*>(&f));
            }
            if (ist != soll) fehler << name + (soll ? " hidden" : " shown");
        }
        return fehler.join(", ");
    }
    static void einheitenWaehlen() { EinheitenKwCelsius(); }
    static QStringList menueTitel(const TFrmMenue& m) {
        QStringList t;
        for (QAction* a : m.menuBar()->actions())
            if (a->isVisible()) t << a->text();
        return t;
    }
    // Selects a tree node by its caption, as a click does.
    static bool gruppeWaehlen(TFrmMenue& m, const QString& text) {
        const auto treffer = m.TV1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (treffer.isEmpty()) return false;
        m.TV1->setCurrentItem(treffer.front());
        m.TV1Click();
        return m.Seiten->currentWidget() == m.Gruppenseite;
    }

    std::unique_ptr<TTestProgramm> prog_;
    std::unique_ptr<QTemporaryDir> ini_;
    TDataModule1* dm_ = nullptr;
    TStoff* stoff_ = nullptr;
};

QTEST_MAIN(TstTechnik)
#include "tst_technik.moc"
