// The search page without its window: the stored record, the result list, and the page's rules.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "Rechenfixture.h"
#include "Suchseite.h"
#include "Suchwerte.h"
#include "TestSupport.h"
#include "WinPaths.h"

#include <QLocale>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Result texts here depend on two things: Qt's default locale and the committed units. The fixture
// fixes both before each test, German with a decimal comma and a thousands point, and °C, K and kW
// at index 0. QLocale::setDefault acts on the whole process, so TearDown puts the C locale back.
// Otherwise later tests in the same binary would read and print numbers with a comma.
class DeutschesGebietsschema : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        einheiten.Reset();
        einheiten.SelectCapacity(0);
        einheiten.SelectTemperature(0);
        einheiten.Commit();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Changes only the temperature unit. The capacity unit stays as last committed, so tests that
    // also need Btu/h or ton select and commit that separately.
    void Fahrenheit() {
        einheiten.SelectTemperature(1);
        einheiten.Commit();
    }
    TEinheiten einheiten;
};

// Builds a record with just the fields that sorting and display need. An empty typ2 is replaced by
// typ, so a record made here has both type names equal unless a test passes a different second
// one.
vd Ergebnis(const QString& typ, double q0, const QString& typ2 = QString()) {
    vd r;
    r.TypeName = typ;
    r.TypeName2 = typ2.isEmpty() ? typ : typ2;
    r.Q0 = q0;
    return r;
}

// Copies the records to the front of Satz and sets Anzahl to match. Gefunden is left alone, so a
// test about the number of hits has to set it itself.
void Fuellen(TErgebnisse& erg, const std::vector<vd>& saetze) {
    erg.Anzahl = static_cast<int>(saetze.size());
    for (size_t i = 0; i < saetze.size(); ++i)
        erg.Satz[i] = saetze[i];
}

// ---- search.ini -----------------------------------------------------------------------------

using SuchwerteTest = DeutschesGebietsschema;

// Pins the byte layout of the stored record. The first 256 bytes belong to the search page, and
// everything from 256 on must come back exactly as it was in the old record passed in. A moved or
// resized field would make existing files unreadable.
TEST_F(SuchwerteTest, RecordKeepsTheMainWindowsBytesAndPlacesEveryField) {
    QByteArray alt(kSuchwerteGroesse, '\0');
    // Neighbouring filler bytes differ, and the sequence repeats only after 256 steps because 7 is
    // odd. A byte the encoder shifts or forgets therefore shows up: byte 249, for example, starts
    // as 249 * 7 + 3 = 1746, which is 210 modulo 256.
    for (int i = 0; i < kSuchwerteGroesse; ++i)
        alt[i] = static_cast<char>(i * 7 + 3);
    TSuchwerte w;
    w.Aggregate = true;
    w.Kaeltemittel[2] = true;
    w.Tc = "32";
    w.T0 = "-10,5";
    w.Leistung = "12,5";
    w.VTyp = "QN";
    w.Ts = "20";
    w.Dtu = "3";
    w.Hz60 = true;
    w.Drehzahl = 2900;
    w.Familien.RBQM = true; // first box byte
    w.Familien.RB84 = true; // last box byte
    const QByteArray satz = SuchwerteKodieren(w, alt);

    ASSERT_EQ(satz.size(), kSuchwerteGroesse);
    EXPECT_EQ(satz.mid(256), alt.mid(256));
    EXPECT_EQ(qFromLittleEndian<qint32>(satz.constData() + 0), 1);
    // The refrigerant flags are little-endian 32-bit integers starting at offset 4, so index 2
    // lies at 4 + 2 * 4 = 12. The next check makes sure that its neighbour at 16 was cleared and
    // did not keep the filler.
    EXPECT_EQ(qFromLittleEndian<qint32>(satz.constData() + 4 + 2 * 4), 1);
    EXPECT_EQ(qFromLittleEndian<qint32>(satz.constData() + 4 + 3 * 4), 0);
    // Text fields start 31 bytes apart where they follow each other directly: 44 to 75, and 186 to
    // 217. Single bytes sit between some of them, at 106 and 138, and are checked on their own.
    EXPECT_EQ(KurzStringLesen(satz, 44), "32");
    EXPECT_EQ(KurzStringLesen(satz, 75), "-10,5");
    EXPECT_EQ(satz[106], 1);
    EXPECT_EQ(KurzStringLesen(satz, 107), "12,5");
    EXPECT_EQ(satz[138], 0);
    EXPECT_EQ(KurzStringLesen(satz, 139), "QN");
    // The length 16 must be given, because the literal contains zero bytes and would otherwise end
    // after the first one.
    EXPECT_EQ(satz.mid(170, 16), QByteArray("\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1", 16));
    EXPECT_EQ(KurzStringLesen(satz, 186), "20");
    EXPECT_EQ(KurzStringLesen(satz, 217), "3");
    EXPECT_EQ(satz[248], 1);
    // These three bytes bring the following integer to offset 252, a multiple of 4. The filler
    // there was 210, 217 and 224, so zeros prove that the encoder writes them and does not skip
    // over them.
    EXPECT_EQ(satz.mid(249, 3), QByteArray(3, '\0'));
    EXPECT_EQ(qFromLittleEndian<qint32>(satz.constData() + 252), 2900);

    // Decoding the same bytes shows that both directions agree on the layout. RBQN was never set
    // and lies between no checks above, so it guards against a box being read from the wrong byte.
    const TSuchwerte z = SuchwerteDekodieren(satz);
    EXPECT_TRUE(z.Aggregate);
    EXPECT_EQ(z.Kaeltemittel, w.Kaeltemittel);
    EXPECT_EQ(z.T0, "-10,5");
    EXPECT_EQ(z.Leistung, "12,5");
    EXPECT_TRUE(z.Familien.RBQM && z.Familien.RB84 && !z.Familien.RBQN);
    EXPECT_TRUE(z.Hz60);
    EXPECT_EQ(z.Drehzahl, 2900);
}

// Covers four ways of not being a number: letters, an empty text, two decimal commas and a sign
// without digits. Each field has its own replacement value. Encoding and decoding run together
// here, so the test does not say which of the two does the repair.
TEST_F(SuchwerteTest, TextsThatAreNoNumbersAreRepaired) {
    TSuchwerte w;
    w.Tc = "heiss";
    w.T0 = "";
    w.Leistung = "1,2,3";
    w.Ts = "-";
    w.Dtu = "x";
    const TSuchwerte z = SuchwerteDekodieren(SuchwerteKodieren(w));
    EXPECT_EQ(z.Tc, "45");
    EXPECT_EQ(z.T0, "10"); // not the -10 of a first start
    EXPECT_EQ(z.Leistung, "0");
    EXPECT_EQ(z.Ts, "20");
    EXPECT_EQ(z.Dtu, "0");
}

// The record holds °C, K and kW whatever the display shows. Temperatures convert with the offset,
// -10 * 1.8 + 32 = 14, and 10 kW becomes 34130 Btu/h at 3413 per kW.
TEST_F(SuchwerteTest, FieldsShowStoredValuesInTheDisplayUnits) {
    TSuchwerte w;
    w.Leistung = "10";
    w.T0 = "-10";
    w.Tc = "45";
    w.Ts = "20";
    w.Dtu = "5";
    Fahrenheit();
    einheiten.SelectCapacity(1); // Btu/h
    einheiten.Commit();
    const TFeldTexte t = FeldTexteAusSuchwerten(w, einheiten);
    EXPECT_EQ(t.T0, "14");
    EXPECT_EQ(t.Tc, "113");
    EXPECT_EQ(t.Ts, "68");
    // Dtu is a temperature difference, so only the factor applies: 5 K * 1.8 = 9, without adding
    // 32.
    EXPECT_EQ(t.Dtu, "9");
    EXPECT_EQ(t.Q0, "34130");
    // and back to °C, K and kW for the record
    const TFeldTexte s = SpeicherTexte({"34130", "5", "113", "68", "9"}, einheiten);
    // The braces fill the texts in the order Q0, T0, Tc, Ts, Dtu. T0 was given as 5 °F, and (5 -
    // 32) / 1.8 = -15.
    EXPECT_EQ(s.T0, "-15");
    EXPECT_EQ(s.Tc, "45");
    EXPECT_EQ(s.Dtu, "5");
    EXPECT_EQ(s.Q0, "10");
    // Saving refuses a text that is no number by throwing, here for T0. FeldTexteUmrechnen is
    // tolerant instead and leaves such a text as it is.
    EXPECT_THROW(SpeicherTexte({"1", "-", "1", "1", "1"}, einheiten), SelkonError);
}

TEST_F(SuchwerteTest, FieldsFollowAUnitsChangeWithTheirValues) {
    // This copy must be taken before the units change below. It keeps °C and kW while einheiten
    // moves on to °F and Btu/h, which gives the conversion a source and a target.
    TEinheiten celsius = einheiten;
    Fahrenheit();
    einheiten.SelectCapacity(1); // Btu/h
    einheiten.Commit();
    const struct {
        const char* fall;
        TFeldTexte vorher;
        const TEinheiten* von;
        const TEinheiten* nach;
        TFeldTexte nachher;
    } faelle[] = {
        {"°C, kW -> °F, Btu/h",
         {"10", "-10", "45", "20", "5"},
         &celsius,
         &einheiten,
         {"34130", "14", "113", "68", "9"}},
        {"and back", {"34130", "14", "113", "68", "9"}, &einheiten, &celsius, {"10", "-10", "45", "20", "5"}},
        {"decimals kept, at most two",
         {"7,5", "-12,5", "40", "20", "0"},
         &celsius,
         &einheiten,
         {"25597,5", "9,5", "104", "68", "0"}},
        {"a text that is no number stays",
         {"", "kalt", "45", "20", "0"},
         &celsius,
         &einheiten,
         {"", "kalt", "113", "68", "0"}},
        {"same units, same texts",
         {"10", "-10,25", "45", "20", "0"},
         &celsius,
         &celsius,
         {"10", "-10,25", "45", "20", "0"}},
    };
    // Each field converts by itself, so an unreadable text in one does not stop the others: "kalt"
    // stays while 45 still becomes 113. Fractions survive too, as in 7,5 * 3413 = 25597,5 and
    // -12,5 * 1.8 + 32 = 9,5.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const TFeldTexte t = FeldTexteUmrechnen(f.vorher, *f.von, *f.nach);
        EXPECT_EQ(t.Q0, f.nachher.Q0);
        EXPECT_EQ(t.T0, f.nachher.T0);
        EXPECT_EQ(t.Tc, f.nachher.Tc);
        EXPECT_EQ(t.Ts, f.nachher.Ts);
        EXPECT_EQ(t.Dtu, f.nachher.Dtu);
    }
}

// ---- result list ----------------------------------------------------------------------------

using ErgebnislisteTest = DeutschesGebietsschema;

// Gefunden counts the hits and Anzahl the records held in the list. When they are equal there is
// no note; when Gefunden is larger, the note gives both numbers.
TEST_F(ErgebnislisteTest, NoteForAnEmptyAndForACutList) {
    TErgebnisse erg;
    EXPECT_EQ(ErgebnisHinweis(erg), "Keine Produkte erfüllen diese Suchkriterien.");
    Fuellen(erg, {Ergebnis("QN 6", 5)});
    erg.Gefunden = 1;
    EXPECT_EQ(ErgebnisHinweis(erg), "");
    erg.Gefunden = 2345;
    EXPECT_TRUE(ErgebnisHinweis(erg).startsWith("2345 Treffer: die Liste zeigt die 1,"))
        << ErgebnisHinweis(erg).toStdString();
}

TEST_F(ErgebnislisteTest, RowsAsTextForTheClipboardAndCsv) {
    const QStringList kopf{"Typ", "Qo   kW"};
    const std::vector<QStringList> zeilen{
        {"QN 6-0,75", "5,43"}, {"UQN 12", "2 x  1.234,50"}, {"Q \"N\"", ""}};
    EXPECT_EQ(CsvTrenner(), ';'); // a decimal comma: the cells are separated by semicolons
    // Every row ends with a newline, the last one included, and an empty last cell still leaves
    // its separator. A cell is quoted only if it needs it: the quotes in Q "N" are doubled and the
    // cell is wrapped, while 5,43 stays bare because the comma is not the separator here.
    EXPECT_EQ(TabellenText(kopf, zeilen, '\t'),
              "Typ\tQo   kW\nQN 6-0,75\t5,43\nUQN 12\t2 x  1.234,50\n\"Q \"\"N\"\"\"\t\n");
    EXPECT_EQ(TabellenText(kopf, zeilen, ';'),
              "Typ;Qo   kW\nQN 6-0,75;5,43\nUQN 12;2 x  1.234,50\n\"Q \"\"N\"\"\";\n");
    // With a decimal point the separator is the comma, and a cell holding one is quoted.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(CsvTrenner(), ',');
    EXPECT_EQ(TabellenText(kopf, {{"QN 6-0,75", "1,234.50"}}, ','),
              "Typ,Qo   kW\n\"QN 6-0,75\",\"1,234.50\"\n");
    // Without rows the header line is still written.
    EXPECT_EQ(TabellenText(kopf, {}, ','), "Typ,Qo   kW\n");
}

// Rows are ordered by rising capacity, here 12, 30, 1234.5. The first one that reaches the
// requested 20 is the second, so Gewaehlt is 2. Gewaehlt and Row count from 1, while Zeilen and
// Satz are indexed from 0.
TEST_F(ErgebnislisteTest, SortsAndPreselectsTheFirstRowThatReachesTheRequest) {
    TErgebnisse erg;
    Fuellen(erg, {Ergebnis("C", 30), Ergebnis("A", 1234.5), Ergebnis("B", 12)});
    const TErgebnisAnzeige a = Sortieren(erg, 20, -10, einheiten);
    ASSERT_EQ(a.Zeilen.size(), 3u);
    EXPECT_EQ(a.Zeilen[0].Typ, "B");
    EXPECT_EQ(a.Zeilen[0].Leistung, "12,00");
    EXPECT_EQ(a.Zeilen[2].Leistung, "1.234,50");
    // Sortieren reorders Satz itself as well as the displayed rows: index 2 held B before the call
    // and holds A with its sort key afterwards. Code that keeps an index into Satz across the call
    // would point to another record.
    EXPECT_EQ(erg.Satz[2].SortKey, 1234.5);
    EXPECT_EQ(erg.Satz[1].Row, 2);
    EXPECT_EQ(a.Gewaehlt, 2);
    EXPECT_FALSE(a.Panel8);
}

// 9.95 is close to 10 but does not reach it, so the comparison does not round in the request's
// favour. With no row good enough, the selection falls on the largest one.
TEST_F(ErgebnislisteTest, CapacityBeyondEveryResultShowsTheNoteAndSelectsTheLastRow) {
    TErgebnisse erg;
    Fuellen(erg, {Ergebnis("A", 5), Ergebnis("B", 8), Ergebnis("C", 9.95)});
    const TErgebnisAnzeige a = Sortieren(erg, 10, -10, einheiten);
    EXPECT_TRUE(a.Panel8);
    EXPECT_EQ(a.Gewaehlt, 3);
    // no results: no note, the grid's one empty row
    TErgebnisse leer;
    const TErgebnisAnzeige b = Sortieren(leer, 10, -10, einheiten);
    EXPECT_FALSE(b.Panel8);
    EXPECT_TRUE(b.Zeilen.empty());
    EXPECT_EQ(b.Gewaehlt, 1);
}

// Both type names beginning with UQ are shown as two halves, in upper or lower case: 2468.5 / 2 =
// 1234,25. The halves carry no thousands point, unlike the single capacities, which appear as
// 1.234,50.
TEST_F(ErgebnislisteTest, DuplexShowsTwiceTheHalfCapacity) {
    TErgebnisse erg;
    Fuellen(erg, {Ergebnis("UQN5/800-4", 20), Ergebnis("uqm7", 2468.5)});
    const TErgebnisAnzeige a = Sortieren(erg, 10, -10, einheiten);
    EXPECT_EQ(a.Zeilen[0].Leistung, "2 x  10,00");
    EXPECT_EQ(a.Zeilen[1].Leistung, "2 x  1234,25");
}

// The rule looks at the second type name, since the first is QN5 in all cases. The limit is
// inclusive: -20 hides the record and -15 shows it. The QN12P and QN8 types stay visible at -25,
// and so does a name ending in SX.
TEST_F(ErgebnislisteTest, SmallSSeriesIsHiddenFromMinus20Down) {
    const struct {
        QString typ2;
        double t0;
        bool gezeigt;
    } faelle[] = {
        {"QN5/400-4 S", -25, false}, {"QN5/400-4 S", -20, false}, {"QN5/400-4 S", -15, true},
        {"QN12P/60-4 S", -25, true}, {"QN8/2470-4 S", -25, true}, {"QN5/400-4 SX", -25, true},
    };
    for (const auto& f : faelle) {
        TErgebnisse erg;
        Fuellen(erg, {Ergebnis("QN5", 10, f.typ2), Ergebnis("QN6", 12)});
        const TErgebnisAnzeige a = Sortieren(erg, 5, f.t0, einheiten);
        EXPECT_EQ(a.Zeilen.size(), f.gezeigt ? 2u : 1u) << f.typ2.toStdString() << " at " << f.t0;
        // A hidden record stays in Satz and is marked with Row -1. The visible ones are numbered
        // without gaps, so the second record moves up to row 1.
        EXPECT_EQ(erg.Satz[0].Row, f.gezeigt ? 1 : -1) << f.typ2.toStdString() << " at " << f.t0;
        EXPECT_EQ(erg.Satz[1].Row, f.gezeigt ? 2 : 1);
    }
}

// Oben is the first row shown in the grid. Up to row 4 the list stays at the top, for rows 5 and 6
// it starts three rows above the selection (5 - 3 = 2), and in the cases from 7 on just one row
// above it (7 - 1 = 6).
TEST_F(ErgebnislisteTest, PreselectedRowIsScrolledIntoView) {
    const struct {
        double gewuenscht;
        int gewaehlt, oben;
    } faelle[] = {{1, 1, 1}, {4, 4, 1}, {5, 5, 2}, {6, 6, 3}, {7, 7, 6}, {11, 11, 10}, {99, 12, 11}};
    for (const auto& f : faelle) {
        TErgebnisse erg;
        std::vector<vd> s;
        // Each record's capacity equals its row number, so a request of 5 selects row 5. The
        // request 99 is beyond all of them and ends on row 12.
        for (int i = 1; i <= 12; ++i)
            s.push_back(Ergebnis(QString::number(i), i));
        Fuellen(erg, s);
        const TErgebnisAnzeige a = Sortieren(erg, f.gewuenscht, 0, einheiten);
        EXPECT_EQ(a.Gewaehlt, f.gewaehlt) << f.gewuenscht;
        EXPECT_EQ(a.Oben, f.oben) << f.gewuenscht;
    }
}

TEST_F(ErgebnislisteTest, CapacityInTheDisplayUnit) {
    einheiten.SelectCapacity(1); // Btu/h
    einheiten.Commit();
    TErgebnisse erg;
    Fuellen(erg, {Ergebnis("A", 2), Ergebnis("B", 3)});
    // At 3413 per kW the two records are 6826 and 10239 Btu/h. The request of 7000 lies between
    // them, so the second row is the first to reach it.
    const TErgebnisAnzeige a = Sortieren(erg, 7000, 0, einheiten);
    EXPECT_EQ(a.Zeilen[0].Leistung, "6.826,00");
    EXPECT_EQ(a.Gewaehlt, 2);
    EXPECT_EQ(LeistungsKopf(einheiten), "Qo   Btu/h");
}

// The list hands over only records whose article can be found in the database. Of the four
// records, two are dropped without an error: one whose compressor is missing and one whose own
// article is missing.
TEST_F(ErgebnislisteTest, OpeningHandsOverTheFoundArticlesAndTheOperatingPoint) {
    TestFolder tmp;
    RechenInstallation(tmp.path());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // the folder reset the globals
    TDataModule1 dm(tmp.path());
    // The tables have to be open before the call below can look up articles in them.
    dm.StartTabellenOeffnen();

    TErgebnisse erg;
    vd a = Ergebnis("QN4/555-4", 10);
    a.ArticleID = 1;
    a.Refrigerant = "R404A";
    a.Row = 1;
    vd b = Ergebnis("VQM5/100-4 L", 12); // a unit: found by its compressor
    b.ArticleID = 12;
    b.BaseArticle = 10;
    b.Refrigerant = "R134a";
    b.Tc = 32;
    b.Row = 2;
    vd c = Ergebnis("VQM6 L", 14); // its compressor is missing
    c.ArticleID = 13;
    c.BaseArticle = 999;
    c.Row = 3;
    vd d = Ergebnis("gone", 16);
    d.ArticleID = 500;
    d.Row = 4;
    Fuellen(erg, {a, b, c, d});

    TVorgaben vorgaben;
    vorgaben.t0 = -10;
    vorgaben.tc = 40.5;
    vorgaben.tsaug = 20;
    vorgaben.tu = 5;
    // The braces give the chosen row, its type, the units mode, the 60 Hz flag and the speed. The
    // row number matches Row in the records, not the article number, which the second call shows
    // with row 2 and article 12.
    TTechnikAufruf t =
        TechnikAufrufVorbereiten(dm, erg, {1, "QN4/555-4", false, true, 1450}, vorgaben, einheiten);
    ASSERT_EQ(t.Typen.size(), 2u);
    EXPECT_EQ(t.Typen[0].Typ, "QN4/555-4");
    // The unit is looked up through its compressor, article 10, but is handed over under its own
    // number.
    EXPECT_EQ(t.Typen[1].ArtikelID, 12);
    EXPECT_EQ(t.Typ, "QN4/555-4");
    // The record says only R404A. The call passes on the full list entry that contains it.
    EXPECT_EQ(t.Kaeltemittel, "R404A, R507");
    EXPECT_EQ(t.T0, "-10");
    EXPECT_EQ(t.Tc, "40,5");
    EXPECT_EQ(t.Tu, "5");
    EXPECT_FALSE(t.Aggregatmodus);
    EXPECT_EQ(t.Frequenz, "60");

    Fahrenheit();
    t = TechnikAufrufVorbereiten(dm, erg, {2, "VQM5/100-4 L", true, false, 1450}, vorgaben, einheiten);
    EXPECT_EQ(t.Kaeltemittel, "R134a");
    // The call also writes to vorgaben: for a unit, tle takes the 32 °C from the record's Tc. The
    // text is then 32 * 1.8 + 32 = 89,6, with a leading blank that the comparison includes.
    EXPECT_EQ(vorgaben.tle, 32);
    EXPECT_TRUE(t.Aggregatmodus);
    EXPECT_EQ(t.Tle, " 89,6");
    EXPECT_EQ(t.T0, "14");
    EXPECT_EQ(t.Tc, "104,9");
    EXPECT_EQ(t.Tu, "9");
    EXPECT_EQ(t.Frequenz, "50");
}

// ---- the page's rules -----------------------------------------------------------------------

using SeitenregelnTest = DeutschesGebietsschema;

// Checks every box of both groups, compressors and units, whatever the mode. The tests can then
// see which boxes a rule clears or ignores.
TSeitenAuswahl Alle(bool aggregate) {
    TSeitenAuswahl a;
    a.Aggregate = aggregate;
    for (auto k : kVerdichterKaestchen)
        a.Familien.*k = true;
    for (auto k : kAggregatKaestchen)
        a.Familien.*k = true;
    return a;
}

TEST_F(SeitenregelnTest, CheckingAFamilyUnchecksTheOtherGroups) {
    TFamilien f = Alle(false).Familien;
    // The rule expects the state after the click, with the clicked box already changed, and clears
    // the boxes that do not go with it. RBJ has no partners among the compressor boxes, so the
    // other eight go off.
    VerdichterFamilieGeklickt(f, &TFamilien::RBJ);
    EXPECT_TRUE(f.RBJ);
    for (auto k : {&TFamilien::RBQN, &TFamilien::RBQM, &TFamilien::RB84, &TFamilien::rbQNW, &TFamilien::RBUQN,
                   &TFamilien::RBUQM, &TFamilien::RBW, &TFamilien::RBWY})
        EXPECT_FALSE(f.*k);

    f = Alle(false).Familien;
    VerdichterFamilieGeklickt(f, &TFamilien::RBQM);
    EXPECT_TRUE(f.RBQN && f.RBQM && f.RB84); // its own group stays
    EXPECT_FALSE(f.RBUQN || f.RBUQM || f.rbQNW || f.RBJ || f.RBW || f.RBWY);

    f = Alle(false).Familien;
    f.RBJ = false; // unchecking acts on nothing
    VerdichterFamilieGeklickt(f, &TFamilien::RBJ);
    EXPECT_TRUE(f.RBQN && f.RBW);

    f = Alle(true).Familien;
    AggregatFamilieGeklickt(f, &TFamilien::RBVQML);
    EXPECT_TRUE(f.RBVQML && f.RBVQNL);
    EXPECT_FALSE(f.RBVQMR || f.RBVQNR || f.RBJRX);
    // The answer has three states. The L boxes alone give true, all unit boxes together give
    // false, and with nothing checked there is no value, so a caller must test for that before
    // using it.
    EXPECT_EQ(LufteintrittNachAggregatFamilien(f), true);
    EXPECT_EQ(LufteintrittNachAggregatFamilien(Alle(true).Familien), false);
    EXPECT_EQ(LufteintrittNachAggregatFamilien(TFamilien{}), std::nullopt);
}

TEST_F(SeitenregelnTest, RefrigerantsFollowModeAndFamilies) {
    auto nur = [](bool aggregate, bool TFamilien::*k) {
        TSeitenAuswahl a;
        a.Aggregate = aggregate;
        a.Familien.*k = true;
        return a;
    };
    // With several families the list is the union of what each allows, in a fixed order: RBQN
    // brings R744, RBJ brings R717, and with all boxes both appear. Boxes of the other mode add
    // nothing, so a selection made up only of them gives an empty list.
    const struct {
        TSeitenAuswahl auswahl;
        QStringList liste;
    } faelle[] = {
        {Alle(false), {"R134a", "R407C", "R22", "R410A", "R404A, R507", "R717", "R744"}},
        {nur(false, &TFamilien::RBQN), {"R134a", "R407C", "R22", "R410A", "R404A, R507", "R744"}},
        {nur(false, &TFamilien::RBQM), {"R22", "R404A, R507"}},
        {nur(false, &TFamilien::RBJ), {"R134a", "R407C", "R22", "R404A, R507", "R717"}},
        {nur(false, &TFamilien::RBWY), {"R22", "R410A", "R404A, R507"}},
        {nur(false, &TFamilien::RBVQNR), {}}, // a units box in compressor mode
        {Alle(true), {"R134a", "R407C", "R22", "R404A, R507", "R717"}},
        {nur(true, &TFamilien::RBVQML), {"R22", "R404A, R507"}},
        {nur(true, &TFamilien::RBJ), {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KaeltemittelListe(f.auswahl), f.liste) << f.liste.join('|').toStdString();

    // The current refrigerant is kept if the new list still has it. Otherwise the first entry is
    // taken, or an empty text if the list is empty.
    EXPECT_EQ(KaeltemittelWahl({"R22", "R404A, R507"}, "R134a"), "R22");
    EXPECT_EQ(KaeltemittelWahl({"R22", "R404A, R507"}, "R404A, R507"), "R404A, R507");
    EXPECT_EQ(KaeltemittelWahl({}, "R22"), "");
    // A mode switch has a different fallback from the one above. R410A does not exist for units,
    // and the choice becomes "R404A, R507" although R134a is first in the list.
    EXPECT_EQ(KaeltemittelNachModuswechsel(KaeltemittelGrundliste(true), "R410A"), "R404A, R507");
    EXPECT_EQ(KaeltemittelNachModuswechsel(KaeltemittelGrundliste(false), "R410A"), "R410A");
}

TEST_F(SeitenregelnTest, ModeSwitchStartListsAndItemsNamedByText) {
    EXPECT_EQ(KaeltemittelGrundliste(false),
              QStringList({"R134a", "R22", "R404A, R507", "R407C", "R410A", "R717"}));
    EXPECT_EQ(KaeltemittelGrundliste(true), QStringList({"R134a", "R22", "R404A, R507", "R407C", "R717"}));

    // What the command line accepts for an item: the item, or the refrigerant it searches.
    const struct {
        const char* text;
        const char* eintrag;
    } faelle[] = {
        {"R404A, R507", "R404A, R507"},
        {"r404a", "R404A, R507"},
        {"R 134A", "R134a"},
        {"R744", "R744"},
        {"R507", ""},
        {"R999", ""},
        {"", ""},
    };
    // Case and blanks do not matter, but a combined entry is found only by its full text or its
    // first refrigerant, so R507 alone finds nothing. R744 is accepted although neither start list
    // contains it. An empty result means no match.
    for (const auto& f : faelle)
        EXPECT_EQ(KaeltemittelEintragFinden(f.text), f.eintrag) << f.text;
}

TEST_F(SeitenregelnTest, PanelsAndSpeedRange) {
    auto nur = [](bool aggregate, std::initializer_list<bool TFamilien::*> k) {
        TSeitenAuswahl a;
        a.Aggregate = aggregate;
        for (auto x : k)
            a.Familien.*x = true;
        return a;
    };
    const struct {
        TSeitenAuswahl a;
        bool frequenz, drehzahl;
        int min, max;
    } faelle[] = {
        {nur(false, {&TFamilien::RBQM}), true, false, 0, 1800},
        {nur(false, {&TFamilien::RBJ}), false, true, 500, 1800},
        {nur(false, {&TFamilien::RBW}), false, true, 500, 3500},
        {nur(false, {&TFamilien::RBUQN, &TFamilien::RBWY}), true, true, 500, 1800},
        {nur(true, {&TFamilien::RBVQML}), true, false, 0, 1800},
        {nur(true, {&TFamilien::RBJRX}), false, true, 500, 1800},
        {nur(true, {&TFamilien::RBW}), false, false, 0, 1800}, // compressor boxes do not count for units
    };
    // The two panels are independent, and a mixed selection shows both. In these cases the lower
    // speed limit is 500 exactly when the speed panel is visible and 0 otherwise. The upper limit
    // is 3500 for RBW alone and 1800 in the others.
    for (const auto& f : faelle) {
        EXPECT_EQ(FrequenzPanelSichtbar(f.a), f.frequenz);
        EXPECT_EQ(DrehzahlPanelSichtbar(f.a), f.drehzahl);
        EXPECT_EQ(DrehzahlGrenzen(f.a).min, f.min);
        EXPECT_EQ(DrehzahlGrenzen(f.a).max, f.max);
    }
}

// The note needs the flag, a readable temperature and a value strictly below 20 °C. Fahrenheit
// input is converted first: 59 °F is 15 °C and shows it, 68 °F is exactly 20 °C and does not. RBJ
// with R717 and RBQN with R744 are exempt even at 15 °C.
TEST_F(SeitenregelnTest, NoteForCondensingTemperaturesBelow20) {
    TFamilien qm;
    qm.RBQM = true;
    TFamilien j;
    j.RBJ = true;
    TFamilien qn;
    qn.RBQN = true;
    const struct {
        bool verfl;
        QString tc;
        bool fahrenheit;
        TFamilien f;
        QString km;
        bool sichtbar;
    } faelle[] = {
        {true, "15", false, qm, "R22", true},   {true, "20", false, qm, "R22", false},
        {true, "19,9", false, qm, "R22", true}, {false, "15", false, qm, "R22", false},
        {true, "59", true, qm, "R22", true},    {true, "68", true, qm, "R22", false},
        {true, "15", false, j, "R717", false},  {true, "15", false, j, "R22", true},
        {true, "15", false, qn, "R744", false}, {true, "-", false, qm, "R22", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Panel10Sichtbar(f.verfl, f.tc, f.fahrenheit, f.f, f.km), f.sichtbar)
            << f.tc.toStdString() << " " << f.km.toStdString();
}

// The limits are not equally strict with fractions. Q0 and T0 let half a unit above the upper
// limit pass, as 1000,5 and 100,5 show, while Dtu pulls 50,5 back to 50 and T0 pulls -273,5 up to
// -273. A text that is no number is returned unchanged.
TEST_F(SeitenregelnTest, FieldsArePulledBackToTheirLimits) {
    const struct {
        SuchFeld feld;
        QString text, neu;
    } faelle[] = {
        {SuchFeld::Q0, "1200", "1000"},   {SuchFeld::Q0, "1000,5", "1000,5"}, {SuchFeld::Q0, "-3", "0"},
        {SuchFeld::T0, "-273,5", "-273"}, {SuchFeld::T0, "100,5", "100,5"},   {SuchFeld::T0, "101", "100"},
        {SuchFeld::Tc, "121", "120"},     {SuchFeld::Tc, "-101", "-100"},     {SuchFeld::Ts, "41", "40"},
        {SuchFeld::Ts, "-81", "-80"},     {SuchFeld::Dtu, "-0,5", "0"},       {SuchFeld::Dtu, "50,5", "50"},
        {SuchFeld::Tc, "45", "45"},       {SuchFeld::Tc, "1-2", "1-2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FeldPruefen(f.feld, f.text, einheiten), f.neu) << f.text.toStdString();

    Fahrenheit();
    // Limits are kept in °C, K and kW and converted for the display: -273 * 1.8 + 32 = -459,4 and
    // 120 °C is 248 °F. The Dtu limit of 50 K becomes 90, again without the offset.
    EXPECT_EQ(FeldPruefen(SuchFeld::T0, "-500", einheiten), "-459,4");
    EXPECT_EQ(FeldPruefen(SuchFeld::Tc, "249", einheiten), "248");
    EXPECT_EQ(FeldPruefen(SuchFeld::Tc, "240", einheiten), "240");
    EXPECT_EQ(FeldPruefen(SuchFeld::Dtu, "91", einheiten), "90");
    einheiten.SelectCapacity(2); // ton
    einheiten.Commit();
    // The upper limit of 1000 kW corresponds to 284,6 ton, so 300 is pulled back to that.
    EXPECT_EQ(FeldPruefen(SuchFeld::Q0, "300", einheiten), "284,6");
}

// A step adds or subtracts 1, keeps the fraction (2,5 becomes 1,5) and stops at the field's
// limits, so 0,5 goes down to 0 and not to -0,5. An unreadable T0 counts as 10 before the step,
// which gives 9.
TEST_F(SeitenregelnTest, SpinButtons) {
    const struct {
        SuchFeld feld;
        QString text;
        int schritt;
        QString neu;
    } faelle[] = {
        {SuchFeld::T0, "-10", 1, "-9"}, {SuchFeld::T0, "x", -1, "9"},     {SuchFeld::Q0, "0,5", -1, "0"},
        {SuchFeld::Q0, "0", -1, "0"},   {SuchFeld::Q0, "2,5", -1, "1,5"}, {SuchFeld::Q0, "1000", 1, "1000"},
        {SuchFeld::Dtu, "0", -1, "0"},  {SuchFeld::Tc, "120", 1, "120"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FeldSpin(f.feld, f.text, f.schritt, einheiten), f.neu) << f.text.toStdString() << f.schritt;
}

} // namespace
