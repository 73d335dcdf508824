// Division for the performance calculations: a zero divisor ends the user's action with the
// program's error instead of carrying inf or NaN into the results.
#pragma once

#include "Defs.h"

#include <cmath>

// z / n; throws SelkonError naming `was` (the quantity being computed) when n is 0 or the
// quotient is not a finite number.
inline double Teilen(double z, double n, const char* was) {
    if (n == 0)
        throw SelkonError(QStringLiteral("Division by zero while computing %1").arg(QLatin1String(was)));
    const double q = z / n;
    if (!std::isfinite(q))
        throw SelkonError(QStringLiteral("%1 is not a finite number").arg(QLatin1String(was)));
    return q;
}
