// Number texts of the numeric fields: reading them and writing them as the fields show them. They
// run without a window, so the window rules of the core format their values exactly as the fields
// display them.
#pragma once

#include <QChar>
#include <QString>

// Number rules of the field, all in the default QLocale.

// Reading numbers: TausenderEntfernen and ZahlLesen (Defs.h).
// A whole number in the locale's notation.
bool GanzzahlLesen(const QString& text, int* wert);
// General format: the shortest text with up to 15 significant digits; fixed notation for values from
// 0.00001 up to 15 integer digits, otherwise scientific ("1E20", "1,5E-7").
QString ZahlAllgemein(double wert);
// "0.00…" with nachKomma decimals when nachKomma > 0, else the general format.
QString ZahlMitNachKomma(double wert, int nachKomma);
// A number as the fields and the performance table show capacities and power inputs
// ("###,###,##0.00"): rounded to `nachKomma` decimals as the program rounds, with the locale's
// thousands and decimal separators ("36.280,19" in German).
QString ZahlMitTausendern(double wert, int nachKomma);
// The keystroke rule: digits, "+", "-", the decimal separator when `text` has none yet, and every
// control character except carriage return.
bool TasteErlaubt(QChar zeichen, const QString& text);
// The character a typed one stands for: "." and "," both are the locale's decimal separator (a
// German user types the point of the number pad, an English one may type the comma); every other
// character stands for itself.
QChar EingabeZeichen(QChar zeichen);
// What an unfocused field shows after the program wrote `text`: the number in the field's format, or
// the entry value in that format when the text is no number; with thousands separators when asked
// (and a fixed number of decimals).
QString TextFormatieren(const QString& text, int nachKomma, double eingangsWert, bool tausender = false);
