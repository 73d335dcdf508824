// Performance of one compressor at one operating point: the EN 12900 polynomials of the current
// capacity record, their speed, frequency and refrigerant corrections, and the conversion of the
// rated figures to the actual suction gas temperature and subcooling at constant displaced volume.
//
// Every function works on the current records of the data module, positioned by the caller with
// LeistungSuchen: TBArtikel (article), TBLeistung (capacity record), TBKMittelS (its refrigerant),
// TBMotorArtikel / TBMotoren (motors). All values are in base units: °C, K, bar absolute, kW,
// kJ/kg, kJ/(kg·K), m³/kg, kg/s, 1/min, Hz.
#pragma once

#include "Zugriff.h"

#include <QString>
#include <span>

class TDataModule1;
class TStoff;

// Inputs and outputs of one performance calculation.
struct OperatingPoint {
    // Inputs.
    double T0 = 0;              // evaporating temperature (dew point), °C
    double Tc = 0;              // condensing temperature (dew point), °C
    double SuctionGasTemp = 20; // suction gas temperature at the compressor inlet, °C
    double Subcooling = 0;      // liquid subcooling below the bubble point, K
    double UsefulSuperheat = 0; // superheat produced in the evaporator, K (only Q0Useful uses it)
    double Speed = 1450;        // shaft speed, 1/min (compressors without their own motor)
    double Frequency = 50;      // mains frequency, Hz (compressors with their own motor)

    // Outputs of both cycles.
    double Q0Rated = 0;       // kW, polynomial at the rating basis after speed / frequency scaling
    double PowerInput = 0;    // kW, after scaling and refrigerant correction
    double Current = 0;       // A; 0 without motor records and in the two-stage cycle
    double Q0 = 0;            // kW at the actual suction gas temperature and subcooling
    double Q0Useful = 0;      // kW counting only the useful superheat
    double P0 = 0;            // bar, dew pressure at T0
    double Pc = 0;            // bar, dew pressure at Tc
    double DischargeTemp = 0; // °C; not computed by the two-stage cycle
    double H1Rated = 0;       // kJ/kg, suction gas at the rating basis
    double H2Rated = 0;       // kJ/kg, discharge (two-stage: of the low-pressure stage)
    double H4Rated = 0;       // kJ/kg, liquid
    double H1 = 0;
    double H2 = 0;
    double H4 = 0;
    double MassFlowRated = 0; // kg/s
    double MassFlow = 0;      // kg/s

    // Further outputs of the two-stage cycle.
    double HMidRated = 0; // kJ/kg, vapour entering the high-pressure stage
    double HMid = 0;
    double H2HighRated = 0; // kJ/kg, discharge of the high-pressure stage
    double H2High = 0;
    double H4SubRated = 0; // kJ/kg, liquid after intermediate subcooling
    double H4Sub = 0;
};

// c1 + c2·x + c3·y + c4·x² + c5·x·y + c6·y² + c7·x³ + c8·x²·y + c9·x·y² + c10·y³, evaluated in
// long double. A value that overflows, is not a number or does not fit a double gives 0.
double CalcPolynomial(std::span<const long double, 10> c, double x, double y);

// What the polynomials, the efficiency and the current need from the current records, read once
// per calculation: reading a field looks it up by name, and the balance point's Newton steps would
// otherwise read the same record dozens of times.
struct Verdichterdaten {
    KoeffRec koeff;          // capacity, power input and current coefficients
    bool ohneMotor = true;   // no motor records: an open compressor driven at a chosen speed
    bool motorstrom = false; // motor records and a selected motor: the current characteristic applies
    QString kaeltemittel;    // "Ashrae" of TBKMittelS; empty without a capacity record
    int produktArt = 0;      // ProduktArtHolen of TBArtikel
    QString bezeichnung;     // "Bezeichnung1" of TBArtikel
};
Verdichterdaten VerdichterdatenLesen(const TDataModule1& dm);

// Refrigerating capacity and power input from the polynomials of the current capacity record,
// scaled for the shaft speed (no motor records) or the mains frequency (with motor records).
// The power input carries the R507 correction.
double CalcCapacity(TDataModule1& dm, double t0, double tc, double speed, double frequency);
double CalcPowerInput(TDataModule1& dm, double t0, double tc, double speed, double frequency);
double CalcCapacity(const Verdichterdaten& v, double t0, double tc, double speed, double frequency);
double CalcPowerInput(const Verdichterdaten& v, double t0, double tc, double speed, double frequency);

// Correction factor for R507, whose data are the R404A polynomials: the polynomial factor when
// the designation, normalised and cut to six characters, is exactly "R507"; otherwise 1.
double R507Korrektur(const QString& kaeltemittel, double t0, double tc);

// Efficiency that turns the isentropic enthalpy rise into the actual one, for the current
// article and refrigerant at suction gas temperature ts.
double CalcDischargeEfficiency(TDataModule1& dm, double ts, double t0, double tc);
double CalcDischargeEfficiency(const Verdichterdaten& v, double ts, double t0, double tc);

// Rating suction gas temperature of the current capacity record at t0: "Sauggaswert" itself when
// "SauggasFlag" is set, t0 + "Sauggaswert" otherwise.
double RatedSuctionGasTemp(const TDataModule1& dm, double t0);

// Fills the single-stage outputs of op. Sets the property service's fluid to the refrigerant of
// the current capacity record. Throws SelkonError on a zero divisor (equal suction and liquid
// enthalpy, zero specific volume or efficiency).
void CalcOperatingPoint(TDataModule1& dm, TStoff& stoff, OperatingPoint& op);
// Fills the two-stage outputs of op (intermediate pressure, high-pressure stage); no current and
// no discharge temperature.
void CalcOperatingPointTwoStage(TDataModule1& dm, TStoff& stoff, OperatingPoint& op);
