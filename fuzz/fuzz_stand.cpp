// The reader of Stand.dat: any content, in a locale with a decimal point and in one with a comma
// (the first byte picks). The stamp is a finite number or 0.
#include "DBErstell.h"

#include <QLocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) return 0;
    static const QLocale locales[] = {QLocale::c(), QLocale(QStringLiteral("de_DE")),
                                      QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("fr_FR"))};
    QLocale::setDefault(locales[daten[0] % 4]);
    const double s = StempelAusText(
        QByteArray(reinterpret_cast<const char*>(daten + 1), static_cast<qsizetype>(groesse - 1)));
    if (!std::isfinite(s)) std::abort();
    return 0;
}
