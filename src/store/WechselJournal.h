// The journal of a table switch (see Tabellenwechsel.h): its file name, its content and its
// reader. Kept apart, without the rest of the program, so that it can be checked on any input and
// the installation check beside the program can read it too.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// File name of the journal inside the data folder.
extern const char* const kWechselJournal;
// A journal lists 25 short names; anything much longer is not one of ours.
constexpr qsizetype kWechselJournalGroesse = 64 * 1024;

// One entry per replaced file: its name and whether an old file was kept.
struct WechselEintrag {
    QString name;
    bool alt = false; // "<name>.alt" holds the old file; false: there was none
};
QByteArray WechselJournalText(const std::vector<WechselEintrag>& eintraege);
// nullopt when the text is not a complete journal or names a file that is not a table file or
// Stand.dat.
std::optional<std::vector<WechselEintrag>> WechselJournalLesen(const QByteArray& text);

// The files a replacement may touch: table files and the data state. A name from the journal
// never leads out of the folder.
bool IstDatenDatei(const QString& name);
