// Auxiliary windows: warnings, group texts, help texts, notes, splash, certificate notice and about.
#include "Copyright2.h"
#include "Defs.h"
#include "EinheitenDialog.h"
#include "GrpTxt.h"
#include "HilfTxt.h"
#include "Hilfe.h"
#include "Hinweis.h"
#include "Splash.h"
#include "Unit2.h"
#include "ZertHinw.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

// SELKON_FIXTURES has to be a string literal set by the build, because it is joined with "/rtf/"
// at compile time inside QStringLiteral.
QString Fixture(const QString& name) {
    return QStringLiteral(SELKON_FIXTURES "/rtf/") + name;
}

// Replaces the file if it exists. The bytes are on disk when the helper returns, because QFile
// closes in its destructor, so the code under test can read them straight away. A failed open is
// recorded as a test failure, but QVERIFY leaves only this helper.
void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    // QFile does not create folders, and some callers write to nested paths such as help/De below
    // the fresh program folder.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

} // namespace

// Each test runs against its own empty program folder. A test puts the files it needs there, sets
// SprachCode where the language matters, and only then builds the window, since the file lookups
// depend on both.
class TstHilfsfenster : public QObject {
    Q_OBJECT

private:
    // Owns the folder ProgVerz points to; destroying it removes the folder with its contents.
    std::unique_ptr<QTemporaryDir> prog_;

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows cannot
    // see each other's files. ProgVerz is assigned after ResetGlobals so that the reset cannot
    // undo it. The German default locale keeps results independent of the machine.
    void init() {
        ResetGlobals();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        prog_ = std::make_unique<QTemporaryDir>();
        QVERIFY(prog_->isValid());
        ProgVerz = prog_->path();
    }
    // Runs after a failed test too. The globals are reset before the folder that ProgVerz named is
    // deleted.
    void cleanup() {
        ResetGlobals();
        prog_.reset();
    }

    void warnungenSchliessenSichMitLetztemLabel();
    void warnfensterBreite_data();
    void warnfensterBreite();
    void hinweisFensterBreite_data();
    void hinweisFensterBreite();
    void warnfensterUebersetztNeu();
    void gruppentextJedesMalAktuell();
    void gruppentextGibtFokusZurueck();
    void hilfsText_data();
    void hilfsText();
    void hilfsTextOhneDatei();
    void hinweisZeigtDatei();
    void hinweisOhneDateiBleibtZu();
    void splash_data();
    void splash();
    void zertHinweis();
    void ueberDaten_data();
    void ueberDaten();
    void hilfetaste_data();
    void hilfetaste();
};

// The window follows its labels only when HinweiseAktualisieren is called, hence the call after
// each change. The labels are switched on while the window is still hidden, when their isVisible()
// is false, so the method has to go by their own shown or hidden state.
void TstHilfsfenster::warnungenSchliessenSichMitLetztemLabel() {
    TFrmHinweise w;
    w.HinweiseAktualisieren();
    QVERIFY(!w.isVisible()); // nothing to warn about

    w.anwendt01->show();
    w.LeistAufn->show();
    w.HinweiseAktualisieren();
    QVERIFY(w.isVisible());

    // One of the two warnings is still on, so the window must stay until the other goes as well.
    w.anwendt01->hide();
    w.HinweiseAktualisieren();
    QVERIFY(w.isVisible());

    w.LeistAufn->hide();
    w.HinweiseAktualisieren();
    QVERIFY(!w.isVisible());

    // The second way to close: OK hides the window although Label25 itself is still switched on.
    w.Label25->show();
    w.HinweiseAktualisieren();
    QVERIFY(w.isVisible());
    QTest::mouseClick(w.OKBtn, Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

// The fixed width is for a label set far to the right. For Label15 the usual rule gives 261 + 16 =
// 277, but the label ends at 59 + 261 = 320, so the window must be 320 wide.
void TstHilfsfenster::warnfensterBreite_data() {
    QTest::addColumn<QStringList>("sichtbar");
    QTest::addColumn<int>("festeBreite"); // -1: the widest visible label + 16

    QTest::newRow("nur Label28") << QStringList{"Label28"} << -1;
    QTest::newRow("Label26 und Label28") << QStringList{"Label26", "Label28"} << -1;
    QTest::newRow("Drehzahl zu klein") << QStringList{"anwendn2"} << -1;
    // Label15 starts at 59 and is 261 wide: 16 more than its width would cut it.
    QTest::newRow("nur Label15") << QStringList{"Label15"} << 59 + 261;
}

void TstHilfsfenster::warnfensterBreite() {
    QFETCH(QStringList, sichtbar);
    QFETCH(int, festeBreite);

    TFrmHinweise w;
    int breitestes = 0;
    for (const QString& name : sichtbar) {
        // The rows name labels by object name, so renaming one in the form breaks the lookup; the
        // check then reports the name instead of crashing on a null pointer.
        auto* label = w.findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        label->show();
        breitestes = std::max(breitestes, label->width());
    }
    w.HinweiseAktualisieren();
    QVERIFY(w.isVisible());
    // The expected width counts only the labels this row switched on, so it holds only if the
    // form's other warning labels start hidden.
    QCOMPARE(w.width(), festeBreite < 0 ? breitestes + 16 : festeBreite);
    QCOMPARE(w.height(), 280);
    // QRect::right() is x + width - 1, so Label15 gives 59 + 261 - 1 = 319, which just passes
    // against a width of 320.
    for (const QString& name : sichtbar)
        QVERIFY(w.findChild<QLabel*>(name)->geometry().right() < w.width()); // nothing cut
}

// Rectangles are x, y, width, height. The result is the larger of the widest label plus 16 and the
// farthest right edge. One label at 80 with width 258 gives 338, as 274 would be too small; adding
// one of width 380 gives 396, which beats 338. An empty list gives 0.
void TstHilfsfenster::hinweisFensterBreite_data() {
    QTest::addColumn<QList<QRect>>("labels");
    QTest::addColumn<int>("breite");

    QTest::newRow("ein Label links") << QList<QRect>{{8, 147, 300, 18}} << 316;
    QTest::newRow("breitestes zaehlt") << QList<QRect>{{8, 131, 350, 18}, {8, 147, 300, 18}} << 366;
    QTest::newRow("rechts versetzt nicht abgeschnitten") << QList<QRect>{{80, 30, 258, 16}} << 338;
    QTest::newRow("versetzt aber schmaler als breites")
        << QList<QRect>{{80, 30, 258, 16}, {9, 65, 380, 18}} << 396;
    QTest::newRow("keins") << QList<QRect>{} << 0;
}

void TstHilfsfenster::hinweisFensterBreite() {
    QFETCH(QList<QRect>, labels);
    QFETCH(int, breite);
    QCOMPARE(HinweisFensterBreite(labels), breite);
}

// The texts are first overwritten with "alt", so the expected ones can only come from the handling
// of LanguageChange. sendEvent delivers at once, so no event loop is needed before the checks.
void TstHilfsfenster::warnfensterUebersetztNeu() {
    TFrmHinweise w;
    w.setWindowTitle(QStringLiteral("alt"));
    w.Label28->setText(QStringLiteral("alt"));
    QEvent sprache(QEvent::LanguageChange);
    QApplication::sendEvent(&w, &sprache);
    QCOMPARE(w.windowTitle(), QStringLiteral("Hinweise"));
    QCOMPARE(w.Label28->text(), QStringLiteral("Schaltvorgängen, Bergabfahrten im Schubbetrieb usw."));
    QCOMPARE(w.OKBtn->text(), QStringLiteral("OK"));
}

// Two windows are built in turn from different texts, so a text kept from the first would show up
// in the second. The first text also has a CR LF, which toPlainText() gives back as a single line
// feed.
void TstHilfsfenster::gruppentextJedesMalAktuell() {
    const QStringList texte = {QStringLiteral("Halbhermetische Verdichter\r\nfür Normalkühlung"),
                               QStringLiteral("Verflüssigungssätze")};
    for (const QString& text : texte) {
        auto fenster = GruppenTexteErstellen(nullptr, QStringLiteral("Gruppe ") + text.left(5), text);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Gruppe ") + text.left(5));
        QString erwartet = text;
        erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(fenster->Memo1->toPlainText(), erwartet);
        QVERIFY(fenster->Memo1->isReadOnly());
        QCOMPARE(fenster->width(), 456);
        QCOMPARE(fenster->height(), 322);
    }
}

// The focus starts in memo but must end in baum, the widget passed as the last argument, so merely
// restoring the previous focus would fail.
void TstHilfsfenster::gruppentextGibtFokusZurueck() {
    QWidget haupt;
    auto* baum = new QLineEdit(&haupt);
    auto* memo = new QLineEdit(&haupt);
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QVERIFY(QTest::qWaitForWindowActive(&haupt));
    memo->setFocus();

    auto fenster = GruppenTexteErstellen(&haupt, QStringLiteral("Gruppe"), QStringLiteral("Text"), baum);
    // open() shows the dialog modally but returns at once, unlike exec(), so the test can go on
    // and close it.
    fenster->open();
    QVERIFY(fenster->isVisible());
    fenster->close();
    // hasFocus() is true only inside the active window, so the main window has to be active again
    // before the check.
    QApplication::setActiveWindow(&haupt);
    QVERIFY(QTest::qWaitForWindowActive(&haupt));
    QVERIFY(baum->hasFocus());
}

// The text "-1" stands for the file Qo_ plus language code and "-2" for Qo1_ plus language code.
// Other text, as in the last row, is shown itself as markup: the bold tags vanish and the BR
// becomes a line break.
void TstHilfsfenster::hilfsText_data() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("angezeigt");

    QTest::newRow("-1 Kaelteleistung Deutsch") << "De"
                                               << "-1"
                                               << "Qo_De Kälteleistung";
    QTest::newRow("-1 Kaelteleistung Englisch") << "En"
                                                << "-1"
                                                << "Qo_En capacity";
    QTest::newRow("-2 R410A und R744 Russisch") << "Ru"
                                                << "-2"
                                                << "Холод\n10 кВт\n";
    QTest::newRow("Text mit Markup") << "De"
                                     << "<B>Temperatur</B> des Kältemittels<BR>am Austritt"
                                     << "Temperatur des Kältemittels\nam Austritt";
}

void TstHilfsfenster::hilfsText() {
    QFETCH(QString, sprache);
    QFETCH(QString, text);
    QFETCH(QString, angezeigt);

    // The files are written for all rows, so a wrong choice of language or number shows another
    // file's text rather than just failing to load. In the first, \'e4 is the ä of code page 1252.
    Schreiben(ProgVerz + "/Qo_De.rtf", "{\\rtf1\\ansi\\ansicpg1252 Qo_De K\\'e4lteleistung}");
    Schreiben(ProgVerz + "/Qo_En.rtf", "{\\rtf1\\ansi Qo_En capacity}");
    Schreiben(ProgVerz + "/Qo1_De.rtf", "{\\rtf1\\ansi Qo1_De}");
    QVERIFY(QFile::copy(Fixture("Russisch1251.rtf"), ProgVerz + "/Qo1_Ru.rtf"));
    // The language code is part of the file name, so it must be set before the window is created.
    SprachCode = sprache;

    QWidget technik;
    auto fenster = HilfsTextFensterErstellen(&technik, text);
    QCOMPARE(fenster->parentWidget(), &technik);
    QCOMPARE(fenster->Memo1->toPlainText(), angezeigt);
    QVERIFY(fenster->Memo1->isReadOnly());
    QCOMPARE(fenster->size(), QSize(492, 336));
}

// Only the German file exists, yet "Ko" must throw: there is no falling back to another language.
// HilfsTextDatei builds the path without needing the file to exist, and returns an empty string
// for the number "-3", which has no file.
void TstHilfsfenster::hilfsTextOhneDatei() {
    Schreiben(ProgVerz + "/Qo_De.rtf", "{\\rtf1 De}");
    SprachCode = QStringLiteral("Ko");
    QVERIFY_THROWS_EXCEPTION(SelkonError, HilfsTextFensterErstellen(nullptr, QStringLiteral("-1")));
    QCOMPARE(HilfsTextDatei(QStringLiteral("-1")), ProgVerz + "/Qo_Ko.rtf");
    QCOMPARE(HilfsTextDatei(QStringLiteral("-2")), ProgVerz + "/Qo1_Ko.rtf");
    QCOMPARE(HilfsTextDatei(QStringLiteral("-3")), QString());
}

// Zeigen replaces the default title, loads the file and shows the window in one call; before it
// the window stays hidden.
void TstHilfsfenster::hinweisZeigtDatei() {
    TFrmHinweis w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Hinweis"));
    QVERIFY(!w.isVisible());
    w.Zeigen(QStringLiteral("Neu in dieser Version"), Fixture("Chinesisch.rtf"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Neu in dieser Version"));
    QVERIFY(w.RichEdit1->toPlainText().startsWith(QStringLiteral("制冷量 R404A")));
    QVERIFY(w.RichEdit1->isReadOnly());
}

// The two entry points report a missing file differently: DateiLaden returns false and names the
// file in the error text, while Zeigen throws. Zeigen must load before it shows, or an empty
// window would be left open.
void TstHilfsfenster::hinweisOhneDateiBleibtZu() {
    TFrmHinweis w;
    QString fehler;
    QVERIFY(!w.DateiLaden(ProgVerz + "/Info1De.rtf", &fehler));
    QVERIFY(fehler.contains(QStringLiteral("Info1De.rtf")));
    QVERIFY_THROWS_EXCEPTION(SelkonError, w.Zeigen(QStringLiteral("Hinweis"), ProgVerz + "/Readme-De.rtf"));
    QVERIFY(!w.isVisible());
}

// The upper-case row matters on file systems that distinguish case, where the picture must still
// be found.
void TstHilfsfenster::splash_data() {
    QTest::addColumn<QString>("bilddatei"); // in ProgVerz/Pics; empty: none

    QTest::newRow("Startbild") << "Splash.jpg";
    QTest::newRow("Startbild andere Schreibweise") << "SPLASH.JPG";
    QTest::newRow("ohne Startbild") << "";
}

void TstHilfsfenster::splash() {
    QFETCH(QString, bilddatei);
    if (!bilddatei.isEmpty()) {
        QImage bild(800, 572, QImage::Format_RGB32);
        // Plain red differs clearly from the picture drawn when there is no file, so one sampled
        // pixel is enough to tell which was used.
        bild.fill(QColor(200, 0, 0));
        QDir().mkpath(ProgVerz + "/Pics");
        QVERIFY(bild.save(ProgVerz + "/Pics/" + bilddatei));
    }

    TFrmSplash s;
    QCOMPARE(s.windowTitle(), QStringLiteral("Ostrel - Auswahlprogramm"));
    QCOMPARE(s.Label1->text(), QStringLiteral("Ostrel - Auswahlprogramm Selkon 8.1 "));
    QCOMPARE(s.Label1->pos(), QPoint(5, 34));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(s.minimumSize(), QSize(800, 572));
    QCOMPARE(s.maximumSize(), QSize(800, 572));
    QCOMPARE(s.cursor().shape(), Qt::WaitCursor);

    const QImage gezeigt = s.Image1->pixmap().toImage();
    QCOMPARE(gezeigt.size(), QSize(800, 572));
    const QColor punkt = gezeigt.pixelColor(20, 285);
    if (bilddatei.isEmpty())
        QVERIFY2(punkt.red() < 100 && punkt.blue() > 200, qPrintable(punkt.name())); // cyan band
    else
        QVERIFY2(punkt.red() > 150 && punkt.green() < 50, qPrintable(punkt.name())); // JPEG: near red
}

// The logo is 120 by 80 on purpose: the label must keep its 75 by 75 square and scale the picture
// into it, not grow or crop.
void TstHilfsfenster::zertHinweis() {
    QWidget technik;
    TFrmZertHinweis z(&technik);
    QPixmap logo(120, 80);
    logo.fill(Qt::darkGreen);
    z.Fuellen(logo, QStringLiteral("ASERCOM-Zertifizierung"), QStringLiteral("Zeile 1\r\nZeile 2"));
    QCOMPARE(z.windowTitle(), QStringLiteral("Hinweis zur Zertifizierung"));
    QCOMPARE(z.StaticText1->text(), QStringLiteral("ASERCOM-Zertifizierung"));
    QCOMPARE(z.Image1->geometry(), QRect(8, 1, 75, 75));
    QVERIFY(z.Image1->hasScaledContents());
    QCOMPARE(z.RichEdit1->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    QCOMPARE(z.size(), QSize(484, 426));
}

// A key with the language code appended is tried before the plain one: for "En", TitleEn wins over
// Title, while Text is used because there is no TextEn. Without the file or its About group, the
// built-in title and text appear.
void TstHilfsfenster::ueberDaten_data() {
    QTest::addColumn<QByteArray>("cfg"); // empty: no file
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");

    const QByteArray cfg = "[About]\nTitle=Demo Titel\nText=Demo Text\nTitleEn=Demo title\n";
    QTest::newRow("aus der Installation") << cfg << "De"
                                          << "Demo Titel"
                                          << "Demo Text";
    QTest::newRow("Sprachschluessel gewinnt") << cfg << "En"
                                              << "Demo title"
                                              << "Demo Text";
    QTest::newRow("ohne Datei") << QByteArray() << "De"
                                << "Ostrel - Auswahlprogramm"
                                << "Selkon 8.1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.";
    QTest::newRow("ohne Gruppe About") << QByteArray("[Other]\nTitle=x\n") << "De"
                                       << "Ostrel - Auswahlprogramm"
                                       << "Selkon 8.1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.";
}

void TstHilfsfenster::ueberDaten() {
    QFETCH(QByteArray, cfg);
    QFETCH(QString, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    if (!cfg.isEmpty()) Schreiben(ProgVerz + "/Selkon.cfg", cfg);
    SprachCode = sprache;

    const UeberDaten daten = UeberDatenLesen();
    QCOMPARE(daten.titel, titel);
    QCOMPARE(daten.text, text);

    // The window takes no arguments and reads the same data itself, so the file and SprachCode
    // must be in place before it is constructed.
    TFrmCopyright2 about;
    QCOMPARE(about.windowTitle(), titel);
    QCOMPARE(about.Label1->text(), text);
    QCOMPARE(about.size(), QSize(374, 225));
    QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
}

// F1 in a window opens the help at the context of the focused control, else of the window.
void TstHilfsfenster::hilfetaste_data() {
    // The column holds functions instead of widgets, so that each window is created inside its own
    // test run, after init() has set up the globals.
    QTest::addColumn<std::function<QWidget*()>>("fenster");
    QTest::addColumn<int>("kontext");
    QTest::newRow("Gruppentexte") << std::function<QWidget*()>([] { return new TFrmGruppenTexte; }) << 8;
    QTest::newRow("Warnungen") << std::function<QWidget*()>([] { return new TFrmHinweise; }) << 10;
    QTest::newRow("Einheiten") << std::function<QWidget*()>([] { return new TFrmEinheiten; }) << 4;
    // The field's topic 6 must win over the form's 3. setFocus() before the form is shown is
    // remembered as its focus widget.
    QTest::newRow("Feld mit eigenem Thema") << std::function<QWidget*()>([] {
        auto* f = new TOForm;
        f->setProperty("HelpContext", 3);
        auto* feld = new QLineEdit(f);
        feld->setProperty("HelpContext", 6);
        feld->setFocus();
        return f;
    }) << 6;
    // With no HelpContext on the window, topic 1 opens.
    QTest::newRow("ohne Thema") << std::function<QWidget*()>([] { return new TOForm; }) << 1;
}

void TstHilfsfenster::hilfetaste() {
    QFETCH(std::function<QWidget*()>, fenster);
    QFETCH(int, kontext);
    // Pages exist for all the topics used in the rows, so a wrong context opens a real page and is
    // caught by its file name.
    for (int k : {1, 3, 4, 6, 8, 10})
        Schreiben(ProgVerz + QStringLiteral("/help/De/%1.html").arg(k), "<p>Thema</p>");
    std::unique_ptr<QWidget> w(fenster());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // focusWidget() is null when no child has taken the focus; the key then goes to the window
    // itself.
    QWidget* ziel = w->focusWidget() ? w->focusWidget() : w.get();
    QTest::keyClick(ziel, Qt::Key_F1);
    QTextBrowser* hilfe = HilfeFenster();
    QVERIFY(hilfe);
    QVERIFY(hilfe->isVisible());
    QCOMPARE(QFileInfo(hilfe->source().toLocalFile()).fileName(), QStringLiteral("%1.html").arg(kontext));
    // Deleted here so that the next row cannot find this row's page still open.
    delete hilfe;
}

QTEST_MAIN(TstHilfsfenster)
#include "tst_hilfsfenster.moc"
