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

// Only puts the path together; the folder need not exist.
QString Daten(const QTemporaryDir& dir, const QString& prog) {
    return dir.filePath(prog + QStringLiteral("/Daten"));
}

} // namespace

// Readable names in failure messages.
void PrintTo(LaufzeitZustand z, std::ostream* os) {
    // Indexed by the enum's value, so the names must stand in the order of its declaration, and a
    // new value needs its name here. GoogleTest finds PrintTo by argument-dependent lookup, which
    // is why it stands outside the unnamed namespace.
    static const char* const namen[] = {"InOrdnung",     "LaufzeitFehlt",      "LaufzeitZuAlt", "OrdnerFehlt",
                                        "KeineTabellen", "TabellenFehlerhaft", "Unvollstaendig"};
    *os << namen[static_cast<int>(z)];
}

void PrintTo(TabellenBefund::Art a, std::ostream* os) {
    // Same rule as above: one name for each value, in the order of the enum.
    static const char* const namen[] = {"NichtLesbar", "KeineDatenbank", "Beschaedigt", "OhneTabelle",
                                        "Fehlt",       "KeineDatei",     "FelderFehlen"};
    *os << namen[static_cast<int>(a)];
}

// Starts from a complete folder, replaces some files by unusual but readable ones, adds two that
// must not count, and compares the folder before and after the check.
TEST(Laufzeit, GoodFolderIsReadCompletelyAndLeftAsItWas) {
    QTemporaryDir dir;
    // An installation folder whose name needs escaping in the URI the check opens the files with.
    const QString prog = dir.filePath(QStringLiteral("Selkon #2 100%"));
    // In a URI an unescaped # would end the path and a % would start an escape sequence.
    ProgrammOrdner(prog);
    const QString daten = prog + QStringLiteral("/Daten");
    // A table named in another letter case, a file named in another letter case, and a file whose
    // only table has another name: the program reads them all.
    for (const char* d : {"Motors.cds", "Legenden.cds", "Refrigerants.cds", "Fussnoten.cds"})
        QFile::remove(daten + QLatin1Char('/') + QLatin1String(d));
    // The four files had to be removed first: TabelleSchreiben opens an existing file and adds to
    // it, so Motors.cds would fail on CREATE TABLE, as SQLite compares table names without regard
    // to case, and Fussnoten.cds would end up with two tables.
    TabelleSchreiben(daten + QStringLiteral("/Motors.cds"), QStringLiteral("MOTORS"));
    TabelleSchreiben(daten + QStringLiteral("/LEGENDEN.CDS"), QStringLiteral("Legenden"));
    // Has the fields of Fussnoten, because the builder's definition is looked up by the file when
    // the table name is unknown.
    TabelleSchreiben(daten + QStringLiteral("/Fussnoten.cds"), QStringLiteral("Anmerkungen"));
    // Opened only read-only, a file in WAL mode would get -wal and -shm files beside it.
    TabelleSchreiben(daten + QStringLiteral("/Refrigerants.cds"), {}, true);
    // A table file the program does not open is not looked at.
    DateiSchreiben(daten + QStringLiteral("/Alt.cds"), "kein Inhalt");
    DateiSchreiben(daten + QStringLiteral("/Articles.xml"), "<export/>");
    // Taken after the last fixture file is written and before the check. As it holds times and
    // hashes, a rewritten file shows up as well as a new -wal or -shm file.
    const auto vorher = OrdnerAbbild(daten);

    const LaufzeitBefund b = LaufzeitPruefen(prog);

    EXPECT_EQ(b.zustand, LaufzeitZustand::InOrdnung) << BefundText(b).toStdString();
    // The test asks the SQLite library it runs with, so the check must have found a library of the
    // same version.
    EXPECT_EQ(b.version, QString::fromUtf8(sqlite3_libversion()));
    EXPECT_EQ(b.mindestVersion, QStringLiteral(SQLITE_VERSION)); // the build's own version
    // One for each definition of the builder; Alt.cds and Articles.xml do not raise the number. A
    // table added to the builder changes this count and the 24 and 23 in the tests below.
    EXPECT_EQ(b.tabellen, 24);
    EXPECT_EQ(b.gelesen, 24);
    EXPECT_TRUE(b.fehler.empty());
    EXPECT_EQ(OrdnerAbbild(daten), vorher);
    const QString text = BefundText(b);
    EXPECT_TRUE(text.contains(QStringLiteral("SQLite %1 ist vorhanden").arg(b.version)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tabellendateien gelesen: 24 im Ordner %1").arg(daten)))
        << text.toStdString();
}

// One way to spoil a single table file, with the finding and the message it must lead to.
struct FehlerFall {
    // Becomes part of the test's name, so only letters and digits will do.
    const char* name;
    const char* datei;
    // Receives the full path of the file after the good one has been removed; doing nothing leaves
    // it missing.
    std::function<void(const QString&)> anlegen;
    TabellenBefund::Art art;
    const char* text; // part of the message line naming the file
};

void PrintTo(const FehlerFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LaufzeitTabellenfehler : public testing::TestWithParam<FehlerFall> {};

// Each case gets its own complete folder in which exactly one file is bad, so the check must go on
// past the fault and still read the other 23.
TEST_P(LaufzeitTabellenfehler, NamesTheFileAndCountsTheOthers) {
    const FehlerFall& fall = GetParam();
    QTemporaryDir dir;
    const QString prog = dir.filePath(QStringLiteral("Selkon"));
    ProgrammOrdner(prog);
    const QString pfad =
        Daten(dir, QStringLiteral("Selkon")) + QLatin1Char('/') + QString::fromUtf8(fall.datei);
    // Clears the place for the case: a folder could not be created over a file, and CREATE TABLE
    // would fail on a table that is already there.
    QFile::remove(pfad);
    fall.anlegen(pfad);

    const LaufzeitBefund b = LaufzeitPruefen(prog);

    ASSERT_EQ(b.zustand, LaufzeitZustand::TabellenFehlerhaft);
    EXPECT_EQ(b.tabellen, 24);
    EXPECT_EQ(b.gelesen, 23);
    // Has to be an ASSERT: the lines below read fehler[0], which does not exist in an empty list.
    ASSERT_EQ(b.fehler.size(), 1u);
    EXPECT_EQ(b.fehler[0].datei, QString::fromUtf8(fall.datei));
    EXPECT_EQ(b.fehler[0].art, fall.art) << b.fehler[0].detail.toStdString();
    const QString text = BefundText(b);
    EXPECT_TRUE(text.contains(QString::fromUtf8(fall.text))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehlerfrei gelesen: 23 von 24 Tabellendateien")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bitte installieren Sie das Programm neu.")))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LaufzeitTabellenfehler,
    testing::Values(
        FehlerFall{
            "TextFile", "Fussnoten.cds",
            [](const QString& p) { DateiSchreiben(p, QByteArray("Kein Tabelleninhalt\n").repeated(50)); },
            TabellenBefund::Art::KeineDatenbank, "Die Datei Fussnoten.cds ist keine Tabellendatei"},
        // SQLite takes an empty file for an empty database: only the missing table gives it away.
        FehlerFall{"EmptyFile", "Interfaces.cds", [](const QString& p) { DateiSchreiben(p, {}); },
                   TabellenBefund::Art::OhneTabelle,
                   "Die Tabellendatei Interfaces.cds enthält die Tabelle Interfaces nicht"},
        FehlerFall{"Missing", "Legenden.cds", [](const QString&) {}, TabellenBefund::Art::Fehlt,
                   "Die Tabellendatei Legenden.cds fehlt."},
        FehlerFall{"FolderInItsPlace", "Legenden.cds", [](const QString& p) { QDir().mkpath(p); },
                   TabellenBefund::Art::KeineDatei,
                   "An der Stelle der Tabellendatei Legenden.cds steht keine Datei."},
        // A good table file, but of another table: the fields the program reads are not there.
        FehlerFall{"AnotherTable", "Articles.cds",
                   [](const QString& p) { TabelleSchreiben(p, QStringLiteral("Legenden")); },
                   TabellenBefund::Art::FelderFehlen,
                   "Der Tabellendatei Articles.cds fehlen Felder, die das Programm liest: Teilenummer, "
                   "Produktgruppe"},
        FehlerFall{"OtherTables", "ProductGroups.cds",
                   [](const QString& p) {
                       // Two tables are needed here. A single table with another name is accepted,
                       // as with Anmerkungen in Fussnoten.cds above; with Eins and Zwei neither is
                       // ProductGroups and the choice is open. Eins even has the right fields, so
                       // the finding rests on the names alone.
                       TabelleSchreiben(p, QStringLiteral("Eins"));
                       sqlite3* db = nullptr;
                       sqlite3_open(p.toUtf8().constData(), &db);
                       sqlite3_exec(db, "CREATE TABLE Zwei (x)", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                   },
                   TabellenBefund::Art::OhneTabelle,
                   "Die Tabellendatei ProductGroups.cds enthält die Tabelle ProductGroups nicht"},
        FehlerFall{"DamagedPage", "Legenden.cds",
                   [](const QString& p) {
                       TabelleSchreiben(p);
                       // The file must be closed and complete before its second page is
                       // overwritten, which TabelleSchreiben has seen to on return.
                       SeiteZerstoeren(p);
                   },
                   TabellenBefund::Art::Beschaedigt, "Die Tabellendatei Legenden.cds ist beschädigt"},
        FehlerFall{"Truncated", "Legenden.cds",
                   [](const QString& p) {
                       TabelleSchreiben(p);
                       QFile f(p);
                       // Keeps page 1 and the first 100 bytes of page 2, 4196 bytes in all, so the
                       // schema can still be read but the table's rows cannot.
                       f.resize(4096 + 100);
                   },
                   TabellenBefund::Art::Beschaedigt, "Die Tabellendatei Legenden.cds ist beschädigt"}),
    [](const testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

// Faults of the folder as a whole, found before any table is read. Each case builds its program
// folder from nothing, without ProgrammOrdner.
TEST(Laufzeit, FolderFaults) {
    struct Fall {
        const char* name;
        std::function<void(const QString& prog)> anlegen;
        LaufzeitZustand zustand;
        // %1 stands for the path of the Daten folder.
        const char* text;
    };
    const Fall faelle[] = {
        {"no Daten folder", [](const QString& prog) { QDir().mkpath(prog); }, LaufzeitZustand::OrdnerFehlt,
         "Der Ordner %1 fehlt."},
        // The program opens Daten/ with exactly this spelling.
        {"folder in other letter case",
         [](const QString& prog) {
             QDir().mkpath(prog + QStringLiteral("/daten"));
             // A good table file, so that only the spelling of the folder can be the reason for
             // the finding.
             TabelleSchreiben(prog + QStringLiteral("/daten/Articles.cds"));
         },
         LaufzeitZustand::OrdnerFehlt, "Der Ordner %1 fehlt."},
        {"exports but no tables",
         [](const QString& prog) {
             QDir().mkpath(prog + QStringLiteral("/Daten"));
             // The folder exists and is not empty, yet an .xml export does not count as a table
             // file.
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
        // Also in the case with the folder daten the message must name Daten, the spelling the
        // program looks for.
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.text).arg(prog + QStringLiteral("/Daten"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Bitte installieren Sie das Programm neu.")))
            << text.toStdString();
    }
}

TEST(Laufzeit, MissingRuntimeNamesThePackage) {
    QTemporaryDir dir;
    // The tables are all good, so the missing library is the only possible fault.
    ProgrammOrdner(dir.path());
    LaufzeitVorgaben v;
    // A library name that cannot be loaded stands in for a system without SQLite.
    v.bibliothek = QStringLiteral("selkon_no_such_runtime");

    const LaufzeitBefund b = LaufzeitPruefen(dir.path(), v);

    EXPECT_EQ(b.zustand, LaufzeitZustand::LaufzeitFehlt);
    EXPECT_TRUE(b.version.isEmpty());
    // Without the library the check ends before it counts the tables, although 24 good ones are
    // there.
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
    ProgrammOrdner(dir.path());
    LaufzeitVorgaben v;
    // One above the library in use, which makes it too old by the smallest step: with 3040001
    // installed, 3040002 is required and the message names 3.40.1 and 3.40.2.
    v.mindestVersion = sqlite3_libversion_number() + 1;

    const LaufzeitBefund b = LaufzeitPruefen(dir.path(), v);

    EXPECT_EQ(b.zustand, LaufzeitZustand::LaufzeitZuAlt);
    EXPECT_EQ(b.mindestVersion, SqliteVersionText(v.mindestVersion));
    // Compares the whole text, so nothing about the tables may follow once the version is refused.
    EXPECT_EQ(BefundText(b),
              QStringLiteral("Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 "
                             "oder neuer.\nBitte aktualisieren Sie das Paket libsqlite3-0.")
                  .arg(QString::fromUtf8(sqlite3_libversion()), b.mindestVersion));

    // The other side of the limit: the comparison must let an equal version pass.
    v.mindestVersion = sqlite3_libversion_number(); // the same version is enough
    EXPECT_EQ(LaufzeitPruefen(dir.path(), v).zustand, LaufzeitZustand::InOrdnung);
}

TEST(Laufzeit, VersionText) {
    // SQLite's number is major * 1000000 + minor * 1000 + patch: 3040001 splits into 3, 040 and
    // 001, and the leading zeros are dropped.
    EXPECT_EQ(SqliteVersionText(3040001), QStringLiteral("3.40.1"));
    // A patch number of zero is still written out.
    EXPECT_EQ(SqliteVersionText(3008000), QStringLiteral("3.8.0"));
}

// A replacement of the tables that has not ended, its journal damaged, and missing fonts: each is
// named with what to do, while the tables themselves are fine.
TEST(Laufzeit, JournalAndFontsAreChecked) {
    struct Fall {
        const char* name;
        QByteArray journal; // empty: none
        QString schriften;  // what the font check reports
        LaufzeitZustand zustand;
        JournalZustand journalZustand;
        const char* text;
    };
    // The journal cases leave the font report empty and the font case has no journal, so each
    // finding has a single cause.
    const Fall faelle[] = {
        {"all well", {}, {}, LaufzeitZustand::InOrdnung, JournalZustand::Keins, "es muss nichts registriert"},
        {"pending",
         "Selkon table switch 1\nalt Articles.cds\nend\n",
         {},
         LaufzeitZustand::Unvollstaendig,
         JournalZustand::Offen,
         "Ein Austausch der Tabellen ist nicht abgeschlossen"},
        {"damaged",
         QByteArray("\x8f\x01\xfe random bytes", 17),
         {},
         LaufzeitZustand::Unvollstaendig,
         JournalZustand::Beschaedigt,
         "Das Journal %1/Tabellenwechsel.jnl ist beschädigt"},
        {"fonts",
         {},
         QStringLiteral("Schriftart Noto Sans CJK SC fehlt"),
         LaufzeitZustand::Unvollstaendig,
         JournalZustand::Keins,
         "Schriftart Noto Sans CJK SC fehlt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        ProgrammOrdner(dir.path());
        const QString daten = dir.filePath(QStringLiteral("Daten"));
        // An empty entry means no journal file at all, which is not the same as a journal without
        // content.
        if (!f.journal.isEmpty()) DateiSchreiben(daten + QStringLiteral("/Tabellenwechsel.jnl"), f.journal);
        LaufzeitVorgaben v;
        // Replaces the real font check, so the result does not depend on the fonts installed on
        // the machine. The lambda refers to f, which outlives the call below.
        v.schriftenPruefen = [&] { return f.schriften; };
        const LaufzeitBefund b = LaufzeitPruefen(dir.path(), v);
        EXPECT_EQ(b.zustand, f.zustand);
        EXPECT_EQ(b.journal, f.journalZustand);
        // Holds in every case: an open or damaged journal or a missing font does not keep the
        // tables from being read.
        EXPECT_EQ(b.gelesen, 24);
        const QString text = BefundText(b);
        const QString erwartet = QString::fromUtf8(f.text);
        // Only the text on the damaged journal names a path; QString::arg would print a warning
        // for a text without a placeholder.
        EXPECT_TRUE(text.contains(erwartet.contains("%1") ? erwartet.arg(daten) : erwartet))
            << text.toStdString();
        // Only a damaged journal calls for the forced rebuild, and the command must carry this
        // program folder so that it can be used as printed.
        if (f.journalZustand == JournalZustand::Beschaedigt) {
            EXPECT_TRUE(text.contains(QStringLiteral("selkon-cli --prog %1 rebuild --force").arg(dir.path())))
                << text.toStdString();
        }
    }
}
