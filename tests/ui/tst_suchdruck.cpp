// The printed search result: report model, page layout, PDF output and the preview.
#include "Defs.h"
#include "Drucker.h"
#include "SuchBericht.h"
#include "SuchDruck.h"
#include "SucheKern.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Two columns where the report has room for six, so the tests also see what happens to unused
// fields.
const QStringList kKopf{QStringLiteral("Typ"), QStringLiteral("Qo   kW")};
const QString kSeite = QStringLiteral("Seite");

// The last value holds two blanks in a row. In text taken from a PDF they are collapsed to one, so
// the expected line there reads "2 x 6,25".
const std::vector<QStringList> kDrei{
    {QStringLiteral("QN 6-0,75"), QStringLiteral("5,43")},
    {QStringLiteral("QN 8-1"), QStringLiteral("7,90")},
    {QStringLiteral("UQN 12-2"), QStringLiteral("2 x  6,25")},
};

// Makes rows that can all be told apart: row 1 is "Typ 001" with "1,25", row 4 is "Typ 004" with
// "5,00". The numbers follow the default locale, which init() sets to German. Zero gives an empty
// list.
std::vector<QStringList> Zeilen(int anzahl) {
    std::vector<QStringList> zeilen;
    for (int i = 1; i <= anzahl; ++i)
        zeilen.push_back(
            {QStringLiteral("Typ %1").arg(i, 3, 10, QLatin1Char('0')), QLocale().toString(i * 1.25, 'f', 2)});
    return zeilen;
}

// Text of the PDF, one entry per page; empty when pdftotext is not installed.
QStringList PdfSeiten(const QString& datei) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // An empty list makes the callers skip. A failed run returns one line of text instead, so
    // their comparisons fail rather than being skipped.
    if (programm.isEmpty()) return {};
    QProcess p;
    // "-layout" keeps the columns of a row on one line, which the row patterns rely on. The final
    // "-" sends the text to standard output.
    p.start(programm, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {QStringLiteral("pdftotext failed")};
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // A form feed ends each page, so two pages split into three pieces with an empty last one.
    // Dropping it makes the list size equal the page count.
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
    return seiten;
}

// The lines of a page text that hold data rows, blanks collapsed.
QStringList DatenZeilen(const QString& seite, const QRegularExpression& muster) {
    QStringList treffer;
    for (const QString& zeile : seite.split(QLatin1Char('\n')))
        if (muster.match(zeile).hasMatch()) treffer << zeile.simplified();
    return treffer;
}

} // namespace

// Checks the search printout at three depths. The report model is built directly and its prepared
// pages are read field by field; the PDF is written to a temporary folder and read back as text
// through pdftotext; the preview and the printer choice are modal, so a timer queued beforehand
// inspects and closes them. init() and cleanup() surround every data row, so each row has its own
// folder and default globals.
class TstSuchDruck : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> tmp_;

private slots:
    void init() {
        ResetGlobals();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        // Only the path is set here; the folder is not created. The logo test makes prog/Pics
        // itself, and elsewhere there is no picture to find.
        ProgVerz = tmp_->filePath(QStringLiteral("prog"));
        DokVerz = tmp_->filePath(QStringLiteral("dok"));
    }
    void cleanup() {
        // Resets the globals while the folder still exists, so they do not go on naming a deleted
        // one.
        ResetGlobals();
        tmp_.reset();
    }

    void dreiErgebnisseDreiZeilen();
    void dreiErgebnisseImPdf();
    void felderDerBaender();
    void sucheBeschreiben_data();
    void sucheBeschreiben();
    void sucheAufJederSeite();
    void seitenumbruch_data();
    void seitenumbruch();
    void seitenImPdf();
    void logo_data();
    void logo();
    void pdfNichtSchreibbar_data();
    void pdfNichtSchreibbar();
    void vorschau();
    void druckerauswahlWaehltDenDruckerDesProgramms();
};

// In a data row Memo7 to Memo12 take columns 0 to 5. With two columns given, Memo9 to Memo12 must
// still exist but be empty.
void TstSuchDruck::dreiErgebnisseDreiZeilen() {
    TSuchBericht bericht(kKopf, kDrei, kSeite);
    const std::vector<TBerichtSeite> seiten = bericht.Vorbereiten();
    QCOMPARE(seiten.size(), size_t(1));
    QCOMPARE(seiten[0].daten.size(), size_t(3));
    for (size_t i = 0; i < kDrei.size(); ++i) {
        const TBerichtBand& zeile = seiten[0].daten[i];
        QCOMPARE(zeile.Feld("Memo7")->text, kDrei[i][0]);
        QCOMPARE(zeile.Feld("Memo8")->text, kDrei[i][1]);
        for (int m = 9; m <= 12; ++m)
            QVERIFY2(zeile.Feld(QStringLiteral("Memo%1").arg(m))->text.isEmpty(),
                     qPrintable(QString::number(m)));
    }
    // The page count asked for on its own has to agree with the number of pages prepared.
    QCOMPARE(SuchergebnisSeiten(kKopf, kDrei, kSeite), 1);
}

void TstSuchDruck::dreiErgebnisseImPdf() {
    const QString datei = tmp_->filePath(QStringLiteral("drei.pdf"));
    QString fehler;
    QVERIFY2(SuchergebnisPdf(datei, kKopf, kDrei, kSeite, &fehler), qPrintable(fehler));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Every PDF begins with this signature, so this much is checked even where pdftotext is
    // missing.
    QVERIFY(f.read(5) == "%PDF-");

    const QStringList seiten = PdfSeiten(datei);
    if (seiten.isEmpty()) QSKIP("pdftotext is not installed");
    QCOMPARE(seiten.size(), 1);
    // The pattern is anchored to the start of the line and wants "QN " or "UQN ", so the header
    // line with "Typ" does not count as a row.
    QCOMPARE(DatenZeilen(seiten[0], QRegularExpression(QStringLiteral("^\\s*U?QN "))),
             (QStringList{"QN 6-0,75 5,43", "QN 8-1 7,90", "UQN 12-2 2 x 6,25"}));
    QVERIFY2(seiten[0].contains(QRegularExpression(QStringLiteral("Typ\\s+Qo\\s+kW"))),
             qPrintable(seiten[0]));
    QVERIFY2(seiten[0].contains(QRegularExpression(QStringLiteral("Seite\\s+1/1\\b"))),
             qPrintable(seiten[0]));
}

// Checks the fields twice: in the bands of the report itself and in the page made from them. The
// two cases cover too few and too many columns.
void TstSuchDruck::felderDerBaender() {
    const QStringList sieben{"Typ", "Qo   kW", "c", "d", "e", "f", "g"}; // a seventh column is not printed
    const struct {
        QStringList kopf;
        QStringList memos; // Memo1..Memo6
    } faelle[] = {
        {kKopf, {"Typ", "Qo   kW", "", "", "", ""}},
        {sieben, {"Typ", "Qo   kW", "c", "d", "e", "f"}},
    };
    for (const auto& fall : faelle) {
        TSuchBericht bericht(fall.kopf, kDrei, QStringLiteral("Page"));
        // Bands and fields are found whatever the case of the name.
        TBerichtBand* kopf = bericht.Band("PAGEHEADER1");
        TBerichtBand* daten = bericht.Band("masterdata1");
        TBerichtBand* fuss = bericht.Band("PageFooter1");
        QVERIFY(kopf && daten && fuss);
        // An unknown band gives null, and so does asking a band for a field of another band, as
        // with Memo7 below.
        QVERIFY(!bericht.Band("ReportTitle1"));
        for (int m = 1; m <= 6; ++m)
            QCOMPARE(kopf->Feld(QStringLiteral("MEMO%1").arg(m))->text, fall.memos[m - 1]);
        QVERIFY(!kopf->Feld("Memo7"));

        // The page is copied out of the returned list, so it does not depend on how long that list
        // lives.
        const TBerichtSeite seite = bericht.Vorbereiten().front();
        for (int m = 1; m <= 6; ++m)
            QCOMPARE(seite.kopf.Feld(QStringLiteral("memo%1").arg(m))->text, fall.memos[m - 1]);
        QCOMPARE(seite.fuss.Feld("Memo13")->text, QStringLiteral("Page"));
        QCOMPARE(seite.fuss.Feld("Memo14")->text, QStringLiteral("1/1"));
        // Alignment is a set of flags that may also hold a vertical part, so the bit is tested
        // instead of the whole value.
        QVERIFY(seite.fuss.Feld("Memo13")->ausrichtung & Qt::AlignRight);
    }

    // The type column reads from the left, the five number columns are right-aligned.
    TSuchBericht bericht(kKopf, kDrei, kSeite);
    const TBerichtBand* daten = bericht.Band("MasterData1");
    QVERIFY(daten->Feld("Memo7")->ausrichtung & Qt::AlignLeft);
    for (int m = 8; m <= 12; ++m)
        QVERIFY2(daten->Feld(QStringLiteral("Memo%1").arg(m))->ausrichtung & Qt::AlignRight,
                 qPrintable(QString::number(m)));
}

// Both rows describe the same request. By hand: -10 °C x 1.8 + 32 = 14 °F, 45 °C gives 113 °F, and
// 12.5 kW x 3413 = 42,662.5 Btu/h. For units the second temperature is called "Lufteintritt"
// instead of "tc", and temperature differences change from K to R.
void TstSuchDruck::sucheBeschreiben_data() {
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QString>("zeile1");
    QTest::addColumn<QString>("zeile2");
    QTest::newRow("Verdichter in °C und kW")
        << false << false
        << "Kältemittel: R404A, R507     t0: -10 °C     tc: 45 °C     Kälteleistung: 12,5 kW"
        << "Verdichter     Einheiten: kW, °C, K     Datum: 03.02.25";
    // The request is kept in °C and kW; the description is written in the units the list shows.
    QTest::newRow("Aggregate in °F und Btu/h")
        << true << true
        << "Kältemittel: R404A, R507     t0: 14 °F     Lufteintritt: 113 °F     Kälteleistung: 42.662,5 Btu/h"
        << "Aggregate     Einheiten: Btu/h, °F, R     Datum: 03.02.25";
}

void TstSuchDruck::sucheBeschreiben() {
    QFETCH(bool, aggregate);
    QFETCH(bool, fahrenheit);
    TSuchAnfrage a;
    a.Aggregate = aggregate;
    a.T0 = -10;
    a.Tc = 45;
    a.Leistung = 12.5;
    // Index 0 stands for kW and °C, index 1 for Btu/h and °F. The choices are made first and then
    // taken over together by Commit().
    a.Anzeige.SelectCapacity(fahrenheit ? 1 : 0);
    a.Anzeige.SelectPower(0);
    a.Anzeige.SelectTemperature(fahrenheit ? 1 : 0);
    a.Anzeige.Commit();
    // The date is passed in, so the expected "03.02.25" does not depend on the day the test runs.
    const QStringList zeilen = SuchBeschreibung(a, QStringLiteral("R404A, R507"), QDate(2025, 2, 3));
    QCOMPARE(zeilen.size(), 2);
    QTEST(zeilen[0], "zeile1");
    QTEST(zeilen[1], "zeile2");
}

void TstSuchDruck::sucheAufJederSeite() {
    const QStringList suche{QStringLiteral("Kältemittel: R134a     t0: -10 °C"),
                            QStringLiteral("Verdichter")};
    // Rows per page depend on the layout alone, so empty lists are enough to compare the two
    // reports.
    TSuchBericht ohne(kKopf, {}, kSeite);
    TSuchBericht mit(kKopf, {}, kSeite, suche);
    // The search's lines take room from the rows, not from the margins.
    QVERIFY(mit.ZeilenProSeite() < ohne.ZeilenProSeite());
    const int n = mit.ZeilenProSeite();
    // Three rows more than fit force a second page. Only then can the test show that the search
    // lines are repeated and not just printed at the top.
    const std::vector<QStringList> liste = Zeilen(n + 3);
    TSuchBericht bericht(kKopf, liste, kSeite, suche);
    const std::vector<TBerichtSeite> seiten = bericht.Vorbereiten();
    QCOMPARE(seiten.size(), size_t(2));
    for (const TBerichtSeite& seite : seiten) {
        QCOMPARE(seite.kopf.Feld("Suche1")->text, suche[0]);
        QCOMPARE(seite.kopf.Feld("Suche2")->text, suche[1]);
        // The footer holds page number and total, here "1/2" and "2/2".
        QCOMPARE(seite.fuss.Feld("Memo14")->text, QStringLiteral("%1/2").arg(seite.nummer));
    }

    const QString datei = tmp_->filePath(QStringLiteral("suche.pdf"));
    QString fehler;
    QVERIFY2(SuchergebnisPdf(datei, kKopf, liste, kSeite, &fehler, suche), qPrintable(fehler));
    const QStringList text = PdfSeiten(datei);
    if (text.isEmpty()) QSKIP("pdftotext is not installed");
    QCOMPARE(text.size(), 2);
    for (int s = 0; s < 2; ++s) {
        QVERIFY2(text[s].contains(QStringLiteral("Kältemittel: R134a")), qPrintable(text[s]));
        QVERIFY2(text[s].contains(QRegularExpression(QStringLiteral("Seite\\s+%1/2\\b").arg(s + 1))),
                 qPrintable(text[s]));
    }
}

void TstSuchDruck::seitenumbruch_data() {
    TSuchBericht muster(kKopf, {}, kSeite);
    const int n = muster.ZeilenProSeite();
    // A sheet 297 mm high would hold 49 lines of 6 mm, and header, footer and margins take some of
    // them. The range catches a broken layout without fixing the exact number.
    QVERIFY2(n >= 30 && n <= 45, qPrintable(QString::number(n))); // an A4 page of 6 mm lines

    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QList<int>>("proSeite");
    // No results still give one page with header and footer, not an empty document.
    QTest::newRow("keine Ergebnisse") << 0 << QList<int>{0};
    QTest::newRow("eine Seite voll") << n << QList<int>{n};
    QTest::newRow("eine Zeile mehr") << n + 1 << QList<int>{n, 1};
    // With n = 40 this is 85 rows, split into 40, 40 and 5. Deriving the cases from n keeps them
    // on the page boundary if the layout changes.
    QTest::newRow("drei Seiten") << 2 * n + 5 << QList<int>{n, n, 5};
}

void TstSuchDruck::seitenumbruch() {
    QFETCH(int, zeilen);
    QFETCH(QList<int>, proSeite);
    const std::vector<QStringList> liste = Zeilen(zeilen);

    TSuchBericht bericht(kKopf, liste, kSeite);
    const std::vector<TBerichtSeite> seiten = bericht.Vorbereiten();
    QCOMPARE(int(seiten.size()), int(proSeite.size()));
    QCOMPARE(SuchergebnisSeiten(kKopf, liste, kSeite), int(proSeite.size()));
    // Runs on across the pages and is never set back, so a row repeated or lost at a page break
    // shifts every later comparison.
    int naechste = 0;
    for (size_t s = 0; s < seiten.size(); ++s) {
        const TBerichtSeite& seite = seiten[s];
        QCOMPARE(seite.nummer, int(s) + 1);
        QCOMPARE(int(seite.daten.size()), proSeite[int(s)]);
        QCOMPARE(seite.kopf.Feld("Memo1")->text, QStringLiteral("Typ"));
        QCOMPARE(seite.kopf.Feld("Memo2")->text, QStringLiteral("Qo   kW"));
        QCOMPARE(seite.fuss.Feld("Memo13")->text, kSeite);
        QCOMPARE(seite.fuss.Feld("Memo14")->text, QStringLiteral("%1/%2").arg(s + 1).arg(seiten.size()));
        // Every row once, in the order of the grid.
        for (const TBerichtBand& zeile : seite.daten) {
            QCOMPARE(zeile.Feld("Memo7")->text, liste[naechste][0]);
            QCOMPARE(zeile.Feld("Memo8")->text, liste[naechste][1]);
            ++naechste;
        }
    }
    // All rows were seen. Without this, rows missing at the very end would go unnoticed.
    QCOMPARE(naechste, zeilen);

    // Preparing again starts the row counter at the first row once more.
    QCOMPARE(bericht.Vorbereiten().front().daten.size(), seiten.front().daten.size());
    // With no rows the data list is empty and front() would be undefined, hence the condition.
    if (zeilen > 0) QCOMPARE(bericht.Vorbereiten().front().daten.front().Feld("Memo7")->text, liste[0][0]);
}

void TstSuchDruck::seitenImPdf() {
    TSuchBericht muster(kKopf, {}, kSeite);
    const int n = muster.ZeilenProSeite();
    // Two full pages and a rest of five, so the PDF has to break twice.
    const std::vector<QStringList> liste = Zeilen(2 * n + 5);
    const QString datei = tmp_->filePath(QStringLiteral("lang.pdf"));
    QString fehler;
    QVERIFY2(SuchergebnisPdf(datei, kKopf, liste, kSeite, &fehler), qPrintable(fehler));

    const QStringList seiten = PdfSeiten(datei);
    if (seiten.isEmpty()) QSKIP("pdftotext is not installed");
    QCOMPARE(seiten.size(), 3);
    const QList<int> erwartet{n, n, 5};
    int naechste = 0;
    for (int s = 0; s < seiten.size(); ++s) {
        const QString& text = seiten[s];
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Typ\\s+Qo\\s+kW"))), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Seite\\s+%1/3\\b").arg(s + 1))),
                 qPrintable(text));
        // The header also begins with "Typ", but no three digits follow it, so only data rows
        // match. That is why the row names are padded to three digits.
        const QStringList daten = DatenZeilen(text, QRegularExpression(QStringLiteral("Typ \\d{3}")));
        QCOMPARE(daten.size(), erwartet[s]);
        for (const QString& zeile : daten) {
            // Joined with one blank, because DatenZeilen() collapses the column gap.
            QCOMPARE(zeile, liste[naechste][0] + QLatin1Char(' ') + liste[naechste][1]);
            ++naechste;
        }
    }
}

// The picture is found by name without regard to case, as PNG or JPG. Another picture in the same
// folder must not be taken for the logo.
void TstSuchDruck::logo_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("bild");
    QTest::newRow("kein Logo") << QString() << false;
    QTest::newRow("Logo.png") << "Logo.png" << true;
    QTest::newRow("andere Schreibweise") << "LOGO.JPG" << true;
    QTest::newRow("anderes Bild") << "Zert_CE.jpg" << false;
}

void TstSuchDruck::logo() {
    QFETCH(QString, datei);
    QFETCH(bool, bild);
    const QString pics = ProgVerz + QStringLiteral("/Pics");
    QVERIFY(QDir().mkpath(pics));
    if (!datei.isEmpty()) {
        QImage logo(200, 80, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        // The image format is passed explicitly from the file's suffix, so "LOGO.JPG" really
        // contains a JPEG.
        QVERIFY(logo.save(pics + QLatin1Char('/') + datei, QFileInfo(datei).suffix().toUpper().toLatin1()));
    }

    // Built only after the file is in place, because the picture is already expected in the
    // report's header band before any page is prepared.
    TSuchBericht bericht(kKopf, kDrei, kSeite);
    const TBerichtBand* kopf = bericht.Band("PageHeader1");
    QCOMPARE(!kopf->bilder.empty(), bild);
    // Without a picture the maker's name stands in its place.
    QCOMPARE(kopf->Feld("Hersteller") != nullptr, !bild);
    QString fehler;
    // Also drawn in full, so both forms of the header, with picture and with name, pass through
    // the PDF output.
    QVERIFY2(SuchergebnisPdf(tmp_->filePath("logo.pdf"), kKopf, kDrei, kSeite, &fehler), qPrintable(fehler));
}

// Two ways for writing to fail: the target's parent folder does not exist, or the target itself is
// a folder.
void TstSuchDruck::pdfNichtSchreibbar_data() {
    QTest::addColumn<QString>("relativ");
    QTest::newRow("Ordner fehlt") << "fehlt/ergebnis.pdf";
    QTest::newRow("Pfad ist ein Ordner") << "ordner";
}

void TstSuchDruck::pdfNichtSchreibbar() {
    QFETCH(QString, relativ);
    QVERIFY(QDir(tmp_->path()).mkpath(QStringLiteral("ordner")));
    const QString datei = tmp_->filePath(relativ);

    QString fehler;
    QVERIFY(!SuchergebnisPdf(datei, kKopf, kDrei, kSeite, &fehler));
    // The message has to name the file in the platform's own notation, as the user would see it.
    QVERIFY2(fehler.contains(QDir::toNativeSeparators(datei)), qPrintable(fehler));
    // Neither a partial nor an empty file may remain. A folder of that name does not count, since
    // isFile() is false for it.
    QVERIFY(!QFileInfo(datei).isFile());
    QVERIFY(!SuchergebnisPdf(datei, kKopf, kDrei, kSeite)); // no error text asked for
}

void TstSuchDruck::vorschau() {
    // seitenumbruch_data() allows at most 45 rows on a page, so 50 always need more than one.
    const std::vector<QStringList> liste = Zeilen(50);
    // -1 cannot be a page count, so the comparison below fails if the timer never found the
    // preview.
    int vorschauSeiten = -1;
    bool pdfAktion = false;
    QPrinter* vorschauDrucker = nullptr;
    // SuchergebnisDrucken() does not return until the preview is closed. The check is therefore
    // queued first and runs inside the preview's event loop.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
            // The preview lays out its pages only after it appears, and the count is 0 until then.
            // Waiting up to ten seconds keeps a slow machine from failing the test.
            if (QTest::qWaitFor([&] { return widget->pageCount() > 0; }, 10000))
                vorschauSeiten = widget->pageCount();
        }
        pdfAktion = dialog->findChild<QAction*>(QStringLiteral("PdfSpeichern")) != nullptr;
        vorschauDrucker = dialog->printer();
        dialog->reject();
    });
    // Should the preview not be found, it must not stay open for good.
    QTimer::singleShot(20000, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    SuchergebnisDrucken(nullptr, kKopf, liste, kSeite);
    // Preview and report model have to arrive at the same number of pages for the same rows.
    QCOMPARE(vorschauSeiten, SuchergebnisSeiten(kKopf, liste, kSeite));
    QVERIFY(vorschauSeiten > 1);
    QVERIFY(pdfAktion);
    // It prints on the program's printer, the one "Druckerauswahl" chooses.
    QCOMPARE(vorschauDrucker, &ProgrammDrucker());
}

void TstSuchDruck::druckerauswahlWaehltDenDruckerDesProgramms() {
    QPrinter* gewaehlt = nullptr;
    // Queued before the call for the same reason as in vorschau(): the dialog is modal and blocks
    // until it is closed.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        QCOMPARE(dialog->objectName(), QStringLiteral("Druckerauswahl"));
        gewaehlt = dialog->printer();
        dialog->reject();
    });
    QTimer::singleShot(20000, this, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    // Rejecting the dialog must be reported as false. The printer offered is still the program's
    // own, which the next line checks by address.
    QVERIFY(!DruckerAuswaehlen(nullptr)); // cancelled
    QCOMPARE(gewaehlt, &ProgrammDrucker());
}

// The preview and the dialogs are widgets, so main() has to create a QApplication, which this
// macro does when Qt Widgets is in use.
QTEST_MAIN(TstSuchDruck)
#include "tst_suchdruck.moc"
