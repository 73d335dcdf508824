// selkon-cli on bad input: what the windows refuse it refuses too, with exit status 1 and a
// message that names the fault; nothing it is given ends in a crash.
#include "DBErstell.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Lauf {
    int status = -1;
    QString fehler; // standard error
};

Lauf Ausfuehren(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(SELKON_CLI), argumente);
    EXPECT_TRUE(p.waitForFinished(60000)) << argumente.join(' ').left(200).toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit)
        << "crashed: " << argumente.join(' ').left(200).toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(Cli, BadInputEndsWithStatusOneAndAClearMessage) {
    TestFolder tmp;
    CopyFixture("calc", tmp.file("Daten"));
    DBNeuAufbauen(tmp.file("Daten"));
    const QStringList prog = {"--prog", tmp.path()};
    const QStringList select =
        prog + QStringList{"select", "--refrigerant", "R404A", "--t0", "-10", "--tc", "40"};
    const QStringList point =
        prog + QStringList{"point", "--article", "10", "--refrigerant", "R404A", "--t0", "-10", "--tc", "40"};
    struct Fall {
        QStringList argumente;
        QString meldung;
    };
    const Fall faelle[] = {
        {prog + QStringList{"dump", "TBArtikel", "--filter",
                            QString(25000, '(') + "ID = 1" + QString(25000, ')')},
         "parentheses and \"not\" nested more than 200 deep at position 201"},
        {prog +
             QStringList{"dump", "TBArtikel", "--filter", QStringLiteral("not ").repeated(10000) + "ID = 1"},
         "nested more than 200 deep"},
        {select + QStringList{"--capacity", "nan"}, "--capacity: 'nan' is not a finite number"},
        {select + QStringList{"--capacity", "inf"}, "--capacity: 'inf' is not a finite number"},
        {select + QStringList{"--capacity", "-1"}, "--capacity: -1 is outside 0 .. 1000"},
        {select + QStringList{"--tsuc", "-inf"}, "--tsuc: '-inf' is not a finite number"},
        {select + QStringList{"--subcool", "1e400"}, "--subcool: '1e400' is not a number"},
        {select + QStringList{"--speed", "4000"}, "--speed: 4000 is outside 500 .. 3500"},
        {point + QStringList{"--hz", "0"}, "--hz: 0 is outside 25 .. 70"},
        {point + QStringList{"--hz", "NaN"}, "--hz: 'NaN' is not a finite number"},
        {point + QStringList{"--speed", "0"}, "--speed: 0 is outside 500 .. 3500"},
        {prog + QStringList{"point", "--article", "10", "--refrigerant", "R404A", "--t0", "infinity", "--tc",
                            "40"},
         "--t0: 'infinity' is not a number"},
        {prog + QStringList{"props", "R134a", "DewPressure", "nan"},
         "DewPressure argument 1: 'nan' is not a finite number"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.mid(2).join(' ').left(80).toStdString());
        const Lauf l = Ausfuehren(f.argumente);
        EXPECT_EQ(l.status, 1);
        EXPECT_TRUE(l.fehler.startsWith("Error: ") && l.fehler.contains(f.meldung))
            << l.fehler.left(300).toStdString();
    }
}

TEST(Cli, RebuildNamesTheByteThatIsNotUtf8) {
    TestFolder tmp;
    CopyFixture("daten", tmp.file("Daten"));
    tmp.write("Daten/Articles.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Articles>\n  <s/>\n"
                                    "  <Article><ID>1</ID><Description1>M\xFCller</Description1></Article>\n"
                                    "</Articles>\n");
    const Lauf l = Ausfuehren({"--prog", tmp.path(), "rebuild", "--force"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.fehler.trimmed(),
              "Error: " + tmp.file("Daten/Articles.xml") +
                  ", line 4, column 37: Encountered incorrectly encoded content. (the byte "
                  "0xfc is not UTF-8)");
    EXPECT_FALSE(QFile::exists(tmp.file("Daten/Articles.cds")));
}
