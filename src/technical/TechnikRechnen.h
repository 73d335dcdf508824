// One article at one operating point, computed as the technical-data window computes it: the
// article and its capacity record for the refrigerant (an article sold with another one's data
// uses the base article's records), the condenser balance of a condensing unit, the single- or
// two-stage cycle, the envelope test and the motor current. The command line's `point` and the
// window call this one function.
#pragma once

#include "Einsatzgrenzen.h"
#include "Leistung.h"
#include "Luko.h"

#include <QString>
#include <functional>
#include <optional>

class TDataModule1;
class TStoff;
struct TStoffFehler;

// What is asked for, in base units (°C, K, 1/min, Hz).
struct TPunktEingabe {
    int ArtikelID = 0;
    QString Kaeltemittel;      // an item of the refrigerant list; "R404A, R507" selects R404A
    double T0 = -10;           // evaporating temperature
    std::optional<double> Tc;  // condensing temperature; or, for a condensing unit,
    std::optional<double> Tle; // the air inlet temperature at its condenser
    double SuctionGasTemp = 20;
    double Subcooling = 0;
    double UsefulSuperheat = 0;
    double Speed = 1450;   // shaft speed of an open compressor
    double Frequency = 50; // mains frequency of a compressor with its own motor
};

// What one calculation gives.
struct TPunktErgebnis {
    OperatingPoint Punkt;   // Tc is the balanced condensing temperature for a condensing unit
    EnvelopeResult Grenzen; // envelope test at (T0, Tc) with the suction gas temperature
    int ProduktArt = 0;     // product kind of the article
    QString Bezeichnung;    // "Bezeichnung1" of the article
    QString Kaeltemittel;   // "Ashrae" of the capacity record used
    int DatenArtikelID = 0; // the article whose capacity records were used
    bool MitMotor = false;  // the article's data have motor records: Punkt.Current is the motor's
    bool Luko = false;      // balanced against the unit's condenser (asked with Tle)
    int KondensatorNr = 0;  // entry (from 1) of the condenser table used
    BalancePoint Bilanz;    // the balance point of a condensing unit
};

// The article whose capacity records an article uses: its base article when "Basisartikel" holds
// one and "UseBaseArticleSelkonData" is set, otherwise the article itself. TBArtikel must stand on
// the article. Throws SelkonError when "Basisartikel" is not a number.
int DatenArtikelHolen(const TDataModule1& dm);

// Positions TBArtikel on the data article of `artikelID` and TBLeistung on its record for the
// refrigerant, and returns the data article's ID. Throws SelkonError when there is no such article
// or it has no capacity record for the refrigerant.
int PunktPositionieren(TDataModule1& dm, int artikelID, const QString& kaeltemittel);

// The entry (from 1) of the condenser table for the condenser linked to the unit article
// `unitID` that has data for `kaeltemittel`; 0 when none has. The first matching link wins.
int KondensatorNrSuchen(TDataModule1& dm, int unitID, const QString& kaeltemittel);

// The whole calculation. Builds the condenser table when it is empty and a balance is asked for.
// Throws SelkonError for an unknown article, a refrigerant without data, a condensing unit without
// condenser data for the refrigerant, Tc and Tle both or neither given, and a failed property call
// (one message that names the refrigerant, the state and why; nothing goes to the service's sink).
TPunktErgebnis PunktRechnen(TDataModule1& dm, TStoff& stoff, const TPunktEingabe& e);

// The one message of an operating point that the property service refused: the refrigerant, the
// state and why (StoffFehlerText), and what could not be computed, e.g. "... — subcooling -50 K at
// tc 45.0 °C cannot be computed". Temperatures (°C in) and differences (K in) are written by the
// two functions given, by default in °C and K.
QString PunktFehlerText(const TStoffFehler& f, double t0, double tc, double unterkuehlung,
                        const std::function<QString(double)>& temperatur = {},
                        const std::function<QString(double)>& differenz = {});
