#include "Tabellenwechsel.h"

#include "Defs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::function<int(const char* von, const char* nach)> WechselUmbenennen =
    [](const char* von, const char* nach) { return std::rename(von, nach); };

namespace {

QByteArray Pfad8(const QString& pfad) {
    return QFile::encodeName(pfad);
}

QString Grund(int fehler) {
    return QString::fromLocal8Bit(std::strerror(fehler));
}

// What a rebuild that ended early may have left: new files not yet in place, kept old ones, and a
// journal not yet complete.
bool IstUebrig(const QString& name) {
    if (name == QLatin1String(kWechselJournal) + QLatin1String(".neu")) return true;
    if (!name.endsWith(QLatin1String(".neu")) && !name.endsWith(QLatin1String(".alt"))) return false;
    return IstDatenDatei(name.chopped(4));
}

bool Existiert(const QString& pfad, struct stat* st = nullptr) {
    struct stat s;
    return ::lstat(Pfad8(pfad).constData(), st ? st : &s) == 0;
}

bool Entfernen(const QString& pfad) {
    return ::unlink(Pfad8(pfad).constData()) == 0 || errno == ENOENT;
}

// Writes `inhalt` to a new file and makes sure it is on the disk.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    const int fd = ::open(Pfad8(pfad).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        geschrieben += n;
    }
    const bool ok = geschrieben == inhalt.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool AufPlatte(const QString& pfad) {
    const int fd = ::open(Pfad8(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The old file kept under a second name: a hard link costs nothing and is the same file; where
// the file system has none, a copy.
bool AltBehalten(const QString& ziel, const QString& alt) {
    Entfernen(alt);
    if (::link(Pfad8(ziel).constData(), Pfad8(alt).constData()) == 0) return true;
    return QFile::copy(ziel, alt) && AufPlatte(alt);
}

// Puts every old file back (the files that did not exist before are removed), then removes the
// journal and every ".neu" and ".alt" file of the entries. Repeating it after an interruption
// gives the same result: a file already back is left as it is.
void Zurueckstellen(const DatenOrdnerSperre& sperre, const std::vector<WechselEintrag>& eintraege) {
    const QString& ordner = sperre.Ordner();
    QStringList fehler;
    for (const WechselEintrag& e : eintraege) {
        const QString ziel = PfadVerbinden(ordner, e.name);
        if (e.alt) {
            const QString alt = ziel + QStringLiteral(".alt");
            // Where the replacement did not get this far, both names are the same file and the
            // rename changes nothing.
            if (Existiert(alt) && WechselUmbenennen(Pfad8(alt).constData(), Pfad8(ziel).constData()) != 0)
                fehler << QStringLiteral("%1 (%2)").arg(e.name, Grund(errno));
        } else if (!Entfernen(ziel)) {
            fehler << QStringLiteral("%1 (%2)").arg(e.name, Grund(errno));
        }
    }
    if (!fehler.isEmpty())
        throw SelkonError(
            QStringLiteral("The previous table files in %1 could not be put back: %2. They will "
                           "be put back the next time the tables are opened.")
                .arg(QDir::toNativeSeparators(ordner), fehler.join(QStringLiteral(", "))));
    sperre.Sichern();
    for (const WechselEintrag& e : eintraege) {
        const QString ziel = PfadVerbinden(ordner, e.name);
        Entfernen(ziel + QStringLiteral(".alt"));
        Entfernen(ziel + QStringLiteral(".neu"));
    }
    const QString journal = PfadVerbinden(ordner, QLatin1String(kWechselJournal));
    if (!Entfernen(journal))
        throw SelkonError(QStringLiteral("Cannot remove %1: %2").arg(journal, Grund(errno)));
    sperre.Sichern();
}

void UebrigeEntfernen(const DatenOrdnerSperre& sperre) {
    bool entfernt = false;
    for (const QString& name : QDir(sperre.Ordner()).entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (IstUebrig(name)) entfernt = QFile::remove(PfadVerbinden(sperre.Ordner(), name)) || entfernt;
    if (entfernt) sperre.Sichern();
}

} // namespace

DatenOrdnerSperre::DatenOrdnerSperre(const QString& ordner) : ordner_(ordner) {
    fd_ = ::open(Pfad8(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw SelkonError(QStringLiteral("Cannot open the data folder %1: %2")
                              .arg(QDir::toNativeSeparators(ordner), Grund(errno)));
    // A file system without locks (some network shares) leaves the folder unlocked: the
    // replacement itself does not depend on the lock.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

DatenOrdnerSperre::DatenOrdnerSperre(DatenOrdnerSperre&& andere) noexcept
    : ordner_(std::move(andere.ordner_)), fd_(std::exchange(andere.fd_, -1)) {}

DatenOrdnerSperre::~DatenOrdnerSperre() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

std::optional<DatenOrdnerSperre> DatenOrdnerSperre::Versuchen(const QString& ordner) {
    const int fd = ::open(Pfad8(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return std::nullopt;
    }
    return DatenOrdnerSperre(ordner, fd);
}

void DatenOrdnerSperre::Sichern() const {
    // A folder's entries reach the disk only with the folder itself; without this a power loss
    // could undo the renames in any order.
    if (fd_ >= 0) ::fsync(fd_);
}

void DateienErsetzen(const DatenOrdnerSperre& sperre, const QStringList& namen) {
    const QString& ordner = sperre.Ordner();
    std::vector<WechselEintrag> eintraege;
    auto aufgeben = [&](const QString& meldung) {
        for (const QString& n : namen) {
            Entfernen(PfadVerbinden(ordner, n) + QStringLiteral(".neu"));
            Entfernen(PfadVerbinden(ordner, n) + QStringLiteral(".alt"));
        }
        Entfernen(PfadVerbinden(ordner, QLatin1String(kWechselJournal)) + QStringLiteral(".neu"));
        throw SelkonError(meldung);
    };

    for (const QString& n : namen) {
        if (!IstDatenDatei(n)) aufgeben(QStringLiteral("%1 is not a table file").arg(n));
        const QString ziel = PfadVerbinden(ordner, n);
        struct stat st;
        WechselEintrag e{n, Existiert(ziel, &st)};
        // Only a file can be replaced: anything else in its place is found now, before any table
        // has changed, and not half-way through.
        if (e.alt && !S_ISREG(st.st_mode))
            aufgeben(QStringLiteral("Cannot replace table file %1: it is not a file").arg(ziel));
        if (!Existiert(ziel + QStringLiteral(".neu")))
            aufgeben(QStringLiteral("Cannot replace table file %1: the new file is missing").arg(ziel));
        eintraege.push_back(e);
    }
    for (const WechselEintrag& e : eintraege) {
        const QString ziel = PfadVerbinden(ordner, e.name);
        if (e.alt && !AltBehalten(ziel, ziel + QStringLiteral(".alt")))
            aufgeben(QStringLiteral("Cannot keep a copy of table file %1: %2").arg(ziel, Grund(errno)));
    }
    sperre.Sichern();

    const QString journal = PfadVerbinden(ordner, QLatin1String(kWechselJournal));
    const QString journalNeu = journal + QStringLiteral(".neu");
    if (!DateiSchreiben(journalNeu, WechselJournalText(eintraege)) ||
        WechselUmbenennen(Pfad8(journalNeu).constData(), Pfad8(journal).constData()) != 0)
        aufgeben(QStringLiteral("Cannot write %1: %2").arg(journal, Grund(errno)));
    sperre.Sichern();

    for (const WechselEintrag& e : eintraege) {
        const QString ziel = PfadVerbinden(ordner, e.name);
        if (WechselUmbenennen(Pfad8(ziel + QStringLiteral(".neu")).constData(), Pfad8(ziel).constData()) == 0)
            continue;
        const QString meldung = QStringLiteral("Cannot replace table file %1: %2").arg(ziel, Grund(errno));
        try {
            Zurueckstellen(sperre, eintraege);
        } catch (const SelkonError& z) {
            throw SelkonError(meldung + QStringLiteral(". ") + z.message());
        }
        throw SelkonError(meldung + QStringLiteral(". The previous tables are kept."));
    }
    sperre.Sichern();
    // From here on the new files are the tables.
    if (!Entfernen(journal))
        throw SelkonError(QStringLiteral("Cannot remove %1: %2").arg(journal, Grund(errno)));
    sperre.Sichern();
    for (const WechselEintrag& e : eintraege)
        Entfernen(PfadVerbinden(ordner, e.name) + QStringLiteral(".alt"));
}

void WechselVollenden(const DatenOrdnerSperre& sperre) {
    const QString journal = PfadVerbinden(sperre.Ordner(), QLatin1String(kWechselJournal));
    if (Existiert(journal)) {
        QFile f(journal);
        const bool gelesen = f.open(QIODevice::ReadOnly);
        const auto eintraege =
            gelesen ? WechselJournalLesen(f.read(kWechselJournalGroesse + 1)) : std::nullopt;
        if (!eintraege)
            throw SelkonError(
                QCoreApplication::translate(
                    "Tabellenwechsel",
                    "Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das "
                    "Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen "
                    "werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild "
                    "--force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird "
                    "beiseitegelegt) oder installieren Sie das Programm neu.")
                    .arg(QDir::toNativeSeparators(sperre.Ordner()), QLatin1String(kWechselJournal),
                         QDir::toNativeSeparators(
                             QFileInfo(QDir::cleanPath(sperre.Ordner())).absolutePath())));
        Zurueckstellen(sperre, *eintraege);
    }
    UebrigeEntfernen(sperre);
}

void TabellenOrdnerPruefen(const QString& ordner) {
    const QString journal = PfadVerbinden(ordner, QLatin1String(kWechselJournal));
    if (Existiert(journal)) {
        // A replacement is running in another process or was interrupted: wait for the folder,
        // then finish what is left to finish.
        const DatenOrdnerSperre sperre(ordner);
        WechselVollenden(sperre);
        return;
    }
    bool uebrig = false;
    for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::System | QDir::Hidden))
        uebrig = uebrig || IstUebrig(name);
    if (!uebrig) return;
    // Files of a rebuild: when another process holds the folder it is still writing them.
    if (const auto sperre = DatenOrdnerSperre::Versuchen(ordner)) WechselVollenden(*sperre);
}

QString WechselBeiseiteVollenden(const DatenOrdnerSperre& sperre) {
    const QString journal = PfadVerbinden(sperre.Ordner(), QLatin1String(kWechselJournal));
    try {
        WechselVollenden(sperre);
        return {};
    } catch (const SelkonError&) {
        QFile f(journal);
        if (!Existiert(journal) ||
            (f.open(QIODevice::ReadOnly) && WechselJournalLesen(f.read(kWechselJournalGroesse + 1))))
            throw; // a readable journal whose old files cannot be put back: nothing is guessed
    }
    // The damaged journal is kept under a name no reader or rebuild looks at.
    const QString beiseite = journal + QStringLiteral(".defekt-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (WechselUmbenennen(Pfad8(journal).constData(), Pfad8(beiseite).constData()) != 0)
        throw SelkonError(QStringLiteral("Cannot keep the damaged journal %1 aside: %2")
                              .arg(QDir::toNativeSeparators(journal), Grund(errno)));
    sperre.Sichern();
    UebrigeEntfernen(sperre);
    return beiseite;
}

std::optional<QString> WechselJournalBefund(const QString& ordner) {
    const QString journal = PfadVerbinden(ordner, QLatin1String(kWechselJournal));
    if (!Existiert(journal)) return std::nullopt;
    QFile f(journal);
    if (f.open(QIODevice::ReadOnly) && WechselJournalLesen(f.read(kWechselJournalGroesse + 1)))
        return QStringLiteral(
                   "%1 lists a replacement of the tables that has not ended: the next start of the "
                   "program puts the previous tables back. If it stays, run \"selkon-cli rebuild "
                   "--force\".")
            .arg(QDir::toNativeSeparators(journal));
    return QStringLiteral("%1 is damaged: the tables cannot be opened. Run \"selkon-cli rebuild --force\" to "
                          "build every table anew from the exports (the damaged journal is kept aside), or "
                          "install the program again.")
        .arg(QDir::toNativeSeparators(journal));
}
