/*
 * Loads a SQLite table file into memory and lets callers move through its rows like a database
 * cursor. TabelleLaden reads the number columns at once and keeps the connection, through which
 * textSpalte fetches a text column when it is first asked for. TTable works on row numbers:
 * SetOrder sorts them into sortiert_, sichtAufbauen cuts the rows for the master value and the
 * filter out of that into sicht_, and pos_ points into sicht_. A move refreshes the detail tables
 * linked to this one. Sorting, linking and Locate depend on one common order of values, so their
 * comparisons must change together.
 */
#include "Table.h"

#include "Defs.h"
#include "Filter.h"
#include "Tabellenwechsel.h"
#include "Teile.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>
#include <thread>

namespace {

// Only the start of the declaration decides, so BIGINT is not taken as an integer. Whatever
// matches no prefix becomes Text, and only that case sets a size other than 0.
FeldTyp TypAusDeklaration(const QString& decl, int* groesse) {
    const QString d = decl.trimmed().toUpper();
    *groesse = 0;
    if (d.startsWith(QLatin1String("INT"))) return FeldTyp::Integer;
    if (d.startsWith(QLatin1String("REAL")) || d.startsWith(QLatin1String("FLOAT")) ||
        d.startsWith(QLatin1String("DOUBLE")))
        return FeldTyp::Float;
    if (d.startsWith(QLatin1String("TIMESTAMP"))) return FeldTyp::Timestamp;
    if (d.startsWith(QLatin1String("BOOL"))) return FeldTyp::Boolean;
    const int auf = d.indexOf(QLatin1Char('('));
    // For "VARCHAR(30)" the brackets are at 7 and 10, so two characters from position 8 give 30.
    // Content that is not one whole number, such as "10,2", gives 0.
    if (auf >= 0) *groesse = d.mid(auf + 1, d.indexOf(QLatin1Char(')')) - auf - 1).toInt();
    return FeldTyp::Text;
}

// Decides where a stored value lives: these types are in `zahl`, filled on loading, and the
// others, timestamps included, are text read on demand. Code that picks between zahl() and wert()
// must ask this first.
bool IstZahlTyp(FeldTyp t) {
    return t == FeldTyp::Integer || t == FeldTyp::Float || t == FeldTyp::Boolean;
}

} // namespace

// Doubles quotes inside the name, so a"b becomes "a""b" and cannot end the identifier early. Table
// and column names cannot be bound as parameters, which is why they are put into the query text
// this way.
QString SqlName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

namespace {

// An open table file: the connection closes with it.
struct Verbindung {
    sqlite3* db = nullptr;
    Verbindung() = default;
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;
    // SQLite does not close a connection that still has statements, so an Anweisung must be
    // declared after its Verbindung and thereby go first.
    ~Verbindung() {
        if (db) sqlite3_close(db);
    }
};

// Opens `pfad` read-only; an empty text on success, else what went wrong.
QString Oeffnen(Verbindung& v, const QString& pfad) {
    const QByteArray p = pfad.toUtf8();
    // SQLite usually sets the handle even when opening fails; it then carries the error text and
    // is still closed by Verbindung. NOMUTEX means that two threads must not use one connection at
    // the same time.
    if (sqlite3_open_v2(p.constData(), &v.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        // Asks for up to 1 GiB of memory-mapped reading. The result is ignored because without the
        // mapping the file is read in the ordinary way.
        sqlite3_exec(v.db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
        return {};
    }
    return QString::fromUtf8(v.db ? sqlite3_errmsg(v.db) : "out of memory");
}

// A prepared statement, finalized when it goes.
struct Anweisung {
    sqlite3_stmt* st = nullptr;
    Anweisung() = default;
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;
    // Finalizing a null statement does nothing, so this also holds when the preparation failed.
    ~Anweisung() { sqlite3_finalize(st); }
};

// Reported when a read finds more or fewer rows than were counted on loading; the columns would
// otherwise no longer line up row by row.
const char* const kGeaendert = "the table changed while it was read";

// The query of columns `liste` (quoted names) of the rows with rowid in [?1, ?2], in rowid order.
QByteArray BereichsAbfrage(const QString& liste, const QString& tabelle) {
    // Both ends are included. The order matters because readers take the n-th result as the n-th
    // row and never look at the row id itself.
    return ("SELECT " + liste + " FROM " + SqlName(tabelle) + " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid")
        .toUtf8();
}

// The number columns `spalten` (field indexes) of the rows with rowid in [von, bis], in rowid
// order, as rows `zeile0` .. `zeile0` + `soll` - 1 of `d` (its columns sized for all rows). An
// empty text on success, else what went wrong.
QString ZahlenLesen(sqlite3* db, const QString& tabelle, const std::vector<int>& spalten, qint64 von,
                    qint64 bis, std::size_t zeile0, std::size_t soll, TabellenDaten& d) {
    QStringList namen;
    for (int i : spalten)
        namen << SqlName(d.felder[i].name);
    // Without number columns the rows are only counted.
    const QByteArray q =
        BereichsAbfrage(namen.isEmpty() ? QStringLiteral("NULL") : namen.join(", "), tabelle);
    Anweisung a;
    if (sqlite3_prepare_v2(db, q.constData(), -1, &a.st, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_bind_int64(a.st, 1, von);
    sqlite3_bind_int64(a.st, 2, bis);
    const int n = static_cast<int>(spalten.size());
    std::size_t k = 0;
    int rc;
    while ((rc = sqlite3_step(a.st)) == SQLITE_ROW) {
        // Tested before writing: one row too many would land in the part of another thread or
        // behind the end of the columns.
        if (k == soll) return QString::fromLatin1(kGeaendert);
        const std::size_t z = zeile0 + k;
        for (int j = 0; j < n; ++j) {
            TabellenDaten::Spalte& sp = d.spalten[spalten[j]];
            const bool leer = sqlite3_column_type(a.st, j) == SQLITE_NULL;
            // The flags are whole bytes, so threads filling neighbouring rows do not touch the
            // same memory.
            sp.leer[z] = leer ? 1 : 0;
            sp.zahl[z] = leer ? 0.0 : sqlite3_column_double(a.st, j);
        }
        ++k;
    }
    // The loop also ends on an error, and only SQLITE_DONE says that the range was read to its
    // end.
    if (rc != SQLITE_DONE) return QString::fromUtf8(sqlite3_errmsg(db));
    if (k != soll) return QString::fromLatin1(kGeaendert);
    return {};
}

// Values from which a large table is read in row ranges at the same time, one per core.
constexpr std::size_t kWerteJeTeil = 200000;

// The system may report 0 when it does not know the number of cores, which counts as 1. More than
// 4 are not used.
int Kerne() {
    const unsigned k = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(k, 1u, 4u));
}

} // namespace

// Keeps the connection and the row id range for the text columns read later. The initial range 0
// to -1 matches no row, as an empty table needs.
struct TabellenDaten::Quelle {
    Verbindung v;
    QString pfad, tabelle;
    qint64 erste = 0, letzte = -1; // the row ids
};

// Finds the table, its fields and its row count, then fills the number columns. Throws SelkonError
// on failure, and the connection closes on the way out.
std::shared_ptr<const TabellenDaten> TabelleLaden(const QString& pfad) {
    const QFileInfo fi(pfad);
    // A replacement of the tables that did not finish is undone before any of them is read.
    TabellenOrdnerPruefen(fi.absolutePath());
    // Checked only after the folder was put in order, as undoing a replacement can bring this file
    // back or remove it.
    if (!fi.isFile())
        throw SelkonError(QStringLiteral("Cannot open table file %1: file not found").arg(pfad));
    // Never returns; the code after each call relies on that.
    auto fehler = [&](const QString& was) {
        throw SelkonError(QStringLiteral("Cannot open table file %1: %2").arg(pfad, was));
    };
    Verbindung v;
    if (const QString f = Oeffnen(v, pfad); !f.isEmpty()) fehler(f);
    sqlite3* db = v.db;

    // The table is named like the file stem; accept another letter case, or the only table.
    QString tabelle;
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr) !=
            SQLITE_OK)
            fehler(QString::fromUtf8(sqlite3_errmsg(db)));
        QStringList namen;
        while (sqlite3_step(st) == SQLITE_ROW)
            namen << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        // Without regard to case, a file "Preise.db" finds the table "PREISE". Only the last
        // suffix is cut off, so "a.b.db" looks for "a.b".
        for (const QString& n : namen)
            if (n.compare(fi.completeBaseName(), Qt::CaseInsensitive) == 0) tabelle = n;
        if (tabelle.isEmpty() && namen.size() == 1) tabelle = namen.first();
        if (tabelle.isEmpty()) fehler(QStringLiteral("no table %1 in the file").arg(fi.completeBaseName()));
    }

    auto daten = std::make_shared<TabellenDaten>();
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray q = ("PRAGMA table_info(" + SqlName(tabelle) + ")").toUtf8();
        if (sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr) != SQLITE_OK)
            fehler(QString::fromUtf8(sqlite3_errmsg(db)));
        // Column 1 of the result is the name and column 2 the declared type. The fields keep this
        // order, and their index here is the index into `spalten` from now on.
        while (sqlite3_step(st) == SQLITE_ROW) {
            FeldDef f;
            f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            const char* decl = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            f.typ = TypAusDeklaration(QString::fromUtf8(decl ? decl : ""), &f.groesse);
            // VARCHAR(2000) becomes LongText while VARCHAR(1999) stays Text. A declaration without
            // a size has 0 and stays Text as well.
            if (f.typ == FeldTyp::Text && f.groesse >= 2000) f.typ = FeldTyp::LongText;
            daten->felder.push_back(f);
        }
        sqlite3_finalize(st);
    }

    // The number of rows and the range of their row ids.
    std::size_t erwartet = 0;
    qint64 erste = 0, letzte = -1;
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray q = ("SELECT count(*), min(rowid), max(rowid) FROM " + SqlName(tabelle)).toUtf8();
        if (sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr) != SQLITE_OK)
            fehler(QString::fromUtf8(sqlite3_errmsg(db)));
        // An empty table still gives one row, but with min(rowid) null; the count then stays 0 and
        // the range 0 to -1.
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 1) != SQLITE_NULL) {
            erwartet = static_cast<std::size_t>(sqlite3_column_int64(st, 0));
            erste = sqlite3_column_int64(st, 1);
            letzte = sqlite3_column_int64(st, 2);
        }
        sqlite3_finalize(st);
    }

    // The number columns are read now. A large table is read in as many row ranges as there are
    // cores, each on its own connection; the rows' places are known when the row ids have no gaps
    // (as the builder writes them), so each range fills its part of the columns.
    const std::size_t n = daten->felder.size();
    std::vector<int> zahlSpalten;
    daten->spalten.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!IstZahlTyp(daten->felder[i].typ)) continue;
        zahlSpalten.push_back(static_cast<int>(i));
        // Sized before the threads start: they then write only to elements that exist, and no
        // column is moved under another thread.
        daten->spalten[i].leer.resize(erwartet);
        daten->spalten[i].zahl.resize(erwartet);
    }
    // Row ids 5 to 14 with 10 rows have no gaps; 1, 2, 4 with 3 rows do, as 4 - 1 + 1 is 4. The
    // floating type keeps the difference of extreme ids from overflowing. An empty table gives 0 =
    // 0 and counts as gapless.
    const bool lueckenlos = static_cast<long double>(letzte) - static_cast<long double>(erste) + 1 ==
                            static_cast<long double>(erwartet);
    // 50000 rows with 10 number columns are 500000 values and make 2 parts, given at least two
    // cores. Without number columns each row counts as one value, and small tables still get one
    // part.
    const std::size_t werte = erwartet * std::max<std::size_t>(zahlSpalten.size(), 1);
    const int teile = lueckenlos ? static_cast<int>(std::clamp<std::size_t>(
                                       werte / kWerteJeTeil, 1, static_cast<std::size_t>(Kerne())))
                                 : 1;
    // Part t reads rows zeile0[t] .. zeile0[t + 1] - 1; the last part reads up to the last row id
    // (with gaps there is only one part).
    std::vector<std::size_t> zeile0(static_cast<std::size_t>(teile) + 1);
    // Multiplying before dividing spreads the remainder: 10 rows in 3 parts give the bounds 0, 3,
    // 6, 10, without a gap or an overlap.
    for (int t = 0; t <= teile; ++t)
        zeile0[t] = erwartet * static_cast<std::size_t>(t) / static_cast<std::size_t>(teile);
    // One text per part, so that the threads report errors without a lock.
    std::vector<QString> teilFehler(static_cast<std::size_t>(teile));
    auto lesen = [&](int t, sqlite3* verbindung) {
        const std::size_t soll = zeile0[t + 1] - zeile0[t];
        // With first row id 1 and the bounds 0, 3, 6, 10, part 1 reads ids 4 to 6 into rows 3 to
        // 5.
        const qint64 von = erste + static_cast<qint64>(zeile0[t]);
        // A single part over ids with gaps must go up to `letzte`: for 1, 2, 4 the calculated end
        // would be 3 and lose the last row.
        const qint64 bis = t + 1 < teile ? von + static_cast<qint64>(soll) - 1 : letzte;
        teilFehler[t] = ZahlenLesen(verbindung, tabelle, zahlSpalten, von, bis, zeile0[t], soll, *daten);
    };
    // Part 0 reads on this connection, the others each on a connection of their own.
    try {
        TeileGleichzeitig(teile, [&](int t) {
            if (t == 0) return lesen(0, db);
            Verbindung eigene;
            teilFehler[t] = Oeffnen(eigene, pfad);
            if (teilFehler[t].isEmpty()) lesen(t, eigene.db);
        });
    } catch (const std::bad_alloc&) {
        fehler(QStringLiteral("out of memory"));
    }
    // The parts are looked at in order, so when several failed the message is that of the lowest
    // part.
    for (const QString& f : teilFehler)
        if (!f.isEmpty()) fehler(f);
    daten->zeilen = static_cast<int>(erwartet);
    // The connection stays with the data for its text columns.
    auto quelle = std::make_shared<TabellenDaten::Quelle>();
    // Takes the handle away from `v`, which would otherwise close it at the end of this function.
    std::swap(quelle->v.db, v.db);
    quelle->pfad = pfad;
    quelle->tabelle = tabelle;
    quelle->erste = erste;
    quelle->letzte = letzte;
    daten->quelle = std::move(quelle);
    return daten;
}

// Reads the whole column on first use and returns the kept one afterwards. This changes the data
// although the method is const, and there is no lock, so the first access to a column must not
// come from two threads at once.
const TabellenDaten::Spalte& TabellenDaten::textSpalte(int i) const {
    const Spalte& sp = spalten[i];
    if (sp.gelesen) return sp;
    const QString pfad = quelle ? quelle->pfad : QString();
    auto fehler = [&](const QString& was) {
        throw SelkonError(QStringLiteral("Cannot read table file %1: %2").arg(pfad, was));
    };
    if (!quelle || !quelle->v.db) fehler(QStringLiteral("the file is not open"));
    sqlite3* db = quelle->v.db;
    const QByteArray q = BereichsAbfrage(SqlName(felder[i].name), quelle->tabelle);
    Anweisung a;
    if (sqlite3_prepare_v2(db, q.constData(), -1, &a.st, nullptr) != SQLITE_OK)
        fehler(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_bind_int64(a.st, 1, quelle->erste);
    sqlite3_bind_int64(a.st, 2, quelle->letzte);
    const auto n = static_cast<std::size_t>(zeilen);
    std::vector<unsigned char> leer;
    std::string utf8;
    std::vector<quint32> ende;
    leer.reserve(n);
    ende.reserve(n);
    int rc;
    while ((rc = sqlite3_step(a.st)) == SQLITE_ROW) {
        if (ende.size() == n) fehler(QString::fromLatin1(kGeaendert));
        const bool l = sqlite3_column_type(a.st, 0) == SQLITE_NULL;
        leer.push_back(l ? 1 : 0);
        if (!l)
            utf8.append(reinterpret_cast<const char*>(sqlite3_column_text(a.st, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(a.st, 0)));
        // All texts lie end to end, and each row notes where its own ends. "ab", null, "c" give
        // the bytes "abc" and the ends 2, 2, 3; `leer` tells the null from an empty text.
        ende.push_back(static_cast<quint32>(utf8.size()));
    }
    if (rc != SQLITE_DONE) fehler(QString::fromUtf8(sqlite3_errmsg(db)));
    if (ende.size() != n) fehler(QString::fromLatin1(kGeaendert));
    // The column is filled only after a complete read. A failure before this leaves it unread, and
    // the next access tries again.
    sp.leer = std::move(leer);
    sp.utf8 = std::move(utf8);
    sp.ende = std::move(ende);
    sp.gelesen = true;
    return sp;
}

// Asking about one text value loads its whole column; number columns have their flags already.
bool TabellenDaten::Leer(int spalte, int zeile) const {
    const Spalte& sp = IstZahlTyp(felder[spalte].typ) ? spalten[spalte] : textSpalte(spalte);
    return sp.leer[zeile] != 0;
}

// Decodes a value when it is first wanted and keeps it. A null string marks a row not yet decoded,
// which is why an empty result is stored as non-null. A null in the file gives an empty text here,
// so callers must ask Leer() first.
const QString& TabellenDaten::Text(int spalte, int zeile) const {
    const Spalte& sp = textSpalte(spalte);
    if (sp.text.empty()) sp.text.resize(sp.ende.size());
    QString& t = sp.text[zeile];
    if (t.isNull()) {
        // With the ends 2, 2, 3, row 2 starts at 2 and has one byte. Row 0 has no predecessor and
        // starts at 0.
        const quint32 anfang = zeile > 0 ? sp.ende[zeile - 1] : 0;
        t = QString::fromUtf8(sp.utf8.data() + anfang, static_cast<qsizetype>(sp.ende[zeile] - anfang));
        // An empty text stays empty rather than null, as the file holds it.
        if (t.isNull()) t = QLatin1String("");
    }
    return t;
}

TTable::TTable(QString objektName) : name_(std::move(objektName)) {}

// Undoes both directions of the link, as the tables hold plain pointers to each other. The
// details' pointers are cleared directly: SetMaster on them would change details_ during the loop.
TTable::~TTable() {
    SetMaster(nullptr, {});
    for (TTable* d : details_)
        d->master_ = nullptr;
}

// Does nothing on an open table. The fields must be built before the filter and the order look up
// names in them, and the filter must be there before SetOrder builds the visible rows.
void TTable::Open() {
    if (Active()) return;
    if (datei_.isEmpty()) throw SelkonError(QStringLiteral("%1: no table file assigned").arg(name_));
    daten_ = TabelleLaden(datei_);
    felderAufbauen();
    try {
        if (!filterText_.isEmpty()) filter_ = std::make_unique<FilterAusdruck>(filterText_, *this);
        SetOrder(order_); // sorts, builds the visible rows and goes to the first record
    } catch (...) {
        // A filter or order that fails must not leave the table half open.
        Close();
        throw;
    }
}

// Order, filter text, master link and calculated fields stay, so that Open restores the same view.
void TTable::Close() {
    if (!Active()) return;
    daten_.reset();
    filter_.reset();
    sortiert_.clear();
    sicht_.clear();
    pos_ = 0;
    eof_ = bof_ = true;
    // Comes after the data is gone, so that the details see a closed master and become empty.
    detailsNachziehen();
}

// On a closed table only the names are kept, and Open applies them. An empty list leaves the rows
// in file order.
void TTable::SetOrder(const QStringList& felder) {
    order_ = felder;
    if (!Active()) return;
    orderIdx_.clear();
    for (const QString& f : felder)
        orderIdx_.push_back(feldOderFehler(f));
    sortiert_.resize(daten_->zeilen);
    for (int i = 0; i < daten_->zeilen; ++i)
        sortiert_[i] = i;
    // The sort is stable: rows equal in all order fields keep their file order. Numbers go through
    // zahl() to avoid a QVariant for each comparison.
    std::stable_sort(sortiert_.begin(), sortiert_.end(), [this](int a, int b) {
        for (int idx : orderIdx_) {
            if (IstZahlTyp(felder_[idx].typ)) {
                double x = 0, y = 0;
                const bool da = zahl(a, idx, &x), db = zahl(b, idx, &y);
                if (!da || !db) {
                    if (da != db) return !da; // empty values first
                    // Both empty counts as equal, and the next order field decides.
                    continue;
                }
                if (x != y) return x < y;
                continue;
            }
            const QVariant va = wert(a, idx), vb = wert(b, idx);
            if (!va.isValid() || !vb.isValid()) {
                if (va.isValid() != vb.isValid()) return !va.isValid(); // empty values first
                continue;
            }
            // Compares character codes, not the language's alphabet, so "Z" comes before "a". The
            // searches in sichtAufbauen and vergleicheZeileMitWerten use the same comparison; with
            // another one they would miss rows.
            const int c = QString::compare(va.toString(), vb.toString());
            if (c != 0) return c < 0;
        }
        return false;
    });
    sichtAufbauen();
    First();
}

// Links this table to the rows whose first order field equals `masterFeld` of the master's current
// record; nullptr ends the link. Masters must not form a ring, as each move refreshes the details
// and would never come to an end.
void TTable::SetMaster(TTable* master, const QString& masterFeld) {
    if (master_) {
        auto& d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    master_ = master;
    masterFeld_ = masterFeld;
    if (master_) master_->details_.push_back(this);
    if (Active()) {
        sichtAufbauen();
        First();
    }
}

void TTable::SetFilter(const QString& ausdruck) {
    std::unique_ptr<FilterAusdruck> neu;
    // Built before anything is replaced, so an exception leaves the old filter in force. For a
    // closed table just the text is kept, and Open builds the filter from it.
    if (Active() && !ausdruck.trimmed().isEmpty()) neu = std::make_unique<FilterAusdruck>(ausdruck, *this);
    filterText_ = ausdruck.trimmed().isEmpty() ? QString() : ausdruck;
    filter_ = std::move(neu);
    if (Active()) {
        sichtAufbauen();
        First();
    }
}

// May be called on an open table: the new field goes to the end, so the indexes of the existing
// ones stay valid.
void TTable::AddBerechnetesFeld(const QString& name, FeldTyp typ, Berechnung berechnung) {
    FeldDef f;
    f.name = name;
    f.typ = typ;
    f.berechnet = true;
    berechnete_.emplace_back(f, std::move(berechnung));
    felderAufbauen();
}

// felder_ and berechnungen_ run in parallel, an empty function marking a stored field. With 3
// stored fields the first calculated one has index 3. The name caches must go too, since they also
// remember names that were not found.
void TTable::felderAufbauen() {
    // The stored fields of the loaded file, then the calculated ones.
    felder_ = daten_ ? daten_->felder : std::vector<FeldDef>{};
    feldIndexe_.clear();
    listen_.clear();
    berechnungen_.assign(felder_.size(), Berechnung{});
    for (const auto& [def, berechnung] : berechnete_) {
        felder_.push_back(def);
        berechnungen_.push_back(berechnung);
    }
}

// Leaves pos_ alone, which may then lie outside the new rows; every caller therefore continues
// with First().
void TTable::sichtAufbauen() {
    sicht_.clear();
    if (!Active()) return;
    auto begin = sortiert_.cbegin(), end = sortiert_.cend();
    if (master_) {
        // Without an open master on a record, or without an order to search by, a detail shows no
        // rows.
        if (!master_->Active() || master_->IsEmpty() || orderIdx_.empty()) return;
        const int feld = orderIdx_.front();
        const QVariant mv = master_->Value(masterFeld_);
        if (!mv.isValid()) return; // an empty master value links to nothing
        // Find the range of rows whose first order field equals the master value.
        if (IstZahlTyp(felder_[feld].typ)) {
            bool ok = false;
            const double key = mv.toDouble(&ok);
            if (!ok) return;
            // Empty values were sorted first and so must count as below every key, or the binary
            // search would go wrong. For null, 1, 2, 2, 5 and the key 2 the range is positions 2
            // to 4, the end not included.
            auto less = [this, feld](int r, double k) {
                double x = 0;
                return !zahl(r, feld, &x) || x < k;
            };
            auto greater = [this, feld](double k, int r) {
                double x = 0;
                return zahl(r, feld, &x) && k < x;
            };
            begin = std::lower_bound(sortiert_.cbegin(), sortiert_.cend(), key, less);
            end = std::upper_bound(begin, sortiert_.cend(), key, greater);
        } else {
            const QString key = mv.toString();
            auto less = [this, feld](int r, const QString& k) {
                const QVariant v = wert(r, feld);
                return !v.isValid() || QString::compare(v.toString(), k) < 0;
            };
            auto greater = [this, feld](const QString& k, int r) {
                const QVariant v = wert(r, feld);
                return v.isValid() && QString::compare(k, v.toString()) < 0;
            };
            begin = std::lower_bound(sortiert_.cbegin(), sortiert_.cend(), key, less);
            end = std::upper_bound(begin, sortiert_.cend(), key, greater);
        }
    }
    // Goes through the range in sorted order, so sicht_ stays sorted, which Locate needs.
    for (auto it = begin; it != end; ++it)
        if (!filter_ || filter_->Passt(*this, *it)) sicht_.push_back(*it);
}

// Through First() each detail refreshes its own details, so a move reaches the whole chain.
void TTable::detailsNachziehen() {
    for (TTable* d : details_) {
        if (!d->Active()) continue;
        d->sichtAufbauen();
        d->First();
    }
}

void TTable::First() {
    pos_ = 0;
    bof_ = true;
    eof_ = sicht_.empty();
    detailsNachziehen();
}

// At the last row only eof_ changes: the record stays current and the details stay as they are.
// With 3 rows, the third call after First() sets it.
void TTable::Next() {
    if (pos_ + 1 < static_cast<int>(sicht_.size())) {
        ++pos_;
        eof_ = bof_ = false;
        detailsNachziehen();
    } else {
        eof_ = true;
    }
}

void TTable::Prior() {
    if (pos_ > 0 && !sicht_.empty()) {
        --pos_;
        eof_ = bof_ = false;
        detailsNachziehen();
    } else {
        bof_ = true;
    }
}

// Sets eof_ at once, whereas reaching the same row with Next() leaves it false until one more
// call.
void TTable::Last() {
    pos_ = sicht_.empty() ? 0 : static_cast<int>(sicht_.size()) - 1;
    eof_ = true;
    bof_ = sicht_.empty();
    detailsNachziehen();
}

// Counts from 1 within the visible rows. A number outside them changes nothing.
void TTable::SetRecNo(int nr) {
    if (nr < 1 || nr > static_cast<int>(sicht_.size())) return;
    pos_ = nr - 1;
    eof_ = bof_ = false;
    detailsNachziehen();
}

int TTable::RecordCount() const {
    return static_cast<int>(sicht_.size());
}

// Negative, zero or positive as the row lies before, at or after the values. Fewer values than
// order fields compare just the leading fields.
int TTable::vergleicheZeileMitWerten(int zeile, const QVariantList& werte) const {
    for (int k = 0; k < werte.size(); ++k) {
        const int idx = orderIdx_[k];
        const QVariant& w = werte[k];
        if (IstZahlTyp(felder_[idx].typ)) {
            bool ok = false;
            const double y = w.toDouble(&ok);
            double x = 0;
            // An empty field lies before every value, as in the sort, and is never found. A lookup
            // value that is no number also never gives 0, so Locate fails.
            if (!zahl(zeile, idx, &x)) return -1;
            if (!ok) return -1;
            if (x != y) return x < y ? -1 : 1;
        } else {
            const QVariant v = wert(zeile, idx);
            if (!v.isValid()) return -1;
            const int c = QString::compare(v.toString(), w.toString());
            if (c != 0) return c;
        }
    }
    return 0;
}

// Goes to the first of several matching rows; without a match the position stays. An empty list
// matches the first visible row.
bool TTable::Locate(const QVariantList& werte) {
    if (!Active()) throw SelkonError(QStringLiteral("%1: table is not open").arg(name_));
    if (werte.size() > static_cast<int>(orderIdx_.size()))
        throw SelkonError(QStringLiteral("%1: more lookup values than order fields").arg(name_));
    // The visible rows are in order: binary search for the first row not below the values.
    auto it = std::lower_bound(sicht_.begin(), sicht_.end(), 0,
                               [&](int zeile, int) { return vergleicheZeileMitWerten(zeile, werte) < 0; });
    // The search may stop at a larger row: for 25 among 10, 20, 30 it stops at 30, which is no
    // match.
    if (it == sicht_.end() || vergleicheZeileMitWerten(*it, werte) != 0) return false;
    pos_ = static_cast<int>(it - sicht_.begin());
    eof_ = bof_ = false;
    detailsNachziehen();
    return true;
}

const std::vector<FeldDef>& TTable::Felder() const {
    return felder_;
}

int TTable::FeldIndex(const QString& name) const {
    if (const auto it = feldIndexe_.constFind(name); it != feldIndexe_.constEnd()) return it.value();
    // Case folding maps each character to one character, so only names of equal length can match.
    int index = -1;
    // The first match wins, so a stored field comes before a calculated one of the same name.
    for (std::size_t i = 0; i < felder_.size() && index < 0; ++i)
        if (felder_[i].name.size() == name.size() && felder_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            index = static_cast<int>(i);
    // Misses are kept as -1 as well, so asking again for an unknown name does not search the
    // fields.
    feldIndexe_.insert(name, index);
    return index;
}

// Gives the indexes for a list of names without looking up each one again. felderAufbauen empties
// this store, so a returned reference must not be kept across Open or AddBerechnetesFeld.
const std::vector<int>& TTable::FeldIndexe(const QStringList& liste) const {
    // The same list's data is found by its address; another list with the same names by them.
    for (const FeldListe& e : listen_)
        if (e.liste.constData() == liste.constData() && e.liste.size() == liste.size()) return e.indexe;
    for (const FeldListe& e : listen_)
        if (e.liste == liste) return e.indexe;
    std::vector<int> indexe;
    indexe.reserve(static_cast<std::size_t>(liste.size()));
    for (const QString& name : liste)
        indexe.push_back(feldOderFehler(name));
    // The stored list shares its data with the caller's, which makes the address test work. It
    // also keeps that data alive, so the address cannot pass to another list.
    listen_.push_back({liste, std::move(indexe)});
    return listen_.back().indexe;
}

int TTable::feldOderFehler(const QString& name) const {
    const int i = FeldIndex(name);
    if (i < 0) throw SelkonError(QStringLiteral("%1: field '%2' not found").arg(name_, name));
    return i;
}

// Turns the position into a row number of the data: with sicht_ 4, 0, 7 and pos_ 2 it is 7. No
// visible row gives -1, which callers must test.
int TTable::aktuelleZeile() const {
    if (!Active()) throw SelkonError(QStringLiteral("%1: table is not open").arg(name_));
    if (sicht_.empty()) return -1;
    return sicht_[pos_];
}

QVariant TTable::wert(int zeile, int i) const {
    // Calculated fields come first because they have no column in the data. An invalid result
    // means empty, as for stored fields.
    if (berechnungen_[i]) return berechnungen_[i](*this, zeile);
    if (daten_->Leer(i, zeile)) return {};
    const TabellenDaten::Spalte& sp = daten_->spalten[i];
    switch (felder_[i].typ) {
    case FeldTyp::Integer:
        return QVariant(static_cast<int>(sp.zahl[zeile]));
    case FeldTyp::Float:
        return QVariant(sp.zahl[zeile]);
    case FeldTyp::Boolean:
        return QVariant(sp.zahl[zeile] != 0);
    default:
        return QVariant(daten_->Text(i, zeile));
    }
}

// The quick way for number fields only; a stored text column has nothing in `zahl`. It must give
// the same numbers as wert(), hence the cut to int and the 0 or 1 for booleans. On false `x` is
// unchanged.
bool TTable::zahl(int zeile, int i, double* x) const {
    if (berechnungen_[i]) {
        const QVariant v = berechnungen_[i](*this, zeile);
        if (!v.isValid()) return false;
        *x = v.toDouble();
        return true;
    }
    const TabellenDaten::Spalte& sp = daten_->spalten[i];
    if (sp.leer[zeile]) return false;
    const double z = sp.zahl[zeile];
    switch (felder_[i].typ) {
    case FeldTyp::Integer:
        *x = static_cast<int>(z);
        break;
    case FeldTyp::Boolean:
        *x = z != 0 ? 1.0 : 0.0;
        break;
    default:
        *x = z;
    }
    return true;
}

QVariant TTable::ZeilenWert(int zeile, int i) const {
    return wert(zeile, i);
}

// Hands back the index too, as the As... methods convert by field type. An unknown name throws
// even when there is no record.
QVariant TTable::aktuell(const QString& feld, int* index) const {
    *index = feldOderFehler(feld);
    const int z = aktuelleZeile();
    return z < 0 ? QVariant() : wert(z, *index);
}

// Also true when no row is visible.
bool TTable::IsNull(const QString& feld) const {
    return !Value(feld).isValid();
}

QVariant TTable::Value(const QString& feld) const {
    int i = 0;
    return aktuell(feld, &i);
}

QString TTable::AsString(const QString& feld) const {
    int i = 0;
    const QVariant v = aktuell(feld, &i);
    if (!v.isValid()) return {};
    switch (felder_[i].typ) {
    case FeldTyp::Float: {
        QLocale l;
        // No thousands separators, but the decimal sign of the default locale: 1234.5 is "1234,5"
        // in German. 15 digits hide binary rounding, so 0.1 + 0.2 shows as 0.3.
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(v.toDouble(), 'g', 15);
    }
    case FeldTyp::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

int TTable::AsInteger(const QString& feld) const {
    int i = 0;
    const QVariant v = aktuell(feld, &i);
    if (!v.isValid()) return 0;
    switch (felder_[i].typ) {
    case FeldTyp::Integer:
    case FeldTyp::Boolean:
        return v.toInt();
    case FeldTyp::Float:
        // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
        return static_cast<int>(std::nearbyint(v.toDouble()));
    default: {
        bool ok = false;
        // Text must be a whole number apart from outer spaces. An empty text throws, while a null
        // gave 0 above.
        const int r = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw SelkonError(
                QStringLiteral("'%1' is not a valid integer value (%2.%3)").arg(v.toString(), name_, feld));
        return r;
    }
    }
}

double TTable::AsFloat(const QString& feld) const {
    return alsZahl(feldOderFehler(feld), feld);
}

// Saves the name lookup when one field is read for many rows; the index is the one FeldIndex
// returns.
double TTable::AsFloat(int index) const {
    if (index < 0 || index >= static_cast<int>(felder_.size()))
        throw SelkonError(QStringLiteral("%1: no field number %2").arg(name_).arg(index));
    return alsZahl(index, felder_[index].name);
}

double TTable::alsZahl(int i, const QString& feld) const {
    const int z = aktuelleZeile();
    if (z < 0) return 0.0;
    if (IstZahlTyp(felder_[i].typ)) {
        double x = 0;
        return zahl(z, i, &x) ? x : 0.0;
    }
    const QVariant v = wert(z, i);
    if (!v.isValid()) return 0.0;
    bool ok = false;
    // The default locale goes first, so in German "1.234" is 1234. "1234.56" is not valid there
    // and is then read with a decimal point.
    double r = QLocale().toDouble(v.toString().trimmed(), &ok);
    if (!ok) r = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw SelkonError(QStringLiteral("'%1' is not a valid floating point value (%2.%3)")
                              .arg(v.toString(), name_, feld));
    return r;
}

bool TTable::AsBoolean(const QString& feld) const {
    int i = 0;
    const QVariant v = aktuell(feld, &i);
    if (!v.isValid()) return false;
    if (IstZahlTyp(felder_[i].typ)) return v.toDouble() != 0;
    // Of the texts only "true" counts, in any case; "1" in a text field is false.
    return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QDateTime TTable::AsDateTime(const QString& feld) const {
    int i = 0;
    const QVariant v = aktuell(feld, &i);
    if (!v.isValid()) return {};
    // Text in another form, such as a date without a time, gives an invalid QDateTime rather than
    // an exception.
    return QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
