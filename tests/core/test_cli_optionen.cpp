// selkon-cli's command line: help and version, options each verb declares (misspelt, repeated,
// empty or exclusive ones refused), --prog anywhere, and the program folder taken from the
// executable's own place rather than the current folder.
#include "DBErstell.h"
#include "Rechenfixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// One finished run. Unlike in the tests that parse JSON, standard output is decoded to text here,
// since it is searched for phrases and compared.
struct Lauf {
    int status = -1;
    QString fehler; // standard error
    QString aus;    // standard output
};

// Runs `programm` to its end. Both the executable and the folder it starts in can be chosen, which
// the tests of the program folder and of the read-only folder need; with `ordner` empty the child
// inherits the test's own current folder.
Lauf Ausfuehren(const QStringList& argumente, const QString& programm = QStringLiteral(SELKON_CLI),
                const QString& ordner = QString()) {
    QProcess p;
    if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
    p.start(programm, argumente);
    // Also false when the program could not be started, for example because a copy is not
    // executable.
    EXPECT_TRUE(p.waitForFinished(60000)) << argumente.join(' ').toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed: " << argumente.join(' ').toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

// Two exit codes are told apart: 2 when no known verb can be made out, together with the usage
// text, and 1 when a verb is known but its options are wrong, which the next test covers.
TEST(CliOptionen, HelpAndVersionOnStandardOutputUsageErrorsOnStandardError) {
    struct Fall {
        QStringList argumente;
        int status;
        const char* text; // on standard output for status 0, on standard error otherwise
    };
    // Help comes before other checks: `table --help` succeeds with a program folder that does not
    // exist, and `datasheet --help` does so without the rest of its options. An empty command line
    // is an error, not a request for help.
    const Fall faelle[] = {
        {{"--help"}, 0, "usage: selkon-cli [--prog DIR] VERB [OPTIONS]"},
        {{"-h"}, 0, "  select --refrigerant NAME --t0 X --tc X"},
        {{"help"}, 0, "'selkon-cli help VERB' describes a verb"},
        {{"help", "select"}, 0, "  --capacity X"},
        {{"select", "--help"}, 0, "Give at most one of --json, --csv."},
        {{"--prog", "/nirgends", "table", "--help"}, 0, "Give exactly one of --tc-range, --tle-range."},
        {{"datasheet", "--article", "1", "--help"}, 0, "  --sections LIST"},
        {{"--version"}, 0, "selkon-cli (Selkon) "},
        {{}, 2, "usage: selkon-cli"},
        {{"frobnicate"}, 2, "selkon-cli: unknown verb 'frobnicate'"},
        {{"help", "frobnicate"}, 2, "'help' takes one verb: frobnicate"},
        {{"--frobnicate", "select"}, 2, "selkon-cli: unknown option --frobnicate"},
        {{"--prog", "/tmp"}, 2, "selkon-cli: no verb given"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Lauf l = Ausfuehren(f.argumente);
        EXPECT_EQ(l.status, f.status);
        // Each run may write to one of the two streams only, so that help can be piped and errors
        // do not end up in the piped data.
        if (f.status == 0) {
            EXPECT_TRUE(l.aus.contains(QString::fromUtf8(f.text))) << l.aus.toStdString();
            EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.toStdString();
        } else {
            EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.text))) << l.fehler.toStdString();
            // The usage text accompanies the specific message on each usage error.
            EXPECT_TRUE(l.fehler.contains("usage: selkon-cli"));
            EXPECT_TRUE(l.aus.isEmpty()) << l.aus.toStdString();
        }
    }
    // The verb's help is the same asked either way.
    EXPECT_EQ(Ausfuehren({"help", "technik"}).aus, Ausfuehren({"technik", "--help"}).aus);
}

// Each case expects the option to be named in the message, with a near match suggested where there
// is one.
TEST(CliOptionen, UndeclaredRepeatedEmptyAndExclusiveOptionsAreRefusedByName) {
    // Refused before anything is read: no program folder is needed.
    const QStringList select = {"--prog", "/nirgends", "select", "--refrigerant", "R404A", "--t0",
                                "-10",    "--tc",      "40"};
    // As with select above, the folder does not exist. If a case got as far as opening the tables,
    // it would fail with a different message.
    const QStringList technik = {"--prog", "/nirgends", "technik", "--article", "10"};
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // A near miss such as --capacty gets a suggestion; --frobnicate resembles nothing and gets the
    // pointer to the help. Repetition is counted over both spellings, so --refrigerant R404A
    // followed by --refrigerant=R22 is a duplicate. A list of separators and blanks, such as ' ,
    // ,', counts as empty. The -10 in select shows that a value may begin with a minus sign
    // without being taken for an option.
    const Fall faelle[] = {
        {select + QStringList{"--capacty", "50"},
         "select has no option --capacty (did you mean --capacity?)"},
        {technik + QStringList{"--superheet", "20"},
         "technik has no option --superheet (did you mean --superheat?)"},
        {select + QStringList{"--frobnicate"},
         "select has no option --frobnicate; 'selkon-cli select --help'"},
        {select + QStringList{"--t0", "-5"}, "option --t0 is given twice"},
        {select + QStringList{"--units", "--units"}, "option --units is given twice"},
        {select + QStringList{"--prog", "/anderswo"}, "option --prog is given twice"},
        {select + QStringList{"--csv", "--json"}, "select: --json and --csv exclude each other"},
        {select + QStringList{"--json", "--pdf", "x.pdf"}, "select: --json and --pdf exclude each other"},
        {select + QStringList{"--families", ","}, "option --families: the list ',' is empty"},
        {select + QStringList{"--families", " , ,"}, "the list ' , ,' is empty"},
        {select + QStringList{"--refrigerant=R22"}, "option --refrigerant is given twice"},
        {QStringList{"select", "--refrigerant="}, "option --refrigerant has an empty value"},
        {QStringList{"select", "--refrigerant", ""}, "option --refrigerant has an empty value"},
        {select + QStringList{"--capacity"}, "option --capacity needs a value"},
        {select + QStringList{"--json=yes"}, "option --json takes no value"},
        {technik + QStringList{"--tc-range", "30:50:10"}, "technik has no option --tc-range"},
        {{"table", "--article", "10", "--pages"}, "table has no option --pages"},
        {{"datasheet", "--article", "10", "--json", "--pdf", "x.pdf"}, "datasheet has no option --json"},
        {{"table", "--article", "10", "--tc-range", "30:50:10", "--tle-range", "30:50:10"},
         "table: --tc-range and --tle-range exclude each other"},
        {{"point", "--tc", "40", "--tle", "30"}, "point: --tc and --tle exclude each other"},
        {{"dump", "TBArtikel", "--order", ";"}, "option --order: the list ';' is empty"},
        {{"rebuild", "--force=1"}, "option --force takes no value"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Lauf l = Ausfuehren(f.argumente);
        // Status 1 and not 2: the verb was recognised.
        EXPECT_EQ(l.status, 1);
        // (Qt may write a line of its own first where a PDF would be drawn.)
        EXPECT_TRUE(l.fehler.contains("Error: ") && l.fehler.contains(QString::fromUtf8(f.meldung)))
            << l.fehler.toStdString();
        // A refused command must not have begun its output.
        EXPECT_TRUE(l.aus.isEmpty());
    }
}

// The program folder is the one the executable lies in, its links resolved; --prog, before or
// after the verb and in either spelling, overrides it.
TEST(CliOptionen, ProgramFolderIsTheExecutablesOwn) {
    // Layout: prog holds the tables and a copy of the executable, bin just a link to it, and
    // anderswo is the folder the runs start in.
    TestFolder tmp;
    const QString prog = tmp.file("prog");
    RechenInstallation(prog);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SELKON_CLI), prog + "/selkon-cli"));
    // The copy gets the same permissions as the built program, as it has to be executable.
    QFile::setPermissions(prog + "/selkon-cli", QFile::permissions(QStringLiteral(SELKON_CLI)));
    ASSERT_TRUE(QDir().mkpath(tmp.file("bin")));
    // bin has no tables. If the link were not followed, the program would look for them there and
    // fail.
    ASSERT_TRUE(QFile::link(prog + "/selkon-cli", tmp.file("bin/sk")));
    // The folder it is started from has no tables of its own.
    const QString anderswo = tmp.file("anderswo");
    // A decoy: a program that looked in its current folder would find a Daten folder here, but an
    // empty one.
    ASSERT_TRUE(QDir().mkpath(anderswo + "/Daten"));

    // Sorting by ID fixes the order of the rows, so the outputs can be compared as whole texts.
    const QStringList dump = {"dump", "TBArtikel", "--order", "ID"};
    const Lauf erwartet = Ausfuehren(QStringList{"--prog", prog} + dump);
    ASSERT_EQ(erwartet.status, 0) << erwartet.fehler.toStdString();
    // More than two lines, so the comparisons below cannot succeed on an empty or nearly empty
    // dump.
    ASSERT_GT(erwartet.aus.count('\n'), 2);
    struct Fall {
        QString programm;
        QStringList argumente;
    };
    // The first two cases give no --prog and depend on where the executable lies, once through the
    // link and once directly. The other three run the built program from its own place, with
    // --prog after the verb or in the spelling with an equals sign.
    const Fall faelle[] = {
        {tmp.file("bin/sk"), dump},
        {prog + "/selkon-cli", dump},
        {QStringLiteral(SELKON_CLI), dump + QStringList{"--prog", prog}},
        {QStringLiteral(SELKON_CLI), QStringList{"--prog=" + prog} + dump},
        {QStringLiteral(SELKON_CLI), dump + QStringList{"--prog=" + prog}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.programm + ' ' + f.argumente.join(' ')).toStdString());
        // Started in anderswo each time, so a right result cannot come from the current folder.
        const Lauf l = Ausfuehren(f.argumente, f.programm, anderswo);
        EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
        EXPECT_EQ(l.aus, erwartet.aus);
    }
}

// A program folder the user may not change: a catalogue newer than the tables is not rebuilt
// half-way; the message says who rebuilds it and how, and the tables stay as they were.
TEST(CliOptionen, ReadOnlyProgramFolderIsNotRebuiltAndSaysWhatToDo) {
    // The order matters: build the tables, note their state, take the write permission away, run,
    // give it back, and only then check.
    TestFolder tmp;
    const QString prog = tmp.file("prog");
    CopyFixture("calc", prog + "/Daten");
    DBNeuAufbauen(prog + "/Daten", {}, 1.0); // a state older than the exports
    // Read before the run, as the reference for the last check.
    const QByteArray stand = tmp.read("prog/Daten/Stand.dat");
    // Program and leading arguments in one list, because root needs a wrapper in front of
    // selkon-cli and an ordinary user does not.
    QStringList programm;
    if (::geteuid() == 0) {
        // root may write everywhere: the check runs as an ordinary user.
        if (QProcess::execute("runuser", {"-u", "nobody", "--", "true"}) != 0)
            GTEST_SKIP() << "running as root without runuser/nobody";
        // runuser switches to nobody, and env then sets HOME to a path inside the test folder in
        // place of the caller's home.
        programm = QStringList{
            "runuser", "-u", "nobody", "--", "env", "HOME=" + tmp.file("home"), QStringLiteral(SELKON_CLI)};
        // nobody has to pass through the temporary folder to reach prog. The permissions it has
        // are kept; reading and entering are added for others.
        QFile::setPermissions(tmp.path(),
                              QFile::permissions(tmp.path()) | QFile::ExeOther | QFile::ReadOther);
    } else {
        programm = QStringList{QStringLiteral(SELKON_CLI)};
    }
    // No write permission for anyone, the owner included. The folder's own permission decides
    // whether files can be created, replaced or removed in it.
    QFile::setPermissions(prog + "/Daten", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // first() is the program to start and mid(1) its leading arguments. For an ordinary user
    // mid(1) is empty and selkon-cli is started directly.
    const Lauf l = Ausfuehren(programm.mid(1) + QStringList{"--prog", prog, "rebuild"}, programm.first());
    // Given back before the checks, whatever their outcome; without it an ordinary user could not
    // delete the files in the folder when the test cleans up.
    QFile::setPermissions(prog + "/Daten", QFile::permissions(prog + "/Daten") | QFile::WriteOwner);
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.fehler.contains("are newer than the tables, but this user may not change the folder"))
        << l.fehler.toStdString();
    // The advice must be a complete command with this program folder in it, ready to be copied.
    EXPECT_TRUE(l.fehler.contains("selkon-cli --prog " + prog + " rebuild")) << l.fehler.toStdString();
    // The state file is byte for byte the one from before the run.
    EXPECT_EQ(tmp.read("prog/Daten/Stand.dat"), stand);
}
