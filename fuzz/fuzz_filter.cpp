// The filter parser and evaluator: any text as the filter of a table built from the fixture's
// articles. A malformed or too deeply nested filter must end in the program's error.
#include "DBErstell.h"
#include "Defs.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Tabelle {
    QTemporaryDir ordner;
    TTable t{QStringLiteral("STBArtikel")};
    Tabelle() {
        const TabellenDef& def = *TabellenDefSuchen(QStringLiteral("Articles"));
        const QString ziel = ordner.filePath(def.datei());
        const QString neu = DBTabelleBauen(QStringLiteral(SELKON_FIXTURES "/daten/Articles.xml"), ziel, def);
        if (!QFile::rename(neu, ziel)) std::abort();
        t.SetDateiName(ziel);
        t.SetOrder({QStringLiteral("ID")});
        t.AddBerechnetesFeld(QStringLiteral("Doppelt"), FeldTyp::Integer, [](const TTable& tab, int zeile) {
            return QVariant(2 * tab.ZeilenWert(zeile, 0).toInt());
        });
        t.Open();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Tabelle tabelle;
    TTable& t = tabelle.t;
    try {
        t.SetFilter(QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
        for (t.First(); !t.Eof(); t.Next())
            t.AsString(QStringLiteral("Bezeichnung1"));
    } catch (const SelkonError&) {
    }
    t.SetFilter({});
    return 0;
}
