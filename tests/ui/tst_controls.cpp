// Input controls: the numeric edit field's filter, formatting and caches, the colour markers and the
// window font of the base window, the spin edit and the value-carrying drop-down list.
#include "OEdit.h"
#include "OForm.h"
#include "OSpinEdit.h"
#include "odbcombo.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window that records the keys its own key handler sees.
class Fenster : public TOForm {
public:
    // In order of arrival. Qt passes a key event that a child ignores on to its parent, so a key
    // in this list is one the field did not accept.
    QList<int> tasten;

protected:
    void keyPressEvent(QKeyEvent* event) override { tasten << event->key(); }
};

// A window with two fields, shown and active, so that focus moves as it does for the user.
struct FeldFenster {
    // Has to come before the fields, which are created with it as parent; it also deletes them.
    Fenster w;
    TOEdit* feld = new TOEdit(&w);
    TOEdit* anderes = new TOEdit(&w);

    FeldFenster() {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(feld);
        layout->addWidget(anderes);
        w.show();
        QApplication::setActiveWindow(&w);
    }
    // Activation is asynchronous. Tests call this before they rely on hasFocus(), which is true
    // only in an active window.
    bool aktiv() { return QTest::qWaitForWindowActive(&w); }
};

} // namespace

// Each test builds its own controls; the default locale is state they share, as it decides the
// decimal character that the field shows and accepts.
class TstControls : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a test may change the locale without
    // affecting the next.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void programmSchreibtOhneFokus_data();
    void programmSchreibtOhneFokus();
    void keineZahlZeigtEingangswert();
    void zahlAllgemein_data();
    void zahlAllgemein();
    void tastenfilter_data();
    void tastenfilter();
    void enterErreichtFensterNicht();
    void englischesKommaIstDerPunkt();
    void enterMitEmpfaengerMeldetSich();
    void getippterTextBleibt();
    void setzer_data();
    void setzer();
    void farbmarken();
    void schriftZeigtAlleSprachen();
    void spinEditRechtsbuendig();
    void comboMitWerten();
};

// nachKomma above 0 gives a fixed number of decimals; 0 and -1 both give the general format, which
// drops trailing zeros. asInteger holds a number only when the shown text is a whole number
// without decimals: "50" gives 50, but "7,00" gives 0.
void TstControls::programmSchreibtOhneFokus_data() {
    QTest::addColumn<int>("nachKomma");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("angezeigt");
    QTest::addColumn<double>("asFloat");
    QTest::addColumn<int>("asInteger");

    QTest::newRow("zwei Stellen aufgefuellt") << 2 << "12,5"
                                              << "12,50" << 12.5 << 0;
    QTest::newRow("Tausenderpunkt faellt weg") << 2 << "1.234,5"
                                               << "1234,50" << 1234.5 << 0;
    // A text that is no number is replaced by the entry value, which is 0 as long as the field has
    // not had the focus; with one decimal that shows as 0,0.
    QTest::newRow("Buchstaben nie fokussiert") << 1 << "abc"
                                               << "0,0" << 0.0 << 0;
    QTest::newRow("Blanks und Strich nie fokussiert") << 2 << "  - "
                                                      << "0,00" << 0.0 << 0;
    QTest::newRow("allgemein -1 ganze Zahl") << -1 << "50"
                                             << "50" << 50.0 << 50;
    QTest::newRow("allgemein -1 Nullen weg") << -1 << "2,50"
                                             << "2,5" << 2.5 << 0;
    QTest::newRow("allgemein 0 ganze Zahl") << 0 << "50"
                                            << "50" << 50.0 << 50;
    QTest::newRow("allgemein 0 Nullen weg") << 0 << "2,50"
                                            << "2,5" << 2.5 << 0;
    // The number follows the shown text: -2,25 becomes -2,3, and AsFloat then gives -2.3. Rounding
    // half to even would give -2,2.
    QTest::newRow("gerundet halb weg von null") << 1 << "-2,25"
                                                << "-2,3" << -2.3 << 0;
    QTest::newRow("mit Stellen keine ganze Zahl mehr") << 2 << "7"
                                                       << "7,00" << 7.0 << 0;
    // A written text may have an exponent, though the key filter refuses the letter e.
    QTest::newRow("Exponent") << 0 << "1,5E3"
                              << "1500" << 1500.0 << 1500;
}

void TstControls::programmSchreibtOhneFokus() {
    QFETCH(int, nachKomma);
    QFETCH(QString, text);
    QFETCH(QString, angezeigt);
    QFETCH(double, asFloat);
    QFETCH(int, asInteger);

    TOEdit feld;
    feld.setNachKomma(nachKomma);
    feld.setText(text);
    QCOMPARE(feld.text(), angezeigt);
    QCOMPARE(feld.AsString(), angezeigt);
    QCOMPARE(feld.AsFloat(), asFloat);
    QCOMPARE(feld.AsInteger(), asInteger);
}

// The field falls back to the number it held when the user last entered it.
void TstControls::keineZahlZeigtEingangswert() {
    FeldFenster f;
    QVERIFY(f.aktiv());
    // The field must be without focus while 7,25 is written, so that setFocus() below is a real
    // entry and stores 7.25 as the entry value.
    f.anderes->setFocus();
    f.feld->setNachKomma(2);
    f.feld->setText(QStringLiteral("7,25"));
    f.feld->setFocus();
    QVERIFY(f.feld->hasFocus());
    QCOMPARE(f.feld->EingangsWert(), 7.25);
    // Writing into the focused field leaves the entry value alone, which is why the fallback at
    // the end shows 7,25 and not 3.
    f.feld->setText(QStringLiteral("3"));
    QCOMPARE(f.feld->text(), QStringLiteral("3")); // left as written while focused
    f.anderes->setFocus();
    QVERIFY(!f.feld->hasFocus());

    f.feld->setText(QStringLiteral("  - "));
    QCOMPARE(f.feld->text(), QStringLiteral("7,25"));
    QCOMPARE(f.feld->AsFloat(), 7.25);
}

void TstControls::zahlAllgemein_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");

    QTest::newRow("null") << 0.0 << "0";
    QTest::newRow("negative null") << -0.0 << "0";
    // The sum is 0.30000000000000004 as a double; 15 significant digits round it to 0,3.
    QTest::newRow("15 Stellen runden Binaerrest weg") << 0.1 + 0.2 << "0,3";
    QTest::newRow("Drittel") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("15 ganze Stellen fest") << 123456789012345.0 << "123456789012345";
    // The fixed form ends at 15 digits before the comma; 1e15 has 16.
    QTest::newRow("16 ganze Stellen wissenschaftlich") << 1e15 << "1E15";
    QTest::newRow("kleinste feste Zahl") << 0.00001 << "0,00001";
    QTest::newRow("darunter wissenschaftlich") << 0.0000015 << "1,5E-6";
    QTest::newRow("negativ") << -2.5 << "-2,5";
    QTest::newRow("aufgerundet auf naechste Zehnerpotenz") << 9.9999999999999999 << "10";
}

void TstControls::zahlAllgemein() {
    QFETCH(double, wert);
    QFETCH(QString, text);
    QCOMPARE(ZahlAllgemein(wert), text);
}

// abgelehnt lists the refused characters in the order of their signals. They are left out and the
// rest goes in: "1e5" ends as "15".
void TstControls::tastenfilter_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("abgelehnt");

    QTest::newRow("zweites Komma") << "1,5,"
                                   << "1,5"
                                   << ",";
    QTest::newRow("Buchstabe e") << "1e5"
                                 << "15"
                                 << "e";
    // The filter looks at characters, not at the number they form, so two signs in a row are
    // accepted.
    QTest::newRow("Vorzeichen erlaubt") << "-+3"
                                        << "-+3"
                                        << "";
    // The point of the number pad is the decimal comma; once there is one, a second is refused.
    QTest::newRow("Punkt ist das Dezimalkomma") << "2.5"
                                                << "2,5"
                                                << "";
    // The point is turned into a comma before the check for a second one, so the signal carries
    // the comma.
    QTest::newRow("Punkt nach dem Komma") << "1,5."
                                          << "1,5"
                                          << ",";
    QTest::newRow("Blank") << "1 2"
                           << "12"
                           << " ";
}

void TstControls::tastenfilter() {
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    QFETCH(QString, abgelehnt);

    FeldFenster f;
    QVERIFY(f.aktiv());
    f.feld->setFocus();
    QVERIFY(f.feld->hasFocus());
    QSignalSpy spy(f.feld, &TOEdit::TasteAbgelehnt);
    QTest::keyClicks(f.feld, getippt);

    QCOMPARE(f.feld->text(), text);
    QString refused;
    for (const auto& args : spy)
        refused += args.at(0).value<QChar>();
    QCOMPARE(refused, abgelehnt);
    // A refused key is still used up by the field: had it been ignored, the window would have
    // received it.
    QVERIFY(f.w.tasten.isEmpty());
}

// With nothing connected to EingabeTaste, Enter counts as a refused key.
void TstControls::enterErreichtFensterNicht() {
    FeldFenster f;
    QVERIFY(f.aktiv());
    f.feld->setFocus();
    QVERIFY(f.feld->hasFocus());
    QSignalSpy spy(f.feld, &TOEdit::TasteAbgelehnt);

    // Return is the key of the main block, Enter that of the number pad; Qt gives them different
    // codes.
    QTest::keyClick(f.feld, Qt::Key_Return);
    QTest::keyClick(f.feld, Qt::Key_Enter);
    QCOMPARE(spy.count(), 2);
    QVERIFY(f.w.tasten.isEmpty());

    // An allowed key that the field does not use goes on to the window as before.
    QTest::keyClick(f.feld, Qt::Key_Escape);
    QCOMPARE(spy.count(), 2);
    // This also proves that the window does record keys, so the empty list above is meaningful.
    QCOMPARE(f.w.tasten, QList<int>{Qt::Key_Escape});
}

void TstControls::englischesKommaIstDerPunkt() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // init() sets German again
    FeldFenster f;
    QVERIFY(f.aktiv());
    f.feld->setFocus();
    // The typed comma becomes the decimal point of the locale, the counterpart of "2.5" giving 2,5
    // under German.
    QTest::keyClicks(f.feld, QStringLiteral("12,5"));
    QCOMPARE(f.feld->text(), QStringLiteral("12.5"));
    QCOMPARE(f.feld->AsFloat(), 12.5);
}

void TstControls::enterMitEmpfaengerMeldetSich() {
    FeldFenster f;
    QVERIFY(f.aktiv());
    f.feld->setFocus();
    QSignalSpy abgelehnt(f.feld, &TOEdit::TasteAbgelehnt);
    int eingaben = 0;
    // This connection makes the difference from enterErreichtFensterNicht: with a receiver, Enter
    // is reported by EingabeTaste and no longer refused.
    QObject::connect(f.feld, &TOEdit::EingabeTaste, f.feld, [&] { ++eingaben; });
    QTest::keyClick(f.feld, Qt::Key_Return);
    QTest::keyClick(f.feld, Qt::Key_Enter);
    QCOMPARE(eingaben, 2);
    QCOMPARE(abgelehnt.count(), 0);
    QVERIFY(f.w.tasten.isEmpty());
}

void TstControls::getippterTextBleibt() {
    FeldFenster f;
    QVERIFY(f.aktiv());
    f.feld->setNachKomma(2);
    f.feld->setFocus();
    QVERIFY(f.feld->hasFocus());

    // Two decimals are set, yet typed text is not padded to 1,50 as a text written by the program
    // would be.
    QTest::keyClicks(f.feld, QStringLiteral("1,5"));
    QCOMPARE(f.feld->text(), QStringLiteral("1,5"));
    QCOMPARE(f.feld->AsString(), QStringLiteral("1,5"));
    QCOMPARE(f.feld->AsFloat(), 1.5);
    QCOMPARE(f.feld->AsInteger(), 0);

    // Leaving the field does not format what the user typed.
    f.anderes->setFocus();
    QCOMPARE(f.feld->text(), QStringLiteral("1,5"));
}

// The values go in through the Qt property named in `eigenschaft` and are formatted like written
// text: 42 with two decimals becomes 42,00.
void TstControls::setzer_data() {
    QTest::addColumn<int>("nachKomma");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("eigenschaft");
    QTest::addColumn<QVariant>("wert");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("AsInteger") << 0 << "1"
                               << "AsInteger" << QVariant(42) << "42";
    QTest::newRow("AsInteger formatiert") << 2 << "1"
                                          << "AsInteger" << QVariant(42) << "42,00";
    // setText already turns 1.042 into 1042; assigning the same number then changes nothing.
    QTest::newRow("AsInteger gleich: Text bleibt") << 0 << "1.042"
                                                   << "AsInteger" << QVariant(1042) << "1042";
    QTest::newRow("AsFloat allgemein") << 0 << "1"
                                       << "AsFloat" << QVariant(2.75) << "2,75";
    QTest::newRow("AsFloat formatiert") << 1 << "1"
                                        << "AsFloat" << QVariant(2.75) << "2,8";
    QTest::newRow("AsString") << 0 << "1"
                              << "AsString" << QVariant(QStringLiteral("3,5")) << "3,5";
}

void TstControls::setzer() {
    QFETCH(int, nachKomma);
    QFETCH(QString, vorher);
    QFETCH(QString, eigenschaft);
    QFETCH(QVariant, wert);
    QFETCH(QString, nachher);

    TOEdit feld;
    feld.setNachKomma(nachKomma);
    feld.setText(vorher);
    // setProperty returns true only for a property declared with Q_PROPERTY; a misspelled name
    // would create a dynamic one and return false.
    QVERIFY(feld.setProperty(eigenschaft.toLatin1().constData(), wert));
    QCOMPARE(feld.text(), nachher);
}

// The tag decides the colour: 0, also the value when none was set, and 99 select two blues for
// panels and shapes, 0 and 4 the title bar colour for labels. The other tags used here (5 and 7,
// and 1 for the window) leave the control's own colour in place.
void TstControls::farbmarken() {
    TOForm w;
    // Without a tag of its own the window would be recoloured and lose the yellow.
    TagSetzen(&w, 1);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    w.setPalette(pal);

    // Each panel starts out green, so a panel that is still green was not touched.
    auto panel = [&](int tag) {
        auto* p = new TPanel(&w);
        TagSetzen(p, tag);
        QPalette pp = p->palette();
        pp.setColor(QPalette::Window, Qt::green);
        p->setPalette(pp);
        return p;
    };
    TPanel* panel0 = panel(0);
    TPanel* panel99 = panel(99);
    TPanel* panel5 = panel(5);
    // Child of a panel, not of the window: the colouring has to reach nested controls too.
    auto* shape0 = new TShape(panel0);
    auto* shape99 = new TShape(&w);
    TagSetzen(shape99, 99);
    auto* label0 = new QLabel(QStringLiteral("t0"), &w);
    auto* label4 = new QLabel(QStringLiteral("kW"), &w);
    TagSetzen(label4, 4);
    auto* label7 = new QLabel(QStringLiteral("frei"), &w);
    TagSetzen(label7, 7);
    QPalette rot = label7->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    label7->setPalette(rot);

    w.show();

    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::yellow));
    QCOMPARE(panel0->palette().color(QPalette::Window), QColor(0, 189, 242));
    QCOMPARE(panel99->palette().color(QPalette::Window), QColor(214, 227, 247));
    QCOMPARE(panel5->palette().color(QPalette::Window), QColor(Qt::green));
    QCOMPARE(shape0->BrushColor(), QColor(0, 189, 242));
    QCOMPARE(shape99->BrushColor(), QColor(214, 227, 247));
    QCOMPARE(label0->palette().color(QPalette::WindowText), TitelleistenFarbe());
    QCOMPARE(label4->palette().color(QPalette::WindowText), TitelleistenFarbe());
    QCOMPARE(label7->palette().color(QPalette::WindowText), QColor(Qt::red));

    // A window with tag 0 takes the window blue, and so do the children that follow its palette.
    TOForm blau;
    auto* kind = new QLabel(&blau);
    blau.show();
    QCOMPARE(blau.palette().color(QPalette::Window), QColor(214, 227, 247));
    QCOMPARE(kind->palette().color(QPalette::Window), QColor(214, 227, 247));
}

// The window font must show every interface language; each character has to be in one of the
// families that the font names, so no box or question mark appears.
void TstControls::schriftZeigtAlleSprachen() {
    TOForm w;
    auto* label = new QLabel(&w);
    auto* eigeneSchrift = new QLabel(&w);
    // Sets weight and size but no family; the window font has to add its families without undoing
    // those two.
    QFont fett;
    fett.setBold(true);
    fett.setPixelSize(21);
    eigeneSchrift->setFont(fett);

    QCOMPARE(label->font().families(), SchriftFamilien());
    QCOMPARE(eigeneSchrift->font().families(), SchriftFamilien());
    QVERIFY(eigeneSchrift->font().bold());
    QCOMPARE(eigeneSchrift->font().pixelSize(), 21);

    const QStringList proben = {
        QStringLiteral("Verdichter Kälteleistung Überhitzung ß"),
        QStringLiteral("Compressor capacity"),
        QStringLiteral("Puissance frigorifique à évaporation"),
        QStringLiteral("Potenza frigorifera"),
        QStringLiteral("Potência frigorífica ção"),
        QStringLiteral("Potencia frigorífica añadir"),
        QStringLiteral("Холодопроизводительность м³/ч"),
        QStringLiteral("Wydajność chłodnicza źżł"),
        QStringLiteral("制冷量 压缩机 蒸发温度"),
        QStringLiteral("냉동능력 압축기 증발온도"),
    };
    QList<QFontMetrics> metriken;
    // One metric per family, so that each character is looked up family by family.
    for (const QString& familie : label->font().families())
        metriken << QFontMetrics(QFont(familie));
    // Latin text comes out in Arial or its metric twin, not in the CJK face further down the list.
    const QString latein = QFontInfo(label->font()).family();
    // QFontInfo names the font that was really picked, whereas QFont would only repeat the family
    // asked for.
    QVERIFY2(latein == QLatin1String("Arial") || latein == QLatin1String("Liberation Sans"),
             qPrintable(latein));

    for (const QString& probe : proben) {
        // toUcs4 yields whole code points, so a character outside the basic plane would not be
        // split into surrogates.
        for (char32_t c : probe.toUcs4()) {
            bool gefunden = false;
            for (const QFontMetrics& m : metriken)
                gefunden = gefunden || m.inFontUcs4(c);
            // Gives the code in hexadecimal with at least four digits: ß appears as U+00df.
            QVERIFY2(gefunden, qPrintable(QStringLiteral("kein Zeichen für U+%1 in \"%2\"")
                                              .arg(uint(c), 4, 16, QLatin1Char('0'))
                                              .arg(probe)));
        }
    }
}

void TstControls::spinEditRechtsbuendig() {
    TOSpinEdit spin;
    QVERIFY(spin.Alignment() & Qt::AlignRight);
    spin.setAlignment(Qt::AlignHCenter);
    QCOMPARE(spin.property("Alignment").value<Qt::Alignment>(), Qt::Alignment(Qt::AlignHCenter));
}

// Shown names and values run in parallel: index 1 is VX 14-2 with the value 17. Leeren has to
// empty the values as well, or a later entry would pair with an old one.
void TstControls::comboMitWerten() {
    TODBCombo combo;
    combo.Hinzufuegen(QStringLiteral("VX 12-2"), QStringLiteral("4711"));
    combo.Hinzufuegen(QStringLiteral("VX 14-2"), QStringLiteral("17"));
    combo.setCurrentIndex(1);
    QCOMPARE(combo.Items(), (QStringList{QStringLiteral("VX 12-2"), QStringLiteral("VX 14-2")}));
    QCOMPARE(combo.AktuellerWert(), QStringLiteral("17"));
    QCOMPARE(combo.Items2().at(combo.currentIndex()), QStringLiteral("17"));
    QVERIFY(combo.font().bold());
    combo.Leeren();
    QCOMPARE(combo.AktuellerWert(), QString());
    QVERIFY(combo.Items2().isEmpty());
}

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
