// The steps of the technical-data window's refresh, in the order `NeuesBild` runs them:
//
//   EingabenLesen      the field texts as numbers in °C, K, Hz and 1/min
//   ArtikelLesen       what the positioned records say about the article
//   Begrenzen          the window's limits and corrections of those inputs (numbers only)
//   EingabenSchreiben  the corrected inputs back into their fields; the inputs the article takes
//   Rechnen            the cycle variants, the envelope test and the motor current (numbers only)
//   HinweiseBestimmen  the notes of the warnings window for that result
//   AusgabenSchreiben  the result as texts in the display units
//
// Each step reads only what the steps before it produced, so each can be run on its own.
#pragma once

#include "Einsatzgrenzen.h"
#include "Leistung.h"

#include <QString>
#include <QStringList>
#include <optional>

class TDataModule1;
class TStoff;
class TEinheiten;
struct TTechnikFenster;

// What one refresh reads from the fields, in °C, K, Hz and 1/min.
struct TTechnikEingaben {
    double t0 = 0, tc = 0, tsaug = 0, tu = 0, tue = 0, tle = 0, hz1 = 50, hz2 = 50, n = 0;
};

// Extremes of the dashed envelope polygon (the blue one when it has no points), °C; all 0 when the
// record has no polygon.
struct TTechnikHuelle {
    double t0min = 0, tcmin = 0, t0max = 0, tcmax = 0;
};

// What the refresh needs to know of the article shown and its capacity record.
struct TTechnikArtikel {
    int ProduktArt = 0;
    int Produktgruppe = 0;
    QString Bezeichnung;  // the designation shown (ComboBox1)
    QString Bezeichnung1; // "Bezeichnung1" of the article
    QString Kaeltemittel; // "Ashrae" of the capacity record
    bool MitMotor = false;
    bool Tandem = false;
    bool LuftGekuehlt = false; // tc from the balance with the unit's condenser
    int KondensatorNr = 0;
    TTechnikHuelle Huelle;
    EnvelopeResult Grenzen; // the envelope's bounds (no code)
    double nMin = 0, nMax = 0;
    double MaxLeistung = 0; // "MaximaleAntriebsleistung", kW; 0: none

    // Open compressors: drive power and torque instead of power input and current.
    bool Offen() const { return ProduktArt == 5 || ProduktArt == 6 || ProduktArt == 7; }
    // The motor current is computed and shown: a motor of its own, not an open compressor.
    bool MitStrom() const { return MitMotor && !Offen(); }
    // A pole-changing motor runs at 50 Hz only.
    bool Polumschaltbar() const;
    // Groups with an intermediate cooler: no subcooling, the cooler's outlet temperature shown.
    bool Zwischenkuehler() const { return Produktgruppe == 23 || Produktgruppe == 26; }
    bool R717() const { return Kaeltemittel.toUpper() == QLatin1String("R717"); }
    // An axis of the envelope without extent: its limits and notes do not apply.
    bool T0Flach() const { return Huelle.t0min == Huelle.t0max; }
    bool TcFlach() const { return Huelle.tcmin == Huelle.tcmax; }
};

// Which bound a limited value was taken to.
enum class TGrenze { Keine, Unten, Oben };

// The inputs after the window's limits. `w` holds the values the fields show afterwards and the
// calculation uses, except t0 and tc, which are computed as `t0r` and `tcr`.
struct TTechnikBegrenzt {
    TTechnikEingaben w;
    double t0r = 0, tcr = 0; // t0 and tc within the envelope's bounds ± 5 K
    // The fields whose text the limits change.
    bool t0Feld = false, tcFeld = false, tsaugFeld = false, hzFeld = false;
    TGrenze tu = TGrenze::Keine, tue = TGrenze::Keine;
    // The speed was outside the limits of an open compressor.
    bool nZuGross = false, nZuKlein = false;
};

// What one calculation gives, in kW, kg/s, °C and A.
struct TTechnikErgebnis {
    OperatingPoint P1, P2;  // compressor 1, and compressor 2 of a tandem (else empty)
    double Massenstrom = 0; // of both compressors
    double Tc = 0;          // as computed: for a condensing unit the balanced one
    double Tle = 0;         // air inlet temperature, moved by the balance until tc is in the envelope
    EnvelopeResult Huelle;  // envelope test at (t0r, Tc, suction gas temperature)
    double Strom1 = 0;      // motor current of compressor 1; 0 when not computed
    double Strom2 = 0;      // of compressor 2 of a tandem
};

// Reads every input field before anything is written. A field that is not a number gives nullopt
// and the message naming its text.
std::optional<TTechnikEingaben> EingabenLesen(const TTechnikFenster& f, const TEinheiten& e, QString* fehler);

// Positions the records on the window's article and refrigerant and reads what the refresh needs.
// Throws SelkonError when the article or its capacity record cannot be found.
TTechnikArtikel ArtikelLesen(TDataModule1& dm, const TTechnikFenster& f);

// The window's limits: t0 and tc fields to the envelope ± 5 K, the frequency of articles that run
// at 50 Hz only, suction gas temperature, subcooling and superheat, the speed that follows the
// frequency and its limits. `vorherigeFrequenz` is Hz of the last refresh (0: none).
TTechnikBegrenzt Begrenzen(const TTechnikEingaben& ein, const TTechnikArtikel& a, double vorherigeFrequenz);

// Writes the limited inputs back into their fields and shows the inputs the article takes.
void EingabenSchreiben(TTechnikFenster& f, const TEinheiten& e, const TTechnikArtikel& a,
                       const TTechnikBegrenzt& b);

// The calculation at the limited point: the condenser balance of a condensing unit, the envelope
// test, the single- or two-stage cycle of each compressor and the motor current. Throws SelkonError
// with the message for the user; a state the property service refuses is named in the display units.
TTechnikErgebnis Rechnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, const TTechnikArtikel& a,
                         const TTechnikBegrenzt& b);

// The notes of the warnings window that are visible for this result, in HinweisNamen's order.
// `zusatzkBisher`: the additional-cooling note was visible; an R717 point inside the envelope's
// rules keeps it as it was.
QStringList HinweiseBestimmen(const TTechnikArtikel& a, const TTechnikBegrenzt& b, const TTechnikErgebnis& r,
                              bool zusatzkBisher);

// The voltage text of the article's motor for the frequency: the last motor for it, else the last
// motor with a text at all. Leaves TBMotorArtikel on its first record.
QString MotorSpannung(TDataModule1& dm, double hz);

// The result as texts in the display units, with the slow winding of a pole-changing motor
// (`f.VierPolig` false) at half speed, and which outputs the article shows.
void AusgabenSchreiben(TTechnikFenster& f, const TEinheiten& e, const TTechnikArtikel& a,
                       const TTechnikBegrenzt& b, const TTechnikErgebnis& r, const QString& motor);
