// The runtime check over small program folders: what it accepts, what it reports and that it
// leaves the files alone.
#include "Laufzeit.h"
#include "RegtoolSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QString Daten(const QTemporaryDir& dir, const QString& prog) {
    return dir.filePath(prog + QStringLiteral("/Daten"));
}

} // namespace

// Readable names in failure messages.
void PrintTo(LaufzeitZustand z, std::ostream* os) {
    static const char* const namen[] = {"InOrdnung",   "LaufzeitFehlt", "LaufzeitZuAlt",
                                        "OrdnerFehlt", "KeineTabellen", "TabellenFehlerhaft"};
    *os << namen[static_cast<int>(z)];
}

void PrintTo(TabellenBefund::Art a, std::ostream* os) {
    static const char* const namen[] = {"NichtLesbar", "KeineDatenbank", "Beschaedigt", "OhneTabelle"};
    *os << namen[static_cast<int>(a)];
}

TEST(Laufzeit, GoodFolderIsReadCompletelyAndLeftAsItWas) {
    QTemporaryDir dir;
    // An installation folder whose name needs escaping in the URI the check opens the files with.
    const QString prog = dir.filePath(QStringLiteral("Selkon #2 100%"));
    ProgrammOrdner(prog, {QStringLiteral("Articles.cds")});
    const QString daten = prog + QStringLiteral("/Daten");
    // A table named in another letter case, and a file whose only table has another name: the
    // program reads both.
    TabelleSchreiben(daten + QStringLiteral("/Motors.cds"), QStringLiteral("MOTORS"));
    TabelleSchreiben(daten + QStringLiteral("/Legend.cds"), QStringLiteral("LegendText"));
    // Opened only read-only, a file in WAL mode would get -wal and -shm files beside it.
    TabelleSchreiben(daten + QStringLiteral("/Refrigerants.cds"), {}, true);
    DateiSchreiben(daten + QStringLiteral("/Articles.xml"), "<export/>");
    const auto vorher = OrdnerAbbild(daten);

    const LaufzeitBefund b = LaufzeitPruefen(prog);

    EXPECT_EQ(b.zustand, LaufzeitZustand::InOrdnung) << BefundText(b).toStdString();
    EXPECT_EQ(b.version, QString::fromUtf8(sqlite3_libversion()));
    EXPECT_EQ(b.mindestVersion, QStringLiteral(SQLITE_VERSION)); // the build's own version
    EXPECT_EQ(b.tabellen, 4);
    EXPECT_EQ(b.gelesen, 4);
    EXPECT_TRUE(b.fehler.empty());
    EXPECT_EQ(OrdnerAbbild(daten), vorher);
    const QString text = BefundText(b);
    EXPECT_TRUE(text.contains(QStringLiteral("SQLite %1 ist vorhanden").arg(b.version)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tabellendateien gelesen: 4 im Ordner %1").arg(daten)))
        << text.toStdString();
}

struct FehlerFall {
    const char* name;
    const char* datei;
    std::function<void(const QString&)> anlegen;
    TabellenBefund::Art art;
    const char* text; // part of the message line naming the file
};

void PrintTo(const FehlerFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LaufzeitTabellenfehler : public testing::TestWithParam<FehlerFall> {};

TEST_P(LaufzeitTabellenfehler, NamesTheFileAndCountsTheOthers) {
    const FehlerFall& fall = GetParam();
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("Selkon"));
    ProgrammOrdner(prog, {QStringLiteral("Articles.cds"), QStringLiteral("Motors.cds")});
    fall.anlegen(Daten(dir, QStringLiteral("Selkon")) + QLatin1Char('/') + QString::fromUtf8(fall.datei));

    const LaufzeitBefund b = LaufzeitPruefen(prog);

    ASSERT_EQ(b.zustand, LaufzeitZustand::TabellenFehlerhaft);
    EXPECT_EQ(b.tabellen, 3);
    EXPECT_EQ(b.gelesen, 2);
    ASSERT_EQ(b.fehler.size(), 1u);
    EXPECT_EQ(b.fehler[0].datei, QString::fromUtf8(fall.datei));
    EXPECT_EQ(b.fehler[0].art, fall.art) << b.fehler[0].detail.toStdString();
    const QString text = BefundText(b);
    EXPECT_TRUE(text.contains(QString::fromUtf8(fall.text))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehlerfrei gelesen: 2 von 3 Tabellendateien")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bitte installieren Sie das Programm neu.")))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LaufzeitTabellenfehler,
    testing::Values(
        FehlerFall{
            "TextFile", "Notes.cds",
            [](const QString& p) { DateiSchreiben(p, QByteArray("Kein Tabelleninhalt\n").repeated(50)); },
            TabellenBefund::Art::KeineDatenbank, "Die Datei Notes.cds ist keine Tabellendatei"},
        // SQLite takes an empty file for an empty database: only the missing table gives it away.
        FehlerFall{"EmptyFile", "Empty.cds", [](const QString& p) { DateiSchreiben(p, {}); },
                   TabellenBefund::Art::OhneTabelle,
                   "Die Tabellendatei Empty.cds enthält die Tabelle Empty nicht"},
        FehlerFall{"OtherTables", "Groups.cds",
                   [](const QString& p) {
                       TabelleSchreiben(p, QStringLiteral("Eins"));
                       sqlite3* db = nullptr;
                       sqlite3_open(p.toUtf8().constData(), &db);
                       sqlite3_exec(db, "CREATE TABLE Zwei (x)", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                   },
                   TabellenBefund::Art::OhneTabelle,
                   "Die Tabellendatei Groups.cds enthält die Tabelle Groups nicht"},
        FehlerFall{"DamagedPage", "Legend.cds",
                   [](const QString& p) {
                       TabelleSchreiben(p);
                       SeiteZerstoeren(p);
                   },
                   TabellenBefund::Art::Beschaedigt, "Die Tabellendatei Legend.cds ist beschädigt"},
        FehlerFall{"Truncated", "Legend.cds",
                   [](const QString& p) {
                       TabelleSchreiben(p);
                       QFile f(p);
                       f.resize(4096 + 100);
                   },
                   TabellenBefund::Art::Beschaedigt, "Die Tabellendatei Legend.cds ist beschädigt"}),
    [](const testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

TEST(Laufzeit, FolderFaults) {
    struct Fall {
        const char* name;
        std::function<void(const QString& prog)> anlegen;
        LaufzeitZustand zustand;
        const char* text;
    };
    const Fall faelle[] = {
        {"no Daten folder", [](const QString& prog) { QDir().mkpath(prog); }, LaufzeitZustand::OrdnerFehlt,
         "Der Ordner %1 fehlt."},
        // The program opens Daten/ with exactly this spelling.
        {"folder in other letter case",
         [](const QString& prog) {
             QDir().mkpath(prog + QStringLiteral("/daten"));
             TabelleSchreiben(prog + QStringLiteral("/daten/Articles.cds"));
         },
         LaufzeitZustand::OrdnerFehlt, "Der Ordner %1 fehlt."},
        {"exports but no tables",
         [](const QString& prog) {
             QDir().mkpath(prog + QStringLiteral("/Daten"));
             DateiSchreiben(prog + QStringLiteral("/Daten/Articles.xml"), "<export/>");
         },
         LaufzeitZustand::KeineTabellen, "Im Ordner %1 gibt es keine Tabellendateien (*.cds)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString prog = dir.filePath(QStringLiteral("Selkon"));
        f.anlegen(prog);
        const LaufzeitBefund b = LaufzeitPruefen(prog);
        EXPECT_EQ(b.zustand, f.zustand);
        EXPECT_EQ(b.gelesen, 0);
        const QString text = BefundText(b);
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.text).arg(prog + QStringLiteral("/Daten"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Bitte installieren Sie das Programm neu.")))
            << text.toStdString();
    }
}

TEST(Laufzeit, MissingRuntimeNamesThePackage) {
    QTemporaryDir dir;
    ProgrammOrdner(dir.path(), {QStringLiteral("Articles.cds")});
    LaufzeitVorgaben v;
    v.bibliothek = QStringLiteral("selkon_no_such_runtime");

    const LaufzeitBefund b = LaufzeitPruefen(dir.path(), v);

    EXPECT_EQ(b.zustand, LaufzeitZustand::LaufzeitFehlt);
    EXPECT_TRUE(b.version.isEmpty());
    EXPECT_EQ(b.tabellen, 0);
    const QString text = BefundText(b);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datenbank-Laufzeit SQLite wurde nicht gefunden: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("selkon_no_such_runtime"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bitte installieren Sie das Paket libsqlite3-0.")))
        << text.toStdString();
}

TEST(Laufzeit, RuntimeOlderThanTheMinimumNamesBothVersions) {
    QTemporaryDir dir;
    ProgrammOrdner(dir.path(), {QStringLiteral("Articles.cds")});
    LaufzeitVorgaben v;
    v.mindestVersion = sqlite3_libversion_number() + 1;

    const LaufzeitBefund b = LaufzeitPruefen(dir.path(), v);

    EXPECT_EQ(b.zustand, LaufzeitZustand::LaufzeitZuAlt);
    EXPECT_EQ(b.mindestVersion, SqliteVersionText(v.mindestVersion));
    EXPECT_EQ(BefundText(b),
              QStringLiteral("Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 "
                             "oder neuer.\nBitte aktualisieren Sie das Paket libsqlite3-0.")
                  .arg(QString::fromUtf8(sqlite3_libversion()), b.mindestVersion));

    v.mindestVersion = sqlite3_libversion_number(); // the same version is enough
    EXPECT_EQ(LaufzeitPruefen(dir.path(), v).zustand, LaufzeitZustand::InOrdnung);
}

TEST(Laufzeit, VersionText) {
    EXPECT_EQ(SqliteVersionText(3040001), QStringLiteral("3.40.1"));
    EXPECT_EQ(SqliteVersionText(3008000), QStringLiteral("3.8.0"));
}
