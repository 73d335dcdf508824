// The property service over the built library: units, messages and the stale result slots.
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "TestSupport.h"

#include <QFile>
#include <QLocale>
#include <functional>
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
    QLocale::setDefault(QLocale::c());
    Recorder r;
    TStoff s(kLib, kFluids, r.senke());
    s.SetFluid("R22");
    const double p = s.DewPressure(-10);
    EXPECT_NEAR(p, 3.547860, 3.547860 * 5e-4);
    s.SetFluid("R999");
    EXPECT_DOUBLE_EQ(s.DewPressure(0), p);                // the previous call's value
    EXPECT_DOUBLE_EQ(s.VapourVolume(0, 1), p * 100000.0); // same slot, unscaled
    s.EnthalpyFromPS(1, 1.8);
    const QString unbekannt =
        QString::fromUtf8("R999: unbekanntes Kältemittel, es gibt keine Stoffdatei „R999.ref“");
    EXPECT_EQ(r.meldungen, QStringList(4, unbekannt));
    r.meldungen.clear();
    s.LiquidEnthalpyAtPressure(5);
    EXPECT_EQ(r.meldungen, QStringList(2, unbekannt));
    s.SetFluid("R22");
    s.VapourEnthalpy(-40, 10); // liquid, not vapour
    EXPECT_EQ(r.meldungen.last(),
              QString::fromUtf8("R22: Dampf bei -40.0 °C und 10.00 bar ist kein Dampf, der "
                                "Zustand liegt im Flüssigkeits- oder Nassdampfgebiet"));
}

// A refused state is named with the end of the saturation line it lies beyond.
TEST(Stoff, AFailureNamesRefrigerantStateAndReason) {
    QLocale::setDefault(QLocale::c());
    Recorder r;
    TStoff s(kLib, kFluids, r.senke());
    struct Fall {
        const char* fluid;
        std::function<void(TStoff&)> aufruf;
        const char* meldung; // its beginning
    };
    const Fall faelle[] = {
        {"R134a", [](TStoff& s) { s.DewPressure(500); },
         "R134a: Taupunkt bei 500.0 °C liegt über der kritischen Temperatur 101."},
        {"R404A", [](TStoff& s) { s.LiquidEnthalpy(95); },
         "R404A: Flüssigkeit bei 95.0 °C liegt über der kritischen Temperatur 72."},
        {"R717", [](TStoff& s) { s.DewPressure(-100); },
         "R717: Taupunkt bei -100.0 °C liegt unter der tiefsten Temperatur der Zustandsgleichung (-77."},
        {"R407C", [](TStoff& s) { s.BubbleTemperature(50); },
         "R407C: Siedepunkt bei 50.00 bar liegt über dem kritischen Druck 4"},
        // A vapour state outside what the equation covers.
        {"R744", [](TStoff& s) { s.VapourEnthalpy(20, -1); },
         "R744: Dampf bei 20.0 °C und -1.00 bar liegt außerhalb"},
    };
    for (const Fall& f : faelle) {
        r.meldungen.clear();
        s.SetFluid(QString::fromLatin1(f.fluid));
        f.aufruf(s);
        ASSERT_EQ(r.meldungen.size(), 1) << f.meldung;
        EXPECT_TRUE(r.meldungen.front().startsWith(QString::fromUtf8(f.meldung)))
            << r.meldungen.front().toStdString();
        EXPECT_EQ(StoffFehlerText(*s.LetzterFehler()), r.meldungen.front());
    }
}

// While a calculation collects, its failures reach the sink not at all: it words one message from
// the first. The count goes on, and collections nest.
TEST(Stoff, ACollectionKeepsTheFirstFailureForOneMessage) {
    Recorder r;
    TStoff s(kLib, kFluids, r.senke());
    s.SetFluid("R404A");
    {
        const TStoffSammlung aussen(s);
        s.DewPressure(-10);
        EXPECT_FALSE(aussen.Erster());
        {
            const TStoffSammlung innen(s);
            s.LiquidEnthalpy(95);
            s.DewPressure(200);
            ASSERT_TRUE(innen.Erster());
            EXPECT_EQ(innen.Erster()->Art, TStoffFehler::Zustand::Fluessigkeit);
            EXPECT_EQ(*innen.Erster()->T, 95);
            ASSERT_TRUE(innen.Erster()->Tkrit);
            EXPECT_NEAR(*innen.Erster()->Tkrit, 72.1, 0.2);
        }
        ASSERT_TRUE(aussen.Erster()); // the inner one's failure is the outer one's first too
        EXPECT_EQ(aussen.Erster()->Art, TStoffFehler::Zustand::Fluessigkeit);
    }
    EXPECT_TRUE(r.meldungen.isEmpty());
    EXPECT_EQ(s.Fehler(), 2);
    s.DewPressure(200);
    EXPECT_EQ(r.meldungen.size(), 1); // reported again once the collection is over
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
        // Without a fluid folder the library knows no fluid.
        EXPECT_TRUE(r.meldungen.last().startsWith(QString::fromUtf8("R134a: unbekanntes Kältemittel")))
            << r.meldungen.last().toStdString();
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
        for (int i : {1, 2})
            EXPECT_TRUE(r.meldungen[i].startsWith("R134a: ") &&
                        r.meldungen[i].contains("Stoffwertbibliothek ist nicht geladen"))
                << r.meldungen[i].toStdString();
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
    EXPECT_EQ(r.meldungen.size(), 2);
    EXPECT_TRUE(r.meldungen.first().startsWith("R999: "));
    EXPECT_EQ(s.Fehler(), 2);
}
