// The table engine: one table file loaded into memory, seen through a cursor with an order,
// an optional master table and an optional filter. Each table object of the data module is one
// TTable; moving a master's current record re-positions its details at once.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class FeldTyp { Text, Integer, Float, LongText, Timestamp, Boolean };

struct FeldDef {
    QString name;
    FeldTyp typ = FeldTyp::Text;
    int groesse = 0;
    bool berechnet = false; // calculated field: computed on reading, never stored
};

class FilterAusdruck;

// The loaded content of one table file, column by column: numbers as doubles, texts and
// timestamps as text, a null flag per value.
//
// Numbers are read at opening. A text column is read from the file when one of its values is
// first asked for, and is kept as the file holds it, UTF-8 one after the other; a value becomes a
// QString when it is first read. Most texts of a large catalogue (the descriptions in ten
// languages) are never looked at, and reading and copying them cost more than the rest of the
// opening together. The file stays open with the data, so that a text column read later comes
// from the file as it was at opening, even when the folder's tables have been replaced meanwhile.
// Not for use from more than one thread at a time.
struct TabellenDaten {
    struct Spalte {
        std::vector<double> zahl;                // a number column's values
        mutable std::vector<unsigned char> leer; // 1 for an empty (null) value
        mutable bool gelesen = false;            // a text column: read from the file
        mutable std::string utf8;                // the texts of a text column, one after the other
        mutable std::vector<quint32> ende;       // where each row's text ends in utf8
        mutable std::vector<QString> text;       // the texts read so far; sized at the first read
    };
    struct Quelle;

    std::vector<FeldDef> felder;
    std::vector<Spalte> spalten;
    int zeilen = 0;
    std::shared_ptr<Quelle> quelle; // the open file the text columns come from

    // Whether row `zeile` of column `spalte` is empty; the text of a text column's value (not
    // empty). Both read a text column from the file first when needed (SelkonError when that fails).
    bool Leer(int spalte, int zeile) const;
    const QString& Text(int spalte, int zeile) const;

private:
    const Spalte& textSpalte(int spalte) const;
};

// A table or field name quoted for SQL.
QString SqlName(const QString& name);

// Reads the table file `pfad` (an SQLite database with one table named like the file stem), after
// undoing an interrupted replacement of the tables of its folder (TabellenOrdnerPruefen).
// Throws SelkonError when the file is missing or is not a table file.
std::shared_ptr<const TabellenDaten> TabelleLaden(const QString& pfad);

class TTable {
public:
    // Computes a calculated field for row `zeile` of the loaded data.
    using Berechnung = std::function<QVariant(const TTable&, int zeile)>;

    explicit TTable(QString objektName);
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    const QString& Name() const { return name_; }
    void SetDateiName(const QString& pfad) { datei_ = pfad; }
    const QString& DateiName() const { return datei_; }

    // Loads the file (once; later changes of the file are not seen) and goes to the first record.
    void Open();
    void Close();
    bool Active() const { return daten_ != nullptr; }

    // Order fields, e.g. {"ID"} or {"ID", "Reihenfolge"}: records are sorted by them.
    void SetOrder(const QStringList& felder);
    const QStringList& Order() const { return order_; }
    // Only records whose first order field equals `masterFeld` of the master's current record are
    // visible. nullptr removes the link.
    void SetMaster(TTable* master, const QString& masterFeld);
    TTable* Master() const { return master_; }
    // Filter expression: comparisons (= <> < > <= >=) of fields with numbers, quoted texts or
    // fields, joined by and / or, with parentheses and not (nested at most 200 deep). Empty removes
    // the filter. Throws SelkonError on a malformed expression (the filter stays as it was).
    void SetFilter(const QString& ausdruck);
    const QString& Filter() const { return filterText_; }
    void AddBerechnetesFeld(const QString& name, FeldTyp typ, Berechnung berechnung);

    // Cursor.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return sicht_.empty(); }
    int RecordCount() const;
    int RecNo() const { return sicht_.empty() ? 0 : pos_ + 1; } // 1-based, 0 when empty
    // Back to a position RecNo gave; a number outside 1..RecordCount changes nothing.
    void SetRecNo(int nr);
    // Positions on the first visible record whose order fields equal `werte` (as many values as
    // given, at most the order fields). Returns false and leaves the cursor when none matches.
    bool Locate(const QVariantList& werte);

    // Fields of the current record, by name without regard to case. A field the table lacks
    // throws SelkonError. Empty values read as 0, "" and false.
    const std::vector<FeldDef>& Felder() const;
    int FeldIndex(const QString& name) const; // -1 when missing
    // The indexes of a list of fields (best a static list that code reads for record after
    // record, e.g. the coefficients: it is then found at once), resolved once per loaded file. The
    // answer stays valid, also across calls for other lists, until the table is opened again or
    // closed. A field the table lacks throws SelkonError as the readers by name do, for the first
    // missing one of the list.
    const std::vector<int>& FeldIndexe(const QStringList& liste) const;
    bool IsNull(const QString& feld) const;
    QVariant Value(const QString& feld) const; // invalid QVariant for an empty value
    QString AsString(const QString& feld) const;
    int AsInteger(const QString& feld) const;
    double AsFloat(const QString& feld) const;
    double AsFloat(int index) const; // by an index FeldIndex or FeldIndexe gave
    bool AsBoolean(const QString& feld) const;
    QDateTime AsDateTime(const QString& feld) const;

    // Value of field index `i` in row `zeile` of the loaded data (filters and cursor ignored).
    QVariant ZeilenWert(int zeile, int i) const;

private:
    friend class FilterAusdruck;
    int feldOderFehler(const QString& name) const;
    int aktuelleZeile() const; // row index of the current record, -1 when none
    // Value of a field of the current record (invalid when empty or no record); its index in `index`.
    QVariant aktuell(const QString& feld, int* index) const;
    QVariant wert(int zeile, int i) const;
    // A numeric field's value in row `zeile` as wert() gives it, read as a double; false when empty.
    bool zahl(int zeile, int i, double* x) const;
    double alsZahl(int i, const QString& feld) const;
    void sichtAufbauen();
    void felderAufbauen();
    void detailsNachziehen();
    int vergleicheZeileMitWerten(int zeile, const QVariantList& werte) const;

    QString name_;
    QString datei_;
    std::shared_ptr<const TabellenDaten> daten_;
    std::vector<FeldDef> felder_; // stored and calculated fields
    // FeldIndex's answers by the name as asked: the calculations ask for the same names again and
    // again, and a table has up to 111 fields to compare without regard to case.
    mutable QHash<QString, int> feldIndexe_;
    // FeldIndexe's answers by the list asked for; a deque keeps them in place as it grows. The
    // copy of the list shares the caller's data, which the first comparison finds.
    struct FeldListe {
        QStringList liste;
        std::vector<int> indexe;
    };
    mutable std::deque<FeldListe> listen_;
    std::vector<Berechnung> berechnungen_;                   // by field index; empty for stored fields
    std::vector<std::pair<FeldDef, Berechnung>> berechnete_; // the calculated fields as added
    QStringList order_;
    std::vector<int> orderIdx_;
    std::vector<int> sortiert_; // all rows in order
    std::vector<int> sicht_;    // visible rows in order
    int pos_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    TTable* master_ = nullptr;
    QString masterFeld_;
    std::vector<TTable*> details_;
    QString filterText_;
    std::unique_ptr<FilterAusdruck> filter_;
};

// A text as a quoted filter constant: 'O''Brien'. Every filter built from a data value uses it,
// so that a quote in the value cannot change what the filter selects.
QString FilterText(const QString& wert);
