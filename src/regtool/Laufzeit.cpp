#include "Laufzeit.h"

#include "DBErstell.h"
#include "WechselJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <QUrl>
#include <sqlite3.h>

namespace {

// The functions of the runtime the check calls. They are resolved from the library loaded at run
// time: linked in, a missing library would stop the utility before it could say what is missing.
struct Sqlite {
    decltype(&sqlite3_libversion) libversion = nullptr;
    decltype(&sqlite3_libversion_number) libversion_number = nullptr;
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
};

template <typename F> bool Aufloesen(QLibrary& lib, const char* name, F& f, QString* fehler) {
    f = reinterpret_cast<F>(lib.resolve(name));
    if (!f) *fehler = QStringLiteral("%1: function %2 missing").arg(lib.fileName(), QLatin1String(name));
    return f != nullptr;
}

bool Laden(QLibrary& lib, Sqlite& s, QString* fehler) {
    if (!lib.load()) {
        *fehler = lib.errorString();
        return false;
    }
    return Aufloesen(lib, "sqlite3_libversion", s.libversion, fehler) &&
           Aufloesen(lib, "sqlite3_libversion_number", s.libversion_number, fehler) &&
           Aufloesen(lib, "sqlite3_open_v2", s.open_v2, fehler) &&
           Aufloesen(lib, "sqlite3_close", s.close, fehler) &&
           Aufloesen(lib, "sqlite3_errmsg", s.errmsg, fehler) &&
           Aufloesen(lib, "sqlite3_prepare_v2", s.prepare_v2, fehler) &&
           Aufloesen(lib, "sqlite3_step", s.step, fehler) &&
           Aufloesen(lib, "sqlite3_column_text", s.column_text, fehler) &&
           Aufloesen(lib, "sqlite3_finalize", s.finalize, fehler);
}

TabellenBefund::Art ArtFuer(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return TabellenBefund::Art::KeineDatenbank;
    case SQLITE_CORRUPT:
        return TabellenBefund::Art::Beschaedigt;
    default:
        return TabellenBefund::Art::NichtLesbar;
    }
}

// Runs one statement and collects the first column of its rows (at most `hoechstens`). Returns
// SQLITE_OK or the failing result code.
int Abfragen(const Sqlite& s, sqlite3* db, const char* sql, QStringList* zeilen, int hoechstens = 1000) {
    sqlite3_stmt* st = nullptr;
    int rc = s.prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        s.finalize(st);
        return rc;
    }
    while ((rc = s.step(st)) == SQLITE_ROW)
        if (zeilen->size() < hoechstens)
            *zeilen << QString::fromUtf8(reinterpret_cast<const char*>(s.column_text(st, 0)));
    s.finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads one table file. Returns false and fills `befund` when it is not fit for the program: it
// must hold its table with every field the program reads.
bool TabelleLesen(const Sqlite& s, const QFileInfo& datei, const TabellenDef& def, TabellenBefund* befund) {
    befund->datei = datei.fileName();
    // As a URI with immutable=1: SQLite then takes no lock and creates no journal, WAL or shared
    // memory file beside the table, even where the folder is writable. Read-only alone would still
    // create those for a file in WAL mode.
    const QByteArray uri = QUrl::fromLocalFile(datei.absoluteFilePath()).toEncoded() + "?immutable=1";
    sqlite3* db = nullptr;
    int rc = s.open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    auto fehler = [&](int code) {
        befund->art = ArtFuer(code);
        befund->detail = db ? QString::fromUtf8(s.errmsg(db)) : QStringLiteral("out of memory");
        s.close(db);
        return false;
    };
    if (rc != SQLITE_OK) return fehler(rc);

    // The integrity check walks every page and index; a file the program would read partly or
    // not at all shows up here rather than in the middle of a session.
    QStringList meldungen;
    rc = Abfragen(s, db, "PRAGMA integrity_check(3)", &meldungen);
    if (rc != SQLITE_OK) return fehler(rc);
    if (meldungen != QStringList{QStringLiteral("ok")}) {
        befund->art = TabellenBefund::Art::Beschaedigt;
        befund->detail = meldungen.join(QStringLiteral("; "));
        s.close(db);
        return false;
    }

    // The program reads the table named like the file stem (in any letter case) or, failing
    // that, the only table of the file. An empty file passes the integrity check as an empty
    // database, so this is where it is caught.
    QStringList namen;
    rc = Abfragen(s, db, "SELECT name FROM sqlite_master WHERE type='table'", &namen);
    if (rc != SQLITE_OK) return fehler(rc);
    const QString stamm = QString::fromLatin1(def.stamm);
    QString tabelle;
    for (const QString& n : namen)
        if (n.compare(stamm, Qt::CaseInsensitive) == 0) tabelle = n;
    if (tabelle.isEmpty() && namen.size() == 1) tabelle = namen.front();
    if (tabelle.isEmpty()) {
        s.close(db);
        befund->art = TabellenBefund::Art::OhneTabelle;
        befund->detail = stamm;
        return false;
    }
    // The fields are read by name: one that is missing fails the program in the middle of its work.
    QStringList spalten;
    const QByteArray sql =
        "SELECT name FROM pragma_table_info('" + tabelle.toUtf8().replace('\'', "''") + "')";
    rc = Abfragen(s, db, sql.constData(), &spalten);
    if (rc != SQLITE_OK) return fehler(rc);
    s.close(db);
    QStringList fehlend;
    for (const DBZuordnung& z : def.liste)
        if (!spalten.contains(QLatin1String(z.feldname), Qt::CaseInsensitive))
            fehlend << QLatin1String(z.feldname);
    if (fehlend.isEmpty()) return true;
    befund->art = TabellenBefund::Art::FelderFehlen;
    befund->detail = fehlend.size() > 6 ? fehlend.mid(0, 6).join(QStringLiteral(", ")) + QStringLiteral(", …")
                                        : fehlend.join(QStringLiteral(", "));
    return false;
}

// The texts live in the program's translation files, in a context of their own.
QString Uebersetzen(const char* text) {
    return QCoreApplication::translate("TFrmPakreg", text);
}

} // namespace

QString SqliteVersionText(int nummer) {
    return QStringLiteral("%1.%2.%3").arg(nummer / 1000000).arg(nummer / 1000 % 1000).arg(nummer % 1000);
}

QString LaufzeitPaket() {
    // The Debian package of the shared library the program is linked against.
    return QStringLiteral("libsqlite3-0");
}

LaufzeitBefund LaufzeitPruefen(const QString& progVerz, const LaufzeitVorgaben& vorgaben) {
    LaufzeitBefund b;
    // Without a minimum of its own the check asks for the version the program was built with:
    // the program has been built and tested against that one.
    const int mindest = vorgaben.mindestVersion > 0 ? vorgaben.mindestVersion : SQLITE_VERSION_NUMBER;
    b.mindestVersion = SqliteVersionText(mindest);
    b.datenOrdner = QDir(progVerz).absoluteFilePath(QStringLiteral("Daten"));

    QLibrary lib(vorgaben.bibliothek, vorgaben.hauptversion);
    Sqlite s;
    if (!Laden(lib, s, &b.detail)) {
        b.zustand = LaufzeitZustand::LaufzeitFehlt;
        return b;
    }
    b.version = QString::fromUtf8(s.libversion());
    if (s.libversion_number() < mindest) {
        b.zustand = LaufzeitZustand::LaufzeitZuAlt;
        return b;
    }

    // The program opens Daten/<name>.cds with exactly this spelling of the folder.
    const QDir daten(b.datenOrdner);
    if (!QFileInfo(b.datenOrdner).isDir()) {
        b.zustand = LaufzeitZustand::OrdnerFehlt;
        return b;
    }
    // The table files the program opens, by the builder's own list; their names in any letter case,
    // as the program looks them up.
    const QStringList eintraege =
        daten.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    const auto suchen = [&](const QString& name) {
        for (const QString& e : eintraege)
            if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
        return QString();
    };
    const auto& defs = DBZuordnungErstellen();
    b.tabellen = static_cast<int>(defs.size());
    int vorhanden = 0;
    for (const TabellenDef& def : defs) {
        TabellenBefund f;
        f.datei = def.datei();
        const QString name = suchen(def.datei());
        const QFileInfo datei(daten.filePath(name.isEmpty() ? def.datei() : name));
        if (name.isEmpty()) {
            f.art = TabellenBefund::Art::Fehlt;
        } else if (++vorhanden, !datei.isFile()) {
            f.art = TabellenBefund::Art::KeineDatei;
        } else if (TabelleLesen(s, datei, def, &f)) {
            ++b.gelesen;
            continue;
        }
        b.fehler.push_back(f);
    }
    if (vorhanden == 0) {
        b.zustand = LaufzeitZustand::KeineTabellen;
        return b;
    }

    const QString journal = daten.filePath(QLatin1String(kWechselJournal));
    if (QFileInfo::exists(journal) || QFileInfo(journal).isSymLink()) {
        QFile f(journal);
        const bool lesbar =
            f.open(QIODevice::ReadOnly) && WechselJournalLesen(f.read(kWechselJournalGroesse + 1));
        b.journal = lesbar ? JournalZustand::Offen : JournalZustand::Beschaedigt;
    }
    if (vorgaben.schriftenPruefen) b.schriften = vorgaben.schriftenPruefen();

    if (!b.fehler.empty())
        b.zustand = LaufzeitZustand::TabellenFehlerhaft;
    else if (b.journal != JournalZustand::Keins || !b.schriften.isEmpty())
        b.zustand = LaufzeitZustand::Unvollstaendig;
    else
        b.zustand = LaufzeitZustand::InOrdnung;
    return b;
}

QString BefundText(const LaufzeitBefund& b) {
    QStringList zeilen;
    const QString ordner = QDir::toNativeSeparators(b.datenOrdner);
    const QString neuInstallieren =
        Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg", "Bitte installieren Sie das Programm neu."));
    switch (b.zustand) {
    case LaufzeitZustand::LaufzeitFehlt:
        zeilen << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg",
                                                "Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1"))
                      .arg(b.detail)
               << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg", "Bitte installieren Sie das Paket %1."))
                      .arg(LaufzeitPaket());
        return zeilen.join(QLatin1Char('\n'));
    case LaufzeitZustand::LaufzeitZuAlt:
        zeilen
            << Uebersetzen(
                   QT_TRANSLATE_NOOP(
                       "TFrmPakreg",
                       "Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer."))
                   .arg(b.version, b.mindestVersion)
            << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg", "Bitte aktualisieren Sie das Paket %1."))
                   .arg(LaufzeitPaket());
        return zeilen.join(QLatin1Char('\n'));
    default:
        break;
    }
    zeilen
        << Uebersetzen(
               QT_TRANSLATE_NOOP(
                   "TFrmPakreg",
                   "Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer)."))
               .arg(b.version, b.mindestVersion);
    switch (b.zustand) {
    case LaufzeitZustand::OrdnerFehlt:
        zeilen << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg", "Der Ordner %1 fehlt.")).arg(ordner)
               << neuInstallieren;
        break;
    case LaufzeitZustand::KeineTabellen:
        zeilen << Uebersetzen(
                      QT_TRANSLATE_NOOP("TFrmPakreg", "Im Ordner %1 gibt es keine Tabellendateien (*.cds)."))
                      .arg(ordner)
               << neuInstallieren;
        break;
    case LaufzeitZustand::TabellenFehlerhaft:
        for (const TabellenBefund& f : b.fehler) {
            switch (f.art) {
            case TabellenBefund::Art::NichtLesbar:
                zeilen << Uebersetzen(
                              QT_TRANSLATE_NOOP("TFrmPakreg",
                                                "Die Tabellendatei %1 kann nicht geöffnet werden: %2"))
                              .arg(f.datei, f.detail);
                break;
            case TabellenBefund::Art::KeineDatenbank:
                zeilen << Uebersetzen(
                              QT_TRANSLATE_NOOP("TFrmPakreg", "Die Datei %1 ist keine Tabellendatei: %2"))
                              .arg(f.datei, f.detail);
                break;
            case TabellenBefund::Art::Beschaedigt:
                zeilen << Uebersetzen(
                              QT_TRANSLATE_NOOP("TFrmPakreg", "Die Tabellendatei %1 ist beschädigt: %2"))
                              .arg(f.datei, f.detail);
                break;
            case TabellenBefund::Art::OhneTabelle:
                zeilen << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg",
                                                        "Die Tabellendatei %1 enthält die Tabelle %2 nicht."))
                              .arg(f.datei, f.detail);
                break;
            case TabellenBefund::Art::Fehlt:
                zeilen << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg", "Die Tabellendatei %1 fehlt."))
                              .arg(f.datei);
                break;
            case TabellenBefund::Art::KeineDatei:
                zeilen << Uebersetzen(
                              QT_TRANSLATE_NOOP("TFrmPakreg",
                                                "An der Stelle der Tabellendatei %1 steht keine Datei."))
                              .arg(f.datei);
                break;
            case TabellenBefund::Art::FelderFehlen:
                zeilen
                    << Uebersetzen(
                           QT_TRANSLATE_NOOP(
                               "TFrmPakreg",
                               "Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält "
                               "wohl eine andere Tabelle)."))
                           .arg(f.datei, f.detail);
                break;
            }
        }
        zeilen << Uebersetzen(
                      QT_TRANSLATE_NOOP("TFrmPakreg",
                                        "Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3."))
                      .arg(QString::number(b.gelesen), QString::number(b.tabellen), ordner)
               << neuInstallieren;
        break;
    default:
        zeilen << Uebersetzen(QT_TRANSLATE_NOOP("TFrmPakreg", "Tabellendateien gelesen: %1 im Ordner %2."))
                      .arg(QString::number(b.gelesen), ordner);
        if (b.zustand == LaufzeitZustand::InOrdnung)
            zeilen << Uebersetzen(QT_TRANSLATE_NOOP(
                "TFrmPakreg", "Das Programm kann seine Tabellen lesen; es muss nichts registriert werden."));
        break;
    }
    const QString journal =
        QDir::toNativeSeparators(QDir(b.datenOrdner).filePath(QLatin1String(kWechselJournal)));
    const QString programm = QDir::toNativeSeparators(QFileInfo(b.datenOrdner).absolutePath());
    if (b.journal == JournalZustand::Offen)
        zeilen
            << Uebersetzen(
                   QT_TRANSLATE_NOOP(
                       "TFrmPakreg",
                       "Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des "
                       "Programms "
                       "stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die "
                       "Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf."))
                   .arg(journal, programm);
    else if (b.journal == JournalZustand::Beschaedigt)
        zeilen << Uebersetzen(
                      QT_TRANSLATE_NOOP(
                          "TFrmPakreg",
                          "Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen "
                          "Sie alle "
                          "Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das "
                          "beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu."))
                      .arg(journal, programm);
    if (!b.schriften.isEmpty()) zeilen << b.schriften;
    return zeilen.join(QLatin1Char('\n'));
}
