// Units of measure: conversions, the unit choice, units.dat and the cancel rule of the units dialog.
#include "Defs.h"
#include "Einheiten.h"
#include "TestSupport.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Checks the unit conversions and the unit choice behind the units dialog against hand-calculated
// numbers. A TEinheiten object holds two sets of indices: the current choice, changed by the
// Select methods, and the committed one, changed by Commit, Laden and Uebernehmen. The tests run
// this path from units.dat through Laden to clicks and on to OK or Cancel, and look at indices,
// texts and file bytes after each step. Text input depends on the process-wide default locale, so
// the fixture sets it to C around every test.
class Units : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // Runs after a failed assertion too, so the German locale of the last test cannot leak into a
    // later one.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

struct FixFall {
    const char* name;
    // A plain function pointer, so a row can name a free conversion function directly.
    double (*fn)(double);
    double input;
    double expected;
};

// Hand calculations with the program's factors.
const FixFall kFixFaelle[] = {
    {"c_to_f_freezing", CelsiusToFahrenheit, 0, 32},       // 0*9/5+32
    {"c_to_f_boiling", CelsiusToFahrenheit, 100, 212},     // 100*9/5+32 = 180+32
    {"c_to_f_equal_point", CelsiusToFahrenheit, -40, -40}, // -72+32
    {"f_to_c", FahrenheitToCelsius, 212, 100},             // (212-32)*5/9 = 180*5/9
    {"f_to_c_equal_point", FahrenheitToCelsius, -40, -40}, // -72*5/9
    {"k_to_r", KelvinToRankine, 10, 18},                   // 10*9/5, no offset
    {"r_to_k", RankineToKelvin, 18, 10},                   // 18*5/9
    {"btuh_to_kw", BtuhToKW, 3413, 1},                     // 3413/3413
    {"kw_to_btuh", KWToBtuh, 2, 6826},                     // 2*3413
    {"ton_to_kw", TonToKW, 0.2846, 1},                     // 0.2846/0.2846
    {"kw_to_ton", KWToTon, 10, 2.846},                     // 10*0.2846
    {"kcalh_to_kw", KcalhToKW, 859.85, 1},                 // 859.85/859.85
    {"kw_to_kcalh", KWToKcalh, 2, 1719.7},                 // 2*859.85
    {"hp_to_kw", HPToKW, 13.411, 10},                      // 13.411/1.3411
    {"kw_to_hp", KWToHP, 10, 13.411},                      // 10*1.3411
    {"ps_to_kw", PSToKW, 13.6, 10},                        // 13.6/1.36
    {"kw_to_ps", KWToPS, 10, 13.6},                        // 10*1.36
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FixFall.
// Without it a failing row is printed as raw bytes.
void PrintTo(const FixFall& f, std::ostream* os) {
    *os << f.name;
}

// WithParamInterface adds only the parameter, because Units already brings the ::testing::Test
// base. TestWithParam would bring that base in a second time.
class FixTest : public Units, public ::testing::WithParamInterface<FixFall> {};

TEST_P(FixTest, Converts) {
    const FixFall& f = GetParam();
    // Compares within 4 units in the last place, since factors such as 1.3411 or 5/9 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(f.fn(f.input), f.expected);
}

// The row name becomes the end of the test name, as in Units/FixTest.Converts/btuh_to_kw. Names
// must therefore be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Units, FixTest, ::testing::ValuesIn(kFixFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Capacity by index: 1 kW shown, and 10 display units back to kW (hand calculations).
TEST_F(Units, CapacityFollowsCurrentIndexBothWays) {
    const struct {
        int index;
        const char* text;
        double fromOneKW;
        // The divisors in the rows are doubles on purpose: 10 / 3413 in integers would give 0.
        double tenToKW;
    } faelle[] = {
        {0, "kW", 1, 10},                   // unchanged
        {1, "Btu/h", 3413, 10 / 3413.0},    // 1*3413, 10/3413
        {2, "ton", 0.2846, 10 / 0.2846},    // 1*0.2846, 10/0.2846 = 35.137...
        {3, "kcal/h", 859.85, 10 / 859.85}, // 1*859.85, 10/859.85
    };
    for (const auto& f : faelle) {
        // A new object for each row, so no choice is carried over from the row before.
        TEinheiten e;
        e.SelectCapacity(f.index);
        EXPECT_EQ(e.CapacityIndex(), f.index);
        EXPECT_EQ(e.CapacityText(), QString::fromUtf8(f.text));
        EXPECT_DOUBLE_EQ(e.CapacityFromKW(1), f.fromOneKW) << f.text;
        EXPECT_DOUBLE_EQ(e.CapacityToKW(10), f.tenToKW) << f.text;
        // round trip: 12.5 kW shown and read back is 12.5 kW again
        EXPECT_DOUBLE_EQ(e.CapacityToKW(e.CapacityFromKW(12.5)), 12.5) << f.text;
        // the hidden converter gives the same numbers
        EXPECT_DOUBLE_EQ(KWZuKapazitaet(1, e), f.fromOneKW) << f.text;
        // "10" is parsed with the default locale, which SetUp has set to C.
        EXPECT_DOUBLE_EQ(KapazitaetTextZuKW(QStringLiteral("10"), e), f.tenToKW) << f.text;
    }
}

TEST_F(Units, PowerFollowsCurrentIndexBothWays) {
    const struct {
        int index;
        const char* text;
        // Starts from 10 kW, not 1, so the expected values are the factors moved by one digit:
        // 13.411 HP and 13.6 PS.
        double fromTenKW;
        double tenToKW;
    } faelle[] = {
        {0, "kW", 10, 10},              // unchanged
        {1, "HP", 13.411, 10 / 1.3411}, // 10*1.3411, 10/1.3411
        {2, "PS", 13.6, 10 / 1.36},     // 10*1.36, 10/1.36
    };
    for (const auto& f : faelle) {
        TEinheiten e;
        e.SelectPower(f.index);
        EXPECT_EQ(e.PowerText(), QString::fromUtf8(f.text));
        EXPECT_DOUBLE_EQ(e.PowerFromKW(10), f.fromTenKW) << f.text;
        EXPECT_DOUBLE_EQ(e.PowerToKW(10), f.tenToKW) << f.text;
        // Going out and back must use the same factor: 7.5 kW is 10.2 PS, and 10.2 / 1.36 is 7.5
        // again.
        EXPECT_DOUBLE_EQ(e.PowerToKW(e.PowerFromKW(7.5)), 7.5) << f.text;
    }
}

TEST_F(Units, TemperatureFollowsCurrentIndexBothWays) {
    const struct {
        int index;
        const char* text;
        const char* bracket;
        double fromMinus10C; // temperature
        // A difference is scaled without the offset of 32: 5 K are 9 °F of difference, while 5 °C
        // as a temperature would be 41 °F.
        double from5K;       // difference
    } faelle[] = {
        {0, "\u00B0C  -  K", "[\u00B0C]", -10, 5},
        {1, "\u00B0F  -  R", "[\u00B0F]", 14, 9}, // -10*9/5+32 = -18+32; 5*9/5
    };
    for (const auto& f : faelle) {
        TEinheiten e;
        e.SelectTemperature(f.index);
        EXPECT_EQ(e.TemperatureText(), QString::fromUtf8(f.text));
        EXPECT_EQ(e.TemperatureUnitText(), QString::fromUtf8(f.bracket));
        EXPECT_DOUBLE_EQ(e.TemperatureFromCelsius(-10), f.fromMinus10C);
        // The expected value of the first direction is the input of the second, so 14 °F must read
        // back as -10 °C.
        EXPECT_DOUBLE_EQ(e.TemperatureToCelsius(f.fromMinus10C), -10);
        EXPECT_DOUBLE_EQ(e.TempDiffFromKelvin(5), f.from5K);
        EXPECT_DOUBLE_EQ(e.TempDiffToKelvin(f.from5K), 5);
    }
}

TEST_F(Units, IndexWithoutButtonSelectsNothingAndKeepsTheChoice) {
    TEinheiten e;
    // The indices lie just outside the valid ranges: capacity ends at 3 and temperature at 1, and
    // -1 is below the first power button.
    e.SelectCapacity(4);
    e.SelectPower(-1);
    e.SelectTemperature(2);
    // The Selected flags are needed because index 0 alone cannot tell a chosen kW from no choice
    // at all.
    EXPECT_FALSE(e.CapacitySelected());
    EXPECT_FALSE(e.PowerSelected());
    EXPECT_FALSE(e.TemperatureSelected());
    EXPECT_EQ(e.CapacityIndex(), 0);
    EXPECT_TRUE(e.CapacityText().isEmpty());

    // Now with a choice already made: a refused index must leave both index and text as they were,
    // not fall back to 0.
    e.SelectPower(2);
    e.SelectPower(3); // no fourth power button: PS stays
    EXPECT_EQ(e.PowerIndex(), 2);
    EXPECT_EQ(e.PowerText(), QStringLiteral("PS"));
}

TEST_F(Units, LabelTextsByTag) {
    TEinheiten e;
    // before any choice the texts are empty: unit labels become empty, other labels keep theirs
    for (int tag : {3, 4, 5, 6})
        EXPECT_EQ(e.LabelText(tag), std::optional<QString>(QString())) << tag;

    // Three different indices (3, 1, 1), so a tag wired to the wrong group shows up as a wrong
    // text.
    e.SelectCapacity(3);
    e.SelectPower(1);
    e.SelectTemperature(1);
    EXPECT_EQ(e.LabelText(3), std::optional<QString>(QStringLiteral("kcal/h")));
    EXPECT_EQ(e.LabelText(4), std::optional<QString>(QStringLiteral("HP")));
    // "°F  -  R": first two characters and the eighth
    EXPECT_EQ(e.LabelText(5), std::optional<QString>(QStringLiteral("\u00B0F")));
    // Tag 6 labels temperature differences, so it takes the unit after the dash, R or K, where tag
    // 5 takes the one before it.
    EXPECT_EQ(e.LabelText(6), std::optional<QString>(QStringLiteral("R")));
    e.SelectTemperature(0);
    EXPECT_EQ(e.LabelText(5), std::optional<QString>(QStringLiteral("\u00B0C")));
    EXPECT_EQ(e.LabelText(6), std::optional<QString>(QStringLiteral("K")));
    // Tags outside 3 to 6 give no value, which differs from the empty string above: the label is
    // left alone instead of being cleared.
    for (int tag : {0, 2, 7, -1})
        EXPECT_FALSE(e.LabelText(tag).has_value()) << tag;
}

TEST_F(Units, LadenWithoutFileSelectsNothing) {
    TestFolder dir;
    TEinheiten e;
    e.SelectCapacity(2); // stale state from before must go
    // Puts the 2 into the committed set as well, so the test sees whether Laden resets both sets.
    e.Commit();
    e.Laden(dir.path());
    EXPECT_EQ(e.CapacityIndex(), 0);
    EXPECT_EQ(e.PowerIndex(), 0);
    EXPECT_EQ(e.TemperatureIndex(), 0);
    EXPECT_EQ(e.CommittedCapacityIndex(), 0);
    EXPECT_FALSE(e.CapacitySelected() || e.PowerSelected() || e.TemperatureSelected());
    // calculations still run in kW / °C with index 0
    EXPECT_DOUBLE_EQ(e.CapacityFromKW(3), 3);
    // The bracket text follows the index and so names °C without a selection, whereas the label
    // texts below stay empty.
    EXPECT_EQ(e.TemperatureUnitText(), QStringLiteral("[\u00B0C]"));
    for (int tag : {3, 4, 5, 6})
        EXPECT_EQ(e.LabelText(tag), std::optional<QString>(QString())) << tag;
    // Loading only reads; the file first appears when the choice is saved.
    EXPECT_FALSE(QFile::exists(dir.file("units.dat")));
}

TEST_F(Units, LadenReadsStoredChoice) {
    const struct {
        const char* name;
        // Exact bytes, so carriage returns, blanks and a missing last line end reach the reader
        // unchanged.
        QByteArray content;
        int capacity, power, temperature;
        // Kept apart from the indices because an out-of-range 7 and a stored 0 both end at index 0
        // and differ only in this flag.
        bool capSel, powSel, tempSel;
    } faelle[] = {
        {"plain", "1\n2\n1\n", 1, 2, 1, true, true, true},
        {"windows_line_ends_blanks", " 3\r\n1 \r\n0", 3, 1, 0, true, true, true},
        {"extra_lines_ignored", "2\n0\n1\nwhatever\n", 2, 0, 1, true, true, true},
        // 7 has no capacity button: index stays 0, nothing selected in that group only
        {"out_of_range_capacity", "7\n1\n1\n", 0, 1, 1, false, true, true},
    };
    for (const auto& f : faelle) {
        TestFolder dir;
        dir.write("units.dat", f.content);
        TEinheiten e;
        e.Laden(dir.path());
        EXPECT_EQ(e.CapacityIndex(), f.capacity) << f.name;
        EXPECT_EQ(e.PowerIndex(), f.power) << f.name;
        EXPECT_EQ(e.TemperatureIndex(), f.temperature) << f.name;
        EXPECT_EQ(e.CapacitySelected(), f.capSel) << f.name;
        EXPECT_EQ(e.PowerSelected(), f.powSel) << f.name;
        EXPECT_EQ(e.TemperatureSelected(), f.tempSel) << f.name;
        // loading commits what was read
        EXPECT_EQ(e.CommittedCapacityIndex(), f.capacity) << f.name;
        EXPECT_EQ(e.CommittedPowerIndex(), f.power) << f.name;
        EXPECT_EQ(e.CommittedTemperatureIndex(), f.temperature) << f.name;
    }
}

// Three whole numbers in the first three lines are required. One bad line discards the entire
// file, even a valid 1 before it, while a number that is merely out of range costs only its own
// group.
TEST_F(Units, MalformedFileCountsAsMissingAndStaysUntouched) {
    const struct {
        const char* name;
        QByteArray content;
    } faelle[] = {
        {"two_lines", "1\n1\n"},
        {"not_a_number", "1\nHP\n1\n"},
        {"decimal_number", "1\n1.0\n1\n"},
        {"empty_line_in_between", "1\n\n1\n1\n"},
        {"empty_file", ""},
    };
    for (const auto& f : faelle) {
        TestFolder dir;
        dir.write("units.dat", f.content);
        TEinheiten e;
        e.Laden(dir.path());
        EXPECT_FALSE(e.CapacitySelected() || e.PowerSelected() || e.TemperatureSelected()) << f.name;
        EXPECT_EQ(e.CapacityIndex() + e.PowerIndex() + e.TemperatureIndex(), 0) << f.name;
        // Laden must not replace a damaged file with defaults; its bytes stay as found.
        EXPECT_EQ(dir.read("units.dat"), f.content) << f.name;
    }
}

TEST_F(Units, CancelOnFirstStartSelectsDefaultsAndOkSavesThem) {
    TestFolder dir;
    TEinheiten e;
    e.Laden(dir.path());
    // True means that at least one group had no selection and was filled with index 0.
    ASSERT_TRUE(e.AbbrechenErgaenzen());
    EXPECT_EQ(e.CapacityText(), QStringLiteral("kW"));
    EXPECT_EQ(e.PowerText(), QStringLiteral("kW"));
    EXPECT_EQ(e.TemperatureText(), QStringLiteral("\u00B0C  -  K"));
    e.Uebernehmen(dir.path());
    EXPECT_EQ(dir.read("units.dat"), QByteArray("0\n0\n0\n"));

    // the saved file reads back as a full choice: a second cancel has nothing to add
    TEinheiten again;
    // A second object shows that the choice comes from the file and not from memory. The three
    // stored zeros count as selected.
    again.Laden(dir.path());
    EXPECT_FALSE(again.AbbrechenErgaenzen());
}

TEST_F(Units, CancelWithFullChoiceKeepsFileAndCommittedUnits) {
    TestFolder dir;
    dir.write("units.dat", "0\n0\n0\n");
    TEinheiten e;
    e.Laden(dir.path());
    // Changes the current index only; the committed index stays 0 and is what Cancel goes back to.
    e.SelectPower(1); // HP clicked, then Cancel: the click goes, kW stays for every window
    EXPECT_FALSE(e.AbbrechenErgaenzen());
    EXPECT_EQ(e.PowerIndex(), 0);
    EXPECT_EQ(e.PowerText(), QStringLiteral("kW"));
    EXPECT_EQ(e.CommittedPowerIndex(), 0);
    EXPECT_EQ(dir.read("units.dat"), QByteArray("0\n0\n0\n"));
}

TEST_F(Units, CancelFillsOnlyTheMissingGroup) {
    TestFolder dir;
    dir.write("units.dat", "1\n9\n1\n"); // power 9 has no button
    TEinheiten e;
    e.Laden(dir.path());
    // Only power is filled in. Capacity and temperature keep the 1 that was loaded, so the
    // defaults do not overwrite a valid choice.
    EXPECT_TRUE(e.AbbrechenErgaenzen());
    EXPECT_EQ(e.CapacityIndex(), 1);
    EXPECT_EQ(e.PowerText(), QStringLiteral("kW"));
    EXPECT_EQ(e.TemperatureIndex(), 1);
}

TEST_F(Units, OkWritesCurrentIndicesAndCommits) {
    TestFolder dir;
    dir.write("units.dat", "0\n0\n0\n");
    TEinheiten e;
    e.Laden(dir.path());
    e.SelectCapacity(2);
    e.SelectTemperature(1);
    EXPECT_EQ(e.CommittedCapacityIndex(), 0); // not yet confirmed
    e.Uebernehmen(dir.path());
    // The lines are capacity, power, temperature. The untouched power keeps its 0 in the middle.
    EXPECT_EQ(dir.read("units.dat"), QByteArray("2\n0\n1\n"));
    EXPECT_EQ(e.CommittedCapacityIndex(), 2);
    EXPECT_EQ(e.CommittedTemperatureIndex(), 1);
}

TEST_F(Units, SpeichernCreatesFolderAndReportsFailure) {
    TestFolder dir;
    TEinheiten e;
    e.SelectPower(2);
    // Neither "neu" nor "ini" exists yet, so both levels must be created. Groups without a
    // selection are written as 0.
    e.Speichern(dir.file("neu/ini"));
    EXPECT_EQ(dir.read("neu/ini/units.dat"), QByteArray("0\n2\n0\n"));

    // a plain file where the folder should be: nothing can be written there
    dir.write("blocked", "x");
    EXPECT_THROW(e.Speichern(dir.file("blocked")), SelkonError);
    EXPECT_EQ(dir.read("blocked"), QByteArray("x"));
}

TEST_F(Units, HiddenConverterReadsLocaleTextAndRejectsGarbage) {
    // German uses the comma as decimal sign and the point for grouping, so both spellings below
    // need their own handling.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TEinheiten e;
    e.SelectCapacity(1);
    EXPECT_DOUBLE_EQ(KapazitaetTextZuKW(QStringLiteral("6826"), e), 2);               // 6826/3413
    EXPECT_DOUBLE_EQ(KapazitaetTextZuKW(QStringLiteral(" 6826,0 "), e), 2);           // German comma
    EXPECT_DOUBLE_EQ(KapazitaetTextZuKW(QStringLiteral("3413.5"), e), 3413.5 / 3413); // plain point
    EXPECT_THROW(KapazitaetTextZuKW(QStringLiteral("abc"), e), SelkonError);
    // Empty input is an error and does not count as 0 kW.
    EXPECT_THROW(KapazitaetTextZuKW(QString(), e), SelkonError);
}

} // namespace
