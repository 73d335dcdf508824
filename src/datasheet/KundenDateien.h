// The letter part of the data sheet as the customer-data form keeps it between openings, in the
// settings folder: the four memos in adr.dat (sender), kdr.dat (recipient), betreff.dat (subject)
// and text.dat (free text) as UTF-16 little-endian text with a byte-order mark and CR LF between
// lines; the person responsible in zust.dat and the date in datum.dat as one line of UTF-8 text
// ended by CR LF; and the ticked sections in Selkon.ini, section "Drucken", keys CheckBox7,
// CheckBox1 .. CheckBox6, CheckBox8 (1 or 0), with the compact layout's choice, key Kompakt.
#pragma once

#include "Datenblatt.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Letter files are short texts; one larger than this (some 500,000 characters) is not read.
constexpr qint64 kBriefDateiGrenze = 1024 * 1024;

// Reads a letter file: a byte-order mark (UTF-16 in either order, UTF-8) decides the encoding, a
// file without one is UTF-8 (the system's code page on this platform). Lines may end in CR LF, LF
// or CR; the text has "\n" between its lines. Nothing when the file does not exist; nothing, with
// the reason in `fehler`, when it cannot be read, is not a regular file (a folder, a device, a
// pipe; a link counts as what it points to) or is larger than kBriefDateiGrenze.
std::optional<QString> BriefDateiLesen(const QString& pfad, QString* fehler = nullptr);

// Writes a memo file (UTF-16LE, byte-order mark, every line ended by CR LF), whole or not at all.
// False with the reason in `fehler`.
bool MemoSchreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);
// Writes a one-line file: the text's first line in UTF-8 without byte-order mark, ended by CR LF.
bool ZeileSchreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);

// The letter's parts from the files in `ordner`; a missing file leaves its part of `brief` as it is.
// The person responsible is the first line of zust.dat; datum.dat is never read. A file that cannot
// be read leaves its part too; the reasons are returned, one per such file.
QStringList BriefLesen(const QString& ordner, TBrief& brief);
// Writes the six files, each on its own (kdr.dat, adr.dat, betreff.dat, text.dat, datum.dat,
// zust.dat): one that cannot be written does not stop the others. Returns the names of those that
// could not be written.
QStringList BriefSchreiben(const QString& ordner, const TBrief& brief);

// The key of a section's check box in Selkon.ini, by section number (1 .. 8).
QString AbschnittSchluessel(int nr);
// The ticked sections from Selkon.ini in `ordner`; a missing file or key is ticked.
std::array<bool, kDatenblattAbschnitte> AbschnitteLesen(const QString& ordner);
// Writes them there, keeping the file's other settings; false when the file cannot be written.
bool AbschnitteSchreiben(const QString& ordner, const std::array<bool, kDatenblattAbschnitte>& abschnitte);

// The compact layout's choice from Selkon.ini in `ordner`; a missing file or key is the layout of
// one page per section (false).
bool KompaktLesen(const QString& ordner);
// Writes it there, keeping the file's other settings; false when the file cannot be written.
bool KompaktSchreiben(const QString& ordner, bool kompakt);
