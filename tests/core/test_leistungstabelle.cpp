// The envelope diagram and the performance table of the technical-data window without a window:
// the chart set-up shared with the search, the range rules of the table's fields, Tab.ini, the
// cells against the calculation and against the diagram's fill, the notes and legends.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "EinsatzChart.h"
#include "Einsatzdiagramm.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Leistungstabelle.h"
#include "OCHART.h"
#include "Rechenfixture.h"
#include "TechnikRechnen.h"
#include "TechnikSeite.h"
#include "TestSupport.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// ---------------------------------------------------------------------------------------------
// The chart set-up

KoordRec Polygon(std::vector<std::pair<float, float>> punkte) {
    KoordRec k;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        k.to[i + 1] = punkte[i].first;
        k.tc[i + 1] = punkte[i].second;
    }
    k.count = static_cast<unsigned char>(punkte.size());
    return k;
}

EnvelopeResult Grenzen(double t0min, double t0max, double tcmin, double tcmax) {
    EnvelopeResult g;
    g.T0Min = t0min;
    g.T0Max = t0max;
    g.TcMin = tcmin;
    g.TcMax = tcmax;
    return g;
}

TEST(EinsatzChart, AxesFromTheBoundsRoundedToTens) {
    struct Fall {
        const char* name;
        double t0min, t0max, tcmin, tcmax;
        bool fahrenheit;
        double xmin, xmax, ymin, ymax;
    };
    const Fall faelle[] = {
        // −35 − 4 = −39 → −40; 27 − 5 = 22 → 20; 10 + 5 = 15 → 20 (1.5 rounds to 2); 60 + 5 → 60
        // (6.5 rounds to the even 6).
        {"celsius", -35, 10, 27, 60, false, -40, 20, 20, 60},
        // −21 − 4 = −25 → −2.5 → −2: the axis would start right of the envelope.
        {"half_to_even", -21, 0, 20, 50, false, -20, 0, 20, 60},
        // °F: −39 °C = −38.2 °F → −40; 15 °C = 59 °F → 60; 22 °C = 71.6 °F → 70; 65 °C = 149 °F → 150.
        {"fahrenheit", -35, 10, 27, 60, true, -40, 60, 70, 150},
    };
    for (const Fall& f : faelle) {
        const TChartAchsen a = EinsatzAchsen(Grenzen(f.t0min, f.t0max, f.tcmin, f.tcmax), f.fahrenheit);
        EXPECT_EQ(a.XMin, f.xmin) << f.name;
        EXPECT_EQ(a.XMax, f.xmax) << f.name;
        EXPECT_EQ(a.YMin, f.ymin) << f.name;
        EXPECT_EQ(a.YMax, f.ymax) << f.name;
    }
}

TEST(EinsatzChart, AnAxisEndInsideADrawnPolygonMovesOut) {
    // The dashed polygon reaches t0 −21: the rounded XMin −20 would cut its left edge off, the
    // outline would open and its fill would cover the raster.
    const KoordRec rot = Polygon({{0, 0}, {0, 0}}); // an all-zero record: no area, not drawn
    const KoordRec strich = Polygon({{0, 20}, {-21, 20}, {-21, 50}, {0, 50}, {0, 20}});
    const KoordRec blau = Polygon({{-5, 25}, {-15, 25}, {-15, 45}, {-5, 45}, {-5, 25}});
    const KoordRec polygone[3] = {rot, strich, blau};
    const EnvelopeResult g = EnvelopeBounds(strich);
    ASSERT_EQ(EinsatzAchsen(g, false).XMin, -20);

    TOChart chart(342, 244);
    EinsatzgrenzenLaden(chart, polygone, g, false);
    EXPECT_EQ(chart.XMin(), -30);
    EXPECT_EQ(chart.XMax(), 0);
    EXPECT_EQ(chart.YMin(), 20);
    EXPECT_EQ(chart.YMax(), 60);
    EXPECT_EQ(chart.NoGraphs(), 3);
    // Outside the dashed polygon but inside the axes: outside. Without the correction the fill
    // leaked here, and so did the all-zero red polygon's.
    EXPECT_EQ(EinsatzPunktFarbe(chart, -25, 40), TOChart::White);
    EXPECT_EQ(EinsatzPunktFarbe(chart, -2, 55), TOChart::White);
    EXPECT_EQ(EinsatzPunktFarbe(chart, -18, 40), TOChart::FillColour2);
    EXPECT_TRUE(EinsatzFarbeInnen(EinsatzPunktFarbe(chart, -21, 40))); // on the outline

    // The same polygons with the axes of the rounding alone: everything reads as inside.
    chart.SetXMin(-20);
    EXPECT_EQ(EinsatzPunktFarbe(chart, -2, 55), TOChart::FillColour2);
}

TEST(EinsatzChart, APointBeyondTheAxesIsOutsideWhateverCameBefore) {
    const KoordRec strich = Polygon({{10, 20}, {-30, 20}, {-30, 50}, {10, 50}, {10, 20}});
    const KoordRec polygone[3] = {strich, strich, strich};
    TOChart chart(342, 244);
    chart.SetProbeOnly(true);
    EinsatzgrenzenLaden(chart, polygone, EnvelopeBounds(strich), false);
    ASSERT_TRUE(EinsatzFarbeInnen(EinsatzPunktFarbe(chart, -10, 40)));
    // Axes −40 .. 20: −45 is not looked at; its answer is not the last point's.
    EXPECT_EQ(EinsatzPunktFarbe(chart, -45, 40), TOChart::NoColour);
    EXPECT_FALSE(EinsatzFarbeInnen(TOChart::NoColour));
}

TEST(EinsatzChart, OneDrawingAnswersForEveryPointAsADrawingPerPointDoes) {
    // Polygons with slanted edges, from their lower right corners, in °C and °F.
    const KoordRec rot = Polygon({{15, 20}, {-40, 20}, {-40, 58}, {5, 66}, {15, 58}, {15, 20}});
    const KoordRec strich = Polygon({{10, 20}, {-35, 20}, {-35, 55}, {5, 62}, {10, 55}, {10, 20}});
    const KoordRec blau = Polygon({{5, 25}, {-30, 25}, {-30, 50}, {0, 55}, {5, 50}, {5, 25}});
    const KoordRec polygone[3] = {rot, strich, blau};
    for (const bool fahrenheit : {false, true}) {
        TOChart einzeln(342, 244), einmal(342, 244);
        einzeln.SetProbeOnly(true);
        EinsatzgrenzenLaden(einzeln, polygone, EnvelopeBounds(strich), fahrenheit);
        EinsatzgrenzenLaden(einmal, polygone, EnvelopeBounds(strich), fahrenheit);
        const TEinsatzProbe probe(einmal);
        std::set<int> farben;
        const double schritt = fahrenheit ? 0.9 : 0.5;
        for (double t0 = einzeln.XMin() - 3; t0 <= einzeln.XMax() + 3; t0 += schritt)
            for (double tc = einzeln.YMin() - 3; tc <= einzeln.YMax() + 3; tc += schritt) {
                const int f = EinsatzPunktFarbe(einzeln, t0, tc);
                ASSERT_EQ(probe.Farbe(t0, tc), f) << t0 << "/" << tc << (fahrenheit ? " °F" : " °C");
                farben.insert(f);
            }
        // Every answer occurred: each fill, an outline, outside and beyond the axes.
        EXPECT_EQ(farben, (std::set<int>{TOChart::FillColour1, TOChart::FillColour2, TOChart::PureBlue,
                                         TOChart::White, TOChart::NoColour}));
    }
}

// The search remembers answers per envelope and point: with several envelopes in turn (the second
// differing from the first by one point only, the third in other axes) and the same points asked
// again, every remembered answer is the one a fresh drawing gives.
TEST(EinsatzChart, RememberedAnswersAreThoseOfAFreshDrawing) {
    const KoordRec rot = Polygon({{15, 20}, {-40, 20}, {-40, 58}, {5, 66}, {15, 58}, {15, 20}});
    const KoordRec strich = Polygon({{10, 20}, {-35, 20}, {-35, 55}, {5, 62}, {10, 55}, {10, 20}});
    const KoordRec blau = Polygon({{5, 25}, {-30, 25}, {-30, 50}, {0, 55}, {5, 50}, {5, 25}});
    const KoordRec blau2 = Polygon({{5, 25}, {-30, 25}, {-30, 50}, {-2, 57}, {5, 50}, {5, 25}});
    const KoordRec eng = Polygon({{0, 30}, {-20, 30}, {-20, 45}, {0, 45}, {0, 30}});
    const KoordRec envelopes[][3] = {{rot, strich, blau}, {rot, strich, blau2}, {eng, eng, eng}};
    TOChart gemerkt(342, 244), frisch(342, 244);
    gemerkt.SetProbeOnly(true);
    frisch.SetProbeOnly(true);
    std::set<int> farben;
    for (int runde = 0; runde < 2; ++runde)
        for (const auto& e : envelopes)
            for (const bool fahrenheit : {false, true}) {
                const EnvelopeResult grenzen = EnvelopeBounds(e[0]);
                EinsatzgrenzenLaden(gemerkt, e, grenzen, fahrenheit);
                EinsatzgrenzenLaden(frisch, e, grenzen, fahrenheit);
                for (double t0 = -50; t0 <= 25; t0 += 1.5)
                    for (double tc = 10; tc <= 75; tc += 1.5) {
                        const double x = fahrenheit ? t0 * 1.8 + 32 : t0, y = fahrenheit ? tc * 1.8 + 32 : tc;
                        const int f = EinsatzPunktFarbe(frisch, x, y);
                        ASSERT_EQ(EinsatzPunktFarbeGemerkt(gemerkt, x, y), f)
                            << x << "/" << y << (fahrenheit ? " °F" : " °C") << " round " << runde;
                        farben.insert(f);
                    }
            }
    EXPECT_EQ(farben, (std::set<int>{TOChart::FillColour1, TOChart::FillColour2, TOChart::PureBlue,
                                     TOChart::White, TOChart::NoColour}));
}

// ---------------------------------------------------------------------------------------------
// The range rules

TEST(Leistungstabelle, ColumnsOfARange) {
    struct Fall {
        double schritt, letzter, erster;
        int spalten;
    };
    const Fall faelle[] = {
        {5, 10, -40, 11}, {5, -12, -40, 7}, {10, 50, 30, 3}, {5, -40, 10, 11}, {3, 0, 0, 1}, {7, 50, 30, 4},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SpaltenZahlHolen(f.schritt, f.letzter, f.erster), f.spalten)
            << f.erster << ".." << f.letzter << " step " << f.schritt;
    EXPECT_THROW(SpaltenZahlHolen(0, 10, -40), SelkonError);
}

TEST(Leistungstabelle, AnEvaporatingRangeIsCutToTenColumns) {
    struct Fall {
        const char* name;
        TBereich bereich;
        bool bisZuletzt;
        double von, bis;
    };
    const Fall faelle[] = {
        {"upper bound changed last", {-40, 10, 5}, true, -35, 10},
        {"lower bound changed last", {-40, 10, 5}, false, -40, 5},
        {"ten columns stay", {-40, 5, 5}, false, -40, 5},
        {"a fraction makes a column", {-40, 6, 5}, true, -39, 6},
    };
    for (const Fall& f : faelle) {
        TBereich b = f.bereich;
        TOVCheck(b, f.bisZuletzt);
        EXPECT_EQ(b.Von, f.von) << f.name;
        EXPECT_EQ(b.Bis, f.bis) << f.name;
    }
}

TEST(Leistungstabelle, RowGroupsReachTheEndOfTheRange) {
    struct Fall {
        const char* name;
        TBereich bereich;
        std::vector<double> gruppen;
    };
    const std::vector<Fall> faelle = {
        {"a multiple of the step", {30, 50, 10}, {30, 40, 50}},
        // The last group lies beyond the end rather than short of it: the envelope's top is shown.
        {"not a multiple", {30, 50, 7}, {30, 37, 44, 51}},
        {"reversed", {50, 30, 10}, {30, 40, 50}},
        {"one value", {40, 40, 5}, {40}},
        {"the envelope after a refresh", {25, 63, 10}, {25, 35, 45, 55, 65}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Gruppenwerte(f.bereich), f.gruppen) << f.name;
    EXPECT_THROW(Gruppenwerte({30, 50, 0}), SelkonError);
    EXPECT_THROW(Gruppenwerte({30, 50, -5}), SelkonError);
}

TEST(Leistungstabelle, NumbersOfTheFieldsAndTheGrid) {
    struct Fall {
        const char* locale;
        const char* text;
        double wert;
    };
    const Fall faelle[] = {
        {"de_DE", "-10,5", -10.5}, {"de_DE", "-10.5", -10.5}, {"en_US", "-10,5", -10.5},
        {"en_US", "-10.5", -10.5}, {"en_US", " 7 ", 7},       {"de_DE", "abc", 0},
        {"en_US", "", 0},          {"de_DE", "1.5,5", 0},
    };
    for (const Fall& f : faelle) {
        QLocale::setDefault(QLocale(QString::fromLatin1(f.locale)));
        EXPECT_EQ(ZahlTolerant(QString::fromLatin1(f.text)), f.wert) << f.locale << " '" << f.text << "'";
    }
    struct Format {
        const char* locale;
        double wert;
        int nachKomma;
        const char* text;
    };
    const Format formate[] = {
        {"en_US", 12345, 0, "12,345"},
        {"de_DE", 12345, 0, "12.345"},
        {"en_US", 999.5, 0, "1,000"},
        {"en_US", -1234.5, 0, "-1,235"},
        {"en_US", 1234567.891, 2, "1,234,567.89"},
        {"de_DE", 2.255, 2, "2,26"},
        {"en_US", 123, 2, "123.00"},
    };
    for (const Format& f : formate) {
        QLocale::setDefault(QLocale(QString::fromLatin1(f.locale)));
        EXPECT_EQ(ZahlMitTausendern(f.wert, f.nachKomma), QString::fromLatin1(f.text))
            << f.locale << " " << f.wert;
    }
    QLocale::setDefault(QLocale::c());
}

TEST(Leistungstabelle, TabIniRoundTripAndBadValues) {
    TestFolder tmp;
    // No file: the defaults.
    const TTabellenBereiche start = TabIniLesen(tmp.path());
    EXPECT_EQ(start.T0.Von, -40);
    EXPECT_EQ(start.T0.Bis, 10);
    EXPECT_EQ(start.T0.Schritt, 5);
    EXPECT_EQ(start.Tc.Von, 30);
    EXPECT_EQ(start.Tc.Bis, 50);
    EXPECT_EQ(start.Tc.Schritt, 10);

    TTabellenBereiche b;
    b.T0 = {-35.5, 5, 2};
    b.Tc = {25, 107.6, 7};
    b.Tle = {20, 30, 2}; // not kept
    TabIniSchreiben(tmp.path(), b);
    const TTabellenBereiche gelesen = TabIniLesen(tmp.path());
    EXPECT_EQ(gelesen.T0.Von, -35.5);
    EXPECT_EQ(gelesen.T0.Schritt, 2);
    EXPECT_EQ(gelesen.Tc.Bis, 107.6);
    EXPECT_EQ(gelesen.Tle.Von, 27);
    const QByteArray inhalt = tmp.read("Tab.ini");
    EXPECT_TRUE(inhalt.contains("[Tabelle]")) << inhalt.constData();
    EXPECT_TRUE(inhalt.contains("TOV=-35.5")) << inhalt.constData();

    // A value that is no number, and a step of 0 or less, keep their defaults; a decimal comma
    // (an older file) is read.
    tmp.write("Tab.ini", "[Tabelle]\nTOV=abc\nTOB=12,5\nTOS=0\nTCV=20\nTCB=60\nTCS=-5\n");
    const TTabellenBereiche schlecht = TabIniLesen(tmp.path());
    EXPECT_EQ(schlecht.T0.Von, -40);
    EXPECT_EQ(schlecht.T0.Bis, 12.5);
    EXPECT_EQ(schlecht.T0.Schritt, 5);
    EXPECT_EQ(schlecht.Tc.Von, 20);
    EXPECT_EQ(schlecht.Tc.Schritt, 10);
}

TEST(Leistungstabelle, AUnitsChangeConvertsEveryRangeAndBack) {
    TTabellenBereiche b;
    b.T0 = {-40, 10, 5};
    b.Tc = {30, 50, 20};
    b.Tle = {27, 42, 5};
    BereicheUmrechnen(b, 0, 1);
    EXPECT_DOUBLE_EQ(b.T0.Von, -40);
    EXPECT_DOUBLE_EQ(b.T0.Bis, 50);
    EXPECT_DOUBLE_EQ(b.T0.Schritt, 9);
    // Beyond the old design ranges of the fields (100 and 20): not cut.
    EXPECT_DOUBLE_EQ(b.Tle.Bis, 107.6);
    EXPECT_DOUBLE_EQ(b.Tc.Schritt, 36);
    EXPECT_LE(b.Tle.Bis, kTcFeldMax);
    EXPECT_LE(b.Tc.Schritt, kTcSchrittMax);
    BereicheUmrechnen(b, 1, 0);
    EXPECT_NEAR(b.Tle.Von, 27, 1e-9);
    EXPECT_NEAR(b.Tle.Bis, 42, 1e-9);
    EXPECT_NEAR(b.Tc.Schritt, 20, 1e-9);
    EXPECT_NEAR(b.T0.Schritt, 5, 1e-9);
    // Same unit: nothing changes.
    const TTabellenBereiche vorher = b;
    BereicheUmrechnen(b, 0, 0);
    EXPECT_EQ(b.Tle.Bis, vorher.Tle.Bis);
}

TEST(Leistungstabelle, ARefreshSetsTheBoundsOfTheEnvelope) {
    TEinheiten e;
    e.SelectTemperature(0);
    e.Commit();
    TTabellenBereiche b;
    b.T0 = {-40, 10, 5};
    b.Tc = {30, 50, 10};
    b.Tle = {27, 42, 5};
    const TBereichsGrenzen g = BereicheZuruecksetzen(b, Grenzen(-35.5, 12.5, 22.5, 63), e);
    // The values cut to whole numbers towards zero, the limits rounded inwards.
    EXPECT_EQ(b.T0.Von, -35);
    EXPECT_EQ(b.T0.Bis, 12);
    EXPECT_EQ(b.Tc.Von, 22);
    EXPECT_EQ(b.Tc.Bis, 63);
    EXPECT_EQ(g.T0Min, -40);
    EXPECT_EQ(g.T0Max, 17);
    EXPECT_EQ(g.TcMin, 18);
    EXPECT_EQ(g.TcMax, 68);
    // Steps and the air inlet range keep the user's values; the upper bound changed last, also
    // after the user had changed the lower one, so that the columns stay where they were.
    EXPECT_EQ(b.T0.Schritt, 5);
    EXPECT_EQ(b.Tle.Bis, 42);
    EXPECT_TRUE(b.T0BisZuletzt);
    b.T0BisZuletzt = false;
    BereicheZuruecksetzen(b, Grenzen(-30, 12.5, 22.5, 63), e);
    EXPECT_TRUE(b.T0BisZuletzt);
    // °F: −35 °C is −31 °F, 12.5 °C is 54.5 °F, cut to 54.
    e.SelectTemperature(1);
    e.Commit();
    BereicheZuruecksetzen(b, Grenzen(-35, 12.5, 22.5, 63), e);
    EXPECT_EQ(b.T0.Von, -31);
    EXPECT_EQ(b.T0.Bis, 54);
}

TEST(Einsatzdiagramm, LegendStarsBecomeBlanks) {
    struct Fall {
        const char* text;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"Superheat max. 10 K*", "Superheat max. 10 K "},
        {"Additional cooling**", "Additional cooling  "},
        {"a*b", "a b"},
        {"a*bc", "a*bc"},
        {"ab*c*", "ab*c "},
        {"*", " "},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LegendeOhneSterne(QString::fromLatin1(f.text)), QString::fromLatin1(f.ergebnis)) << f.text;
}

TEST(Einsatzdiagramm, TheColourUnderThePointDecidesTwoNotes) {
    struct Fall {
        const char* name;
        std::vector<const char*> vorher; // notes the refresh showed
        int farbe;
        bool label25, label26;
    };
    const std::vector<Fall> faelle = {
        {"inside the dashed envelope", {}, TOChart::FillColour2, false, false},
        {"on an outline", {}, TOChart::PureBlue, false, false},
        {"inside red only", {}, TOChart::FillColour1, false, true},
        {"inside red only, after the envelope test's note", {"Label25"}, TOChart::FillColour1, false, true},
        {"outside", {}, TOChart::White, true, false},
        {"not looked at", {}, TOChart::NoColour, true, false},
        {"outside, with a t0 note", {"anwendt01"}, TOChart::White, false, false},
        {"outside, with a tc note", {"anwendtc2"}, TOChart::NoColour, false, false},
    };
    for (const Fall& f : faelle) {
        TTechnikFenster fenster;
        FensterAnlegen(fenster, TEinheiten{});
        for (const char* n : f.vorher)
            fenster.F(n).sichtbar = true;
        const bool vorher25 = fenster.F("Label25").sichtbar;
        DiagrammHinweise(fenster, f.farbe);
        EXPECT_EQ(fenster.F("Label25").sichtbar, f.label25 || (vorher25 && !f.label26)) << f.name;
        EXPECT_EQ(fenster.F("Label26").sichtbar, f.label26) << f.name;
    }
}

// ---------------------------------------------------------------------------------------------
// On a catalogue

// The calc fixture plus:
//  15 QM7/100-4 (kind 3, motor 2): R404A with all three envelopes and their legends 1, 4, 5;
//     dashed t0 −35..10, tc 20..62, red reaching t0 −40 and tc 66, each stored clockwise from
//     its lower right corner as the maker stores them (the fill takes the region up and left of
//     the first point);
//  16 UQM7/100-4 (a tandem, kind 14), sold with the data of 15;
//  17 JZ3-4 (two-stage, kind 6, open): R404A with a blue envelope t0 −60..−20, tc 20..50;
//  30 VQM5/100-4 L (condensing unit) with the data of 10 and condenser 2 (R404A only).
class LeistungstabelleTest : public RechenTest {
protected:
    static void SetUpTestSuite() {
        Bauen([](const QString& daten) {
            EinfuegenVor(
                daten + "/Articles.xml", "</Articles>",
                "<Article><ID>15</ID><ProductGroupID>24</ProductGroupID><Description1>QM7/100-4</"
                "Description1>"
                "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n"
                "<Article><ID>16</ID><ProductGroupID>29</ProductGroupID><Description1>UQM7/100-4</"
                "Description1>"
                "<BaseArticleID>15</BaseArticleID><UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>"
                "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n"
                "<Article><ID>17</ID><ProductGroupID>23</ProductGroupID><Description1>JZ3-4</Description1>"
                "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n"
                "<Article><ID>30</ID><ProductGroupID>55</ProductGroupID><Description1>VQM5/100-4 "
                "L</Description1>"
                "<BaseArticleID>10</BaseArticleID><UseBaseArticleSelkonData>true</UseBaseArticleSelkonData>"
                "<IsVisibleSelkon>true</IsVisibleSelkon></Article>\n");
            EinfuegenVor(
                daten + "/SelkonMotorsArticles.xml", "</SelkonMotorsArticles>",
                "<MotorArticle><SELKONMotorID>2</SELKONMotorID><ArticleID>15</ArticleID></MotorArticle>\n");
            EinfuegenVor(
                daten + "/SelkonAirCooledCondensersArticles.xml", "</SelkonAirCooledCondensersArticles>",
                "<Link><SelkonAirCooledCondenserID>2</SelkonAirCooledCondenserID><ArticleID>30</ArticleID>"
                "</Link>\n");
            auto polygon = [](const char* name, std::vector<std::pair<int, int>> p) {
                QString s;
                for (std::size_t i = 0; i < p.size(); ++i) {
                    const QString n =
                        QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i + 1, 2, 10, QLatin1Char('0'));
                    s += QStringLiteral("<%1_t0>%2</%1_t0><%1_tc>%3</%1_tc>")
                             .arg(n)
                             .arg(p[i].first)
                             .arg(p[i].second);
                }
                return s;
            };
            EinfuegenVor(
                daten + "/SelkonCapacityData.xml", "</SelkonCapacityData>",
                "<CapacityData><ID>150</ID><ArticleID>15</ArticleID><SelkonRefrigerantID>3</"
                "SelkonRefrigerantID>" +
                    polygon("ApplicationLimit", {{5, 25}, {-30, 25}, {-30, 50}, {0, 55}, {5, 50}, {5, 25}}) +
                    polygon("ApplicationLimit1",
                            {{10, 20}, {-35, 20}, {-35, 55}, {5, 62}, {10, 55}, {10, 20}}) +
                    polygon("ApplicationLimit2",
                            {{15, 20}, {-40, 20}, {-40, 58}, {5, 66}, {15, 58}, {15, 20}}) +
                    "<RefrigeratingCapacity_01>40</RefrigeratingCapacity_01><RefrigeratingCapacity_02>1.0"
                    "</RefrigeratingCapacity_02><RefrigeratingCapacity_03>-0.3</RefrigeratingCapacity_03>"
                    "<RefrigeratingCapacity_06>-0.001</RefrigeratingCapacity_06><DrivePower_01>2</"
                    "DrivePower_01>"
                    "<DrivePower_03>0.1</DrivePower_03><SuctionGasValue>20</SuctionGasValue>"
                    "<SuctionGasFlag>true</SuctionGasFlag><Norm>EN "
                    "12900</Norm><LegendTextID1>1</LegendTextID1>"
                    "<LegendTextID2>4</LegendTextID2><LegendTextID3>5</LegendTextID3></CapacityData>\n");
            EinfuegenVor(
                daten + "/SelkonCapacityData.xml", "</SelkonCapacityData>",
                "<CapacityData><ID>170</ID><ArticleID>17</ArticleID><SelkonRefrigerantID>3</"
                "SelkonRefrigerantID>" +
                    polygon("ApplicationLimit", {{-20, 20}, {-60, 20}, {-60, 45}, {-20, 50}, {-20, 20}}) +
                    "<RefrigeratingCapacity_01>20</RefrigeratingCapacity_01><RefrigeratingCapacity_02>0.25"
                    "</RefrigeratingCapacity_02><RefrigeratingCapacity_03>-0.05</RefrigeratingCapacity_03>"
                    "<DrivePower_01>4</DrivePower_01><DrivePower_02>-0.02</DrivePower_02>"
                    "<DrivePower_03>0.05</DrivePower_03><SuctionGasValue>0</SuctionGasValue>"
                    "<SuctionGasFlag>true</SuctionGasFlag><Norm>EN 12900</Norm></CapacityData>\n");
            EinfuegenVor(
                daten + "/LegendText.xml", "</LegendText>",
                "<Legenden><ID>1</ID><Value>Application range</Value><Value_De>Einsatzbereich</Value_De>"
                "</Legenden>\n"
                "<Legenden><ID>4</ID><Value>Superheat max. 10 K*</Value><Value_De>Überhitzung max. 10 K*"
                "</Value_De></Legenden>\n"
                "<Legenden><ID>5</ID><Value>Additional cooling**</Value><Value_De>Zusatzkühlung**</Value_De>"
                "</Legenden>\n");
        });
    }
    void SetUp() override {
        TabellenOeffnen(QLocale::c(), false);
        KondErstellen(*dm);
        Stoff();
        e = KwUndCelsius();
    }
    void TearDown() override { EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString(); }

    // A window opened for one article as the result list opens it (t0 −10, tc 40, air inlet 32,
    // suction gas 20, superheat 5, subcooling 0, 50 Hz), in the units `e`.
    TTechnikFenster Oeffnen(int artikel, const QString& typ, bool aggregat = false) {
        TTechnikFenster f;
        FensterAnlegen(f, e);
        TTechnikAufruf a;
        a.Typen = {{typ, artikel}};
        a.Typ = typ;
        a.Kaeltemittel = QStringLiteral("R404A, R507");
        auto t = [&](double c) { return QString::number(e.TemperatureFromCelsius(c)); };
        a.T0 = t(-10);
        a.Tc = t(40);
        a.Tsaug = t(20);
        a.Tu = QStringLiteral("0");
        a.Tue = QString::number(e.TempDiffFromKelvin(5));
        a.Aggregatmodus = aggregat;
        a.Tle = t(32);
        a.Frequenz = QStringLiteral("50");
        AusErgebnislisteOeffnen(*dm, *stoff, e, f, a);
        EXPECT_TRUE(f.Gueltig) << f.Meldung.toStdString();
        return f;
    }

    // The point as `point` computes it with the window's operating values.
    TPunktErgebnis Punkt(int artikel, double t0, double tc, bool luko = false, double hz = 50) {
        TPunktEingabe p;
        p.ArtikelID = artikel;
        p.Kaeltemittel = QStringLiteral("R404A");
        p.T0 = t0;
        if (luko)
            p.Tle = tc;
        else
            p.Tc = tc;
        p.UsefulSuperheat = 5;
        p.Frequency = hz;
        return PunktRechnen(*dm, *stoff, p);
    }

    TEinheiten e;
};

int Gefuellt(const TLeistungstabelle& t) {
    int n = 0;
    for (const auto& g : t.Gruppen)
        for (const auto& q : g.Q0)
            n += q.has_value();
    return n;
}

} // namespace

TEST_F(LeistungstabelleTest, EveryFilledCellIsTheCalculatedPointAndOnlyInsideTheEnvelope) {
    const TTechnikFenster f = Oeffnen(15, "QM7/100-4");
    TTabellenBereiche b;
    b.T0 = {-45, 15, 5}; // 13 columns: cut to −45 .. 0
    b.Tc = {15, 70, 5};
    const TLeistungstabelle t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    EXPECT_EQ(b.T0.Von, -45);
    EXPECT_EQ(b.T0.Bis, 0);
    ASSERT_EQ(t.T0.size(), 10u);
    EXPECT_EQ(t.T0.front(), 0);
    EXPECT_EQ(t.T0.back(), -45);
    ASSERT_EQ(t.Gruppen.size(), 12u);
    EXPECT_EQ(t.Zeilen(), 2 + 4 * 12);
    EXPECT_EQ(t.Spalten(), 13);
    EXPECT_EQ(t.Zellen[0][1], "tc");
    EXPECT_EQ(t.Zellen[1][1], "[°C]");
    EXPECT_EQ(t.Zellen[0][3], "to [°C]");
    EXPECT_EQ(t.Zellen[1][3], "0.0");
    EXPECT_EQ(t.Zellen[1][12], "-45.0");

    const EnvelopeResult g = EnvelopeBounds(KoordinatenHolen(dm->TBLeistung, 2));
    for (std::size_t k = 0; k < t.Gruppen.size(); ++k) {
        const int r = 2 + 4 * static_cast<int>(k);
        const double tc = t.Gruppen[k].Wert;
        EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r)][2], "Qo [W]");
        EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r + 1)][2], "P [kW]");
        EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r + 2)][2], "I [A]");
        EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r + 3)][2], "");
        for (std::size_t c = 0; c < t.T0.size(); ++c) {
            const double t0 = t.T0[c];
            SCOPED_TRACE(testing::Message() << "t0 " << t0 << " tc " << tc);
            const auto& q = t.Gruppen[k].Q0[c];
            // The red polygon spans t0 −40..15 and tc 20..66; columns beyond the diagram's axis
            // (−45 < −40) stay empty although the cell before them was inside.
            if (t0 < -40 || tc < 20 || tc > 66) {
                EXPECT_FALSE(q.has_value());
            }
            if (t0 >= -30 && t0 <= 0 && tc >= 25 && tc <= 50) {
                EXPECT_TRUE(q.has_value()); // the blue one
            }
            if (!q) {
                for (int z = r; z < r + 4; ++z)
                    EXPECT_TRUE(t.Zellen[static_cast<std::size_t>(z)][static_cast<int>(c) + 3].isEmpty());
                continue;
            }
            EXPECT_TRUE(g.T0Min - 5 <= t0 && t0 <= g.T0Max + 5 && g.TcMin - 5 <= tc && tc <= g.TcMax + 5);
            const TPunktErgebnis p = Punkt(15, t0, tc);
            EXPECT_EQ(*q, p.Punkt.Q0);
            EXPECT_EQ(*t.Gruppen[k].P[c], p.Punkt.PowerInput);
            EXPECT_EQ(*t.Gruppen[k].I[c], p.Punkt.Current);
            const int s = static_cast<int>(c) + 3;
            EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r)][s], ZahlMitTausendern(p.Punkt.Q0 * 1000, 0));
            EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r + 1)][s], ZahlMitTausendern(p.Punkt.PowerInput, 2));
            EXPECT_EQ(t.Zellen[static_cast<std::size_t>(r + 2)][s], ZahlFormatieren(0, 2, p.Punkt.Current));
        }
    }
    EXPECT_GT(Gefuellt(t), 30);
}

TEST_F(LeistungstabelleTest, TheDiagramAlwaysShowsTheCrossOfTheFields) {
    // QM7/100-4: bounds −35..10 / 20..62; the fields take t0 −40..15 and tc 15..67. Points at the
    // fields' limits and beyond them (pulled back to the limit), in both temperature units.
    struct Fall {
        double t0, tc;         // °C as typed
        double t0Soll, tcSoll; // °C of the cross
    };
    const Fall faelle[] = {
        {-10, 40, -10, 40}, {15, 67, 15, 67}, {-40, 15, -40, 15}, {30, 90, 15, 67}, {-60, 0, -40, 15},
    };
    for (const int temperatur : {0, 1}) {
        e.SelectTemperature(temperatur);
        e.Commit();
        const double rand = temperatur == 1 ? 3.6 : 2;
        for (const Fall& fall : faelle) {
            TTechnikFenster f = Oeffnen(15, "QM7/100-4");
            f.F("t0").text = QString::number(e.TemperatureFromCelsius(fall.t0));
            f.F("tc").text = QString::number(e.TemperatureFromCelsius(fall.tc));
            NeuesBild(*dm, *stoff, e, f);
            const std::string name =
                std::to_string(temperatur) + ": " + std::to_string(fall.t0) + "/" + std::to_string(fall.tc);
            TOChart chart(kDiagrammBreite, kDiagrammHoehe);
            ASSERT_TRUE(DiagrammZeichnen(*dm, e, f, chart)) << name;
            ASSERT_TRUE(chart.KreuzGeprobt()) << name;
            const double x = e.TemperatureFromCelsius(fall.t0Soll), y = e.TemperatureFromCelsius(fall.tcSoll);
            EXPECT_NEAR(chart.CrossX(2, 1), x, 0.5) << name;
            EXPECT_NEAR(chart.CrossY(2, 1), y, 0.5) << name;
            EXPECT_LE(chart.XMin(), x - rand + 1e-4) << name;
            EXPECT_GE(chart.XMax(), x + rand - 1e-4) << name;
            EXPECT_LE(chart.YMin(), y - rand + 1e-4) << name;
            EXPECT_GE(chart.YMax(), y + rand - 1e-4) << name;
            // The axes do not follow the point about: they hold every point of the fields already.
            TTechnikFenster mitte = Oeffnen(15, "QM7/100-4");
            TOChart andere(kDiagrammBreite, kDiagrammHoehe);
            ASSERT_TRUE(DiagrammZeichnen(*dm, e, mitte, andere));
            EXPECT_EQ(std::vector<double>({chart.XMin(), chart.XMax(), chart.YMin(), chart.YMax()}),
                      std::vector<double>({andere.XMin(), andere.XMax(), andere.YMin(), andere.YMax()}))
                << name;
        }
    }
    // A condensing unit's balanced tc may lie beyond the fields: the axes take it in too.
    e.SelectTemperature(0);
    e.Commit();
    TTechnikFenster u = Oeffnen(30, "VQM5/100-4 L", true);
    u.F("tcle").text = "95";
    TOChart chart(kDiagrammBreite, kDiagrammHoehe);
    ASSERT_TRUE(DiagrammLaden(*dm, e, u, chart));
    EXPECT_GE(chart.YMax(), 97);
    EXPECT_EQ(std::fmod(chart.YMax(), 10), 0);
}

TEST_F(LeistungstabelleTest, InFahrenheitTheTableMarksInsideWhatTheDiagramFills) {
    e.SelectTemperature(1);
    e.SelectCapacity(1);
    e.SelectPower(1);
    e.Commit();
    TTechnikFenster f = Oeffnen(15, "QM7/100-4");
    // The diagram as the page draws it.
    TOChart diagramm(kDiagrammBreite, kDiagrammHoehe);
    ASSERT_TRUE(DiagrammZeichnen(*dm, e, f, diagramm));
    TTabellenBereiche b;
    b.T0 = {-49, 59, 12}; // −45 .. 15 °C in steps of 6.7 K: off the grid lines
    b.Tc = {56, 158, 3};
    const TLeistungstabelle t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    EXPECT_EQ(t.Zellen[1][1], "[°F]");
    EXPECT_EQ(t.Zellen[0][3], "to [°F]");
    EXPECT_EQ(t.Zellen[2][2], "Qo [Btu/h]");
    EXPECT_EQ(t.Zellen[3][2], "P [HP]");
    int innen = 0, aussen = 0;
    for (std::size_t k = 0; k < t.Gruppen.size(); ++k) {
        const double tcF = CelsiusToFahrenheit(t.Gruppen[k].Wert);
        for (std::size_t c = 0; c < t.T0.size(); ++c) {
            const double t0F = CelsiusToFahrenheit(t.T0[c]);
            SCOPED_TRACE(testing::Message() << "t0 " << t0F << " °F, tc " << tcF << " °F");
            const int x = diagramm.PixelX(t0F), y = diagramm.PixelY(tcF);
            const bool imBild = diagramm.XMin() <= t0F && t0F <= diagramm.XMax() && diagramm.YMin() <= tcF &&
                                tcF <= diagramm.YMax();
            // The plot raster holds the graphs before graph 3 covers graph 2; its fill is not asked.
            const int farbe = TOChart::PixelColour(diagramm.PlotRaster(), x, y);
            const bool gefuellt = imBild && (farbe == TOChart::FillColour1 || farbe == TOChart::FillColour2 ||
                                             farbe == TOChart::FillColour3 || farbe == TOChart::PureBlue);
            EXPECT_EQ(t.Gruppen[k].Q0[c].has_value(), gefuellt);
            (gefuellt ? innen : aussen)++;
        }
    }
    EXPECT_GT(innen, 50);
    EXPECT_GT(aussen, 50);
}

TEST_F(LeistungstabelleTest, ACondensingUnitRunsOverTheAirInletWithItsOwnCondenser) {
    const TTechnikFenster f = Oeffnen(30, "VQM5/100-4 L", true);
    ASSERT_TRUE(f.LuftGekuehlt);
    TTabellenBereiche b;
    b.T0 = {-30, 0, 10};
    b.Tle = {27, 42, 5};
    b.Tc = {0, 200, 1}; // not used
    const TLeistungstabelle t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    ASSERT_TRUE(t.Luko);
    EXPECT_EQ(t.Zellen[0][1], "tle");
    ASSERT_EQ(t.Gruppen.size(), 4u);
    EXPECT_EQ(t.Zellen[5][2], "tc [°C]");
    for (std::size_t k = 0; k < t.Gruppen.size(); ++k)
        for (std::size_t c = 0; c < t.T0.size(); ++c) {
            const auto& q = t.Gruppen[k].Q0[c];
            if (!q) continue;
            const TPunktErgebnis p = Punkt(30, t.T0[c], t.Gruppen[k].Wert, true);
            EXPECT_EQ(p.KondensatorNr, 3); // condenser 2's R404A entry, not the table's first
            EXPECT_EQ(*q, p.Punkt.Q0);
            EXPECT_EQ(*t.Gruppen[k].Tc[c], p.Punkt.Tc);
            EXPECT_EQ(t.Zellen[5 + 4 * k][static_cast<int>(c) + 3], ZahlFormatieren(0, 2, p.Punkt.Tc));
        }
    EXPECT_GT(Gefuellt(t), 4);
    // A click takes the column's t0 and the group's air inlet temperature, from any row of it.
    const auto p = TabellenPunkt(t, 2 + 4 + 3, 4);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->T0, -10);
    EXPECT_EQ(p->Wert, 32);
}

TEST_F(LeistungstabelleTest, TandemSlowWindingAndTheCurrentRow) {
    TTechnikFenster f = Oeffnen(16, "UQM7/100-4");
    ASSERT_TRUE(f.Tandem);
    f.F("ediHZ2").text = "60";
    TTabellenBereiche b;
    b.T0 = {-10, -10, 5};
    b.Tc = {40, 40, 10};
    TLeistungstabelle t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    ASSERT_TRUE(t.Gruppen[0].Q0[0]);
    const TPunktErgebnis p50 = Punkt(15, -10, 40), p60 = Punkt(15, -10, 40, false, 60);
    EXPECT_DOUBLE_EQ(*t.Gruppen[0].Q0[0], p50.Punkt.Q0 + p60.Punkt.Q0);
    EXPECT_DOUBLE_EQ(*t.Gruppen[0].I[0], p50.Punkt.Current + p60.Punkt.Current);

    // The slow winding of a pole-changing motor: capacity and power at 51 %, current halved.
    f = Oeffnen(15, "QM7/100-4");
    f.VierPolig = false;
    t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    EXPECT_DOUBLE_EQ(*t.Gruppen[0].Q0[0], p50.Punkt.Q0 / 1.960784314);
    EXPECT_DOUBLE_EQ(*t.Gruppen[0].P[0], p50.Punkt.PowerInput / 1.960784314);
    EXPECT_DOUBLE_EQ(*t.Gruppen[0].I[0], p50.Punkt.Current / 2);

    // No current row away from 50 and 60 Hz.
    f = Oeffnen(15, "QM7/100-4");
    f.F("ediHz").text = "55";
    t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    EXPECT_EQ(t.Zellen[4][2], "");
    EXPECT_EQ(t.Zellen[4][3], "");
    EXPECT_FALSE(t.Gruppen[0].I[0]);
    EXPECT_DOUBLE_EQ(*t.Gruppen[0].Q0[0], Punkt(15, -10, 40, false, 55).Punkt.Q0);
}

TEST_F(LeistungstabelleTest, ATwoStageCompressorAgreesWithTheUpperPart) {
    TTechnikFenster f = Oeffnen(17, "JZ3-4");
    ASSERT_EQ(f.ProduktArt, 6);
    TTabellenBereiche b;
    b.T0 = {-50, -30, 10};
    b.Tc = {30, 40, 10};
    const TLeistungstabelle t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    // An open compressor: no current.
    EXPECT_EQ(t.Zellen[4][2], "");
    ASSERT_TRUE(t.Gruppen[1].Q0[1]);
    // A click on that cell gives the upper part the same point and the same capacity.
    const auto p = TabellenPunkt(t, 2 + 4 + 1, 4);
    ASSERT_TRUE(p);
    f.F("t0").text = QString::number(p->T0);
    f.F("tc").text = QString::number(p->Wert);
    NeuesBild(*dm, *stoff, e, f);
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    EXPECT_EQ(f.F("t0").text, "-40"); // within the limits: as typed
    EXPECT_EQ(f.F("tc").text, "40");
    EXPECT_EQ(f.F("Q2").text, ZahlFormatieren(0, 2, std::round(*t.Gruppen[1].Q0[1] * 100) / 100));
}

TEST_F(LeistungstabelleTest, RowsAndColumnsOfTheGridAndItsText) {
    const TTechnikFenster f = Oeffnen(15, "QM7/100-4");
    TTabellenBereiche b;
    b.T0 = {-12, -40, 5}; // reversed: swapped, 7 columns reaching below the first value
    b.Tc = {30, 50, 10};
    const TLeistungstabelle t = LeistungstabelleRechnen(*dm, *stoff, e, f, b);
    EXPECT_EQ(b.T0.Von, -40);
    EXPECT_EQ(b.T0.Bis, -12);
    EXPECT_EQ(t.Zeilen(), 14);
    EXPECT_EQ(t.Zellen[1].mid(3),
              QStringList({"-12.0", "-17.0", "-22.0", "-27.0", "-32.0", "-37.0", "-42.0"}));
    EXPECT_EQ(t.Zellen[2][1], "30.0");
    EXPECT_EQ(t.Zellen[6][1], "40.0");
    EXPECT_EQ(t.Zellen[10][1], "50.0");

    // Clicks: a value cell, the power row of a group (its tc stands in the group's first row), and
    // the heading cells, which do nothing.
    const auto wert = TabellenPunkt(t, 6, 5);
    ASSERT_TRUE(wert);
    EXPECT_EQ(wert->T0, -22);
    EXPECT_EQ(wert->Wert, 40);
    EXPECT_EQ(TabellenPunkt(t, 7, 5)->Wert, 40);
    EXPECT_EQ(TabellenPunkt(t, 13, 3)->Wert, 50);
    for (const auto& [zeile, spalte] :
         std::vector<std::pair<int, int>>{{1, 5}, {0, 3}, {6, 2}, {6, 0}, {14, 3}})
        EXPECT_FALSE(TabellenPunkt(t, zeile, spalte)) << zeile << "/" << spalte;
    EXPECT_FALSE(TabellenPunkt(TLeistungstabelle{}, 2, 3));

    // As text: what it is for (article, refrigerant and conditions, as the upper part shows them),
    // an empty line, then one line per grid row, the cells as shown.
    const QString tab = LeistungstabelleText(t, QLatin1Char('\t'));
    QStringList zeilen = tab.split('\n');
    const QStringList bedingungen = {"Typ\t" + f.F("ComboBox1").text,
                                     "Kältemittel\tR404A, R507",
                                     "Frequenz\t50\tHz",
                                     "Sauggastemperatur\t" + f.F("tsaug").text.trimmed() + "\t°C",
                                     "Unterkühlung\t0\tK",
                                     "Überhitzung (Verdampfer)\t5\tK",
                                     ""};
    EXPECT_EQ(zeilen.mid(0, bedingungen.size()), bedingungen);
    zeilen = zeilen.mid(bedingungen.size());
    zeilen.removeAll("");
    ASSERT_EQ(zeilen.size(), t.Zeilen());
    EXPECT_EQ(zeilen[1].split('\t'), t.Zellen[1]);
    EXPECT_EQ(zeilen[6].split('\t'), t.Zellen[6]);
    // A CSV cell that holds the separator is quoted: the refrigerant's.
    const QString csv = LeistungstabelleText(t, QLatin1Char(','));
    EXPECT_TRUE(csv.startsWith("Typ," + f.F("ComboBox1").text + "\nKältemittel,\"R404A, R507\"\n"))
        << csv.toStdString();
    EXPECT_EQ(csv.count('\n'), t.Zeilen() + 7);
    EXPECT_TRUE(LeistungstabelleText(TLeistungstabelle{}, ',').isEmpty());
}

TEST_F(LeistungstabelleTest, TheDiagramNotesLegendsAndPrintedPicture) {
    TTechnikFenster f = Oeffnen(15, "QM7/100-4");
    // Inside red, outside the dashed envelope: the colour replaces the envelope test's note.
    f.F("t0").text = "-38";
    f.F("tc").text = "40";
    NeuesBild(*dm, *stoff, e, f);
    ASSERT_TRUE(f.Gueltig);
    TOChart chart(kDiagrammBreite, kDiagrammHoehe);
    ASSERT_TRUE(DiagrammZeichnen(*dm, e, f, chart));
    EXPECT_EQ(chart.FarbeKreuz(), TOChart::FillColour1);
    EXPECT_FALSE(f.F("Label25").sichtbar);
    EXPECT_TRUE(f.F("Label26").sichtbar);
    // Axes from the dashed bounds −35..10 / 20..62, taking in what the fields allow (−40..15 /
    // 15..67) 2 K from their ends: −42 needs −50, 13 needs 10.
    EXPECT_EQ(chart.XMin(), -50);
    EXPECT_EQ(chart.XMax(), 20);
    EXPECT_EQ(chart.YMin(), 10);
    EXPECT_EQ(chart.YMax(), 70);
    const QImage druck = DiagrammDruckbild(*dm, e, f, 4);
    EXPECT_EQ(druck.size(), QSize(4 * kDiagrammBreite, 4 * kDiagrammHoehe));

    f.F("t0").text = "-10";
    NeuesBild(*dm, *stoff, e, f);
    ASSERT_TRUE(DiagrammZeichnen(*dm, e, f, chart));
    EXPECT_EQ(chart.FarbeKreuz(), TOChart::FillColour2);
    EXPECT_FALSE(f.F("Label25").sichtbar);
    EXPECT_FALSE(f.F("Label26").sichtbar);

    const auto de = LegendenHolen(*dm, "De");
    EXPECT_EQ(de[0], "Einsatzbereich");
    EXPECT_EQ(de[1], "Überhitzung max. 10 K ");
    EXPECT_EQ(de[2], "Zusatzkühlung  ");
    const auto en = LegendenHolen(*dm, "En");
    EXPECT_EQ(en[2], "Additional cooling  ");
    // No text in that language: the panel shows, empty.
    EXPECT_EQ(LegendenHolen(*dm, "Fr")[0], "");

    // A record without legends hides every panel; a unit's point is its balanced tc.
    TTechnikFenster u = Oeffnen(30, "VQM5/100-4 L", true);
    ASSERT_TRUE(DiagrammLaden(*dm, e, u, chart));
    for (const auto& l : LegendenHolen(*dm, "De"))
        EXPECT_FALSE(l.has_value());
    const auto punkt = DiagrammPunkt(u);
    ASSERT_TRUE(punkt);
    EXPECT_EQ(QString::number(punkt->second, 'f', 1), u.F("tcle").text);
    u.F("KMListbox").text = "R410A";
    EXPECT_FALSE(DiagrammLaden(*dm, e, u, chart));
}
