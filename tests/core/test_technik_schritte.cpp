// The steps of the technical-data window's refresh, each on its own: the limits of the inputs,
// the notes of a result, the output texts of a result, and the calculation at one point of the
// calc fixture.
#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Luko.h"
#include "Stil.h"
#include "TechnikRechnen.h"
#include "TechnikSchritte.h"
#include "TechnikSeite.h"
#include "TestSupport.h"

#include <QFile>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace {

// A compressor with its own motor; envelope t0 -30..5 °C, tc 20..60 °C; speed limits 500..3000.
TTechnikArtikel Verdichter() {
    TTechnikArtikel a;
    a.ProduktArt = 2;
    a.Produktgruppe = 24;
    a.Bezeichnung = a.Bezeichnung1 = QStringLiteral("QM5/100-4");
    a.Kaeltemittel = QStringLiteral("R404A");
    a.MitMotor = true;
    // The initializer runs t0min, tcmin, t0max, tcmax, not axis by axis. Grenzen repeats the same
    // four bounds because the two are used separately: the cases without extent collapse an axis
    // of Huelle, while the note cases copy Grenzen into the result's Huelle.
    a.Huelle = {-30, 20, 5, 60};
    a.Grenzen.T0Min = -30;
    a.Grenzen.T0Max = 5;
    a.Grenzen.TcMin = 20;
    a.Grenzen.TcMax = 60;
    a.nMin = 500;
    a.nMax = 3000;
    return a;
}

// The point that the table cases start from. It lies inside every limit of Verdichter(), so
// Begrenzen leaves it unchanged and sets no flag: the suction gas of 20 °C is above t0 + superheat
// = -5 °C and below 30 °C, and the speed of 1450 is within 500..3000. A case therefore shows only
// the effect of what it alters itself.
TTechnikEingaben Punkt() {
    TTechnikEingaben w;
    w.t0 = -10;
    w.tc = 40;
    w.tsaug = 20;
    w.tu = 2;
    w.tue = 5;
    w.tle = 32;
    w.hz1 = 50;
    w.hz2 = 50;
    w.n = 1450;
    return w;
}

// temperatur is 0 for °C and 1 for °F. Capacity and power stay at their first unit, so expected
// texts differ between units only where a temperature is involved.
TEinheiten TestEinheiten(int temperatur) {
    TEinheiten e;
    e.SelectCapacity(0);
    e.SelectPower(0);
    e.SelectTemperature(temperatur);
    e.Commit();
    return e;
}

using Aendern = std::function<void(TTechnikEingaben&, TTechnikArtikel&)>;

// The values of a limited point by name, and its flags as one text: the fields the limits
// rewrite, the bound subcooling and superheat were taken to, the speed notes.
std::map<std::string, double> Werte(const TTechnikBegrenzt& b) {
    return {{"t0", b.w.t0}, {"tc", b.w.tc},   {"t0r", b.t0r},   {"tcr", b.tcr},   {"tsaug", b.w.tsaug},
            {"tu", b.w.tu}, {"tue", b.w.tue}, {"tle", b.w.tle}, {"hz1", b.w.hz1}, {"n", b.w.n}};
}
// The names come out in table order, whatever order the limits were applied in, so an expected
// text has to list them in that order, as in "tsaugFeld tueoben". Without any flag the text is
// empty.
QString Merkmale(const TTechnikBegrenzt& b) {
    QStringList l;
    const std::pair<const char*, bool> merkmale[] = {
        {"t0Feld", b.t0Feld},
        {"tcFeld", b.tcFeld},
        {"tsaugFeld", b.tsaugFeld},
        {"hzFeld", b.hzFeld},
        {"tuunten", b.tu == TGrenze::Unten},
        {"tuoben", b.tu == TGrenze::Oben},
        {"tueunten", b.tue == TGrenze::Unten},
        {"tueoben", b.tue == TGrenze::Oben},
        {"nZuGross", b.nZuGross},
        {"nZuKlein", b.nZuKlein},
    };
    for (const auto& [name, gesetzt] : merkmale)
        if (gesetzt) l << QLatin1String(name);
    return l.join(' ');
}

} // namespace

TEST(TechnikSchritte, BegrenzenTakesEachInputToItsLimitAndSaysWhichFieldChanged) {
    struct Fall {
        const char* name;
        Aendern aendern;
        // The frequency the entered speed belongs to. Begrenzen scales the speed from it to the
        // new frequency: 1740 at 60 Hz becomes 1740 × 50 / 60 = 1450 at 50 Hz. With 0, the group
        // 26 case at 60 Hz scales as if from 50 Hz.
        double vorherigeFrequenz;
        std::map<std::string, double> werte; // not given: as entered (t0r, tcr: as t0, tc)
        const char* merkmale;
    };
    // Both envelope axes allow 5 K beyond their bounds: t0 = -60 goes to -30 - 5 = -35, t0 = -34
    // stays, and tc = 90 goes to 60 + 5 = 65.
    const Fall faelle[] = {
        {"a point inside every limit", [](auto&, auto&) {}, 0, {}, ""},
        {"t0 far below the envelope", [](auto& w, auto&) { w.t0 = -60; }, 0, {{"t0", -35}}, "t0Feld"},
        {"t0 less than 5 K beyond", [](auto& w, auto&) { w.t0 = -34; }, 0, {}, ""},
        {"tc far above the envelope", [](auto& w, auto&) { w.tc = 90; }, 0, {{"tc", 65}}, "tcFeld"},
        {"a condensing unit's tc is computed within but not written",
         [](auto& w, auto& a) {
             // The limit reaches tcr only: w.tc keeps the entered 90 and tcFeld stays unset, so
             // the field on screen is not rewritten.
             w.tc = 90;
             a.LuftGekuehlt = true;
         },
         0,
         {{"tcr", 65}},
         ""},
        {"an axis without extent is left alone",
         [](auto& w, auto& a) {
             // With t0max equal to t0min there is no range to limit to, so -60 passes through to
             // both w.t0 and t0r.
             w.t0 = -60;
             a.Huelle.t0max = a.Huelle.t0min;
         },
         0,
         {},
         ""},
        {"suction gas above 30 °C", [](auto& w, auto&) { w.tsaug = 35; }, 0, {{"tsaug", 30}}, "tsaugFeld"},
        {"suction gas below t0 + superheat",
         [](auto& w, auto&) {
             // The lower bound is t0 + superheat = -10 + 15 = 5 °C. It wins over the upper bound
             // of 30 °C: in the later case with 60 K, the superheat is first taken to 50 and the
             // suction gas then rises to -10 + 50 = 40. Without that order it would end at 50.
             w.tue = 15;
             w.tsaug = 0;
         },
         0,
         {{"tsaug", 5}},
         "tsaugFeld"},
        {"subcooling below -50 K", [](auto& w, auto&) { w.tu = -60; }, 0, {{"tu", -50}}, "tuunten"},
        {"superheat above 50 K raises the suction gas too",
         [](auto& w, auto&) { w.tue = 60; },
         0,
         {{"tsaug", 40}, {"tue", 50}},
         "tsaugFeld tueoben"},
        {"negative superheat", [](auto& w, auto&) { w.tue = -3; }, 0, {{"tue", 0}}, "tueunten"},
        {"an intermediate cooler takes no subcooling",
         [](auto&, auto& a) { a.Produktgruppe = 23; },
         0,
         {{"tu", 0}},
         ""},
        {"a pole-changing motor runs at 50 Hz",
         [](auto& w, auto& a) {
             // The speed stays at 1450, since it is scaled with the frequency after its correction
             // to 50 Hz and not with the 60 entered.
             w.hz1 = 60;
             a.ProduktArt = 4;
             a.Bezeichnung1 = QStringLiteral("QM5/100-8/4");
         },
         0,
         {{"hz1", 50}},
         "hzFeld"},
        {"group 26 keeps 60 Hz",
         [](auto& w, auto& a) {
             w.hz1 = 60;
             a.Produktgruppe = 26;
         },
         0,
         {{"tu", 0}, {"n", 1740}},
         ""},
        {"group 26 computes 55 Hz as 50",
         [](auto& w, auto& a) {
             // The frequency is corrected before the speed is scaled, so the speed remains 1450;
             // scaled with the 55 entered it would be 1595.
             w.hz1 = 55;
             a.Produktgruppe = 26;
         },
         0,
         {{"tu", 0}, {"hz1", 50}},
         "hzFeld"},
        {"the speed follows the frequency", [](auto& w, auto&) { w.hz1 = 60; }, 50, {{"n", 1740}}, ""},
        {"a speed shown at 60 Hz is not scaled twice",
         [](auto& w, auto&) {
             // Previous and new frequency are both 60 Hz, which makes the factor 1. Scaling again
             // from 50 Hz would give 2088.
             w.hz1 = 60;
             w.n = 1740;
         },
         60,
         {},
         ""},
        {"back to 50 Hz the speed falls back", [](auto& w, auto&) { w.n = 1740; }, 60, {{"n", 1450}}, ""},
        {"an open compressor above its speed limit",
         [](auto& w, auto& a) {
             // An open compressor gets hzFeld even though the frequency was 50 already: the flag
             // says that the field is written, not that its value differs.
             w.n = 3200;
             a.MitMotor = false;
         },
         0,
         {{"hz1", 50}, {"n", 3000}},
         "hzFeld nZuGross"},
        {"an open compressor just above its limit without note",
         [](auto& w, auto& a) {
             // The speed is still taken to the limit, but an excess of 0.5 is too small for
             // nZuGross; compare the 200 of the case before.
             w.n = 3000.5;
             a.MitMotor = false;
         },
         0,
         {{"hz1", 50}, {"n", 3000}},
         "hzFeld"},
        {"an open compressor below its speed limit",
         [](auto& w, auto& a) {
             w.n = 400;
             a.MitMotor = false;
         },
         0,
         {{"hz1", 50}, {"n", 500}},
         "hzFeld nZuKlein"},
        {"series WY runs at 1400 1/min at least",
         [](auto& w, auto& a) {
             // The series is recognised by Bezeichnung, and its minimum of 1400 applies although
             // the article's nMin is only 500. Unlike the limits of an open compressor, it raises
             // no speed note.
             w.n = 1200;
             a.Bezeichnung = QStringLiteral("WY40/100");
         },
         0,
         {{"n", 1400}},
         ""},
        {"a condensing unit's air inlet at most 85 °C",
         [](auto& w, auto& a) {
             w.tle = 90;
             a.LuftGekuehlt = true;
         },
         0,
         {{"tle", 85}},
         ""},
    };
    for (const Fall& fall : faelle) {
        TTechnikEingaben ein = Punkt();
        TTechnikArtikel a = Verdichter();
        fall.aendern(ein, a);
        const TTechnikBegrenzt b = Begrenzen(ein, a, fall.vorherigeFrequenz);
        // The expectation starts from the inputs after the case's change, so a value that the case
        // does not list must come back exactly as entered. This also catches a limit that touches
        // a neighbouring field.
        std::map<std::string, double> soll = {{"t0", ein.t0},   {"tc", ein.tc},   {"tsaug", ein.tsaug},
                                              {"tu", ein.tu},   {"tue", ein.tue}, {"tle", ein.tle},
                                              {"hz1", ein.hz1}, {"n", ein.n}};
        for (const auto& [name, wert] : fall.werte)
            soll[name] = wert;
        // This has to follow the overlay above, so that t0r and tcr take the limited values, such
        // as -35. try_emplace leaves an entry that the case gave itself alone: the condensing unit
        // keeps tcr = 65 beside tc = 90.
        soll.try_emplace("t0r", soll["t0"]);
        soll.try_emplace("tcr", soll["tc"]);
        SCOPED_TRACE(fall.name);
        for (const auto& [name, wert] : Werte(b))
            EXPECT_NEAR(wert, soll.at(name), 1e-9) << name;
        EXPECT_EQ(Merkmale(b), QString::fromUtf8(fall.merkmale));
    }
}

TEST(TechnikSchritte, HinweiseBestimmenNamesTheNotesOfAResult) {
    struct Fall {
        const char* name;
        std::function<void(TTechnikArtikel&, TTechnikBegrenzt&, TTechnikErgebnis&)> aendern;
        // Whether the additional-cooling note was visible at the previous point. It makes the
        // result depend on history for R717: with envelope code 4 the note is kept if it was there
        // and not raised if it was not, whereas R404A gets it from the code alone.
        bool zusatzkBisher;
        const char* soll; // the visible notes, in the warnings window's order
    };
    const Fall faelle[] = {
        {"inside the envelope", [](auto&, auto&, auto&) {}, false, ""},
        {"additional cooling", [](auto&, auto&, auto& r) { r.Huelle.Code = 4; }, false, "zusatzk"},
        {"R717 keeps the note of the last point, with the pointer to its explanation",
         [](auto& a, auto& b, auto& r) {
             a.Kaeltemittel = QStringLiteral("R717");
             // Exactly 10 K above t0 = -10, which is not yet too much. Left at 20 °C, the suction
             // gas would be 30 K above t0 and Label15 would join the expected notes; 0.5 °C, or
             // 10.5 K, already brings it.
             b.w.tsaug = 0; // t0 + 10 K
             r.Huelle.Code = 4;
         },
         true, "zusatzk Button1"},
        {"R717 does not raise the note itself",
         [](auto& a, auto& b, auto& r) {
             a.Kaeltemittel = QStringLiteral("R717");
             b.w.tsaug = 0; // t0 + 10 K
             r.Huelle.Code = 4;
         },
         false, ""},
        {"R717 outside keeps the additional cooling of the last point",
         [](auto& a, auto& b, auto& r) {
             a.Kaeltemittel = QStringLiteral("R717");
             b.w.tsaug = 0;
             r.Huelle.Code = 12;
         },
         true, "zusatzk Label25 Button1"},
        {"R717 inside drops it",
         [](auto& a, auto& b, auto&) {
             a.Kaeltemittel = QStringLiteral("R717");
             b.w.tsaug = 0;
         },
         true, ""},
        {"R717 more than 10 K superheat at the suction",
         [](auto& a, auto& b, auto&) {
             a.Kaeltemittel = QStringLiteral("R717");
             b.w.tsaug = 0.5;
         },
         false, "Label15"},
        {"t0 above the envelope",
         [](auto&, auto& b, auto& r) {
             b.t0r = 8;
             r.Huelle.Code = 12;
         },
         false, "anwendt01 Label25"},
        {"tc below the envelope",
         [](auto&, auto&, auto& r) {
             // The tc notes look at the tc of the result, not at the limited input: b.tcr is still
             // 40 here. For a condensing unit the two differ, because its tc comes out of the
             // balance.
             r.Tc = 15;
             r.Huelle.Code = 11;
         },
         false, "anwendtc2 Label25"},
        {"a tc axis without extent has no tc notes",
         [](auto& a, auto&, auto& r) {
             // Only the notes of the single axis disappear. Label25 still appears for Tc = 70,
             // although this case sets no envelope code.
             a.Huelle.tcmax = a.Huelle.tcmin;
             r.Tc = 70;
         },
         false, "Label25"},
        {"suction gas too warm", [](auto&, auto&, auto& r) { r.Huelle.Code = 101; }, false, "Label26"},
        {"speed limits", [](auto&, auto& b, auto&) { b.nZuGross = b.nZuKlein = true; }, false,
         "anwendn1 anwendn2"},
        {"speed peaks of series W ending in N",
         [](auto& a, auto& b, auto&) {
             // The speed is set after Begrenzen has run, so nZuGross is unset and no anwendn1
             // appears beside the two labels.
             a.Bezeichnung = QStringLiteral("W40/655 N");
             b.w.n = 3200;
         },
         false, "Label27 Label28"},
        {"no speed peaks for series WY",
         [](auto& a, auto& b, auto&) {
             a.Bezeichnung = QStringLiteral("WY40/655 N");
             b.w.n = 3200;
         },
         false, ""},
        {"compressor 2 of a tandem above the maximum power",
         [](auto& a, auto&, auto& r) {
             // One compressor above the maximum is enough: the first stays below 5 with its 4, the
             // second exceeds it with 6. The next case shows that a power equal to the maximum
             // brings no note.
             a.Tandem = true;
             a.MaxLeistung = 5;
             r.P1.PowerInput = 4;
             r.P2.PowerInput = 6;
         },
         false, "LeistAufn"},
        {"within the maximum power",
         [](auto& a, auto&, auto& r) {
             a.MaxLeistung = 5;
             r.P1.PowerInput = 5;
         },
         false, ""},
    };
    for (const Fall& fall : faelle) {
        TTechnikArtikel a = Verdichter();
        // The limits run before the case's change, so a case can put values and flags into b
        // directly without having them corrected. The two assignments to r below make the starting
        // result a point inside the envelope, with tc = 40.
        TTechnikBegrenzt b = Begrenzen(Punkt(), a, 0);
        TTechnikErgebnis r;
        r.Huelle = a.Grenzen;
        r.Tc = b.tcr;
        fall.aendern(a, b, r);
        EXPECT_EQ(HinweiseBestimmen(a, b, r, fall.zusatzkBisher).join(' '), QString::fromUtf8(fall.soll))
            << fall.name;
    }
}

TEST(TechnikSchritte, AusgabenSchreibenRoundsConvertsAndTotals) {
    // The expected texts use a decimal point and no grouping, so the default locale must be fixed
    // before any text is written. It holds for the whole process, which is why other tests set it
    // themselves too.
    QLocale::setDefault(QLocale::c());
    struct Fall {
        const char* name;
        int temperatur; // 0 °C, 1 °F
        std::function<void(TTechnikFenster&, TTechnikArtikel&, TTechnikBegrenzt&, TTechnikErgebnis&)> aendern;
        std::vector<std::pair<const char*, const char*>> texte;
        std::vector<std::pair<const char*, bool>> sichtbar;
    };
    // Capacities and power appear in steps of 0.05, so 9.87 becomes 9.85, while the current 8.126
    // keeps its hundredths as 8.13. Edit7 is capacity plus power, 10 + 5 = 15. The slow winding
    // takes these and the mass flow times 0.51, giving 5.10 and 2.55, but halves the current:
    // 8.126 / 2 = 4.06.
    const Fall faelle[] = {
        {"one compressor",
         0,
         [](auto&, auto&, auto&, auto&) {},
         {{"Q2", "10.00"},
          {"Q3", "9.85"},
          {"pan", "5.00"},
          {"Edit5", "0.051"},
          {"Edit7", "15.00"},
          {"Edit4", "2.00"},
          {"Q2V1", "10.00"},
          {"strom", "8.13"},
          {"StromV1", "8.13"},
          {"MotorCombo", "400V Y/D"}},
         {{"strom", true}, {"spannung", false}, {"tFUA", false}, {"MotorComboText", true}}},
        {"the slow winding: half the speed, the COP stays",
         0,
         [](auto& f, auto&, auto&, auto&) { f.VierPolig = false; },
         {{"Q2", "5.10"},
          {"pan", "2.55"},
          {"Edit5", "0.026"},
          {"Edit7", "7.65"},
          {"Edit4", "2.00"},
          {"strom", "4.06"}},
         {}},
        {"a tandem: totals and each compressor, a current of 0.1 A or less is a dash",
         0,
         [](auto&, auto& a, auto&, auto& r) {
             // The totals add both compressors: 10 + 9 = 19 for Q2 and 19 + 9.5 = 28.5 for Edit7.
             // The current of 0.05 is shown as a dash and also stays out of the total, which
             // remains 8.13 and not 8.18.
             a.Tandem = true;
             r.P2.Q0 = 9;
             r.P2.Q0Useful = 8.9;
             r.P2.PowerInput = 4.5;
             r.Strom2 = 0.05;
         },
         {{"Q2", "19.00"},
          {"Q3", "18.75"},
          {"pan", "9.50"},
          {"Edit7", "28.50"},
          {"Q2V1", "10.00"},
          {"Q2V2", "9.00"},
          {"Q3V2", "8.90"},
          {"panV2", "4.50"},
          {"StromV1", "8.13"},
          {"StromV2", "   -   "},
          {"strom", "8.13"}},
         {{"strom", true}}},
        {"product kind 3 rejects 85 % of the power input",
         0,
         [](auto&, auto& a, auto&, auto&) { a.ProduktArt = 3; },
         {{"Edit7", "14.25"}},
         {}},
        {"an open compressor shows its torque, no current",
         0,
         [](auto&, auto& a, auto&, auto&) {
             // The torque is the power divided by the angular speed: 4996 W × 60 / (2π × 1450) =
             // 32.90 Nm. It uses the field named spannung, which is hidden for a compressor with
             // its own motor.
             a.ProduktArt = 5;
             a.MitMotor = false;
         },
         {{"spannung", "32.90"}},
         {{"spannung", true}, {"strom", false}}},
        {"at speed 0 no torque",
         0,
         [](auto&, auto& a, auto& b, auto&) {
             a.ProduktArt = 5;
             a.MitMotor = false;
             // The torque formula divides by the speed, so 0 needs the dash. Set after Begrenzen,
             // the 0 is not raised to the minimum speed.
             b.w.n = 0;
         },
         {{"spannung", "   -   "}},
         {}},
        {"no current at 55 Hz",
         0,
         [](auto& f, auto&, auto&, auto&) { f.F("ediHz").text = "55"; },
         {},
         {{"strom", false}}},
        {"no current when compressor 2 runs at 55 Hz",
         0,
         [](auto&, auto& a, auto& b, auto&) {
             a.Tandem = true;
             // The first compressor stays at 50 Hz, yet the common current is hidden. The case
             // above gets the same result through the text of ediHz alone, with b.w.hz1 still 50.
             b.w.hz2 = 55;
         },
         {},
         {{"strom", false}}},
        {"the intermediate cooler's outlet",
         0,
         [](auto&, auto& a, auto&, auto&) { a.Produktgruppe = 23; },
         {{"tFUA", "20.87"}},
         {{"tFUA", true}, {"TntLabel23", true}}},
        {"the intermediate cooler's outlet in °F, whole-number inputs",
         1,
         [](auto&, auto& a, auto& b, auto&) {
             a.Produktgruppe = 23;
             // The input is converted before it is rounded: 20.4 °C is 68.72 °F, shown as 69,
             // whereas rounding first would give 68. Subcooling and superheat are differences and
             // convert without the offset of 32: 2 K is 3.6, shown as 4, and 5 K is 9. Group 23 is
             // set after Begrenzen, so the subcooling is still 2.
             b.w.tsaug = 20.4;
         },
         {{"tFUA", "69.57"}, {"tsaug", "69"}, {"tu", "4"}, {"tue", "9"}},
         {}},
        {"a condensing unit's balance",
         0,
         [](auto&, auto& a, auto&, auto& r) {
             a.LuftGekuehlt = true;
             // The balance, not the entered point, ends up in the fields: tc and the air inlet are
             // taken from the result and written with one decimal.
             r.Tc = 43.27;
             r.Tle = 33;
         },
         {{"tcle", "43.3"}, {"tle", "33.0"}},
         {}},
    };
    for (const Fall& fall : faelle) {
        const TEinheiten e = TestEinheiten(fall.temperatur);
        TTechnikFenster f;
        // Creates the fields that the case's change and the output step then address by name, so
        // it has to come first.
        FensterAnlegen(f, e);
        TTechnikArtikel a = Verdichter();
        TTechnikBegrenzt b = Begrenzen(Punkt(), a, 0);
        TTechnikErgebnis r;
        r.P1.Q0 = 10.004;
        r.P1.Q0Useful = 9.87;
        r.P1.PowerInput = 4.996;
        r.Massenstrom = 0.05123;
        r.Strom1 = 8.126;
        r.Tc = b.tcr;
        fall.aendern(f, a, b, r);
        AusgabenSchreiben(f, e, a, b, r, QStringLiteral("400V Y/D"));
        SichtbarkeitAbleiten(f);
        for (const auto& [feld, text] : fall.texte)
            EXPECT_EQ(f.F(feld).text, QString::fromUtf8(text)) << fall.name << ": " << feld;
        for (const auto& [feld, sichtbar] : fall.sichtbar)
            EXPECT_EQ(f.F(feld).sichtbar, sichtbar) << fall.name << ": " << feld;
    }
}

namespace {

// The calc fixture's articles at one point: compressor 10 (QM5/100-4, with motor), the two-stage
// compressor 2 and the condensing unit 12 (VQM5/100-4 L, group 55).
class TechnikRechnenTest : public ::testing::Test {
protected:
    // Runs once for the suite. All its tests read the same built tables, so a test that damages
    // data needs a folder of its own, as the last test in this file has.
    static void SetUpTestSuite() {
        tmp = new TestFolder;
        CopyFixture("calc", tmp->file("Daten"));
        DBNeuAufbauen(tmp->file("Daten"));
    }
    static void TearDownTestSuite() {
        delete tmp;
        tmp = nullptr;
    }
    // Globals are reset before the data module is created, and the tables are opened before an
    // article can be read. Messages of the property service are collected, so that a test can
    // check that none were given.
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ResetGlobals();
        dm = std::make_unique<TDataModule1>(tmp->path());
        dm->StartTabellenOeffnen();
        stoff =
            std::make_unique<TStoff>(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                                     [this](const QString& m) { meldungen << m; });
    }

    // The article as the window reads it for the refrigerant.
    TTechnikArtikel Artikel(int id, const QString& kaeltemittel, int gruppe, bool tandem = false) {
        // The window state is the input of ArtikelLesen, so every field is filled first, including
        // the condenser number, which is looked up for this article and refrigerant.
        FensterAnlegen(f, e);
        f.AktArtikelID = id;
        f.Produktgruppe = gruppe;
        f.Tandem = tandem;
        f.F("KMListbox").text = kaeltemittel;
        f.KondensatorNr = KondensatorNrSuchen(*dm, id, kaeltemittel);
        return ArtikelLesen(*dm, f);
    }

    static inline TestFolder* tmp = nullptr;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    QStringList meldungen;
    TEinheiten e = TestEinheiten(0);
    TTechnikFenster f;
};

} // namespace

TEST_F(TechnikRechnenTest, EachCompressorOfATandemAtItsOwnFrequency) {
    const TTechnikArtikel eins = Artikel(10, "R404A", 24);
    const TTechnikErgebnis r1 = Rechnen(*dm, *stoff, e, eins, Begrenzen(Punkt(), eins, 0));
    ASSERT_GT(r1.P1.Q0, 0);
    EXPECT_EQ(r1.P2.Q0, 0);
    EXPECT_DOUBLE_EQ(r1.Massenstrom, r1.P1.MassFlow);
    EXPECT_DOUBLE_EQ(r1.Tc, 40);
    EXPECT_EQ(r1.Huelle.Code, 0);
    EXPECT_GT(r1.Strom1, 0);
    EXPECT_EQ(r1.Strom2, 0);

    // With both at 50 Hz, the second compressor must repeat the single one exactly and the mass
    // flow must double. Raising only hz2 afterwards shows that the first one's result does not
    // depend on the second's frequency.
    const TTechnikArtikel tandem = Artikel(10, "R404A", 24, true);
    TTechnikEingaben w = Punkt();
    const TTechnikErgebnis gleich = Rechnen(*dm, *stoff, e, tandem, Begrenzen(w, tandem, 0));
    EXPECT_DOUBLE_EQ(gleich.P2.Q0, r1.P1.Q0);
    EXPECT_DOUBLE_EQ(gleich.Massenstrom, 2 * r1.P1.MassFlow);
    EXPECT_DOUBLE_EQ(gleich.Strom2, r1.Strom1);
    w.hz2 = 60;
    const TTechnikErgebnis sechzig = Rechnen(*dm, *stoff, e, tandem, Begrenzen(w, tandem, 0));
    EXPECT_DOUBLE_EQ(sechzig.P1.Q0, r1.P1.Q0);
    EXPECT_GT(sechzig.P2.Q0, r1.P1.Q0);
    EXPECT_NE(sechzig.Strom2, sechzig.Strom1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(TechnikRechnenTest, ACondensingUnitMovesItsAirInletUntilTcIsInTheEnvelope) {
    const TTechnikArtikel a = Artikel(12, "R404A", 55);
    ASSERT_TRUE(a.LuftGekuehlt);
    TTechnikEingaben w = Punkt();
    const TTechnikErgebnis r = Rechnen(*dm, *stoff, e, a, Begrenzen(w, a, 0));
    EXPECT_DOUBLE_EQ(r.Tle, 32);
    EXPECT_GT(r.Tc, 32); // balanced above the air inlet, not the tc entered
    EXPECT_NE(r.Tc, 40);
    EXPECT_DOUBLE_EQ(r.P1.Tc, r.Tc);

    // The search raises the inlet until the balanced tc reaches TcMin. Starting from a whole
    // number in steps of 1 K, it must also end on one.
    w.tle = -45; // a balance far below the envelope's tcmin
    const TTechnikErgebnis kalt = Rechnen(*dm, *stoff, e, a, Begrenzen(w, a, 0));
    EXPECT_GT(kalt.Tle, -45);
    EXPECT_GE(kalt.Tc, kalt.Huelle.TcMin);
    EXPECT_DOUBLE_EQ(kalt.Tle, std::round(kalt.Tle)); // whole steps of 1 K
}

TEST_F(TechnikRechnenTest, ProductKind6ComputesOnlyTheTwoStageCycle) {
    // The tandem flag is set on purpose: for product kind 6 it must not add a second compressor,
    // so P2 stays 0 and the mass flow is that of P1.
    const TTechnikArtikel a = Artikel(2, "R404A", 23, true);
    ASSERT_EQ(a.ProduktArt, 6);
    const TTechnikErgebnis r = Rechnen(*dm, *stoff, e, a, Begrenzen(Punkt(), a, 0));
    EXPECT_GT(r.P1.Q0, 0);
    EXPECT_EQ(r.P2.Q0, 0);
    EXPECT_DOUBLE_EQ(r.Massenstrom, r.P1.MassFlow);
    EXPECT_EQ(r.Strom1, 0); // an open compressor has no motor current
}

// A state the property service refuses is one message in the display units, not one per call.
TEST_F(TechnikRechnenTest, ARefusedStateIsNamedInTheDisplayUnits) {
    // Has to precede Artikel(), which sets up the window with these units.
    e = TestEinheiten(1);
    const TTechnikArtikel a = Artikel(10, "R404A", 24);
    TTechnikEingaben w = Punkt();
    w.tc = 45;
    // Begrenzen takes this to -50 K, which puts the liquid at 45 + 50 = 95 °C, far above its
    // condensing temperature.
    w.tu = -60;
    try {
        Rechnen(*dm, *stoff, e, a, Begrenzen(w, a, 0));
        // Reached only if Rechnen returns normally; without it the test would pass when nothing is
        // refused.
        ADD_FAILURE() << "computed";
    } catch (const SelkonError& x) {
        const QString grad = e.LabelText(EinheitTemperatur).value_or(QString());
        EXPECT_TRUE(x.message().startsWith(QLatin1String("R404A"))) << x.what();
        EXPECT_TRUE(x.message().contains(QStringLiteral("113.0 ") + grad)) << x.what(); // tc 45 °C
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// A damaged suction-gas value of the capacity record ends the refresh as a point that cannot be
// computed, naming the field, instead of escaping the refresh with the window half written.
TEST(TechnikSchritte, ADamagedSuctionGasValueMakesTheRefreshFailWithItsName) {
    QLocale::setDefault(QLocale::c());
    ResetGlobals();
    TestFolder tmp;
    CopyFixture("calc", tmp.file("Daten"));
    DBNeuAufbauen(tmp.file("Daten"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(tmp.file("Daten/CapacityData.cds")).constData(), &db),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE CapacityData SET Sauggaswert = 1e300 WHERE ID = 100", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // The connection is closed before the data module opens the same file, so the module reads the
    // changed record.
    sqlite3_close(db);
    TDataModule1 dm(tmp.path());
    dm.StartTabellenOeffnen();
    TStoff stoff(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                 [](const QString&) {});
    const TEinheiten e = TestEinheiten(0);
    TTechnikFenster f;
    FensterAnlegen(f, e);
    f.AktArtikelID = 10;
    f.Produktgruppe = 24;
    f.F("ComboBox1").text = QStringLiteral("QM5/100-4");
    f.F("KMListbox").text = QStringLiteral("R404A, R507");
    // The refresh has to turn the error into window state itself: Gueltig is false, Meldung names
    // the field, and Q2 stays empty, so no output of a failed point is left on screen.
    EXPECT_NO_THROW(NeuesBild(dm, stoff, e, f));
    EXPECT_FALSE(f.Gueltig);
    EXPECT_TRUE(f.Meldung.contains(QLatin1String("Sauggaswert"))) << f.Meldung.toStdString();
    EXPECT_TRUE(f.F("Q2").text.isEmpty());
}
