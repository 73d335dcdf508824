// How the table engine reads a file: a large table in row ranges (with and without gaps in the
// row ids), text columns when first asked for, from the file as it was at opening.
#include "Defs.h"
#include "Table.h"
#include "Teile.h"
#include "TestSupport.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kZahlen = 90; // number columns: 4500 rows make 414,000 values, read in two ranges or more

void Ausfuehren(sqlite3* db, const QByteArray& sql) {
    char* fehler = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &fehler), SQLITE_OK) << fehler;
}

// A table file T with an ID, a flag, kZahlen numbers, a name and a long note; every 11th value
// empty. `luecken` deletes every 7th row, so that the row ids have gaps.
void TabelleSchreiben(const QString& pfad, int zeilen, bool luecken, const QString& notiz = "Notiz") {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(pfad.toUtf8().constData(), &db), SQLITE_OK);
    QByteArray spalten = "ID INTEGER, Aktiv BOOLEAN";
    for (int i = 1; i <= kZahlen; ++i)
        spalten += ", N" + QByteArray::number(i) + " REAL";
    spalten += ", Name TEXT(40), Notiz TEXT(2000)";
    Ausfuehren(db, "CREATE TABLE T (" + spalten + ")");
    Ausfuehren(db, "BEGIN");
    for (int z = 1; z <= zeilen; ++z) {
        QByteArray werte = QByteArray::number(z) + ", " + (z % 3 ? "1" : "0");
        for (int i = 1; i <= kZahlen; ++i)
            werte += (z + i) % 11 ? ", " + QByteArray::number(z * 0.25 - i * 1.5, 'g', 17) : ", NULL";
        werte += z % 5 ? ", 'Typ " + QByteArray::number(z) + " ü'" : ", NULL";
        werte += ", '" + notiz.toUtf8() + " " + QByteArray::number(z) + " – 性能'";
        Ausfuehren(db, "INSERT INTO T VALUES (" + werte + ")");
    }
    Ausfuehren(db, "COMMIT");
    if (luecken) Ausfuehren(db, "DELETE FROM T WHERE ID % 7 = 0");
    sqlite3_close(db);
}

// Every value of the loaded table against the file read directly, row by row in row-id order.
void WieDieDatei(const QString& pfad, const TTable& t) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM T ORDER BY rowid", -1, &st, nullptr), SQLITE_OK);
    const int n = static_cast<int>(t.Felder().size());
    int zeile = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            const QVariant v = t.ZeilenWert(zeile, i);
            if (sqlite3_column_type(st, i) == SQLITE_NULL) {
                ASSERT_FALSE(v.isValid()) << zeile << "/" << i;
            } else if (t.Felder()[i].typ == FeldTyp::Text || t.Felder()[i].typ == FeldTyp::LongText) {
                ASSERT_EQ(v.toString(),
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))))
                    << zeile << "/" << i;
            } else {
                ASSERT_EQ(v.toDouble(), sqlite3_column_double(st, i)) << zeile << "/" << i;
            }
        }
        ++zeile;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(t.RecordCount(), zeile);
}

} // namespace

TEST(TabelleLesen, EveryValueAsTheFileHoldsIt) {
    struct Fall {
        int zeilen;
        bool luecken;
    };
    for (const Fall f : {Fall{4500, false}, Fall{4500, true}, Fall{3, false}, Fall{0, false}}) {
        SCOPED_TRACE(testing::Message() << f.zeilen << " rows" << (f.luecken ? " with gaps" : ""));
        TestFolder tmp;
        const QString pfad = tmp.file("T.cds");
        TabelleSchreiben(pfad, f.zeilen, f.luecken);
        TTable t("T");
        t.SetDateiName(pfad);
        t.Open();
        WieDieDatei(pfad, t);
    }
}

TEST(TabelleLesen, TextsComeFromTheFileAsItWasAtOpening) {
    TestFolder tmp;
    const QString pfad = tmp.file("T.cds");
    TabelleSchreiben(pfad, 20, false, "alt");
    TTable t("T");
    t.SetDateiName(pfad);
    t.SetOrder({"ID"});
    t.Open();
    EXPECT_EQ(t.AsString("Name"), "Typ 1 ü"); // one text column read, the note not yet

    // The folder's tables are replaced the way the rebuild does it: a new file renamed over it.
    TabelleSchreiben(tmp.file("neu.cds"), 20, false, "neu");
    ASSERT_EQ(std::rename(tmp.file("neu.cds").toUtf8().constData(), pfad.toUtf8().constData()), 0);
    ASSERT_TRUE(t.Locate({4}));
    EXPECT_EQ(t.AsString("Notiz"), "alt 4 – 性能");
    TTable danach("T");
    danach.SetDateiName(pfad);
    danach.SetOrder({"ID"});
    danach.Open();
    EXPECT_EQ(danach.AsString("Notiz"), "neu 1 – 性能");

    // A file cut short under an open table: its texts cannot be read any more, and the error says
    // which file; the numbers read at opening stay.
    ASSERT_EQ(truncate(pfad.toUtf8().constData(), 4096), 0);
    try {
        danach.AsString("Name");
        ADD_FAILURE() << "no error";
    } catch (const SelkonError& e) {
        EXPECT_TRUE(e.message().contains(pfad)) << e.message().toStdString();
    }
    EXPECT_EQ(danach.AsFloat("N1"), 0.25 - 1.5);
}

// The ranges of a large table are read at the same time. A range that fails, on the calling
// thread while the others still read or on a helper, ends nothing: every range has ended when the
// error arrives, and it is the error of the first failing range.
TEST(TabelleLesen, AFailingRangeIsReportedAfterEveryRangeHasEnded) {
    const struct {
        const char* name;
        int teile;
        std::vector<int> werfen; // the parts that throw
        const char* fehler;      // nullptr: none
    } faelle[] = {
        {"none_fails", 4, {}, nullptr},     {"calling_part_fails_while_helpers_read", 4, {0}, "part 0"},
        {"helper_fails", 3, {2}, "part 2"}, {"the_first_of_several", 4, {3, 1}, "part 1"},
        {"single_part", 1, {0}, "part 0"},
    };
    for (const auto& f : faelle) {
        std::vector<std::atomic<bool>> fertig(static_cast<std::size_t>(f.teile));
        auto teil = [&](int t) {
            for (int w : f.werfen)
                if (w == t) throw SelkonError(QStringLiteral("part %1").arg(t));
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // still reading when part 0 fails
            fertig[static_cast<std::size_t>(t)] = true;
        };
        QString gemeldet;
        try {
            TeileGleichzeitig(f.teile, teil);
        } catch (const SelkonError& e) {
            gemeldet = e.message();
        }
        EXPECT_EQ(gemeldet, f.fehler ? QString::fromLatin1(f.fehler) : QString()) << f.name;
        for (int t = 0; t < f.teile; ++t) {
            const bool warf = std::find(f.werfen.begin(), f.werfen.end(), t) != f.werfen.end();
            EXPECT_EQ(fertig[static_cast<std::size_t>(t)].load(), !warf) << f.name << " part " << t;
        }
    }
}
