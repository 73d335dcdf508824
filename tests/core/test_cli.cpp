// selkon-cli on bad input: what the windows refuse it refuses too, with exit status 1 and a
// message that names the fault; nothing it is given ends in a crash.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Rechenfixture.h"
#include "TechnikRechnen.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One finished run. aus stays raw bytes because the tests hand it to the JSON parser or split it
// into CSV lines byte by byte. The -1 matches none of the exit codes expected here.
struct Lauf {
    int status = -1;
    QString fehler; // standard error
    QByteArray aus; // standard output
};

// Starts the program, waits for its end and collects both output streams. It returns a value, so
// it can use EXPECT but not ASSERT: after a failed expectation it still returns what there is, and
// the caller's own checks go on.
Lauf Ausfuehren(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(SELKON_CLI), argumente);
    // Exit code and output are complete only once the process has ended. The wait also fails when
    // the program cannot be started. One case passes a filter of 50,006 characters, hence the cut
    // to 200 in the failure text.
    EXPECT_TRUE(p.waitForFinished(60000)) << argumente.join(' ').left(200).toStdString();
    // After a crash the exit code means nothing, so the kind of ending is checked apart from it.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit)
        << "crashed: " << argumente.join(' ').left(200).toStdString();
    // The order must follow the members of Lauf: status, standard error, standard output.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), p.readAllStandardOutput()};
}

// For runs that must succeed. Output that does not parse gives a null document, whose array() and
// object() are empty; callers therefore check sizes or filled cells before they trust a
// comparison.
QJsonDocument Json(const QStringList& argumente) {
    const Lauf l = Ausfuehren(argumente);
    EXPECT_EQ(l.status, 0) << argumente.join(' ').toStdString() << ": " << l.fehler.toStdString();
    return QJsonDocument::fromJson(l.aus);
}

} // namespace

// Table-driven: the cases share one installation, and each is a separate run of the program with
// one fault in its arguments.
TEST(Cli, BadInputEndsWithStatusOneAndAClearMessage) {
    TestFolder tmp;
    RechenInstallation(tmp.path());
    // Exactly two entries, and they come first in each case's arguments; the trace text in the
    // loop below counts on that.
    const QStringList prog = {"--prog", tmp.path()};
    // A search that lacks nothing, so that the option a case appends is the only thing to object
    // to. point below is built the same way.
    const QStringList select =
        prog + QStringList{"select", "--refrigerant", "R404A", "--t0", "-10", "--tc", "40"};
    const QStringList point =
        prog + QStringList{"point", "--article", "10", "--refrigerant", "R404A", "--t0", "-10", "--tc", "40"};
    // Left unfinished on purpose: it names neither a condensing range nor an output format, so
    // that the cases can leave out, double or spoil these themselves.
    const QStringList table = prog + QStringList{"table", "--article", "10", "--t0-range", "-40:10:5"};
    // meldung is a part of the expected message, not the whole of it.
    struct Fall {
        QStringList argumente;
        QString meldung;
    };
    // The first filter opens 25,000 parentheses; 200 are allowed, so the fault is reported at the
    // 201st character. Among the numbers, 'nan' and 'inf' are read as numbers and then refused as
    // not finite, while '1e400' is too large for a double and 'infinity' is not a spelling the
    // conversion knows, so both are "not a number". Range cases sit outside the limits quoted in
    // their message, such as 4000 against 500 .. 3500.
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
        {table + QStringList{"--tc-range", "30:50:10"}, "table needs either --json or --csv"},
        {table + QStringList{"--tc-range", "30:50:10", "--json", "--csv"},
         "table: --json and --csv exclude each other"},
        {table + QStringList{"--json"},
         "table needs either --tc-range or, for a condensing unit, --tle-range"},
        {table + QStringList{"--tc-range", "30:50:10", "--tle-range", "27:42:5", "--json"},
         "table: --tc-range and --tle-range exclude each other"},
        {table + QStringList{"--tc-range", "30:50", "--json"}, "--tc-range: '30:50' is not FROM:TO:STEP"},
        {table + QStringList{"--tc-range", "30:50:0", "--json"}, "--tc-range STEP: 0 is outside 1 .. 36"},
        {table + QStringList{"--tc-range", "30:nan:10", "--json"},
         "--tc-range TO: 'nan' is not a finite number"},
        {table + QStringList{"--tc-range", "30:500:10", "--json"},
         "--tc-range TO: 500 is outside -150 .. 212"},
        {prog + QStringList{"table", "--tc-range", "30:50:10", "--json"}, "table needs --t0-range"},
        {prog + QStringList{"coefficients", "--article", "10"}, "coefficients needs --refrigerant"},
        {prog + QStringList{"coefficients", "--article", "x", "--refrigerant", "R404A"},
         "--article: 'x' is not an article ID"},
        {prog + QStringList{"coefficients", "--article", "10", "--refrigerant", "R410A"},
         "hat keine Leistungsdaten für R410A"},
        {prog + QStringList{"coefficients", "--article", "999", "--refrigerant", "R404A"}, "no article 999"},
    };
    for (const Fall& f : faelle) {
        // mid(2) drops --prog and the temporary folder, which differ from run to run; left(80)
        // keeps the huge filters out of the trace.
        SCOPED_TRACE(f.argumente.mid(2).join(' ').left(80).toStdString());
        const Lauf l = Ausfuehren(f.argumente);
        EXPECT_EQ(l.status, 1);
        // The message must open standard error, so any line printed before it fails the case as
        // well.
        EXPECT_TRUE(l.fehler.startsWith("Error: ") && l.fehler.contains(f.meldung))
            << l.fehler.left(300).toStdString();
    }
}

// props takes the language of its messages: a refused state says why in the language asked for.
TEST(Cli, PropsSaysWhyInTheLanguageAskedFor) {
    const QStringList props{"--prog", SELKON_DIR, "props"};
    // The German text also needs the German number format: 500 appears as 500,0 with a decimal
    // comma.
    const Lauf de = Ausfuehren(props + QStringList{"--language", "De", "R134a", "DewPressure", "500"});
    EXPECT_EQ(de.status, 1);
    EXPECT_TRUE(
        de.fehler.contains(QString::fromUtf8("Taupunkt bei 500,0 °C liegt über der kritischen Temperatur")))
        << de.fehler.toStdString();
    // No --language here, and the message is expected in English.
    const Lauf en = Ausfuehren(props + QStringList{"R999", "DewPressure", "0"});
    EXPECT_EQ(en.status, 1);
    EXPECT_TRUE(en.fehler.contains("R999: unknown refrigerant")) << en.fehler.toStdString();
}

// A rebuild reads the XML exports. One wrongly encoded byte must stop it with the exact place, so
// that the user can find it in the file.
TEST(Cli, RebuildNamesTheByteThatIsNotUtf8) {
    TestFolder tmp;
    CopyFixture("daten", tmp.file("Daten"));
    tmp.write("Daten/Articles.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Articles>\n  <s/>\n"
                                    "  <Article><ID>1</ID><Description1>M\xFCller</Description1></Article>\n"
                                    "</Articles>\n");
    const Lauf l = Ausfuehren({"--prog", tmp.path(), "rebuild", "--force"});
    EXPECT_EQ(l.status, 1);
    // Compared as a whole, so the file's path, the position and the value of the byte all have to
    // be right.
    EXPECT_EQ(l.fehler.trimmed(),
              "Error: " + tmp.file("Daten/Articles.xml") +
                  ", line 4, column 37: Encountered incorrectly encoded content. (the byte "
                  "0xfc is not UTF-8)");
    // The failed rebuild must not leave a table made from the part read before the fault.
    EXPECT_FALSE(QFile::exists(tmp.file("Daten/Articles.cds")));
}

// On the demo installation: the performance table of compressors a search lists, against `point`
// and the calculation `point` runs; its CSV; the coefficients of a record.
TEST(Cli, TheTableOfSearchedCompressorsIsWhatPointComputes) {
    TestFolder tmp; // resets the globals
    QLocale::setDefault(QLocale::c());
    const QStringList prog = {"--prog", QStringLiteral(SELKON_DIR)};
    // The same installation is opened in this process too. PunktRechnen then gives reference
    // values that do not pass through the command line or its JSON.
    TDataModule1 dm(QStringLiteral(SELKON_DIR));
    dm.StartTabellenOeffnen();
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS), {});

    const QJsonArray treffer =
        Json(prog + QStringList{"select", "--refrigerant", "R404A, R507", "--t0", "-10", "--tc", "45",
                                "--families", "RBQM,RBQN,RBUQM,RBJ,RBW", "--json"})
            .array();
    // This must stop the test, not just mark it failed: with fewer than 8 results the step of the
    // next loop, size / 8, would be 0 and the loop would not end.
    ASSERT_GT(treffer.size(), 20);
    // Results spread over the list, and the first duplex compressor.
    std::vector<qsizetype> auswahl;
    // About eight samples: 80 results give a step of 10 and the indices 0, 10 .. 70. Because the
    // division rounds down there can be more, as with 21 results, where the step is 2 and 11 are
    // taken.
    for (qsizetype i = 0; i < treffer.size(); i += treffer.size() / 8)
        auswahl.push_back(i);
    // The spread may miss the duplex type, and the tandem check at the end needs one. If the
    // spread already holds this index, the article is simply checked twice.
    for (qsizetype i = 0; i < treffer.size(); ++i)
        if (treffer[i].toObject()["TypeName"].toString().startsWith("UQ")) {
            auswahl.push_back(i);
            break;
        }
    // Totals over the sampled articles. They are checked after the loop, so that a table of empty
    // cells cannot pass unnoticed.
    int gefuellt = 0, tandems = 0;
    for (const qsizetype i : auswahl) {
        const QJsonObject r = treffer[i].toObject();
        const QString artikel = QString::number(r["ArticleID"].toInt());
        const QString typ = r["TypeName"].toString();
        SCOPED_TRACE(typ.toStdString());
        // From -45 to 10 in steps of 5 there are 55 / 5 + 1 = 12 evaporating temperatures, two
        // more than the table holds.
        const QJsonObject t =
            Json(prog + QStringList{"table", "--article", artikel, "--refrigerant", "R404A, R507",
                                    "--t0-range", "-45:10:5", "--tc-range", "20:70:10", "--json"})
                .object();
        const QJsonArray t0 = t["t0"].toArray();
        ASSERT_EQ(t0.size(), 10); // cut to ten columns, the upper bound kept
        // The columns start at the warm end, so the upper bound comes first.
        EXPECT_EQ(t0.first().toDouble(), 10);
        // A duplex compressor opens as a tandem: two compressors, both at 50 Hz.
        const double faktor = typ.startsWith("UQ") ? 2 : 1;
        tandems += faktor == 2;
        // Becomes true at the first filled cell. It limits the slow extra run of `point` to one
        // per article and shows afterwards that the article had a value at all.
        bool verglichen = false;
        for (const QJsonValue& gv : t["groups"].toArray()) {
            const QJsonObject g = gv.toObject();
            for (qsizetype c = 0; c < t0.size(); ++c) {
                const QJsonValue q = g["Q0"].toArray()[c];
                // null marks a cell without a value; there is nothing to compare.
                if (q.isNull()) continue;
                ++gefuellt;
                TPunktEingabe e;
                e.ArtikelID = artikel.toInt();
                // The commands are given "R404A, R507", the reference point R404A alone. The exact
                // comparison below holds only if both lead to the same data.
                e.Kaeltemittel = "R404A";
                e.T0 = t0[c].toDouble();
                e.Tc = g["tc"].toDouble();
                e.UsefulSuperheat = 5; // the window's default superheat, which `table` types in
                const TPunktErgebnis p = PunktRechnen(dm, stoff, e);
                // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so the
                // table must carry the full result and not a value rounded for display.
                EXPECT_DOUBLE_EQ(q.toDouble(), faktor * p.Punkt.Q0) << e.T0 << "/" << *e.Tc;
                EXPECT_DOUBLE_EQ(g["P"].toArray()[c].toDouble(), faktor * p.Punkt.PowerInput);
                // The current can be missing in a cell whose capacity is filled, so it has its own
                // null check.
                if (!g["I"].toArray()[c].isNull()) {
                    EXPECT_NEAR(g["I"].toArray()[c].toDouble(), faktor * p.Punkt.Current, 1e-12);
                }
                const EnvelopeResult& b = p.Grenzen;
                // A filled cell may lie at most 5 K outside the application limits on any side:
                // with T0Max at 10, for example, 15 still passes and 16 does not.
                EXPECT_TRUE(b.T0Min - 5 <= e.T0 && e.T0 <= b.T0Max + 5 && b.TcMin - 5 <= *e.Tc &&
                            *e.Tc <= b.TcMax + 5);
                if (verglichen) continue;
                // Once per article through the command line itself.
                verglichen = true;
                // The grid values are whole degrees, so QString::number loses nothing. The
                // superheat must match e.UsefulSuperheat, or the two calculations would differ.
                const QJsonObject pj =
                    Json(prog + QStringList{"point", "--article", artikel, "--refrigerant", "R404A, R507",
                                            "--t0", QString::number(e.T0), "--tc", QString::number(*e.Tc),
                                            "--superheat", "5", "--json"})
                        .object();
                // `point` computes one compressor, so the factor is needed here as well.
                EXPECT_DOUBLE_EQ(q.toDouble(), faktor * pj["Q0"].toDouble());
            }
        }
        // Without this an article whose cells are all null would pass with nothing compared.
        EXPECT_TRUE(verglichen) << "no filled cell";
    }
    EXPECT_GT(gefuellt, 100);
    EXPECT_GT(tandems, 0);

    // The CSV: one line per grid row (2 heading rows, 4 rows per group).
    const Lauf csv = Ausfuehren(
        prog + QStringList{"table", "--article", QString::number(treffer[0].toObject()["ArticleID"].toInt()),
                           "--t0-range", "-40:10:5", "--tc-range", "30:50:10", "--csv"});
    EXPECT_EQ(csv.status, 0) << csv.fehler.toStdString();
    // It starts with what it is for: article, refrigerant and the conditions, then an empty line.
    QList<QByteArray> zeilen = csv.aus.trimmed().split('\n');
    ASSERT_GE(zeilen.size(), 7);
    EXPECT_TRUE(zeilen[0].startsWith("Typ")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith("Kältemittel")) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].contains("R404A")) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[3].startsWith("Sauggastemperatur")) << zeilen[3].toStdString();
    EXPECT_TRUE(zeilen[4].startsWith("Unterkühlung")) << zeilen[4].toStdString();
    EXPECT_TRUE(zeilen[5].startsWith("Überhitzung")) << zeilen[5].toStdString();
    EXPECT_TRUE(zeilen[6].isEmpty());
    // From here on index 0 is the first heading row of the grid.
    zeilen = zeilen.mid(7);
    // 30:50:10 gives three condensing temperatures, 30, 40 and 50, so 2 + 4 * 3 = 14 lines.
    EXPECT_EQ(zeilen.size(), 2 + 4 * 3);
    EXPECT_TRUE(zeilen[0].contains("to [°C]"));
    EXPECT_TRUE(zeilen[2].contains("Qo [W]"));

    // The coefficients as stored.
    const int artikel = treffer[0].toObject()["ArticleID"].toInt();
    const QJsonObject k = Json(prog + QStringList{"coefficients", "--article", QString::number(artikel),
                                                  "--refrigerant", "R404A", "--json"})
                              .object();
    // Moves the data module's tables to the records of this article and refrigerant; the AsFloat
    // and AsString calls below read whatever record is current.
    dm.LeistungSuchen("R404A", artikel);
    // Makes sure that the refrigerant record really is R404A before its values serve as the
    // reference.
    ASSERT_EQ(dm.TBKMittelS.AsString("Ashrae"), "R404A");
    const QJsonArray q = k["capacity"].toObject()["coefficients"].toArray();
    const QJsonArray pw = k["powerInput"].toObject()["coefficients"].toArray();
    ASSERT_EQ(q.size(), 10);
    ASSERT_EQ(pw.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // The JSON array counts from 0, the table fields from 1: q[0] belongs to Kaelteleistung1
        // and q[9] to Kaelteleistung10. Stored numbers must come back unchanged, hence EXPECT_EQ
        // without a tolerance.
        EXPECT_EQ(q[i].toDouble(), dm.TBLeistung.AsFloat("Kaelteleistung" + QString::number(i + 1))) << i;
        EXPECT_EQ(pw[i].toDouble(), dm.TBLeistung.AsFloat("Antriebsleistung" + QString::number(i + 1))) << i;
    }
    EXPECT_EQ(k["standard"].toString(), dm.TBLeistung.AsString("Norm").trimmed());
    EXPECT_EQ(k["suctionGas"].toObject()["value"].toDouble(), dm.TBLeistung.AsFloat("Sauggaswert"));
    // Just the start of the formula is fixed; it ties the order of the coefficients to their
    // terms.
    EXPECT_TRUE(k["equation"].toString().startsWith("c1 + c2*t0 + c3*tc"));
}

// The searches give the same rows, in the same order and with the same values, as before the
// search and the table engine were made faster: a digest of each list of the demo catalogue (article,
// list line, power input, current and capacity of every row), taken from the program as it was.
TEST(Cli, SearchResultsOnTheDemoCatalogueAreUnchanged) {
    const QStringList prog = {"--prog", QStringLiteral(SELKON_DIR)};
    // The number of rows is kept beside the digest because a digest alone cannot tell a missing
    // row from a changed value.
    const struct {
        QStringList argumente;
        int zeilen;
        const char* digest;
    } faelle[] = {
        {{"--refrigerant", "R404A, R507", "--t0", "-10", "--tc", "45"},
         220,
         "0e7cc2d180392bf359f0242ef907125005c7779cd23903a799dda4966bd56f47"},
        {{"--refrigerant", "R134a", "--t0", "0", "--tc", "50"},
         248,
         "a6fb85f7004b16f922395473582d010e0feb8dbe64ea7e19c09c4ddbbae254f3"},
        // The two-stage open compressors (WY) at the capacity of their two-stage cycle.
        {{"--refrigerant", "R404A, R507", "--t0", "-35", "--tc", "40"},
         233,
         "435d169c881b377463066fba57e7d75fe0a621c61390d314b32ac96b04ea0241"},
        // The air-cooled units once, at their balance; the sets pass adds the sets with receiver.
        {{"--refrigerant", "R404A, R507", "--t0", "-10", "--tc", "32", "--units", "--capacity", "10"},
         43,
         "72145f1b829d62c5bb30432a6864dc55e2e174efeb3ecbff8393ab0dc44f41d4"},
        {{"--refrigerant", "R22", "--t0", "5", "--tc", "55", "--hz", "60"},
         246,
         "012743a6495615f2719c99e278ed74cab7dc1caaebe969caeda2fa2f7d190821"},
        {{"--refrigerant", "R407C", "--t0", "-5", "--tc", "40", "--capacity", "20"},
         248,
         "336162929b1c8332af7bfbd6509346dba0d3ee2101aa97cb1553b4f609145615"},
        {{"--refrigerant", "R134a", "--t0", "-20", "--tc", "60", "--tsuc", "0", "--subcool", "5"},
         220,
         "a63c260747b3dac77141c0212cc46d0047aeff73048b8796476ac42f0258053e"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const QJsonArray zeilen =
            Json(prog + QStringList{"select"} + f.argumente + QStringList{"--json"}).array();
        // The rows are joined in the order received, so two rows changing places alter the digest
        // too.
        QByteArray text;
        for (const QJsonValue& z : zeilen) {
            const QJsonObject o = z.toObject();
            // Numbers enter with four decimals, so 12.34567 becomes 12.3457 and smaller
            // differences mostly vanish. A null or absent value counts as 0.0000. Changing a
            // separator, a field or the precision here invalidates all seven digests.
            text += QString::number(o["ArticleID"].toInteger()).toUtf8() + '|' +
                    o["Line"].toString().toUtf8() + '|' +
                    QByteArray::number(o["PowerInput"].toDouble(), 'f', 4) + '|' +
                    QByteArray::number(o["Current"].toDouble(), 'f', 4) + '|' +
                    QByteArray::number(o["Q0"].toDouble(), 'f', 4) + '\n';
        }
        EXPECT_EQ(zeilen.size(), f.zeilen);
        EXPECT_EQ(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex(), QByteArray(f.digest));
    }
}
