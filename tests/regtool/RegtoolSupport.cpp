#include "RegtoolSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void Ausfuehren(sqlite3* db, const QString& sql) {
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &fehler) != SQLITE_OK) {
        const std::string text = fehler ? fehler : "unknown";
        sqlite3_free(fehler);
        throw std::runtime_error("fixture: " + text);
    }
}

} // namespace

void TabelleSchreiben(const QString& pfad, const QString& tabelle, bool wal) {
    const QString name = tabelle.isEmpty() ? QFileInfo(pfad).completeBaseName() : tabelle;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        throw std::runtime_error("fixture: cannot create " + pfad.toStdString());
    if (wal) Ausfuehren(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    Ausfuehren(db,
               QStringLiteral("CREATE TABLE \"%1\" (ID INTEGER, Bezeichnung TEXT(40), Wert REAL)").arg(name));
    Ausfuehren(db, QStringLiteral("CREATE INDEX \"%1_ID\" ON \"%1\" (ID)").arg(name));
    for (int i = 1; i <= 20; ++i)
        Ausfuehren(db, QStringLiteral("INSERT INTO \"%1\" VALUES (%2, 'Artikel %2', %2.5)").arg(name).arg(i));
    sqlite3_close(db);
}

void SeiteZerstoeren(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite) || f.size() < 2 * 4096)
        throw std::runtime_error("fixture: " + pfad.toStdString() + " has no second page");
    f.seek(4096);
    f.write(QByteArray(64, '\xAB'));
}

void DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("fixture: cannot write " + pfad.toStdString());
    f.write(inhalt);
}

void ProgrammOrdner(const QString& progVerz, const QStringList& dateien) {
    const QString daten = progVerz + QStringLiteral("/Daten");
    if (!QDir().mkpath(daten)) throw std::runtime_error("fixture: cannot create " + daten.toStdString());
    for (const QString& d : dateien)
        TabelleSchreiben(daten + QLatin1Char('/') + d);
}

std::string OrdnerAbbild(const QString& ordner) {
    QStringList abbild;
    const QFileInfoList eintraege =
        QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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
