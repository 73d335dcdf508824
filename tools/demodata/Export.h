// Records of the demo catalogue and the writer of the maker's XML exports. Records name their
// values by the table field (as the program's tables call them); the writer turns every field
// into the source element of the builder's mapping list, so the exports always carry exactly the
// element names the builder reads.
#pragma once

#include "Texte.h"

#include <QString>
#include <map>
#include <vector>

struct TabellenDef;

namespace demodaten {

class Satz {
public:
    Satz& Text(const QString& feld, const QString& wert);
    Satz& Zahl(const QString& feld, double wert); // shortest text that reads back exactly
    Satz& Ganz(const QString& feld, long long wert);
    Satz& Ja(const QString& feld, bool wert);
    // A text in the language columns of the field family `basis` ("Bezeichnung2", "Text_",
    // "Wert" ...): each language goes into basis + code or basis + "_" + code; English falls back
    // to the bare basis when the table has no English column of its own.
    Satz& Sprachen(const QString& basis, const T10& texte);

    // Value of a field set with Text/Zahl/Ganz/Ja ("" when not set).
    QString Wert(const QString& feld) const;
    void Ersetzen(const QString& feld, const QString& wert); // sets or replaces

    struct Sprachwert {
        QString basis;
        T10 texte;
    };
    const std::vector<std::pair<QString, QString>>& Werte() const { return werte_; }
    const std::vector<Sprachwert>& SprachWerte() const { return sprachen_; }

private:
    std::vector<std::pair<QString, QString>> werte_;
    std::vector<Sprachwert> sprachen_;
};

// Records of all 24 tables, by table stem ("Articles", "CapacityData", ...).
using Tabellen = std::map<QString, std::vector<Satz>>;

// Writes the export of one table into `datei`: one document element, the schema node as its first
// child, then one element per record. Throws SelkonError when a record names a field the table
// does not have, or a text is longer than its field.
void ExportSchreiben(const QString& datei, const TabellenDef& def, const std::vector<Satz>& saetze);

} // namespace demodaten
