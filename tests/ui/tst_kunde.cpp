// The customer-data form: its first use, the letter files it reads once and writes on output, the
// sections it keeps in Selkon.ini, the three outputs and the ways they stay open; and, on the demo
// installation, the technical-data window's data-sheet button and the snapshot it hands over.
#include "DM.h"
#include "Datenblatt.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Drucker.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "FensterVerbund.h"
#include "ILKStoffNeu.h"
#include "Kunde.h"
#include "KundenDateien.h"
#include "OEdit.h"
#include "Technik.h"
#include "TestProgramm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A snapshot whose operating point, technical values, scope and accessories print.
TDatenblattQuelle Quelle() {
    TDatenblattQuelle q;
    q.bezeichnung = "QN3/236-4";
    q.rechts[0] = {"Verdichterkälteleistung", "12,55", "kW"};
    q.technischeDaten = {{"Zylinderzahl", "4"}};
    q.lieferumfang = {"Ventil"};
    q.zubehoer = {"Haube"};
    return q;
}

// Runs `aktion` and answers every message box that comes up meanwhile; their texts.
QStringList MitMeldungen(const std::function<void()>& aktion) {
    QStringList texte;
    QTimer t;
    t.setInterval(30);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texte << box->text();
            box->accept();
        }
    });
    t.start();
    aktion();
    t.stop();
    return texte;
}

} // namespace

class TstKunde : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ResetGlobals();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ini_ = std::make_unique<QTemporaryDir>();
        IniVerz = ini_->path();
        DokVerz = ini_->path();
        quellen_ = 0;
    }

    // First use on a new machine: empty memos, today's date, every section ticked, Print focused.
    void firstUse() {
        TFrmKunde form(quelle());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Kundenadresse"));
        QCOMPARE(form.size(), QSize(661, 459));
        QCOMPARE(form.property("HelpContext").toInt(), 11);
        for (QPlainTextEdit* m : {form.AdrMemo, form.kdrMemo, form.betreffMemo, form.TXTMemo})
            QVERIFY2(m->toPlainText().isEmpty(), qPrintable(m->objectName()));
        QVERIFY(form.Edit2->text().isEmpty());
        QCOMPARE(form.Edit1->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        for (QCheckBox* b : form.Abschnitte())
            QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
        QCOMPARE(form.focusWidget(), form.OKBtn);
        QVERIFY(form.OKBtn->isDefault());
        QVERIFY(!form.Label10->isVisible());
        QCOMPARE(form.Brief().seite, QStringLiteral("Seite"));
        QVERIFY(!form.BitBtn1->isVisible());
    }

    // The files are read on the first showing only: typed text survives going to another window and back.
    void typedTextSurvivesReactivation() {
        QVERIFY(MemoSchreiben(IniVerz + "/adr.dat", "Aus der Datei"));
        QVERIFY(ZeileSchreiben(IniVerz + "/zust.dat", "Schmidt"));
        TFrmKunde form(quelle());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.AdrMemo->toPlainText(), QStringLiteral("Aus der Datei"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("Schmidt"));

        form.AdrMemo->setFocus();
        form.AdrMemo->selectAll();
        QTest::keyClicks(form.AdrMemo, "Getippt");
        form.Edit1->setText("1.1.2000");
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QEvent inaktiv(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&form, &inaktiv);
        QCoreApplication::processEvents();
        form.activateWindow();
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &aktiv);
        form.hide();
        form.show(); // shown again, as after a modal window over it
        form.readmemo();
        QCOMPARE(form.AdrMemo->toPlainText(), QStringLiteral("Getippt"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("1.1.2000"));
    }

    // Each output writes the six letter files and the sections, then the form closes.
    void outputsWriteTheLetterAndClose_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("Drucken") << int(TFrmKunde::Ausgabe::Drucken);
        QTest::newRow("Vorschau") << int(TFrmKunde::Ausgabe::Vorschau);
        QTest::newRow("PDF erstellen") << int(TFrmKunde::Ausgabe::Pdf);
    }
    void outputsWriteTheLetterAndClose() {
        QFETCH(int, art);
        TFrmKunde form(quelle());
        const QString ziel = ini_->filePath("ausgabe.pdf");
        QString vorschlag;
        int seiten = 0;
        form.PdfDateiFragen = [&](QWidget*, const QString& v) {
            vorschlag = v;
            return ini_->filePath("ausgabe"); // the extension is added
        };
        form.DruckDialog = [&](QWidget*, QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(ziel);
            return true;
        };
        form.Vorschau = [&](const TDatenblattQuelle& q, const TBrief& b) {
            seiten = static_cast<int>(DatenblattSeiten(q, b).size());
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.AdrMemo->setPlainText("Ostrel\nIndustriestraße 12");
        form.kdrMemo->setPlainText("Kälte Müller KG");
        form.betreffMemo->setPlainText("Angebot");
        form.TXTMemo->setPlainText("Sehr geehrte Damen und Herren,\n\nanbei.");
        form.Edit2->setText("Schmidt");
        form.CheckBox4->setChecked(false);
        QPushButton* knoepfe[] = {form.OKBtn, form.BitBtn3, form.BitBtn4};
        const QStringList meldungen = MitMeldungen([&] { knoepfe[art]->click(); });
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        QCOMPARE(quellen_, 1);

        if (art == int(TFrmKunde::Ausgabe::Vorschau)) {
            QCOMPARE(seiten, 3); // operating point, technical values, scope; accessories unticked
        } else {
            QVERIFY(Lesen(ziel).startsWith("%PDF-"));
        }
        if (art == int(TFrmKunde::Ausgabe::Pdf)) QCOMPARE(vorschlag, QDir(DokVerz).filePath("QN3-236-4.pdf"));
        QVERIFY(Lesen(IniVerz + "/adr.dat").startsWith("\xFF\xFE"));
        QCOMPARE(BriefDateiLesen(IniVerz + "/adr.dat").value_or("?"),
                 QStringLiteral("Ostrel\nIndustriestraße 12"));
        QCOMPARE(BriefDateiLesen(IniVerz + "/text.dat").value_or("?"),
                 QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei."));
        QCOMPARE(Lesen(IniVerz + "/zust.dat"), QByteArray("Schmidt\r\n"));
        QCOMPARE(Lesen(IniVerz + "/datum.dat"), form.Edit1->text().toUtf8() + "\r\n");
        for (const char* n : {"kdr.dat", "betreff.dat"})
            QVERIFY2(QFile::exists(IniVerz + "/" + n), n);
        auto abschnitte = AbschnitteLesen(IniVerz);
        QVERIFY(abschnitte[kLeistungsdaten - 1]);
        QVERIFY(!abschnitte[kZubehoer - 1]);
        // The next form starts from those files and sections.
        TFrmKunde naechste(quelle());
        naechste.show();
        QCOMPARE(naechste.kdrMemo->toPlainText(), QStringLiteral("Kälte Müller KG"));
        QVERIFY(!naechste.CheckBox4->isChecked());
        QVERIFY(naechste.CheckBox3->isChecked());
    }

    // "Kompakt": off on first use, kept like the sections, and the preview lays the sheet out
    // with it: the sections then share their pages.
    void compactIsKeptAndFlowsTheSections() {
        int seiten = 0;
        const auto vorschau = [&](const TDatenblattQuelle& q, const TBrief& b) {
            seiten = static_cast<int>(DatenblattSeiten(q, b).size());
        };
        TFrmKunde form(quelle());
        form.Vorschau = vorschau;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.CheckBoxKompakt->isVisible());
        QVERIFY(!form.CheckBoxKompakt->isChecked());
        QVERIFY(!form.Brief().kompakt);
        form.CheckBoxKompakt->setChecked(true);
        QVERIFY(form.Brief().kompakt);
        form.BitBtn3->click();
        QCOMPARE(seiten, 1); // operating point, technical values, scope and accessories on one page
        QVERIFY(KompaktLesen(IniVerz));

        TFrmKunde naechste(quelle());
        naechste.Vorschau = vorschau;
        naechste.show();
        QVERIFY(naechste.CheckBoxKompakt->isChecked());
        naechste.CheckBoxKompakt->setChecked(false);
        naechste.BitBtn3->click();
        QCOMPARE(seiten, 4);
        QVERIFY(!KompaktLesen(IniVerz));
    }

    // Back: the sections are kept, the letter is not written.
    void cancelKeepsOnlyTheSections() {
        TFrmKunde form(quelle());
        form.show();
        form.AdrMemo->setPlainText("Nicht gespeichert");
        form.CheckBox8->setChecked(false);
        form.CancelBtn->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(quellen_, 0);
        for (const char* n : {"adr.dat", "kdr.dat", "betreff.dat", "text.dat", "zust.dat", "datum.dat"})
            QVERIFY2(!QFile::exists(IniVerz + "/" + n), n);
        QVERIFY(!AbschnitteLesen(IniVerz)[kTabelleLeistungsdaten - 1]);
        // Escape is Back too.
        TFrmKunde zweite(quelle());
        zweite.show();
        zweite.CheckBox8->setChecked(true);
        QTest::keyClick(&zweite, Qt::Key_Escape);
        QVERIFY(!zweite.isVisible());
        QVERIFY(AbschnitteLesen(IniVerz)[kTabelleLeistungsdaten - 1]);
    }

    // The save dialog cancelled, a PDF that cannot be written, nothing printable, a print dialog
    // cancelled: the form stays open, and the user is told what went wrong.
    void failedOrCancelledOutputsKeepTheFormOpen() {
        TFrmKunde form(quelle());
        QString datei;
        int gefragt = 0;
        form.PdfDateiFragen = [&](QWidget*, const QString&) {
            ++gefragt;
            return datei;
        };
        bool drucken = false;
        form.DruckDialog = [&](QWidget*, QPrinter&) { return drucken; };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QVERIFY(MitMeldungen([&] { form.BitBtn4->click(); }).isEmpty());
        QVERIFY(form.isVisible());
        QVERIFY(!QFile::exists(IniVerz + "/adr.dat")); // cancelled before anything was written
        QVERIFY(MitMeldungen([&] { form.OKBtn->click(); }).isEmpty());
        QVERIFY(form.isVisible());

        datei = ini_->filePath("kein/ordner/blatt.pdf");
        QStringList m = MitMeldungen([&] { form.BitBtn4->click(); });
        QCOMPARE(m.size(), 1);
        QVERIFY2(m[0].contains("blatt.pdf"), qPrintable(m[0]));
        QVERIFY(form.isVisible());

        for (QCheckBox* b : form.Abschnitte())
            b->setChecked(false);
        form.CheckBox5->setChecked(true); // the drawing is missing: nothing to print
        gefragt = 0;
        m = MitMeldungen([&] { form.BitBtn4->click(); });
        QCOMPARE(m, QStringList{DatenblattOhneAbschnitt()});
        QCOMPARE(gefragt, 0);
        QVERIFY(form.isVisible());

        form.CheckBox3->setChecked(true);
        datei = ini_->filePath("blatt.pdf");
        QVERIFY(MitMeldungen([&] { form.BitBtn4->click(); }).isEmpty());
        QVERIFY(!form.isVisible());
        QVERIFY(Lesen(datei).startsWith("%PDF-"));
    }

    // A letter file that cannot be written is told once; the sheet is written all the same.
    void aLetterFileThatCannotBeWrittenIsTold() {
        QVERIFY(QDir(IniVerz).mkdir("text.dat"));
        TFrmKunde form(quelle());
        form.PdfDateiFragen = [&](QWidget*, const QString&) { return ini_->filePath("blatt.pdf"); };
        // Opening the form already tells that the file cannot be read.
        const QStringList gelesen = MitMeldungen([&] { form.show(); });
        QCOMPARE(gelesen.size(), 1);
        QVERIFY2(gelesen[0].contains("text.dat") && !gelesen[0].contains("adr.dat"), qPrintable(gelesen[0]));
        const QStringList m = MitMeldungen([&] { form.BitBtn4->click(); });
        QCOMPARE(m.size(), 1);
        QVERIFY2(m[0].contains("text.dat") && !m[0].contains("adr.dat"), qPrintable(m[0]));
        QVERIFY(Lesen(ini_->filePath("blatt.pdf")).startsWith("%PDF-"));
        QVERIFY(QFile::exists(IniVerz + "/adr.dat"));
        QVERIFY(!form.isVisible());
    }

    // The preview shows the sheet's pages on the program's printer and saves it as PDF.
    void thePreviewShowsThePagesAndSavesAPdf() {
        TFrmKunde form(quelle());
        form.PdfDateiFragen = [&](QWidget*, const QString&) { return ini_->filePath("vorschau.pdf"); };
        form.show();
        int seiten = -1;
        QPrinter* drucker = nullptr;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QCOMPARE(dialog->objectName(), QStringLiteral("DatenblattVorschau"));
            if (auto* w = dialog->findChild<QPrintPreviewWidget*>())
                if (QTest::qWaitFor([&] { return w->pageCount() > 0; }, 10000)) seiten = w->pageCount();
            drucker = dialog->printer();
            if (QAction* pdf = dialog->findChild<QAction*>(QStringLiteral("PdfSpeichern"))) pdf->trigger();
            dialog->reject();
        });
        QTimer::singleShot(20000, this, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        form.BitBtn3->click();
        QCOMPARE(seiten, static_cast<int>(DatenblattSeiten(Quelle(), form.Brief()).size()));
        QCOMPARE(drucker, &ProgrammDrucker());
        QVERIFY(Lesen(ini_->filePath("vorschau.pdf")).startsWith("%PDF-"));
        QVERIFY(!form.isVisible());
    }

    // The technical-data window on the demo installation: its button opens the form, and the
    // form gets the window's values and pages.
    void theWindowsButtonOpensTheFormWithItsSnapshot() {
        TTestProgramm prog; // resets the globals: the settings and documents folders are set again
        IniVerz = ini_->path();
        DokVerz = ini_->path();
        // A single-stage compressor with its photo and drawing.
        const TTestArtikel artikel = prog.Artikel(TArtikelArt().Gruppe(25).Basis(false));
        prog.BilderKopieren(artikel);
        EinheitenKwCelsius();
        TFrmTechnik f(prog.dm(), prog.stoff());
        DatenblattVerbinden(&f); // as the main window joins its technical-data windows
        TTechnikAufruf a;
        a.Typen = {{artikel.bezeichnung, artikel.id}};
        a.Typ = artikel.bezeichnung;
        a.Kaeltemittel = "R404A, R507";
        a.T0 = "-10";
        a.Tc = "45";
        a.Tsaug = "20";
        a.Tu = "0";
        a.Frequenz = "50";
        f.Oeffnen(a);
        f.show();
        QVERIFY2(f.Zustand().Gueltig, qPrintable(f.Zustand().Meldung));

        // The captions the sheet prints are those of the window's labels.
        for (const char* name : {"Label29",
                                 "Label10",
                                 "Label7",
                                 "Label6",
                                 "Label4",
                                 "Label8",
                                 "Label5",
                                 "Label18",
                                 "Label17",
                                 "Label52",
                                 "Label19",
                                 "stromtext",
                                 "drehmomenttext",
                                 "Label22",
                                 "Label23",
                                 "Label20",
                                 "TntLabel19",
                                 "TntLabel21",
                                 "TntLabel23",
                                 "tletxt",
                                 "Label21",
                                 "MotorComboText",
                                 "lblLeistungsdaten",
                                 "Label59",
                                 "Label42",
                                 "Label51"}) {
            auto* l = f.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(l, name);
            QCOMPARE(TechnikBeschriftung(QLatin1String(name)), l->text());
        }

        // The button opens the form over the window, modally; it goes when it closes.
        QVERIFY(f.BitBtn3->isEnabled());
        QString titel;
        QTimer::singleShot(0, this, [&] {
            auto* form = qobject_cast<TFrmKunde*>(QApplication::activeModalWidget());
            if (!form) return;
            titel = form->windowTitle();
            form->CancelBtn->click();
        });
        f.BitBtn3->click();
        QCOMPARE(titel, QStringLiteral("Kundenadresse"));
        QVERIFY(f.findChildren<TFrmKunde*>().isEmpty());

        // The snapshot: the values as shown, the pages of the ticked sections refreshed, the page
        // the user looked at in front again, and what the pages add.
        f.PageControl1->setCurrentWidget(f.Seite("TabSheet5"));
        bool haken = false;
        f.Haken.Datenblatt.push_back([&](TDatenblattQuelle& q) {
            haken = true;
            q.diagramm.bild = QImage(40, 30, QImage::Format_RGB32);
        });
        std::array<bool, kDatenblattAbschnitte> alle;
        alle.fill(true);
        const TDatenblattQuelle q = TechnikDatenblattQuelle(&f, alle);
        QCOMPARE(f.PageControl1->currentWidget(), f.Seite("TabSheet5"));
        QCOMPARE(q.bezeichnung, f.ComboBox1->currentText());
        QCOMPARE(q.rechts[0].wert, f.Q2->text().trimmed());
        QCOMPARE(q.rechts[2].wert, f.pan->text().trimmed());
        QCOMPARE(q.links[2].wert, f.t0->text());
        QVERIFY(!q.zeichnung.isNull());
        QVERIFY(!q.foto.isNull());
        QVERIFY(!q.lieferumfang.isEmpty());
        for (const char* seite : {"TabSheet2", "TabSheet6", "TabSheet5", "TabSheet4", "TabSheet1"})
            QVERIFY2(f.Zustand().Seitenmarken.count(QLatin1String(seite)), seite);
        QVERIFY(haken);
        // The diagram and the performance table come from their page with the snapshot.
        QVERIFY(q.diagramm.Vorhanden());
        QVERIFY(q.tabelle.Vorhanden());
        QCOMPARE(DatenblattGedruckt(q, TBrief()), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));

        // A window whose last refresh could not compute its point prints nothing.
        f.ZustandAendern().Gueltig = false;
        f.ZustandAendern().Meldung = "Keine Zahl";
        try {
            TechnikDatenblattQuelle(&f, alle);
            QFAIL("no error");
        } catch (const SelkonError& e) {
            QVERIFY2(e.message().endsWith("Keine Zahl"), qPrintable(e.message()));
        }
    }

private:
    TFrmKunde::Quelle quelle() {
        return [this](const std::array<bool, kDatenblattAbschnitte>&) {
            ++quellen_;
            return Quelle();
        };
    }
    std::unique_ptr<QTemporaryDir> ini_;
    int quellen_ = 0;
};

QTEST_MAIN(TstKunde)
#include "tst_kunde.moc"
