/*
 * Builds the SQLite table files and program folders for the runtime tests and spoils them on
 * request. ProgrammOrdner walks the builder's definitions and has TabelleSchreiben write a file
 * for each: fields, index and twenty rows. Tests then replace or damage single files, and
 * OrdnerAbbild takes a snapshot to compare before and after a check. A file that cannot be opened
 * or a statement that fails throws, so that no test goes on with a broken fixture.
 */
#include "RegtoolSupport.h"

#include "DBErstell.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// The message belongs to SQLite and is copied before sqlite3_free releases it.
void Ausfuehren(sqlite3* db, const QString& sql) {
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &fehler) != SQLITE_OK) {
        const std::string text = fehler ? fehler : "unknown";
        sqlite3_free(fehler);
        throw std::runtime_error("fixture: " + text);
    }
}

} // namespace

namespace {

// The builder's definition of a table by its name, or nullptr.
const TabellenDef* Definition(const QString& name) {
    for (const TabellenDef& def : DBZuordnungErstellen())
        if (name.compare(QLatin1String(def.stamm), Qt::CaseInsensitive) == 0) return &def;
    return nullptr;
}

} // namespace

void TabelleSchreiben(const QString& pfad, const QString& tabelle, bool wal) {
    const QString name = tabelle.isEmpty() ? QFileInfo(pfad).completeBaseName() : tabelle;
    // The fields of the table of that name, else of the file's table, else a few of our own.
    const TabellenDef* def = Definition(name);
    // A table with an unknown name takes the fields of its file: Anmerkungen in Fussnoten.cds gets
    // those of Fussnoten, so that only the name differs.
    if (!def) def = Definition(QFileInfo(pfad).completeBaseName());
    QStringList felder;
    if (def)
        for (const DBZuordnung& z : def->liste)
            felder << QStringLiteral("\"%1\"").arg(QLatin1String(z.feldname));
    else
        felder = QStringList{QStringLiteral("ID INTEGER"), QStringLiteral("Bezeichnung TEXT(40)"),
                             QStringLiteral("Wert REAL")};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        throw std::runtime_error("fixture: cannot create " + pfad.toStdString());
    // The WAL mode is stored in the file and outlasts this connection. SQLite cannot switch to it
    // inside a transaction, so it has to come before BEGIN.
    if (wal) Ausfuehren(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    // A fixture need not survive a power loss: no waiting for the disk at every row.
    Ausfuehren(db, QStringLiteral("PRAGMA synchronous=OFF"));
    Ausfuehren(db, QStringLiteral("BEGIN"));
    Ausfuehren(db, QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, felder.join(QStringLiteral(", "))));
    // Cuts off the type, as in ID INTEGER, which becomes ID.
    const QString erstes = felder.front().section(QLatin1Char(' '), 0, 0);
    Ausfuehren(db, QStringLiteral("CREATE INDEX \"%1_ID\" ON \"%1\" (%2)").arg(name, erstes));
    for (int i = 1; i <= 20; ++i)
        Ausfuehren(db, QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(name, erstes).arg(i));
    Ausfuehren(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

void SeiteZerstoeren(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite) || f.size() < 2 * 4096)
        throw std::runtime_error("fixture: " + pfad.toStdString() + " has no second page");
    // With pages of 4096 bytes, page 1 with the file header and the schema stays whole: the file
    // still opens, and the damage shows only when the table itself is read. 0xAB is no valid
    // b-tree page type.
    f.seek(4096);
    f.write(QByteArray(64, '\xAB'));
}

void DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("fixture: cannot write " + pfad.toStdString());
    f.write(inhalt);
}

void ProgrammOrdner(const QString& progVerz) {
    const QString daten = progVerz + QStringLiteral("/Daten");
    if (!QDir().mkpath(daten)) throw std::runtime_error("fixture: cannot create " + daten.toStdString());
    for (const TabellenDef& def : DBZuordnungErstellen())
        TabelleSchreiben(daten + QLatin1Char('/') + def.datei());
}

std::string OrdnerAbbild(const QString& ordner) {
    QStringList abbild;
    const QFileInfoList eintraege =
        QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Subfolders are listed but not entered, and their hash stays empty.
    for (const QFileInfo& e : eintraege) {
        QFile f(e.absoluteFilePath());
        QByteArray hash;
        if (e.isFile() && f.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        abbild << QStringLiteral("%1 %2 %3 %4")
                      .arg(e.fileName(), QString::number(e.size()),
                           QString::number(e.lastModified().toMSecsSinceEpoch()), QString::fromLatin1(hash));
    }
    return abbild.join(QLatin1Char('\n')).toStdString();
}
