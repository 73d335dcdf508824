#include "Leistung.h"

#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Motor.h"
#include "Teilen.h"
#include "Zugriff.h"

#include <QCoreApplication>
#include <cfloat>
#include <cmath>

namespace {

// Compressors without a motor record are open compressors driven at a chosen shaft speed; the
// polynomials are rated at 1450 1/min and these fits carry them to other speeds.
double DrehzahlFaktorQ(double n) {
    return -0.0309761459816471 + 0.000782503545290555 * n - 5.01089226300653e-8 * n * n;
}
double DrehzahlFaktorP(double n) {
    return 0.0281546225169528 + 0.000651787858756573 * n + 1.18899126981712e-8 * n * n;
}

QString Kaeltemittel(const TDataModule1& dm) {
    return dm.TBKMittelS.IsEmpty() ? QString() : dm.TBKMittelS.AsString(QStringLiteral("Ashrae"));
}

std::span<const long double, 10> Q(const KoeffRec& k) {
    return std::span<const long double, 10>(k.Q + 1, 10);
}
std::span<const long double, 10> P(const KoeffRec& k) {
    return std::span<const long double, 10>(k.P + 1, 10);
}

struct Wirkungsgrad {
    double a[6];
};

// Fits of the discharge efficiency per product kind: a0 + a1·t0 + a2·t0² + a3·tc + a4·tc² + a5·t0·tc.
Wirkungsgrad Koeffizienten(int produktArt) {
    switch (produktArt) {
    case 3:
        return {{0.580157909043438, 0.00243860375199268, 0.000103356746379798, 0.00246599240121049,
                 6.86757672050218e-07, -5.42795087382008e-05}};
    case 4:
        return {{0.629463250553182, 0.000150977490710563, -6.10119175343286e-06, -0.000503857949934921,
                 3.59313217033621e-05, 2.42348076129446e-06}};
    case 5:
    case 6:
    case 7:
        return {{0.694873494569689, 0.000184024099054546, 2.44671816625821e-05, 0.000639823425713571,
                 3.3137818374686e-05, 7.2578945746974e-06}};
    default:
        // No fit for this kind: the large efficiency keeps the discharge enthalpy near the suction
        // enthalpy, as the program has always shown it.
        return {{1, 1, 1, 1, 1, 1}};
    }
}

// Translation context of the calculation's messages.
class Leistungsrechnung {
    Q_DECLARE_TR_FUNCTIONS(Leistungsrechnung)
};

// The largest compressors deliver and take some thousand kW: a polynomial value beyond this is
// no operating point but a damaged record (or one evaluated far outside its envelope).
constexpr double kLeistungGrenze = 1e5;

void LeistungPruefen(const Verdichterdaten& v, const OperatingPoint& op) {
    const auto pruefen = [&](double wert, const char* was) {
        if (std::fabs(wert) <= kLeistungGrenze) return;
        throw SelkonError(Leistungsrechnung::tr("%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als "
                                                "ein Verdichter haben kann (%6 kW). Die Leistungsdaten "
                                                "sind beschädigt: bitte bauen Sie die Tabellen aus den "
                                                "Exporten neu auf.")
                              .arg(v.bezeichnung, Leistungsrechnung::tr(was), QString::number(op.T0),
                                   QString::number(op.Tc), QString::number(wert, 'g', 6),
                                   QString::number(kLeistungGrenze, 'g', 6)));
    };
    pruefen(op.Q0Rated, QT_TRANSLATE_NOOP("Leistungsrechnung", "Kälteleistung"));
    pruefen(op.PowerInput, QT_TRANSLATE_NOOP("Leistungsrechnung", "Leistungsaufnahme"));
}

} // namespace

double CalcPolynomial(std::span<const long double, 10> c, double x, double y) {
    const long double X = x, Y = y;
    const long double v = c[0] + c[1] * X + c[2] * Y + c[3] * X * X + c[4] * X * Y + c[5] * Y * Y +
                          c[6] * X * X * X + c[7] * X * X * Y + c[8] * X * Y * Y + c[9] * Y * Y * Y;
    // An overflow or invalid operation anywhere in the sum ends as inf or NaN in v (there is no
    // division that could hide it), so checking the result catches every floating-point fault. A
    // value beyond the double range would overflow when stored.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<long double>(DBL_MAX)) return 0;
    return static_cast<double>(v);
}

double R507Korrektur(const QString& kaeltemittel, double t0, double tc) {
    if (NameNormieren(kaeltemittel).left(6) != QLatin1String("R507")) return 1;
    return 1.01311253061572 - 0.000573609340678352 * t0 - 1.20808831746779e-5 * t0 * t0 -
           8.84594771662223e-5 * tc - 1.82398471095462e-7 * tc * tc + 8.62509289080177e-7 * t0 * tc;
}

Verdichterdaten VerdichterdatenLesen(const TDataModule1& dm) {
    Verdichterdaten v;
    v.koeff = KoeffizientenHolen(dm.TBLeistung, dm.TBMotoren);
    v.ohneMotor = dm.TBMotorArtikel.IsEmpty();
    v.motorstrom = !v.ohneMotor && !dm.TBMotoren.IsEmpty();
    v.kaeltemittel = Kaeltemittel(dm);
    v.produktArt = ProduktArtHolen(dm.TBArtikel);
    v.bezeichnung = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    // A point computed from a damaged record is not shown as if it were valid: an infinite
    // coefficient would give 0 kW, a huge one a number of hundreds of digits.
    KoeffizientenPruefen(v.koeff, v.motorstrom, v.bezeichnung);
    return v;
}

double CalcCapacity(const Verdichterdaten& v, double t0, double tc, double speed, double frequency) {
    double q = CalcPolynomial(Q(v.koeff), t0, tc) * (v.ohneMotor ? DrehzahlFaktorQ(speed) : 1.0);
    if (!v.ohneMotor && frequency != 50) q *= 1 + 0.0185 * (frequency - 50);
    return q;
}

double CalcPowerInput(const Verdichterdaten& v, double t0, double tc, double speed, double frequency) {
    double p = CalcPolynomial(P(v.koeff), t0, tc) * (v.ohneMotor ? DrehzahlFaktorP(speed) : 1.0) *
               R507Korrektur(v.kaeltemittel, t0, tc);
    if (!v.ohneMotor && frequency != 50) p *= 1 + 0.0206 * (frequency - 50);
    return p;
}

double CalcCapacity(TDataModule1& dm, double t0, double tc, double speed, double frequency) {
    return CalcCapacity(VerdichterdatenLesen(dm), t0, tc, speed, frequency);
}

double CalcPowerInput(TDataModule1& dm, double t0, double tc, double speed, double frequency) {
    return CalcPowerInput(VerdichterdatenLesen(dm), t0, tc, speed, frequency);
}

double CalcDischargeEfficiency(const Verdichterdaten& v, double ts, double t0, double tc) {
    const int art = v.produktArt;
    const Wirkungsgrad w = Koeffizienten(art);
    double eta = w.a[0] + w.a[1] * t0 + w.a[2] * t0 * t0 + w.a[3] * tc + w.a[4] * tc * tc + w.a[5] * t0 * tc;
    if (v.kaeltemittel.contains(QLatin1String("134")) && (art == 5 || art == 7)) {
        // Open and vehicle compressors with R134a: the series letter after the size decides the fit
        // (N before K, so that a designation with both gets the K fit).
        const QString& b = v.bezeichnung;
        if (b.indexOf(QLatin1Char('N')) + 1 > 4) eta = 0.8211 + 0.00233133 * t0 + 3.980922e-05 * t0 * t0;
        if (b.indexOf(QLatin1Char('K')) + 1 > 4) eta = 0.751856 - 0.0009298744 * t0 + 2.285035e-06 * t0 * t0;
    }
    return eta * (1 + 0.002 * (ts - (t0 + 20)));
}

double CalcDischargeEfficiency(TDataModule1& dm, double ts, double t0, double tc) {
    return CalcDischargeEfficiency(VerdichterdatenLesen(dm), ts, t0, tc);
}

double RatedSuctionGasTemp(const TDataModule1& dm, double t0) {
    const double wert = dm.TBLeistung.AsFloat(QStringLiteral("Sauggaswert"));
    GespeichertenWertPruefen(wert, kSauggasGrenze, dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1")),
                             QStringLiteral("Sauggaswert"));
    return dm.TBLeistung.AsBoolean(QStringLiteral("SauggasFlag")) ? wert : t0 + wert;
}

void CalcOperatingPoint(TDataModule1& dm, TStoff& stoff, OperatingPoint& op) {
    const Verdichterdaten v = VerdichterdatenLesen(dm);
    stoff.SetFluid(v.kaeltemittel);
    op.Q0Rated = CalcCapacity(v, op.T0, op.Tc, op.Speed, op.Frequency);
    op.PowerInput = CalcPowerInput(v, op.T0, op.Tc, op.Speed, op.Frequency);
    LeistungPruefen(v, op);
    op.Current = v.ohneMotor ? 0.0 : CalcCurrent(v, op.T0, op.Tc, op.Speed, op.Frequency);
    const double tsR = RatedSuctionGasTemp(dm, op.T0);

    // Rating basis: the polynomial capacity gives the mass flow and with it the displaced volume,
    // which stays the same at the actual suction condition.
    op.Pc = stoff.DewPressure(op.Tc);
    op.P0 = stoff.DewPressure(op.T0);
    op.H1Rated = stoff.VapourEnthalpy(tsR, op.P0);
    op.H4Rated = stoff.LiquidEnthalpyAtPressure(op.Pc);
    const double tb = stoff.BubbleTemperature(op.Pc);
    op.MassFlowRated = Teilen(op.Q0Rated, op.H1Rated - op.H4Rated, "the rated mass flow");
    const double volumen = op.MassFlowRated * stoff.VapourVolume(tsR, op.P0);
    const double etaR = CalcDischargeEfficiency(v, tsR, op.T0, op.Tc);
    const double sR = stoff.VapourEntropy(tsR, op.P0);
    op.H2Rated = op.H1Rated +
                 Teilen(stoff.EnthalpyFromPS(op.Pc, sR) - op.H1Rated, etaR, "the rated discharge enthalpy");

    // Actual suction gas temperature and subcooling.
    op.H1 = stoff.VapourEnthalpy(op.SuctionGasTemp, op.P0);
    const double s = stoff.VapourEntropy(op.SuctionGasTemp, op.P0);
    const double hU = stoff.VapourEnthalpy(op.T0 + op.UsefulSuperheat, op.P0);
    op.H4 = stoff.LiquidEnthalpy(tb - op.Subcooling);
    op.MassFlow = Teilen(volumen, stoff.VapourVolume(op.SuctionGasTemp, op.P0), "the mass flow");
    const double eta = CalcDischargeEfficiency(v, op.SuctionGasTemp, op.T0, op.Tc);
    op.H2 = op.H1 + Teilen(stoff.EnthalpyFromPS(op.Pc, s) - op.H1, eta, "the discharge enthalpy");
    op.Q0 = (op.H1 - op.H4) * op.MassFlow;
    op.Q0Useful = (hU - op.H4) * op.MassFlow;
    op.DischargeTemp = stoff.TemperatureFromPH(op.Pc, op.H2);
}

void CalcOperatingPointTwoStage(TDataModule1& dm, TStoff& stoff, OperatingPoint& op) {
    const Verdichterdaten v = VerdichterdatenLesen(dm);
    stoff.SetFluid(v.kaeltemittel);
    op.Q0Rated = CalcCapacity(v, op.T0, op.Tc, op.Speed, op.Frequency);
    op.PowerInput = CalcPowerInput(v, op.T0, op.Tc, op.Speed, op.Frequency);
    LeistungPruefen(v, op);
    op.Current = 0;
    op.DischargeTemp = 0;

    // Two-stage data are rated at 20 K suction superheat without subcooling, whatever the record
    // says; the liquid is taken at Tc and subcooled in the intermediate cooler to Tc + T0.
    const double tsR = op.T0 + 20;
    const double etaR = CalcDischargeEfficiency(v, tsR, op.T0, op.Tc);
    op.P0 = stoff.DewPressure(op.T0);
    op.H1Rated = stoff.VapourEnthalpy(tsR, op.P0);
    const double vR = stoff.VapourVolume(tsR, op.P0);
    const double s1R = stoff.VapourEntropy(tsR, op.P0);
    op.Pc = stoff.DewPressure(op.Tc);
    // The product of two pressures from the library is never negative; max() only keeps a
    // failed call's stale slot from producing a NaN.
    const double pm = std::sqrt(std::max(0.0, op.P0 * op.Pc)) - 0.3;
    op.H2Rated = op.H1Rated +
                 Teilen(stoff.EnthalpyFromPS(op.Pc, s1R) - op.H1Rated, etaR, "the rated discharge enthalpy");
    const double tm = stoff.DewTemperature(pm) + 10;
    op.HMidRated = stoff.VapourEnthalpy(tm, pm);
    const double smR = stoff.VapourEntropy(tm, pm);
    op.H4Rated = stoff.LiquidEnthalpy(op.Tc - 0);
    op.H4SubRated = stoff.LiquidEnthalpy(op.Tc - 0 + op.T0);
    op.H2HighRated = op.HMidRated + Teilen(stoff.EnthalpyFromPS(op.Pc, smR) - op.HMidRated, etaR,
                                           "the rated discharge enthalpy of the high-pressure stage");
    op.MassFlowRated = Teilen(op.Q0Rated, op.H1Rated - op.H4SubRated, "the rated mass flow");
    const double volumen = op.MassFlowRated * vR;

    const double ts = op.SuctionGasTemp;
    const double eta = CalcDischargeEfficiency(v, ts, op.T0, op.Tc);
    op.H1 = stoff.VapourEnthalpy(ts, op.P0);
    op.MassFlow = Teilen(volumen, stoff.VapourVolume(ts, op.P0), "the mass flow");
    const double s1 = stoff.VapourEntropy(ts, op.P0);
    op.H2 = op.H1 + Teilen(stoff.EnthalpyFromPS(op.Pc, s1) - op.H1, eta, "the discharge enthalpy");
    op.HMid = stoff.VapourEnthalpy(tm, pm);
    const double sm = stoff.VapourEntropy(tm, pm);
    op.H4 = stoff.LiquidEnthalpy(op.Tc - op.Subcooling);
    op.H4Sub = stoff.LiquidEnthalpy(op.Tc - op.Subcooling + op.T0);
    op.H2High = op.HMid + Teilen(stoff.EnthalpyFromPS(op.Pc, sm) - op.HMid, eta,
                                 "the discharge enthalpy of the high-pressure stage");
    const double hU = stoff.VapourEnthalpy(op.T0 + op.UsefulSuperheat, op.P0);
    op.Q0 = (op.H1 - op.H4Sub) * op.MassFlow;
    op.Q0Useful = (hU - op.H4Sub) * op.MassFlow;
}
