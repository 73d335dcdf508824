// Saving files: a save either leaves the complete new file or the old one untouched, and a failure
// names the file and the system's reason. Every writer of the program saves this way.
#include "Bericht.h"
#include "DBErstell.h"
#include "Defs.h"
#include "Einheiten.h"
#include "KundenDateien.h"
#include "Leistungstabelle.h"
#include "Rtf.h"
#include "Speichern.h"
#include "TestSupport.h"
#include "WinPaths.h"

#include "Ausschreibung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Makes the saves of its lifetime fail as on a full disk.
struct VollePlatte {
    VollePlatte() { SpeichernSchreibfehlerVorgeben(ENOSPC); }
    ~VollePlatte() { SpeichernSchreibfehlerVorgeben(0); }
};

// The file names in a folder: no temporary file may stay behind.
QStringList Dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(Speichern, ReplacesTheFileWholeAndKeepsItsPermissions) {
    TestFolder tmp;
    const QString pfad = tmp.file("a.txt");
    ASSERT_TRUE(DateiSpeichern(pfad, "erste"));
    EXPECT_EQ(tmp.read("a.txt"), "erste");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);
    ASSERT_TRUE(DateiSpeichern(pfad, QByteArray(100000, 'x')));
    EXPECT_EQ(tmp.read("a.txt"), QByteArray(100000, 'x'));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A link stays a link; the file it names gets the content.
    ASSERT_TRUE(QFile::link(pfad, tmp.file("link.txt")));
    ASSERT_TRUE(DateiSpeichern(tmp.file("link.txt"), "über den Link"));
    EXPECT_TRUE(QFileInfo(tmp.file("link.txt")).isSymLink());
    EXPECT_EQ(tmp.read("a.txt"), "über den Link");
    EXPECT_EQ(Dateien(tmp.path()), QStringList({"a.txt", "link.txt"}));
}

TEST(Speichern, AFailureNamesTheFileAndTheReasonAndKeepsTheOldFile) {
    TestFolder tmp;
    QString fehler;
    // A folder that does not exist, and a folder in the file's place.
    EXPECT_FALSE(DateiSpeichern(tmp.file("fehlt/a.txt"), "x", &fehler));
    EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(tmp.file("fehlt/a.txt")))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(SystemGrund(ENOENT))) << fehler.toStdString();
    QDir().mkpath(tmp.file("ordner"));
    EXPECT_FALSE(DateiSpeichern(tmp.file("ordner"), "x", &fehler));
    EXPECT_TRUE(fehler.contains(SystemGrund(EISDIR))) << fehler.toStdString();

    tmp.write("a.txt", "alt");
    {
        VollePlatte voll;
        EXPECT_FALSE(DateiSpeichern(tmp.file("a.txt"), QByteArray(5000, 'n'), &fehler));
    }
    EXPECT_TRUE(fehler.contains("No space left on device") || fehler.contains(SystemGrund(ENOSPC)))
        << fehler.toStdString();
    EXPECT_EQ(tmp.read("a.txt"), "alt");
    EXPECT_EQ(Dateien(tmp.path()), QStringList({"a.txt"}));
}

// Each writer of the program on a full disk: the old file stays, the reason reaches the caller.
TEST(Speichern, EveryWriterKeepsTheOldFileOnAFullDisk) {
    EnsureGuiApplication();
    struct Fall {
        const char* datei;
        // Saves into the folder; returns the message (empty on success).
        std::function<QString(const QString& ordner)> speichern;
    };
    const auto geworfen = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const SelkonError& e) {
            return e.message();
        }
        return QString();
    };
    const Fall faelle[] = {
        {"tender.rtf",
         [](const QString& o) {
             RtfInhalt t;
             t.absaetze.append(RtfAbsatz{});
             QString f;
             AusschreibungSchreiben(t, o + "/tender.rtf", &f);
             return f;
         }},
        {"units.dat",
         [&](const QString& o) {
             TEinheiten e;
             e.SelectCapacity(1);
             return geworfen([&] { e.Speichern(o); });
         }},
        {"search.ini",
         [&](const QString& o) { return geworfen([&] { SuchwerteSchreiben(o + "/search.ini", "x"); }); }},
        {"adr.dat",
         [](const QString& o) {
             QString f;
             MemoSchreiben(o + "/adr.dat", "Ostrel", &f);
             return f;
         }},
        {"zust.dat",
         [](const QString& o) {
             QString f;
             ZeileSchreiben(o + "/zust.dat", "Schmidt", &f);
             return f;
         }},
        {"Selkon.ini",
         [](const QString& o) {
             std::array<bool, kDatenblattAbschnitte> a{};
             return AbschnitteSchreiben(o, a) ? QString() : QStringLiteral("failed");
         }},
        {"Tab.ini",
         [](const QString& o) {
             QString f;
             TabIniSchreiben(o, TTabellenBereiche{}, &f);
             return f;
         }},
        {"Stand.dat", [&](const QString& o) { return geworfen([&] { StempelSchreiben(o, 45000.5); }); }},
        {"bericht.pdf",
         [](const QString& o) {
             QString f;
             BerichtPdf(
                 o + "/bericht.pdf", "t", [](double) { return std::vector<TBerichtSeite>(1); }, {}, &f);
             return f;
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        TestFolder tmp;
        const QString name = QString::fromLatin1(fall.datei);
        const QByteArray alt = name.endsWith(".ini") ? "[Alt]\nwert=1\n" : "alter Inhalt\n";
        tmp.write(name, alt);
        QString meldung;
        {
            VollePlatte voll;
            meldung = fall.speichern(tmp.path());
        }
        EXPECT_FALSE(meldung.isEmpty());
        if (name != "Selkon.ini") { // reports only success
            EXPECT_TRUE(meldung.contains(SystemGrund(ENOSPC)) && meldung.contains(name))
                << meldung.toStdString();
        }
        EXPECT_EQ(tmp.read(name), alt);
        EXPECT_EQ(Dateien(tmp.path()), QStringList({name}));
        // With room on the disk the same writer succeeds.
        EXPECT_TRUE(fall.speichern(tmp.path()).isEmpty());
        EXPECT_NE(tmp.read(name), alt);
    }
}

TEST(Speichern, AnIniFileKeepsItsOtherKeys) {
    TestFolder tmp;
    tmp.write("Selkon.ini", "[Andere]\nSchluessel=7\n");
    std::array<bool, kDatenblattAbschnitte> a{};
    a[3] = true;
    ASSERT_TRUE(AbschnitteSchreiben(tmp.path(), a));
    const QSettings ini(tmp.file("Selkon.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Andere/Schluessel").toInt(), 7);
    EXPECT_EQ(AbschnitteLesen(tmp.path()), a);
}
