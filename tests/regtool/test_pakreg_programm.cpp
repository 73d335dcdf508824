// Pakreg --check as a scripted installation runs it: a copy of the utility in a program folder,
// started from another folder, without a display, in the user's language.
#include "RegtoolSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Outcome of one run. code is the utility's own exit code, -1 when the process did not start or
// did not finish in time, or -2 when it crashed. The negative values match none of the expected
// codes 0, 1 and 2, so a run that broke off cannot pass for a result.
struct Lauf {
    int code = -1;
    QString ausgabe; // standard output
    QString fehler;  // standard error
};

// Runs prog/Pakreg (--check unless other arguments are given) with the working folder
// `arbeitsordner` and the locale `locale`, without a display.
Lauf PakregPruefen(const QString& prog, const QString& arbeitsordner, const QString& locale,
                   const QStringList& argumente = {QStringLiteral("--check")}) {
    // The child gets the test's environment without the variables that take precedence over LANG,
    // so the language depends on `locale` alone. QT_QPA_PLATFORM goes too: a platform such as
    // offscreen, set for the test run, would hide that the utility needs a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC", "DISPLAY",
                          "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LANG"), locale);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(arbeitsordner);
    p.start(prog + QStringLiteral("/Pakreg"), argumente);
    Lauf l;
    // False after 60 seconds and also when the program could not be started; the texts are then
    // empty and code stays -1.
    if (!p.waitForFinished(60000)) return l;
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    l.ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

} // namespace

TEST(PakregProgramm, CheckFromAnotherFolder) {
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("Selkon"));
    ProgrammOrdner(prog);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PAKREG_EXE), prog + QStringLiteral("/Pakreg")));
    // The folder it is started from has a Daten folder of its own with a damaged file: the
    // utility must not look there.
    const QString anderswo = dir.filePath(QStringLiteral("anderswo"));
    ProgrammOrdner(anderswo);
    // Written after ProgrammOrdner, so that the damaged table is the one that remains.
    DateiSchreiben(anderswo + QStringLiteral("/Daten/Articles.cds"), "kaputt");
    const QString daten = QDir::toNativeSeparators(prog + QStringLiteral("/Daten"));

    struct Fall {
        const char* locale;
        const char* erwartet;
    };
    // de_AT gets the same text as de_DE, so the country plays no part there; Japanese, Polish and
    // the C locale get English. %1 is filled with the Daten path of the program folder, which
    // tells the two folders apart.
    const Fall faelle[] = {
        {"de_DE.UTF-8", "Tabellendateien gelesen: 24 im Ordner %1."},
        {"de_AT.UTF-8", "Tabellendateien gelesen: 24 im Ordner %1."},
        {"fr_FR.UTF-8", "Fichiers de table lus : 24 dans le dossier %1."},
        {"ru_RU.UTF-8", "Прочитано файлов таблиц: 24 в папке %1."},
        {"ja_JP.UTF-8", "Table files read: 24 in the folder %1."},
        {"pl_PL.UTF-8", "Table files read: 24 in the folder %1."},
        {"C", "Table files read: 24 in the folder %1."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.locale);
        const Lauf l = PakregPruefen(prog, anderswo, QString::fromLatin1(f.locale));
        EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
        // Decoded as UTF-8 before arg() fills in the path, since the Russian sentence is not
        // Latin-1.
        EXPECT_TRUE(l.ausgabe.contains(QString::fromUtf8(f.erwartet).arg(daten))) << l.ausgabe.toStdString();
    }
}

TEST(PakregProgramm, DamagedTableFileFailsAndIsNamed) {
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("Selkon"));
    ProgrammOrdner(prog);
    // Only this one table is damaged; Articles.cds stays intact, and the message must not name it.
    SeiteZerstoeren(prog + QStringLiteral("/Daten/Motors.cds"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PAKREG_EXE), prog + QStringLiteral("/Pakreg")));

    const Lauf de = PakregPruefen(prog, dir.path(), QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(de.code, 1);
    EXPECT_TRUE(de.ausgabe.isEmpty()) << de.ausgabe.toStdString();
    EXPECT_TRUE(de.fehler.contains(QStringLiteral("Die Tabellendatei Motors.cds ist beschädigt: ")))
        << de.fehler.toStdString();
    EXPECT_FALSE(de.fehler.contains(QStringLiteral("Articles.cds"))) << de.fehler.toStdString();

    // The same folder again, under a locale that falls back to English. The damage is reported a
    // second time, so the first check left the file as it was.
    const Lauf en = PakregPruefen(prog, dir.path(), QStringLiteral("ja_JP.UTF-8"));
    EXPECT_EQ(en.code, 1);
    EXPECT_TRUE(en.fehler.contains(QStringLiteral("The table file Motors.cds is damaged: ")))
        << en.fehler.toStdString();
}

TEST(PakregProgramm, MissingDataFolderFails) {
    QTemporaryDir dir;
    // Only the executable is copied, so there is no Daten folder beside it. Starting from the root
    // folder shows that the path in the message comes from where the program lies, not from the
    // working folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PAKREG_EXE), dir.filePath(QStringLiteral("Pakreg"))));
    const Lauf l = PakregPruefen(dir.path(), QDir::rootPath(), QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("Der Ordner %1 fehlt.")
                                      .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Daten"))))))
        << l.fehler.toStdString();
}

// Its arguments are read before anything needs a display; the installation it checks is the
// folder it lies in (through a link too) or the one --prog names.
TEST(PakregProgramm, ArgumentsAndProgramFolder) {
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("Selkon"));
    ProgrammOrdner(prog);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PAKREG_EXE), prog + QStringLiteral("/Pakreg")));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // bin holds nothing but this link. Reading 24 tables through it means that the link was
    // followed to prog before Daten was looked for.
    ASSERT_TRUE(QFile::link(prog + QStringLiteral("/Pakreg"), bin + QStringLiteral("/Pakreg")));
    const QString leer = dir.filePath(QStringLiteral("leer")); // a program folder without tables
    ASSERT_TRUE(QDir().mkpath(leer + QStringLiteral("/Daten")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PAKREG_EXE), leer + QStringLiteral("/Pakreg")));
    const QString gelesen = QStringLiteral("Table files read: 24 in the folder %1.")
                                .arg(QDir::toNativeSeparators(prog + QStringLiteral("/Daten")));

    struct Fall {
        QString programm;
        QStringList argumente;
        int code;
        // Left empty they match any output, as contains() is true for an empty string.
        QString aus, fehler; // contained in standard output and standard error
    };
    // Code 2 stands for arguments that cannot be used, 1 for a check that failed. The last two
    // rows cross the folders: the copy in leer succeeds with --prog set to prog, the copy in prog
    // fails with --prog set to leer, so the option outranks the program's own folder.
    const Fall faelle[] = {
        {prog, {"--frobnicate"}, 2, {}, "Pakreg: unknown argument --frobnicate\nusage: Pakreg"},
        {prog, {"--check", "extra"}, 2, {}, "unknown argument extra"},
        {prog, {"--check", "--check"}, 2, {}, "option given twice: --check"},
        {prog, {"--prog"}, 2, {}, "option needs a folder: --prog"},
        {prog, {"--help"}, 0, "usage: Pakreg [--prog DIR] [--check]", {}},
        {prog, {"--version"}, 0, "Pakreg (Selkon) ", {}},
        {bin, {"--check"}, 0, gelesen, {}},
        {leer, {"--prog", prog, "--check"}, 0, gelesen, {}},
        {prog,
         {"--check", "--prog=" + leer},
         1,
         {},
         QDir::toNativeSeparators(leer + QStringLiteral("/Daten"))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Lauf l = PakregPruefen(f.programm, dir.path(), QStringLiteral("C"), f.argumente);
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        EXPECT_TRUE(l.ausgabe.contains(f.aus)) << l.ausgabe.toStdString();
        EXPECT_TRUE(l.fehler.contains(f.fehler)) << l.fehler.toStdString();
        // A failure has to speak on standard error alone; the comparison with f.aus would not
        // notice extra output.
        if (f.code != 0) {
            EXPECT_TRUE(l.ausgabe.isEmpty()) << l.ausgabe.toStdString();
        }
    }
}
