// The tender text of the technical-data window: a description of the article for a specifier to
// paste into his tender, built from the article's description text, its scope of delivery, the
// operating point exactly as the window's upper part shows it (on the slow winding of a
// pole-changing motor its values), its technical values with their remarks and its accessories.
// The window shows it and the export writes it as an RTF file for the word processor; the command
// line writes the same file.
#pragma once

#include "Rtf.h"

#include <QString>
#include <functional>

class TDataModule1;
struct TTechnikFenster;

// Width of a text in twips as Arial 10 pt sets it.
using TextBreite = std::function<double(const QString&)>;

// With a GUI application the font's own metrics; without one (the command line, core tests) an
// estimate from the characters, a little generous so that the values' tab stop clears every caption.
double ArialBreite(const QString& text);

// The tender text of the window's article in the language `sprache` ("De", ...; the window's
// captions come from the current translation). Bold and underlined headings; the value lines are
// "caption:<tab>value unit" with one tab stop, right of the widest caption, so that all values
// start at the same place. An article without an article ID gives an empty text.
RtfInhalt AusschreibungHolen(TDataModule1& dm, const TTechnikFenster& f, const QString& sprache,
                             const TextBreite& breite = ArialBreite);

// Writes the tender text as RTF to the file `pfad`, replacing it, whole or not at all. False with the
// reason in `fehler`.
bool AusschreibungSchreiben(const RtfInhalt& text, const QString& pfad, QString* fehler);

// Writes the tender text into a new RTF file in `ordner` ("Ausschreibung-<designation>-<n>.rtf",
// the first n that is not taken, so that a word processor that still has an earlier export open
// never shows that one instead), whole or not at all. Returns the file's path, or "" with the
// reason in `fehler`.
QString AusschreibungSpeichern(const RtfInhalt& text, const QString& ordner, const QString& bezeichnung,
                               QString* fehler);
