// selkon-cli and the files around it: a verb that fails leaves existing files as they were (a full
// disk, a point that cannot be computed), reports need fonts, a damaged journal has a way out, and
// the verbs read the program's settings folder.
#include "DBErstell.h"
#include "Defs.h"
#include "Rechenfixture.h"
#include "TestSupport.h"
#include "WechselJournal.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Lauf {
    int status = -1;
    QString fehler;
    QString aus;
};

class CliDateienTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prog = new TestFolder;
        RechenInstallation(prog->path());
        QFile::copy(QStringLiteral(SELKON_DIR "/ASEREP32.so"), prog->file("ASEREP32.so"));
        QFile::link(QStringLiteral(SELKON_FLUIDS), prog->file("reflibs"));
    }
    static void TearDownTestSuite() {
        delete prog;
        prog = nullptr;
    }

    // Runs selkon-cli on `ordner` with the C locale (the system's reasons in English) and the
    // variables of `env` added.
    static Lauf Cli(const QString& ordner, const QStringList& argumente, const QStringList& env = {}) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("LANG", "C");
        e.insert("LC_ALL", "C");
        for (const QString& v : env)
            e.insert(v.section('=', 0, 0), v.section('=', 1));
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(SELKON_CLI), QStringList{"--prog", ordner} + argumente);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()),
                QString::fromUtf8(p.readAllStandardOutput())};
    }

    static inline TestFolder* prog = nullptr;
    const QStringList punkt = {"--article", "1", "--refrigerant", "R404A", "--t0", "-12"};
};

// A small file system of its own that can be filled; only where the tests may mount one.
class VolleTmpfs {
public:
    VolleTmpfs() {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("mount").isEmpty()) return;
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir_.path()}) != 0) return;
        gemountet_ = true;
    }
    ~VolleTmpfs() {
        if (gemountet_) QProcess::execute("umount", {dir_.path()});
    }
    bool Da() const { return gemountet_; }
    QString Datei(const QString& name) const { return dir_.filePath(name); }
    // Fills what is left, so that the next write fails.
    void Fuellen() const {
        QFile f(dir_.filePath("fuellung"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }

private:
    QTemporaryDir dir_;
    bool gemountet_ = false;
};

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

TEST_F(CliDateienTest, AFullDiskKeepsTheOldFileAndNamesTheReason) {
    VolleTmpfs fs;
    if (!fs.Da()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const QByteArray alt = "{\\rtf1 alt}";
    for (const char* name : {"a.rtf", "a.pdf"}) {
        QFile f(fs.Datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    fs.Fuellen();
    const Lauf tender =
        Cli(prog->path(), QStringList{"technik"} + punkt + QStringList{"--tender", fs.Datei("a.rtf")});
    EXPECT_EQ(tender.status, 1);
    EXPECT_TRUE(tender.fehler.contains("No space left on device")) << tender.fehler.toStdString();
    EXPECT_EQ(Lesen(fs.Datei("a.rtf")), alt);
    const Lauf pdf =
        Cli(prog->path(), QStringList{"datasheet"} + punkt + QStringList{"--pdf", fs.Datei("a.pdf")});
    EXPECT_EQ(pdf.status, 1);
    EXPECT_TRUE(pdf.fehler.contains("No space left on device")) << pdf.fehler.toStdString();
    EXPECT_EQ(Lesen(fs.Datei("a.pdf")), alt);
    EXPECT_EQ(QDir(fs.Datei(".")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.pdf", "a.rtf", "fuellung"}));
}

TEST_F(CliDateienTest, APointThatCannotBeComputedWritesNoTenderText) {
    TestFolder t;
    t.write("a.rtf", "alt");
    // Article 13 has no capacity data.
    const Lauf l = Cli(prog->path(),
                       {"technik", "--article", "13", "--refrigerant", "R404A", "--tender", t.file("a.rtf")});
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.fehler.contains("is not written")) << l.fehler.toStdString();
    EXPECT_EQ(t.read("a.rtf"), "alt");
}

// Without any font the pages would be boxes: nothing is written and the packages are named.
TEST_F(CliDateienTest, ReportsWithoutFontsFailAndNameThePackages) {
    TestFolder t;
    t.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + t.file("cache").toUtf8() +
                              "</cachedir></fontconfig>\n");
    const QStringList leer = {"FONTCONFIG_FILE=" + t.file("fonts.conf")};
    struct Fall {
        const char* name;
        QStringList argumente;
    };
    const Fall faelle[] = {
        {"datasheet", QStringList{"datasheet"} + punkt + QStringList{"--pdf", t.file("a.pdf")}},
        {"select",
         {"select", "--refrigerant", "R404A", "--t0", "-10", "--tc", "40", "--pdf", t.file("b.pdf")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = Cli(prog->path(), f.argumente, leer);
        EXPECT_EQ(l.status, 1);
        EXPECT_TRUE(l.fehler.contains("fonts-liberation2") && l.fehler.contains("Liberation Sans"))
            << l.fehler.toStdString();
    }
    EXPECT_FALSE(QFile::exists(t.file("a.pdf")));
    EXPECT_FALSE(QFile::exists(t.file("b.pdf")));
}

// Random bytes in the journal: the tables stay closed with a message that shows the way out, and
// the rebuild of every table takes it, keeping the damaged journal aside.
TEST_F(CliDateienTest, ADamagedJournalIsReportedAndAForcedRebuildMendsIt) {
    TestFolder t;
    RechenInstallation(t.path());
    const QByteArray zufall("\x13\x9a\xfe\x00\x41 kaputt \x7f", 13);
    t.write(QStringLiteral("Daten/") + kWechselJournal, zufall);

    const Lauf vorher = Cli(t.path(), {"dump", "TBArtikel"});
    EXPECT_EQ(vorher.status, 1);
    EXPECT_TRUE(vorher.fehler.contains("rebuild --force")) << vorher.fehler.toStdString();

    const Lauf neu = Cli(t.path(), {"rebuild", "--force"});
    EXPECT_EQ(neu.status, 0) << neu.fehler.toStdString();
    EXPECT_TRUE(neu.fehler.contains("The damaged journal is kept as")) << neu.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(t.file(QStringLiteral("Daten/") + kWechselJournal)));
    const QStringList beiseite =
        QDir(t.file("Daten")).entryList({QStringLiteral("Tabellenwechsel.jnl.defekt-*")});
    ASSERT_EQ(beiseite.size(), 1);
    EXPECT_EQ(t.read("Daten/" + beiseite[0]), zufall);

    const Lauf danach = Cli(t.path(), {"dump", "TBArtikel"});
    EXPECT_EQ(danach.status, 0) << danach.fehler.toStdString();
    EXPECT_FALSE(danach.aus.isEmpty());
}

// The verbs read the program's settings folder: its language, units and table ranges.
TEST_F(CliDateienTest, TheVerbsUseTheProgramsSettingsFolder) {
    TestFolder home;
    const QString ini = home.file("Documents/OstrelSelkon");
    home.write("Documents/OstrelSelkon/units.dat", "1\n0\n1\n"); // Btu/h, kW, °F
    QByteArray satz(324, '\0');
    satz[256] = 2;
    satz.replace(257, 2, "En");
    satz[288] = 2;
    satz[292] = 2;
    satz.replace(293, 2, "En");
    home.write("Documents/OstrelSelkon/search.ini", satz);
    const QStringList env = {"HOME=" + home.path()};

    const Lauf l = Cli(prog->path(), QStringList{"technik"} + punkt + QStringList{"--json"}, env);
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.aus.contains("Btu/h")) << l.aus.left(400).toStdString();
    EXPECT_TRUE(l.aus.contains("°F")) << l.aus.left(400).toStdString();
    // Given options still decide.
    const Lauf de =
        Cli(prog->path(), QStringList{"technik"} + punkt + QStringList{"--json", "--display-units", "0,0,0"},
            env);
    EXPECT_FALSE(de.aus.contains("Btu/h"));
    // Nothing is created there.
    EXPECT_EQ(QDir(ini).entryList(QDir::Files), QStringList({"search.ini", "units.dat"}));
}
