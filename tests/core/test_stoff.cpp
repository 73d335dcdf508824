// The property service over the built library: units, messages and the stale result slots.
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString kLib = QStringLiteral(SELKON_DIR "/ASEREP32.so");
const QString kFluids = QStringLiteral(SELKON_FLUIDS);

struct Recorder {
    QStringList meldungen;
    TMeldung senke() {
        return [this](const QString& m) { meldungen << m; };
    }
};

} // namespace

TEST(Stoff, ProgramUnitsAndCheckValues) {
    Recorder r;
    TStoff s(kLib, kFluids, r.senke());
    s.SetFluid("R134a");
    // Check values from an independent evaluation of the published R134a equation (IIR reference).
    EXPECT_NEAR(s.DewPressure(0), 2.928032, 2.928032 * 5e-4);
    EXPECT_NEAR(s.LiquidEnthalpy(40), 256.4093, 0.1);
    EXPECT_NEAR(s.VapourEnthalpy(0, 1), 403.7304, 0.1);
    EXPECT_NEAR(s.VapourVolume(0, 1), 0.2163026, 0.2163026 * 5e-4); // m³/kg, not divided by 1000
    EXPECT_NEAR(s.VapourEntropy(0, 1), 1.828826, 5e-4);
    // Inverse functions give the state back.
    const double h = s.VapourEnthalpy(30, 2);
    EXPECT_NEAR(s.TemperatureFromPH(2, h), 30, 0.01);
    EXPECT_NEAR(s.EnthalpyFromPS(2, s.VapourEntropy(30, 2)), h, 0.01);
    // The liquid at the bubble point of the dew pressure of 40 °C is the liquid at 40 °C.
    EXPECT_NEAR(s.LiquidEnthalpyAtPressure(s.DewPressure(40)), 256.4093, 0.1);
    EXPECT_TRUE(r.meldungen.isEmpty()) << r.meldungen.join("; ").toStdString();
    EXPECT_EQ(s.Fehler(), 0);

    s.SetFluid("R407C"); // a blend with glide: bubble below dew at the same pressure
    EXPECT_NEAR(s.DewTemperature(10) - s.BubbleTemperature(10), 24.31895 - 18.68720, 0.01);
}

TEST(Stoff, FailedCallsReportAndReturnTheStaleSlot) {
    Recorder r;
    TStoff s(kLib, kFluids, r.senke());
    s.SetFluid("R22");
    const double p = s.DewPressure(-10);
    EXPECT_NEAR(p, 3.547860, 3.547860 * 5e-4);
    s.SetFluid("R999");
    EXPECT_DOUBLE_EQ(s.DewPressure(0), p);                // the previous call's value
    EXPECT_DOUBLE_EQ(s.VapourVolume(0, 1), p * 100000.0); // same slot, unscaled
    s.EnthalpyFromPS(1, 1.8);
    EXPECT_EQ(r.meldungen, (QStringList{"Error: dew point pressure", "Error: specific volume",
                                        "Error: temperature t=t(p,s)", "Error: vapour enthalpy"}));
    r.meldungen.clear();
    s.LiquidEnthalpyAtPressure(5);
    EXPECT_EQ(r.meldungen, (QStringList{"Error: bubble point temperature", "Error: liquid enthalpy"}));
    s.SetFluid("R22");
    s.VapourEnthalpy(-40, 10); // liquid, not vapour
    EXPECT_EQ(r.meldungen.last(), "Error: vapour enthalpy");
}

TEST(Stoff, MissingFluidFolderOrLibrary) {
    {
        // A copy of the library, as start-up makes one in the settings folder: its own instance,
        // untouched by the fluid folder other tests chose.
        TestFolder tmp;
        ASSERT_TRUE(QFile::copy(kLib, tmp.file("aserep32.so")));
        Recorder r;
        TStoff s(tmp.file("aserep32.so"), QStringLiteral("/nonexistent/REFLIBS"), r.senke());
        ASSERT_EQ(r.meldungen.size(), 1);
        EXPECT_EQ(r.meldungen[0],
                  "Der Ordner der Stoffdateien /nonexistent/REFLIBS fehlt. Bitte installieren Sie "
                  "das Programm neu.");
        s.SetFluid("R134a");
        s.DewPressure(0);
        EXPECT_EQ(r.meldungen.size(), 2);
        EXPECT_EQ(r.meldungen.last(), "Error: dew point pressure");
    }
    {
        Recorder r;
        TStoff s(QStringLiteral("/nonexistent/aserep32.so"), kFluids, r.senke());
        s.SetFluid("R134a");
        EXPECT_EQ(s.DewPressure(0), 0.0); // nothing was ever written
        s.TemperatureFromPH(1, 400);
        ASSERT_EQ(r.meldungen.size(), 3);
        EXPECT_TRUE(r.meldungen[0].startsWith("Die Stoffdaten-Bibliothek /nonexistent/aserep32.so kann nicht "
                                              "geladen werden: "))
            << r.meldungen[0].toStdString();
        EXPECT_EQ(r.meldungen.mid(1),
                  (QStringList{"Error: dew point pressure", "Error: temperature t=t(p,h)"}));
    }
}

// Answers given again from memory are those of the library, slots included: a failed call after a
// remembered one returns the remembered value, and the second-slot enthalpy of the isentropic
// state does not mix with the plain vapour enthalpy at the same state.
TEST(Stoff, RememberedAnswersEqualTheLibrarysAndFailuresAreReportedEachTime) {
    Recorder r;
    TStoff s(kLib, kFluids, r.senke());
    auto runde = [&s] {
        std::vector<double> w;
        for (const char* fluid : {"R404A", "R134a"}) {
            s.SetFluid(QString::fromLatin1(fluid));
            const double p0 = s.DewPressure(-10), pc = s.DewPressure(45);
            const double t = s.BubbleTemperature(pc) + s.DewTemperature(p0);
            const double h1 = s.VapourEnthalpy(20, p0), v1 = s.VapourVolume(20, p0);
            const double s1 = s.VapourEntropy(20, p0);
            const double h2 = s.EnthalpyFromPS(pc, s1);
            const double ths = s.VapourEnthalpy(s.TemperatureFromPH(pc, h2), pc);
            w.insert(w.end(), {p0, pc, t, h1, v1, s1, h2, ths, s.LiquidEnthalpyAtPressure(pc)});
        }
        return w;
    };
    const std::vector<double> frisch = runde();
    const std::vector<double> gemerkt = runde();
    ASSERT_EQ(frisch.size(), gemerkt.size());
    for (std::size_t i = 0; i < frisch.size(); ++i)
        EXPECT_EQ(frisch[i], gemerkt[i]) << i; // bit for bit
    EXPECT_TRUE(r.meldungen.isEmpty());

    s.SetFluid("R404A");
    const double p0 = s.DewPressure(-10);
    s.SetFluid("R999");
    EXPECT_EQ(s.DewPressure(-10), p0); // the stale slot holds the remembered answer
    EXPECT_EQ(s.DewPressure(-10), p0);
    EXPECT_EQ(r.meldungen, (QStringList{"Error: dew point pressure", "Error: dew point pressure"}));
    EXPECT_EQ(s.Fehler(), 2);
}
