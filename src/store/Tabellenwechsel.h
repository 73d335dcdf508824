// Replacing the table files of a data folder as one step. A rebuild writes every new file beside
// its old one ("<name>.neu") and then puts them in place one rename at a time. So that no reader
// ever sees some tables new and the others old (a catalogue that never existed), the old files
// are kept as "<name>.alt" and a journal in the folder lists the replacement while it runs. A
// rename that fails puts the old files back at once; a process that dies on the way leaves the
// journal, and the next opening of the tables puts the old files back before it reads anything.
// The journal's removal is the moment the new set takes effect.
#pragma once

#include "WechselJournal.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The rename of every replacement step (and of every step that undoes one). Tests replace it to
// make a chosen step fail or to end the process there; it returns 0 or -1 with errno as rename().
extern std::function<int(const char* von, const char* nach)> WechselUmbenennen;

// Exclusive lock of a data folder (on the folder itself, so that it leaves no file behind):
// rebuilds and the completion of an interrupted replacement exclude each other across processes.
// The kernel releases it when the process ends, however it ends.
class DatenOrdnerSperre {
public:
    // Waits for the lock; throws SelkonError when the folder cannot be opened.
    explicit DatenOrdnerSperre(const QString& ordner);
    ~DatenOrdnerSperre();
    DatenOrdnerSperre(DatenOrdnerSperre&& andere) noexcept;
    DatenOrdnerSperre(const DatenOrdnerSperre&) = delete;
    DatenOrdnerSperre& operator=(const DatenOrdnerSperre&) = delete;
    DatenOrdnerSperre& operator=(DatenOrdnerSperre&&) = delete;
    // Only when no other process holds it; nullopt otherwise.
    static std::optional<DatenOrdnerSperre> Versuchen(const QString& ordner);

    const QString& Ordner() const { return ordner_; }
    // Flushes the folder's entries (renames, new and removed files) to the disk.
    void Sichern() const;

private:
    DatenOrdnerSperre(const QString& ordner, int fd) : ordner_(ordner), fd_(fd) {}
    QString ordner_;
    int fd_ = -1;
};

// Puts "<name>.neu" in place of every `namen` entry (file names inside the locked folder) as one
// step. The new files must be complete and on the disk. Throws SelkonError when that cannot be
// done; every old file is then back and no ".neu" or ".alt" file is left (or, when even putting
// them back fails, the journal stays for the next opening to finish).
void DateienErsetzen(const DatenOrdnerSperre& sperre, const QStringList& namen);

// Puts the old files back after an interrupted replacement and removes what a rebuild that
// ended early left behind. Throws SelkonError when the journal is damaged or the old files cannot
// be put back; the tables must not be read then.
void WechselVollenden(const DatenOrdnerSperre& sperre);

// As WechselVollenden, for a rebuild that replaces every table file and the data state: a journal
// that cannot be read is renamed aside (kept for whoever looks into what happened) instead of
// stopping it. Returns the name it was kept under, or nothing when there was no damaged journal.
QString WechselBeiseiteVollenden(const DatenOrdnerSperre& sperre);

// What an installation check says about the journal of `ordner`: nothing when there is none,
// else a pending replacement or a damaged journal, each with what to do.
std::optional<QString> WechselJournalBefund(const QString& ordner);

// Called before table files of `ordner` are read: finishes an interrupted replacement (waiting
// for a rebuild of another process that is putting its files in place). Leftovers of a rebuild
// are removed only when no other process is rebuilding. Cheap when there is nothing to do.
void TabellenOrdnerPruefen(const QString& ordner);
