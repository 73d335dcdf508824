// The readers of search.ini: the search page's values, its field texts in both temperature and two
// capacity units, and the main window's language fields, from any record. What is read and
// written again reads the same.
#include "Defs.h"
#include "Einheiten.h"
#include "Suchseite.h"
#include "Suchwerte.h"
#include "WinPaths.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool Gleich(const TSuchwerte& a, const TSuchwerte& b) {
    bool f = true;
    for (auto k : kKaestchenReihenfolge)
        f = f && a.Familien.*k == b.Familien.*k;
    return f && a.Aggregate == b.Aggregate && a.Kaeltemittel == b.Kaeltemittel && a.Tc == b.Tc &&
           a.T0 == b.T0 && a.Chkq0 == b.Chkq0 && a.Leistung == b.Leistung && a.VTyp == b.VTyp &&
           a.Ts == b.Ts && a.Dtu == b.Dtu && a.Hz60 == b.Hz60 && a.Drehzahl == b.Drehzahl;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray satz(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const TSuchwerte w = SuchwerteDekodieren(satz);
    SprachfelderAus(satz);
    if (satz.size() >= 256 && !Gleich(SuchwerteDekodieren(SuchwerteKodieren(w, satz)), w)) std::abort();
    for (int einheit : {0, 1}) {
        TEinheiten e;
        e.SelectTemperature(einheit);
        e.SelectCapacity(einheit);
        e.Commit();
        try {
            SpeicherTexte(FeldTexteAusSuchwerten(w, e), e);
        } catch (const SelkonError&) {
        }
    }
    return 0;
}
