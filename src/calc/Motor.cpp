#include "Motor.h"

#include "DM.h"
#include "Defs.h"
#include "Leistung.h"

#include <cfloat>
#include <cmath>

double CalcCurrent(const Verdichterdaten& v, double t0, double tc, double speed, double frequency) {
    double strom = 0;
    if (v.motorstrom) {
        const long double p = CalcPowerInput(v, t0, tc, speed, frequency);
        const KoeffRec& k = v.koeff;
        const long double i = k.I[1] + k.I[2] * p + k.I[3] * p * p + k.I[4] * p * p * p;
        // Treated like a polynomial that cannot be evaluated: a current beyond the double range is 0.
        if (std::isfinite(i) && std::fabs(i) <= static_cast<long double>(DBL_MAX))
            strom = static_cast<double>(i);
    }
    const QString r = NameNormieren(v.kaeltemittel).left(6);
    // The fixed ammonia allowance of the kind-3 series, also for an article without a motor record.
    if (r == QLatin1String("R717") && v.produktArt == 3) strom += 1.5;
    // Applied to the current on top of the factor that the power input P already carries: the
    // current of an R507 compressor has always been shown that way.
    strom *= R507Korrektur(v.kaeltemittel, t0, tc);
    return strom;
}

double CalcCurrent(TDataModule1& dm, double t0, double tc, double speed, double frequency) {
    return CalcCurrent(VerdichterdatenLesen(dm), t0, tc, speed, frequency);
}
