// The reader of the table switch's journal, which every opening of the tables reads: any content.
// What it accepts names only table files and Stand.dat, and reads the same written again.
#include "Tabellenwechsel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto eintraege = WechselJournalLesen(
        QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
    if (!eintraege) return 0;
    for (const WechselEintrag& e : *eintraege)
        if (e.name.contains(QLatin1Char('/')) || e.name.startsWith(QLatin1Char('.'))) std::abort();
    const auto wieder = WechselJournalLesen(WechselJournalText(*eintraege));
    if (!wieder || wieder->size() != eintraege->size()) std::abort();
    for (std::size_t i = 0; i < wieder->size(); ++i)
        if ((*wieder)[i].name != (*eintraege)[i].name || (*wieder)[i].alt != (*eintraege)[i].alt)
            std::abort();
    return 0;
}
