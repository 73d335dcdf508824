// The data module over the fixture exports: links, filters, calculated fields and the lookups
// that position several tables at once.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "TestSupport.h"
#include "Zugriff.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        CopyFixture("daten", tmp.file("Daten"));
        DBNeuAufbauen(tmp.file("Daten"));
        dm = std::make_unique<TDataModule1>(tmp.path());
        dm->StartTabellenOeffnen();
    }
    QStringList Werte(TTable& t, const QString& feld) {
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << t.AsString(feld);
        return out;
    }

    TestFolder tmp;
    std::unique_ptr<TDataModule1> dm;
};

} // namespace

TEST_F(StoreTest, DetailsFollowTheCurrentArticle) {
    EXPECT_EQ(dm->TBArtikel.AsInteger("ID"), 1);
    EXPECT_EQ(dm->TBLeistung.RecordCount(), 3);
    EXPECT_EQ(dm->TBMotorArtikel.RecordCount(), 1);
    EXPECT_EQ(dm->TBMotoren.AsString("Name"), "M1");
    EXPECT_TRUE(dm->TBLukoArtikel.IsEmpty());
    EXPECT_TRUE(dm->TBLukoLeistung.IsEmpty());

    ASSERT_TRUE(dm->TBArtikel.Locate({5}));
    EXPECT_EQ(dm->TBLeistung.RecordCount(), 1);
    EXPECT_EQ(dm->TBKMittelS.AsString("Ashrae"), "R717");
    EXPECT_EQ(dm->TBMotoren.AsString("Name"), "M2");

    ASSERT_TRUE(dm->TBArtikel.Locate({7}));
    EXPECT_TRUE(dm->TBLeistung.IsEmpty());
    EXPECT_TRUE(dm->TBKMittelS.IsEmpty());
    EXPECT_TRUE(dm->TBMotoren.IsEmpty());
    EXPECT_EQ(dm->TBLukoArtikel.AsInteger("LuftkondensatorID"), 1);
    EXPECT_EQ(dm->TBLukoLeistung.RecordCount(), 1);

    // The refrigerant follows the capacity record.
    dm->TBArtikel.Locate({1});
    EXPECT_EQ(Werte(dm->TBLeistung, "ID"), (QStringList{"10", "11", "12"}));
    dm->TBLeistung.First();
    dm->TBLeistung.Next();
    EXPECT_EQ(dm->TBKMittelS.AsString("Ashrae"), "R404A");
    // A table opened later joins the links at once.
    dm->Oeffnen(dm->TBGruppen);
    EXPECT_EQ(dm->TBGruppen.AsString("AngezeigterNameDe"), "einstufig");
}

TEST_F(StoreTest, CursorEndAndEmptyValues) {
    TTable& a = dm->TBArtikel;
    EXPECT_EQ(a.RecordCount(), 8);
    a.Last();
    EXPECT_TRUE(a.Eof());
    EXPECT_EQ(a.AsInteger("ID"), 8);
    a.Next();
    EXPECT_EQ(a.AsInteger("ID"), 8); // stays on the last record
    EXPECT_FALSE(a.Locate({99}));
    EXPECT_EQ(a.AsInteger("ID"), 8);
    // Empty values read as 0, "" and false; field names ignore letter case.
    EXPECT_EQ(a.AsInteger("produktgruppe"), 0);
    EXPECT_EQ(a.AsFloat("HUBVOLUMEN"), 0.0);
    EXPECT_EQ(a.AsString("Bezeichnung2Fr"), "");
    EXPECT_FALSE(a.AsBoolean("Aktiv"));
    EXPECT_THROW(a.AsString("NoSuchField"), SelkonError);
    TTable& closed = dm->TBFussnote;
    EXPECT_THROW(closed.AsString("ID"), SelkonError);
}

// Reading by index (the path of the calculations) gives what reading by name gives, for every
// field type, empty values and calculated fields included.
TEST_F(StoreTest, ReadingByIndexEqualsReadingByName) {
    dm->TBArtikel.Locate({1}); // an article with capacity records and a motor
    for (TTable* t : {&dm->TBLeistung, &dm->TBMotoren, &dm->TBArtikel}) {
        QStringList namen;
        for (const FeldDef& f : t->Felder())
            if (f.typ != FeldTyp::Text && f.typ != FeldTyp::LongText && f.typ != FeldTyp::Timestamp)
                namen << f.name.toLower();
        const std::vector<int>& idx = t->FeldIndexe(namen);
        ASSERT_EQ(idx.size(), static_cast<std::size_t>(namen.size()));
        EXPECT_EQ(&t->FeldIndexe(namen), &idx); // resolved once
        int gelesen = 0;
        for (t->First(); !t->Eof(); t->Next())
            for (int i = 0; i < namen.size(); ++i, ++gelesen)
                EXPECT_EQ(t->AsFloat(idx[i]), t->AsFloat(namen[i])) << t->Name().toStdString() << " " << i;
        EXPECT_GT(gelesen, 0);
    }
    static const QStringList fehlt{QStringLiteral("ID"), QStringLiteral("KeinFeld")};
    try {
        dm->TBArtikel.FeldIndexe(fehlt);
        ADD_FAILURE() << "no error";
    } catch (const SelkonError& e) {
        EXPECT_TRUE(e.message().contains("KeinFeld")) << e.message().toStdString();
    }
    EXPECT_THROW(dm->TBArtikel.AsFloat(100000), SelkonError);
}

// An answer of FeldIndexe stays valid while other lists are asked for, and a list is told from
// another one that comes to lie at the same address (each loop turn's list below).
TEST_F(StoreTest, FieldIndexListsStayValidAndApart) {
    TTable& t = dm->TBArtikel;
    const QStringList erste{t.Felder().at(1).name, t.Felder().at(0).name};
    const std::vector<int>& a = t.FeldIndexe(erste);
    const std::vector<int> vorher = a;
    EXPECT_EQ(vorher, (std::vector<int>{1, 0}));
    for (const FeldDef& f : t.Felder()) {
        const QStringList eine{f.name};
        EXPECT_EQ(t.FeldIndexe(eine), std::vector<int>{t.FeldIndex(f.name)}) << f.name.toStdString();
    }
    EXPECT_EQ(a, vorher);
    EXPECT_EQ(&t.FeldIndexe(erste), &a);
    // Another list with the same names has the same answer.
    EXPECT_EQ(t.FeldIndexe(QStringList{erste[0], erste[1]}), vorher);
}

TEST_F(StoreTest, FiltersWithQuotesAndOperators) {
    TTable& s = dm->Oeffnen(dm->STBArtikel);
    struct Fall {
        QString filter;
        QStringList ids;
    };
    const Fall faelle[] = {
        {"Produktgruppe = 63", {"3", "6"}},
        {"Produktgruppe >= 56 or Produktgruppe < 26", {"1", "3", "6", "7"}},
        {"(Produktgruppe <> 63) and ID <= 4 and Produktgruppe > 0", {"1", "2", "4"}},
        {"Bezeichnung1 = 'J2 NH3'", {"6"}},
        {"Bezeichnung1 = " + FilterText("O'Neil \"special\""), {"8"}},
        // A value with a quote cannot widen the filter: this is one text, not an "or".
        {"Bezeichnung1 = " + FilterText("x' or ID > '0"), {}},
        {"Aktiv = True and ID > 1", {"2", "3"}},
        {"Basisartikel <> '0' and Basisartikel <> ''", {"7", "8"}},
        {"Hubvolumen = 1.5E-3", {"1"}},
        {"ID = -1", {}},
    };
    for (const Fall& f : faelle) {
        s.SetFilter(f.filter);
        EXPECT_EQ(Werte(s, "ID"), f.ids) << f.filter.toStdString();
        EXPECT_EQ(s.RecordCount(), f.ids.size());
    }
    s.SetFilter("Produktgruppe = 63");
    for (const char* bad : {"Produktgruppe =", "Nope = 1", "ID = 'open", "(ID = 1", "ID 1"}) {
        EXPECT_THROW(s.SetFilter(bad), SelkonError) << bad;
        EXPECT_EQ(s.Filter(), "Produktgruppe = 63") << "a bad filter keeps the old one";
    }
    // What the filter holds is quoted as it is, percent signs included.
    try {
        s.SetFilter("Bezeichnung1 = '%1 %2' and");
        ADD_FAILURE() << "accepted";
    } catch (const SelkonError& e) {
        EXPECT_EQ(e.message(),
                  "Filter \"Bezeichnung1 = '%1 %2' and\": value or field expected at position 27");
    }
    s.SetFilter("");
    EXPECT_EQ(s.RecordCount(), 8);
}

// Parentheses and "not" nest at most 200 deep: deeper input is the program's error, not a stack
// overflow; chains of "and" and "or" are flat however long.
TEST_F(StoreTest, FilterNestingIsLimitedAndLongChainsStayFlat) {
    TTable& s = dm->Oeffnen(dm->STBArtikel);
    auto klammern = [](int n, const QString& innen) { return QString(n, '(') + innen + QString(n, ')'); };
    auto nicht = [](int n, const QString& innen) { return QStringLiteral("not ").repeated(n) + innen; };
    auto kette = [](int n, const char* wort, const char* vergleich) {
        QStringList t;
        for (int i = 1; i <= n; ++i)
            t << QString::fromLatin1(vergleich).arg(i);
        return t.join(QStringLiteral(" %1 ").arg(QLatin1String(wort)));
    };
    struct Fall {
        QString filter;
        bool fehler;
        QStringList ids;
    };
    const Fall faelle[] = {
        {klammern(200, "ID = 1"), false, {"1"}},
        {klammern(201, "ID = 1"), true, {}},
        {klammern(25000, "ID = 1"), true, {}},
        {nicht(200, "ID = 1"), false, {"1"}},
        {nicht(10000, "ID = 1"), true, {}},
        {nicht(100, klammern(100, "ID = 2")), false, {"2"}},
        {nicht(100, klammern(101, "ID = 2")), true, {}},
        {kette(100000, "or", "ID = %1"), false, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {kette(100000, "and", "ID <> %1") + " or ID = 3", false, {"3"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.filter.left(40).toStdString() + " (" + std::to_string(f.filter.size()) +
                     " characters)");
        s.SetFilter("");
        if (f.fehler) {
            try {
                s.SetFilter(f.filter);
                ADD_FAILURE() << "accepted";
            } catch (const SelkonError& e) {
                EXPECT_TRUE(e.message().contains("nested more than 200 deep")) << e.message().toStdString();
                EXPECT_LT(e.message().size(), 200) << "the message quotes the filter's beginning only";
            }
            EXPECT_EQ(s.Filter(), "");
        } else {
            s.SetFilter(f.filter);
            EXPECT_EQ(Werte(s, "ID"), f.ids);
        }
    }
}

TEST_F(StoreTest, SpeedLimitsOfArticles) {
    struct Fall {
        const char* bezeichnung;
        int gruppe;
        int min, max;
    };
    const Fall faelle[] = {
        {"QN4/555-4", 25, 1450, 1740},   {"WY2/25-4", 23, 700, 1800},  {"J2 NH3", 63, 960, 1450},
        {"J16 NH3", 51, 700, 1450},      {"JRX16", 31, 700, 1800},     {"JRX16", 38, 700, 1800},
        {"W40/655 K", 33, 500, 3500},    {"W40/655 N", 33, 500, 3000}, {"W40/655 MX", 33, 500, 2600},
        {"W40/655", 33, 500, 3000},      {"J1", 31, 960, 1800},        {"JRX5", 31, 500, 1800},
        {"J14-2", 31, 700, 1800},        {"W26/40 K", 66, 500, 3500},  {"W30/40 mx", 66, 500, 3000},
        {"J8 NH3", 31, 700, 1450},       {"JRX8 NH3", 31, 1450, 1740}, {"j3 nh3", 31, 960, 1450},
        {"QNW22/125-4", 26, 1450, 1740}, {"J99", 51, 700, 1450},
    };
    for (const Fall& f : faelle) {
        const Drehzahlgrenzen g = DrehzahlgrenzenBestimmen(f.bezeichnung, f.gruppe);
        EXPECT_EQ(g.min, f.min) << f.bezeichnung << " group " << f.gruppe;
        EXPECT_EQ(g.max, f.max) << f.bezeichnung << " group " << f.gruppe;
    }
    // The calculated fields of the article table follow the current record.
    dm->TBArtikel.Locate({6});
    EXPECT_EQ(dm->TBArtikel.AsInteger("nGrmin"), 960);
    EXPECT_EQ(dm->TBArtikel.AsInteger("nGrmax"), 1450);
    dm->TBArtikel.Locate({4});
    EXPECT_EQ(dm->TBArtikel.AsInteger("nGrmax"), 3500);
    // BasisID is the number in Basisartikel, empty when that is not a whole number.
    TTable& s = dm->Oeffnen(dm->STBArtikel);
    s.Locate({7});
    EXPECT_EQ(s.AsInteger("BasisID"), 1);
    s.Locate({8});
    EXPECT_TRUE(s.IsNull("BasisID"));
}

TEST_F(StoreTest, BaseArticleLinkThroughCalculatedField) {
    TTable& s = dm->Oeffnen(dm->STBArtikel);
    dm->TBArtikel.SetMaster(&s, "BasisID");
    s.Locate({7});
    EXPECT_EQ(dm->TBArtikel.RecordCount(), 1);
    EXPECT_EQ(dm->TBArtikel.AsString("Bezeichnung1"), "QN4/555-4");
    EXPECT_EQ(dm->TBLeistung.RecordCount(), 3); // details follow through two links
    s.Locate({8});
    EXPECT_TRUE(dm->TBArtikel.IsEmpty());
    dm->TBArtikel.SetMaster(nullptr, {});
    EXPECT_EQ(dm->TBArtikel.RecordCount(), 8);
}

TEST_F(StoreTest, EnvelopePolygons) {
    dm->LeistungSuchen("R22", 1);
    KoordRec b = KoordinatenHolen(dm->TBLeistung, 1);
    EXPECT_EQ(b.count, 5); // point 5 repeats point 1
    EXPECT_EQ(b.to[3], -10.0f);
    EXPECT_EQ(b.tc[3], 55.0f);
    EXPECT_EQ(b.to[11], 0.0f);
    // All dashed fields 0: the blue polygon with its count.
    KoordRec d = KoordinatenHolen(dm->TBLeistung, 2);
    EXPECT_EQ(d.count, 5);
    EXPECT_EQ(d.tc[4], 55.0f);

    dm->LeistungSuchen("R717", 3);
    EXPECT_EQ(KoordinatenHolen(dm->TBLeistung, 1).count, 11); // ten distinct points
    KoordRec s = KoordinatenHolen(dm->TBLeistung, 2);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.tc[2], 40.0f);
    EXPECT_EQ(KoordinatenHolen(dm->TBLeistung, 3).count, 2); // (0,0) first and repeated

    const KoeffRec k = KoeffizientenHolen(dm->TBLeistung, dm->TBMotoren);
    EXPECT_EQ(k.Q[1], 80.0L);
    EXPECT_EQ(k.P[1], 0.0L);
    dm->LeistungSuchen("R404A", 1);
    const KoeffRec m = KoeffizientenHolen(dm->TBLeistung, dm->TBMotoren);
    EXPECT_EQ(m.Q[1], 12.5L);
    EXPECT_EQ(m.P[1], 3.5L);
    EXPECT_DOUBLE_EQ(static_cast<double>(m.I[3]), -0.01);
}

TEST_F(StoreTest, CapacityRecordLookup) {
    dm->LeistungSuchen("R404A, R507", 1);
    EXPECT_EQ(dm->TBLeistung.AsInteger("ID"), 11);
    EXPECT_EQ(dm->TBKMittelS.AsString("Ashrae"), "R404A");
    dm->LeistungSuchen("r134A", 1);
    EXPECT_EQ(dm->TBLeistung.AsInteger("ID"), 12);
    // No data for the refrigerant: the last record of the article stays current, end reached.
    dm->LeistungSuchen("R744", 1);
    EXPECT_EQ(dm->TBLeistung.AsInteger("ID"), 12);
    EXPECT_TRUE(dm->TBLeistung.Eof());
    EXPECT_EQ(dm->TBKMittelS.AsString("Ashrae"), "R134a");
    // Another article is positioned first.
    dm->LeistungSuchen("R717", 5);
    EXPECT_EQ(dm->TBArtikel.AsInteger("ID"), 5);
    EXPECT_EQ(dm->TBLeistung.AsInteger("ID"), 20);
}

TEST_F(StoreTest, DesignationsWithTheRefrigerantMark) {
    struct Fall {
        const char* kaeltemittel;
        int artikel;
        const char* typ1;
        const char* typ2;
    };
    const Fall faelle[] = {
        {"R404A", 1, "QNX4/555-4", "QN4/555-4"},
        {"R22", 1, "QN4/555-4", "QNX4/555-4"},
        {"R717", 6, "J2 NH3", "JX2 NH3"}, // no capacity record: R717 is not found, see below
        {"R717", 5, "JRX16", "JRX16"},    // an X already stands before the first digit
    };
    for (const Fall& f : faelle) {
        dm->LeistungSuchen(f.kaeltemittel, f.artikel);
        if (dm->TBKMittelS.IsEmpty()) {
            // Article 6 has no capacity record, so no refrigerant: the HFC form applies.
            EXPECT_EQ(dm->TypBezeichnungHolen(""), "JX2 NH3");
            EXPECT_EQ(dm->TypBezeichnung2Holen(""), "J2 NH3");
            continue;
        }
        EXPECT_EQ(dm->TypBezeichnungHolen(""), f.typ1) << f.kaeltemittel << " " << f.artikel;
        EXPECT_EQ(dm->TypBezeichnung2Holen(""), f.typ2) << f.kaeltemittel << " " << f.artikel;
    }
    EXPECT_EQ(XEinfuegen("W20"), "WX20");
    EXPECT_EQ(XEinfuegen("QN00/0"), "QN00/0"); // 0 is not a digit that counts
    EXPECT_EQ(XEinfuegen("4QN"), "4QN");       // the first character is never looked at
    EXPECT_EQ(XEinfuegen(""), "");
    dm->Oeffnen(dm->STBArtikel).Locate({7});
    dm->LeistungSuchen("R404A", 1);
    EXPECT_EQ(dm->TypBezeichnungHolen("S"), "VQNX4/555-4 L");
}

TEST_F(StoreTest, CondenserIndexLookup) {
    dm->Kondensatoren = {{"2", "R404A", {}, 2}, {"1", "R22", {}, 1}, {"1", "r404a", {}, 1}};
    dm->LeistungSuchen("R404A", 1);
    EXPECT_EQ(dm->LukoIndexSuchen(1), 3);
    EXPECT_EQ(dm->LukoIndexSuchen(2), 1);
    EXPECT_EQ(dm->LukoIndexSuchen(9), 1);
    EXPECT_EQ(dm->LukoIndexHolen(), 1); // article 1 has no condenser link
}

TEST(StoreOpening, MissingTableStopsTheStartSequence) {
    TestFolder tmp;
    CopyFixture("daten", tmp.file("Daten"));
    DBNeuAufbauen(tmp.file("Daten"));
    QFile::remove(tmp.file("Daten/Motors.cds"));
    TDataModule1 dm(tmp.path());
    try {
        dm.StartTabellenOeffnen();
        FAIL() << "a missing table must fail";
    } catch (const SelkonError& e) {
        EXPECT_TRUE(e.message().contains("Motors.cds")) << e.message().toStdString();
    }
    EXPECT_TRUE(dm.TBArtikel.Active());
    EXPECT_TRUE(dm.TBMotorArtikel.Active());
    EXPECT_FALSE(dm.TBMotoren.Active());
    EXPECT_FALSE(dm.TBLukos.Active());
    EXPECT_FALSE(dm.TBKMittelS.Active());
}

// The start-up reads the start tables on a thread of their own; no table opens until that thread
// has been joined, also when it has long finished, and its failure comes with the join.
TEST(StoreOpening, NoTableOpensBeforeTheStartTablesAreJoined) {
    for (const bool fehlt : {false, true}) {
        TestFolder tmp;
        CopyFixture("daten", tmp.file("Daten"));
        DBNeuAufbauen(tmp.file("Daten"));
        if (fehlt) QFile::remove(tmp.file("Daten/Motors.cds"));
        TDataModule1 dm(tmp.path());
        dm.StartTabellenImHintergrund();
        try {
            dm.Oeffnen(dm.TBTextRes);
            ADD_FAILURE() << "opened while the start tables are read";
        } catch (const SelkonError& e) {
            EXPECT_TRUE(e.message().contains("TBTextRes")) << e.message().toStdString();
        }
        EXPECT_THROW(dm.StartTabellenOeffnen(), SelkonError);
        if (fehlt) {
            try {
                dm.StartTabellenAbwarten();
                ADD_FAILURE() << "a missing table must fail";
            } catch (const SelkonError& e) {
                EXPECT_TRUE(e.message().contains("Motors.cds")) << e.message().toStdString();
            }
        } else {
            dm.StartTabellenAbwarten();
            EXPECT_TRUE(dm.TBKMittelS.Active());
        }
        EXPECT_FALSE(dm.TBTextRes.Active());
        EXPECT_TRUE(dm.Oeffnen(dm.TBTextRes).Active()) << fehlt;
    }
}
