// Database builder: turns the maker's XML exports into the table files the program reads, and
// decides when to do so (data-state check).
#pragma once

#include "Table.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

// One field of a table file and the source element that fills it.
struct DBZuordnung {
    const char* feldname; // name of the table field
    FeldTyp typ;
    int groesse;         // characters, for FeldTyp::Text (long text holds 2000)
    int ordinal;         // position in the list; not used by the builder
    const char* element; // local name of the source element (compared without regard to case)
};

// One export and the table file made from it.
struct TabellenDef {
    const char* quelle; // source file name in the data folder, e.g. "Articles.xml"
    const char* stamm;  // table file stem and table name, e.g. "Articles"
    std::vector<DBZuordnung> liste;
    const char* indexName;   // stored index; empty when the table has none
    const char* indexFelder; // fields of the stored index, separated by ";"
    QString datei() const { return QString::fromLatin1(stamm) + QStringLiteral(".cds"); }
};

// The 24 mapping lists in build order.
const std::vector<TabellenDef>& DBZuordnungErstellen();
// The definition of the table file with this stem (case-insensitive), or nullptr.
const TabellenDef* TabellenDefSuchen(const QString& stamm);

// Declared SQLite column type of a mapping entry: INTEGER, REAL, TEXT(n), TIMESTAMP, BOOLEAN.
QString SpaltenTyp(const DBZuordnung& z);

// Progress of a rebuild: table number (1-based), number of tables, source file name. A window
// uses it to keep itself painted.
using Fortschritt = std::function<void(int nummer, int anzahl, const QString& quelle)>;

// Builds one table file from its export. The table is written to a temporary file beside `ziel`
// which is returned; the caller renames it over `ziel`. Throws SelkonError naming the source
// file, line and column when the export is missing or malformed (also when it is not UTF-8 where
// it says it is); the temporary file is removed. Texts are cut to their field's declared length
// while they are read. `saetze` receives the number of records written.
QString DBTabelleBauen(const QString& quelle, const QString& ziel, const TabellenDef& def,
                       int* saetze = nullptr);
// The same from an open device into the SQLite database `ziel` (":memory:" for none); `name`
// stands for the export in messages. Returns the number of records.
int DBTabelleFuellen(QIODevice& quelle, const QString& name, const QString& ziel, const TabellenDef& def);
// Number of records in a table file; -1 when it cannot be read.
int TabellenZeilen(const QString& pfad);

// Rebuilds all 24 table files of `datenVerz` and, given a stamp, records it in Stand.dat. All
// tables are built first; only when every one of them is complete are the old files replaced, all
// of them and Stand.dat as one step (see Tabellenwechsel.h): a failure leaves every table file and
// Stand.dat untouched, and a process that dies on the way leaves the old set for the next opening.
// Returns the record count of each table in build order.
std::vector<int> DBNeuAufbauen(const QString& datenVerz, const Fortschritt& fortschritt = {},
                               std::optional<double> stempel = std::nullopt);
// The same with the capacity export's stamp, for a rebuild the user asks for: as it replaces every
// file a journal could name, a damaged journal does not stop it; it is kept aside, and its new
// name is given in `beiseite`.
std::vector<int> DBNeuAufbauenErzwungen(const QString& datenVerz, QString* beiseite = nullptr);

// Data state: days since 30 December 1899 (local time) of the capacity export's last change,
// with the time of day as fraction; 0 when the file is missing.
double QuellStempel(const QString& datenVerz);
// The stamp recorded in Stand.dat (either decimal separator accepted); 0 when missing or unreadable.
double GespeicherterStempel(const QString& datenVerz);
// The same from the file's content: the number in its first line.
double StempelAusText(const QByteArray& inhalt);
// Writes Stand.dat with one line, the stamp in the locale's general number format.
void StempelSchreiben(const QString& datenVerz, double stempel);

// The data-state check: rebuilds all tables when the capacity export is of a later day than the
// recorded state, recording the new state with them. Returns true when it rebuilt. Throws
// SelkonError when the rebuild or writing Stand.dat fails (tables and Stand.dat are then unchanged).
bool DatenstandPruefen(const QString& datenVerz, const Fortschritt& fortschritt = {});
