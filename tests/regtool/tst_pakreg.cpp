// The window of Pakreg: its language from the locale, and one press of "Start".
#include "RegtoolSupport.h"
#include "Unit1.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs language and startOnce once for each row of the function of the same name ending in
// _data; every row builds its own window.
class TstPakreg : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void language_data();
    void language();
    void startOnce_data();
    void startOnce();
};

void TstPakreg::layout() {
    // The folder does not exist: building the window must work without an installation.
    TForm1 w(QStringLiteral("/nonexistent"), QLocale::German);
    QCOMPARE(w.size(), QSize(477, 213));
    QVERIFY(w.Label1->font().bold());
    QVERIFY(w.Button1->font().bold());
    // isHidden() rather than !isVisible(): in a window not yet shown every child is invisible, but
    // only one hidden on purpose is hidden.
    QVERIFY(w.TntComboBox1->isHidden());
    QCOMPARE(w.TntComboBox1->count(), 9);
}

void TstPakreg::language_data() {
    QTest::addColumn<QLocale::Language>("sprache");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("knopf");
    QTest::newRow("German") << QLocale::German << 1 << QStringLiteral("Deutsch")
                            << QStringLiteral("Datenbank-Laufzeit") << QStringLiteral("Start");
    QTest::newRow("Spanish") << QLocale::Spanish << 6 << QStringLiteral("Spanisch")
                             << QStringLiteral("Motor de base de datos") << QStringLiteral("Iniciar");
    QTest::newRow("Chinese") << QLocale::Chinese << 9 << QStringLiteral("Chinesisch")
                             << QStringLiteral("数据库运行库") << QStringLiteral("开始");
    // No entry is chosen, so the combo box has an empty current text and the number is 2, English.
    // Polish is treated the same although the list has an entry for it.
    QTest::newRow("Japanese") << QLocale::Japanese << 2 << QString() << QStringLiteral("Database runtime")
                              << QStringLiteral("Start");
    QTest::newRow("Polish") << QLocale::Polish << 2 << QString() << QStringLiteral("Database runtime")
                            << QStringLiteral("Start");
}

void TstPakreg::language() {
    QFETCH(QLocale::Language, sprache);
    QFETCH(int, nummer);
    QFETCH(QString, eintrag);
    QFETCH(QString, titel);
    QFETCH(QString, knopf);
    TForm1 w(QStringLiteral("/nonexistent"), sprache);
    QCOMPARE(w.Sprachnummer(), nummer);
    QCOMPARE(w.TntComboBox1->currentText(), eintrag);
    QCOMPARE(w.windowTitle(), titel);
    QCOMPARE(w.Button1->text(), knopf);
    if (nummer == 2)
        QVERIFY(w.Label1->text().startsWith(QStringLiteral("As soon as you click the button")));
    else if (nummer == 1)
        QVERIFY(w.Label1->text().startsWith(QStringLiteral("Sobald Sie auf den Knopf klicken")));
}

void TstPakreg::startOnce_data() {
    QTest::addColumn<bool>("gut");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("text");
    QTest::newRow("good installation") << true << 0 << QStringLiteral("Tabellendateien gelesen: 24");
    // The end of the message "Der Ordner %1 fehlt.", whose path ends in Daten.
    QTest::newRow("no Daten folder") << false << 1 << QStringLiteral("Daten fehlt.");
}

void TstPakreg::startOnce() {
    QFETCH(bool, gut);
    QFETCH(int, ergebnis);
    QFETCH(QString, text);
    QTemporaryDir dir;
    if (gut) ProgrammOrdner(dir.path());
    TForm1 w(dir.path(), QLocale::German);
    int meldungen = 0;
    QString gemeldet;
    // Collects the outcome, so it has to be set before the press. A failing QVERIFY in here leaves
    // only the lambda, but the test still counts as failed.
    w.Melden = [&](const LaufzeitBefund&, const QString& t) {
        ++meldungen;
        gemeldet = t;
        // The button is already off while the outcome is shown.
        QVERIFY(!w.Button1->isEnabled());
    };
    w.show();
    // Without this the later check that the window has closed could pass for a window that was not
    // shown at all.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(meldungen, 1);
    QVERIFY2(gemeldet.contains(text), qPrintable(gemeldet));
    QCOMPARE(w.Ergebnis(), ergebnis);
    QVERIFY(!w.isVisible());

    // A second press reaches nothing: neither through the button nor its slot.
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    // A disabled button swallows the mouse click, so the slot is called directly to reach its own
    // guard.
    w.Button1Click();
    QCOMPARE(meldungen, 1);
}

// Supplies main() with a QApplication; the moc include is needed because the Q_OBJECT class is in
// a .cpp file.
QTEST_MAIN(TstPakreg)
#include "tst_pakreg.moc"
