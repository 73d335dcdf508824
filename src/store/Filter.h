// Filter expressions of the table engine, e.g.
//   Produktgruppe = 25 and (Bezeichnung1 <> 'QN4/555-4' or Aktiv = True)
// Field names are resolved when the expression is parsed, so a misspelt field fails at once.
#pragma once

#include <QString>
#include <memory>

class TTable;

class FilterAusdruck {
public:
    struct Knoten;
    // Parses `text` against the fields of `tabelle`. Throws SelkonError with the position of the
    // fault when the text is not a valid expression or names a field the table lacks.
    FilterAusdruck(const QString& text, const TTable& tabelle);
    ~FilterAusdruck();
    // Whether row `zeile` of the table's loaded data passes.
    bool Passt(const TTable& tabelle, int zeile) const;

private:
    std::unique_ptr<Knoten> wurzel_;
};
