// The reader of units.dat: any content; the indices it gives select units as the start does, and
// every conversion of the choice stays usable.
#include "Einheiten.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto indices = EinheitenDateiLesen(
        QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
    if (!indices) return 0;
    TEinheiten e;
    e.SelectCapacity((*indices)[0]);
    e.SelectPower((*indices)[1]);
    e.SelectTemperature((*indices)[2]);
    e.Commit();
    e.CapacityToKW(e.CapacityFromKW(10));
    e.PowerToKW(e.PowerFromKW(10));
    e.TemperatureToCelsius(e.TemperatureFromCelsius(-10));
    e.TemperatureUnitText();
    for (int tag = 0; tag < 8; ++tag)
        e.LabelText(tag);
    return 0;
}
