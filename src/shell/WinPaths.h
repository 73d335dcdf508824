// Folders of the program and the per-user settings, the installed files copied there at every
// start, and the language fields of "search.ini".
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The user's documents folder, without a trailing separator.
QString SonderordnerHolen();
// Fills DokVerz and IniVerz (= DokVerz/OstrelSelkon) from `dokVerz` and creates the folders that
// are missing. Returns what went wrong, in the user's language, naming the folder and the reason
// and what follows from it; empty when the settings folder is there.
QStringList IniVerzHolen(const QString& dokVerz);
// The settings folder the program uses, without creating anything (the command line reads it).
QString EinstellungsOrdner();
// Copies the property library (only when the settings folder has none yet), the fluid files
// (always) and the uninstall placeholder from ProgVerz into the settings folders. Failures are
// skipped silently: a missing library shows up when the property service starts.
void WichtigeDateienKopieren();
// The fluid files the installation may bring, in copying order.
const QStringList& FluidDateien();

// "search.ini": one binary record of 324 bytes. Bytes 0..255 belong to the search page, the rest
// to the main window's language fields.
constexpr int kSuchwerteGroesse = 324;
// The record, or nothing when the file is missing or shorter than a record.
std::optional<QByteArray> SuchwerteLesen(const QString& pfad);
// Writes exactly one record, replacing the file. Throws SelkonError when it cannot be written.
void SuchwerteSchreiben(const QString& pfad, const QByteArray& satz);

struct Sprachfelder {
    int nummer = 0; // the dictionary's language number at offset 288
    QString code;   // the code the program takes: offset 292, or "De" when offset 256 is empty
};
Sprachfelder SprachfelderAus(const QByteArray& satz);
// The record with the language number at 288 and the code at 256 and 292; the other bytes kept.
QByteArray SprachfelderSetzen(QByteArray satz, int nummer, const QString& code);
// A short string (length byte, up to 30 characters) at `offset` of the record.
QString KurzStringLesen(const QByteArray& satz, int offset);
void KurzStringSchreiben(QByteArray& satz, int offset, const QString& text);

// The language fields of `iniVerz`/search.ini, nummer 1 and code "De" when the file is missing or
// short or names no language. Reads nothing else and creates nothing.
Sprachfelder GespeicherteSprache(const QString& iniVerz);
// Start-up: reads the language fields of IniVerz/search.ini into Sprachnummer and SprachCode
// (German when the file is missing or short). Closing: writes them back.
void SpracheLaden();
void SpracheSpeichern();
