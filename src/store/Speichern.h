// One way to save a file: the new content goes to a temporary file in the same folder, is written,
// checked and synced to the disk, and only then renamed over the old file. On any failure the old
// file stays as it was and the temporary file is removed.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Saves `inhalt` as `pfad`. Returns true when the file is on disk. Otherwise `fehler` (when given)
// receives a message in the user's language naming the file and the system's reason, e.g.
// "No space left on device".
bool DateiSpeichern(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

class QSettings;

// Changes some keys of an INI file and saves it the same way: the file is read, `aendern` sets the
// keys on a copy, and the copy is saved whole. Other keys and sections stay as they were.
bool IniSpeichern(const QString& pfad, const std::function<void(QSettings&)>& aendern,
                  QString* fehler = nullptr);

// The message for a file that could not be saved, for writers that learn the reason elsewhere.
QString SpeichernFehlertext(const QString& pfad, const QString& grund);

// The system's text for an error number, in the user's language as far as the system has it.
QString SystemGrund(int fehlernummer);

// For tests: the next saves fail while writing with this error number (0 switches it off), after
// half of the content has reached the temporary file. A full disk cannot be had everywhere.
void SpeichernSchreibfehlerVorgeben(int fehlernummer);
