// The browser's rules over a small catalogue: sizes and their volumes, the article list of a
// size, the articles behind a cell.
#include "Browser.h"
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        CopyFixture("browser", tmp.file("Daten"));
        DBNeuAufbauen(tmp.file("Daten"));
        dm = std::make_unique<TDataModule1>(tmp.path());
        dm->StartTabellenOeffnen();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static QStringList Spalte(const GridInhalt& g, int c) {
        QStringList out;
        for (const QStringList& z : g.zeilen)
            out << z[c];
        return out;
    }
    TestFolder tmp;
    std::unique_ptr<TDataModule1> dm;
};

} // namespace

TEST_F(BrowserTest, SizesWithNeighbouringVolumesMerged) {
    const GridInhalt g = GroessenListe(*dm, 25);
    // QNX4 is an HFC size and not listed; QN4 holds 10.2, 12.0, 10.2, 10.2 in volume order:
    // sorted by volume these are 10.2, 10.2, 10.2, 12.0, so two cells.
    ASSERT_EQ(g.zeilen.size(), 2u);
    EXPECT_EQ(g.zeilen[0][0], "   QN4");
    EXPECT_EQ(g.zeilen[0][1], "10.2");
    EXPECT_EQ(g.zeilen[0][2], "12.0");
    EXPECT_EQ(g.zeilen[0][3], "");
    EXPECT_EQ(g.zeilen[1][1], "1,234.5"); // the locale's thousands separator
    EXPECT_FALSE(g.zweistufig);
    // The shared article view is left as the next user expects it.
    EXPECT_TRUE(dm->STBArtikel.Filter().isEmpty());
    EXPECT_EQ(dm->STBArtikel.Order(), QStringList{"ID"});
}

TEST_F(BrowserTest, GroupRulesOfTheSizeGrid) {
    // Two-stage: row 0 stays empty, the cells show the LP/HP technical value.
    const GridInhalt zs = GroessenListe(*dm, 26);
    ASSERT_EQ(zs.zeilen.size(), 2u);
    EXPECT_TRUE(zs.zweistufig);
    EXPECT_EQ(zs.zeilen[0][0], "");
    EXPECT_EQ(zs.zeilen[1][0], "   QNW2");
    EXPECT_EQ(Spalte(zs, 1)[1], "12,5/6,2");
    EXPECT_EQ(Spalte(zs, 2)[1], "16,5/8,2");
    EXPECT_EQ(zs.breiten[0], 105);
    // Vehicle groups show the displacement without decimals.
    EXPECT_EQ(GroessenListe(*dm, 33).zeilen[0][1], "655");
    // CO2 lists its sizes with their "X".
    EXPECT_EQ(GroessenListe(*dm, 73).zeilen[0][0], "   QNX4");
    // Duplex volumes carry "2x ".
    EXPECT_EQ(GroessenListe(*dm, 30).zeilen[0][1], "2x 10.2");
}

TEST_F(BrowserTest, ArticlesOfASize) {
    const GridInhalt g = ArtikelListe(*dm, 25, "   Q N4");
    EXPECT_EQ(Spalte(g, 0), (QStringList{"   QN4/555-4", "   QN4/755-4", "   QN4/755-4 S", "   QN4/655-4"}));
    EXPECT_EQ(g.zeilen[0][2], "2.2/3.0");
    EXPECT_EQ(g.zeilen[0][4], "Q4/55");
    EXPECT_EQ(g.breiten[4], 200);
    const GridInhalt a = ArtikelListe(*dm, 63, "J16 NH3"); // ammonia sizes keep their blank
    EXPECT_EQ(Spalte(a, 0), QStringList{"   J16 NH3"});
}

TEST_F(BrowserTest, ArticlesBehindACell) {
    auto ids = [](const std::vector<TArtikelTyp>& l) {
        std::vector<int> v;
        for (const auto& e : l)
            v.push_back(e.ArtikelID);
        return v;
    };
    // All designations that begin with the size, not the ghost, only of the group.
    EXPECT_EQ(ids(ArtikelSuchen(*dm, 25, "QN4", 0, false)), (std::vector<int>{101, 102, 103, 104}));
    // A volume cell: the articles of the size that show this volume.
    EXPECT_EQ(ids(ArtikelSuchen(*dm, 25, "QN4", 12.0, false)), (std::vector<int>{102}));
    EXPECT_EQ(ids(ArtikelSuchen(*dm, 25, "QN6", ZellenWert("1,234.5"), false)), (std::vector<int>{106}));
    // Second level: the designation itself.
    EXPECT_EQ(ids(ArtikelSuchen(*dm, 25, "QN4/755-4 S", 0, true)), (std::vector<int>{104}));
    // Transport cooling also shows the bus and rail group.
    EXPECT_EQ(ids(ArtikelSuchen(*dm, 66, "W", 0, false)), (std::vector<int>{122, 121}));
    // A quote in a designation stays a text.
    EXPECT_TRUE(ArtikelSuchen(*dm, 25, "QN4' or Produktgruppe > '0", 0, true).empty());
    EXPECT_EQ(ArtikelFilter(25, "QN4", 12.0, false),
              "Bezeichnung1 >= 'QN4' and Bezeichnung1 < 'QN4ZZZ' and GhostPointer = 0 and Hubvolumen >= "
              "11.949999999 "
              "and Hubvolumen <= 12.050000001 and (Produktgruppe = 25)");
}

TEST(Browser, CellValuesAndPreviewSizes) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(ZellenWert("2x 10,2"), 10.2);
    EXPECT_DOUBLE_EQ(ZellenWert("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(ZellenWert("12,5/6,2"), 0.0);
    EXPECT_DOUBLE_EQ(ZellenWert(""), 0.0);
    QLocale::setDefault(QLocale::c());
    struct Fall {
        int b, h, eb, eh;
    };
    // 914 x 638 has exactly the box's aspect ratio: 457 x 319. 300 x 600 is portrait: height 319,
    // width 319 / 2 = 159.5 -> 159. Square pictures count as portrait. 2000 x 500: 457 x 114.25 -> 114.
    // 600 x 500 is landscape but too tall at full width (457 x 380): its height is fitted,
    // 319 * 457 / 380 = 383.6 -> 383.
    const Fall faelle[] = {{914, 638, 457, 319},
                           {300, 600, 159, 319},
                           {400, 400, 319, 319},
                           {2000, 500, 457, 114},
                           {600, 500, 383, 319}};
    for (const Fall& f : faelle) {
        const Bildgroesse g = VorschauGroesse(f.b, f.h);
        EXPECT_EQ(g.breite, f.eb) << f.b << "x" << f.h;
        EXPECT_EQ(g.hoehe, f.eh) << f.b << "x" << f.h;
    }
}
