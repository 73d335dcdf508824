// The stored polynomials of an article for a refrigerant, with what they refer to: the form in
// which engineers copy them into plant-simulation tools.
#pragma once

#include <QString>
#include <array>

class TDataModule1;

struct TKoeffizienten {
    int ArtikelID = 0;
    int DatenArtikelID = 0; // the article whose capacity record holds them (a base article's data)
    QString Bezeichnung;    // "Bezeichnung1" of the article
    QString Kaeltemittel;   // "Ashrae" of the record
    QString Norm;           // the rating standard of the record
    // c1..c10 of capacity (kW) and power input (kW) as stored, in the order of the equation:
    // c1 + c2·t0 + c3·tc + c4·t0² + c5·t0·tc + c6·tc² + c7·t0³ + c8·t0²·tc + c9·t0·tc² + c10·tc³
    // with t0 and tc the dew-point temperatures of evaporation and condensation in °C.
    std::array<double, 10> Q{}, P{};
    // The suction gas of the rating: a temperature in °C when SauggasTemperatur is set, else a
    // superheat over t0 in K. The rating has no liquid subcooling.
    double Sauggaswert = 0;
    bool SauggasTemperatur = false;
    // The polynomials hold at 50 Hz for an article with its own motor; an open compressor's are
    // scaled by its speed.
    bool MitMotor = false;
};

// The record of the article (or the base article whose data it uses) for the refrigerant (a list
// item: "R404A, R507" selects R404A). Throws SelkonError for an unknown article or a refrigerant
// without data.
TKoeffizienten KoeffizientenLesen(TDataModule1& dm, int artikelID, const QString& kaeltemittel);

// The equation as text, with t0 and tc.
QString KoeffizientenGleichung();
