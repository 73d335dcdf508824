// The export reader and builder: any bytes, read as the export of the table the first byte picks,
// into a table in memory. A malformed export must end in the program's error, never a crash.
#include "DBErstell.h"
#include "Defs.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) return 0;
    const auto& tabellen = DBZuordnungErstellen();
    const TabellenDef& def = tabellen[daten[0] % tabellen.size()];
    QByteArray inhalt = QByteArray::fromRawData(reinterpret_cast<const char*>(daten + 1),
                                                static_cast<qsizetype>(groesse - 1));
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::ReadOnly);
    try {
        DBTabelleFuellen(puffer, QString::fromLatin1(def.quelle), QStringLiteral(":memory:"), def);
    } catch (const SelkonError&) {
    }
    return 0;
}
