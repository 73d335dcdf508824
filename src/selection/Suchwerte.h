// What the search page keeps in "search.ini" (bytes 0..255 of the 324-byte record; the rest holds the
// main window's language fields and is left as it is). Numbers are little-endian; texts are short
// strings of a length byte and at most 30 Latin-1 characters.
//
//   0    32-bit  mode: 0 compressors, 1 units
//   4    10 x 32-bit  refrigerant list: 1 for each selected item 0..9
//   44   text    tc (air inlet temperature in units mode), °C
//   75   text    t0, °C
//   106  byte    chkq0
//   107  text    requested capacity, kW
//   138  byte    0
//   139  text    vTyp
//   170  16 bytes  the check boxes in the order of kKaestchenReihenfolge
//   186  text    suction-gas temperature, °C
//   217  text    subcooling, K
//   248  byte    60 Hz
//   252  32-bit  speed, 1/min
#pragma once

#include "SucheKern.h"

#include <QByteArray>
#include <QString>
#include <array>

struct TSuchwerte {
    bool Aggregate = false; // units mode
    std::array<bool, 10> Kaeltemittel{};
    QString Tc, T0;
    bool Chkq0 = true;
    QString Leistung; // kW
    QString VTyp;
    TFamilien Familien;
    QString Ts, Dtu;
    bool Hz60 = false;
    qint32 Drehzahl = 1450;
};

// The check boxes as the record stores them, bytes 170..185.
extern const std::array<bool TFamilien::*, 16> kKaestchenReihenfolge;

// Writes bytes 0..255 into `satz`; a record shorter than kSuchwerteGroesse is padded with zeros
// first, bytes 256 and later stay as they are.
QByteArray SuchwerteKodieren(const TSuchwerte& werte, QByteArray satz = QByteArray());

// Reads bytes 0..255 of a record of at least 256 bytes. Texts that are no numbers are repaired:
// tc "45", t0 "10", suction gas "20", subcooling "0", capacity "0".
TSuchwerte SuchwerteDekodieren(const QByteArray& satz);

// A number as the numeric fields read it: the locale's notation, thousands separators ignored;
// false for anything else (also inf and nan).
bool FeldZahl(const QString& text, double* wert = nullptr);
// A number as decimal text in the locale's notation without thousands separators: the shortest
// text of up to 15 significant digits ("-23,3333333333333", "45").
QString DezimalText(double wert);
