// Readers that copy coefficients and envelope polygons of the current records into plain
// records, and the classification of articles by product group.
#pragma once

#include <QString>

class TTable;

// One application-envelope polygon. Arrays are 1-based: to[1..10] and tc[1..10] are the points,
// to[11] = tc[11] = 0. count is the position of the first point from 2 to 10 that repeats point 1
// exactly (the closing point), 11 when none does.
struct KoordRec {
    unsigned char count = 11;
    float to[12] = {};
    float tc[12] = {};
};

// Polynomial coefficients of one capacity record and one motor, 1-based.
struct KoeffRec {
    long double Q[11] = {}; // refrigerating capacity, Kaelteleistung1..10
    long double P[11] = {}; // power input, Antriebsleistung1..10
    long double I[5] = {};  // current, ElektrStrom1..4 of the motor
};

// Envelope of kind 1 (blue, "KoordBlau"), 2 (dashed, "KoordStrich") or 3 (red, "KoordRot") of
// the current capacity record. A dashed envelope with all points at (0, 0) falls back to the
// blue one.
KoordRec KoordinatenHolen(const TTable& leistung, int art);
KoeffRec KoeffizientenHolen(const TTable& leistung, const TTable& motoren);

// Numbers written into a table by another tool may be infinite or absurd. The polynomials give kW
// (capacity, power input) and A (current) from temperatures in °C, and the largest compressors
// reach some thousand kW: no coefficient of a real compressor comes near a million, in any
// order. The rating's suction-gas temperature or superheat lies within ±200 (°C or K).
constexpr double kKoeffizientGrenze = 1e6;
constexpr double kSauggasGrenze = 200;
// Throws SelkonError naming the article, the field and the value when `wert` is not finite or its
// magnitude exceeds `grenze`, and saying what to do.
void GespeichertenWertPruefen(double wert, double grenze, const QString& artikel, const QString& feld);
// Checks the coefficients of a record read by KoeffizientenHolen the same way (the current's only
// when `mitStrom`).
void KoeffizientenPruefen(const KoeffRec& k, bool mitStrom, const QString& artikel);

// Product kind and set kind codes of a product group, and of the current record of an article
// table.
int ProduktArt(int produktgruppe);
int SatzArt(int produktgruppe);
int ProduktArtHolen(const TTable& artikel);
int SatzArtHolen(const TTable& artikel);
