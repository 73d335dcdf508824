#include "Speichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> vorgegebenerFehler{0};

// Writes all of `daten`, resuming after interrupted or partial writes.
bool AllesSchreiben(int fd, const char* daten, qint64 laenge) {
    const int vorgabe = vorgegebenerFehler.load();
    if (vorgabe != 0) {
        // Emulates a disk that fills up halfway through.
        (void)!::write(fd, daten, static_cast<size_t>(laenge / 2));
        errno = vorgabe;
        return false;
    }
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, static_cast<size_t>(laenge));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        daten += n;
        laenge -= n;
    }
    return true;
}

} // namespace

QString SystemGrund(int fehlernummer) {
    return QString::fromLocal8Bit(std::strerror(fehlernummer));
}

QString SpeichernFehlertext(const QString& pfad, const QString& grund) {
    return QCoreApplication::translate(
               "Speichern", "Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei "
                            "bleibt unverändert.")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

void SpeichernSchreibfehlerVorgeben(int fehlernummer) {
    vorgegebenerFehler.store(fehlernummer);
}

bool DateiSpeichern(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    QFileInfo info(pfad);
    // A link is followed, so the file it names is replaced and the link stays.
    if (info.isSymLink() && info.exists()) info = QFileInfo(info.canonicalFilePath());
    const QString ziel = info.absoluteFilePath();
    const auto scheitern = [&](int nummer) {
        if (fehler) *fehler = SpeichernFehlertext(pfad, SystemGrund(nummer));
        return false;
    };
    if (info.isDir()) return scheitern(EISDIR);

    const QByteArray zielName = QFile::encodeName(ziel);
    QByteArray tempName;
    int fd = -1;
    for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
        tempName = zielName + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return scheitern(errno);
    }
    if (fd < 0) return scheitern(EEXIST);

    const auto aufgeben = [&](int nummer) {
        if (fd >= 0) ::close(fd);
        ::unlink(tempName.constData());
        return scheitern(nummer);
    };
    // The new file keeps the permissions of the one it replaces.
    struct stat alt {};
    if (::stat(zielName.constData(), &alt) == 0) (void)::fchmod(fd, alt.st_mode & 07777);
    if (!AllesSchreiben(fd, inhalt.constData(), inhalt.size())) return aufgeben(errno);
    // Some file systems report a full disk only when the data are flushed or the file is closed.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return aufgeben(errno);
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0 && errno != EINTR) return aufgeben(errno);
    if (::rename(tempName.constData(), zielName.constData()) != 0) return aufgeben(errno);
    // The rename itself reaches the disk with the folder.
    const int ordner = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (ordner >= 0) {
        (void)::fsync(ordner);
        ::close(ordner);
    }
    return true;
}

bool IniSpeichern(const QString& pfad, const std::function<void(QSettings&)>& aendern, QString* fehler) {
    QTemporaryDir arbeit;
    const QString kopie = arbeit.filePath(QStringLiteral("kopie.ini"));
    if (!arbeit.isValid() || (QFile::exists(pfad) && !QFile::copy(pfad, kopie))) {
        if (fehler) *fehler = SpeichernFehlertext(pfad, SystemGrund(errno ? errno : EIO));
        return false;
    }
    {
        QSettings ini(kopie, QSettings::IniFormat);
        aendern(ini);
        ini.sync();
        // A file it could not make sense of is written anew all the same; only writing counts.
        if (ini.status() == QSettings::AccessError) {
            if (fehler) *fehler = SpeichernFehlertext(pfad, arbeit.errorString());
            return false;
        }
    }
    QFile f(kopie);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = SpeichernFehlertext(pfad, f.errorString());
        return false;
    }
    return DateiSpeichern(pfad, f.readAll(), fehler);
}
