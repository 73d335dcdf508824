// ASEREP32.so as the program uses it: loaded with dlopen by path, the exports looked up by name,
// program units converted to the interface's SI units.

#include "aserep32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Loads the shared library at run time and checks its exports against known property values,
// inverse calculations, refused states and folder selection. The suite opens the library once and
// stores the looked-up functions in one Api table that all tests share. Before each test SetUp
// selects the fluids folder again, because the selection lives in the library and a test may
// change it. Calls take and return SI units, with kT0 shifting between °C and K, and the low byte
// of the returned status is 0 on success.
constexpr double kT0 = 273.15;

// The pointer types come from the header through decltype, so a changed signature there is a
// compile error here. The operand is not evaluated, so the program needs no link to the library.
// Pointers stay null until bind fills them.
struct Api {
    void* handle = nullptr;
    decltype(&ILK_Set_Fluids) setFluids = nullptr;
    decltype(&ILK_p_D) p_D = nullptr;
    decltype(&ILK_t_B) t_B = nullptr;
    decltype(&ILK_t_D) t_D = nullptr;
    decltype(&ILK_h_L) h_L = nullptr;
    decltype(&ILK_h_V) h_V = nullptr;
    decltype(&ILK_V_V) V_V = nullptr;
    decltype(&ILK_Tvph) Tvph = nullptr;
    decltype(&ILK_Tvps) Tvps = nullptr;
    decltype(&ILK_s_V) s_V = nullptr;
};

// F is deduced from the field, which gives the cast its type. The ASSERT leaves only this
// function, so after one missing export the caller goes on to the next name.
template <class F> void bind(void* handle, const char* name, F& fn) {
    fn = reinterpret_cast<F>(dlsym(handle, name));
    ASSERT_NE(fn, nullptr) << name << ": " << dlerror();
}

class AserepLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // RTLD_NOW makes unresolved symbols fail here and not at the first call; RTLD_LOCAL keeps
        // the library's symbols out of the lookup for others.
        api.handle = dlopen(ASEREP32_PATH, RTLD_NOW | RTLD_LOCAL);
        // Must stop before the binds: dlsym with a null handle may search the program itself
        // instead of failing.
        ASSERT_NE(api.handle, nullptr) << dlerror();
        bind(api.handle, "ILK_Set_Fluids", api.setFluids);
        bind(api.handle, "ILK_p_D", api.p_D);
        bind(api.handle, "ILK_t_B", api.t_B);
        bind(api.handle, "ILK_t_D", api.t_D);
        bind(api.handle, "ILK_h_L", api.h_L);
        bind(api.handle, "ILK_h_V", api.h_V);
        bind(api.handle, "ILK_V_V", api.V_V);
        bind(api.handle, "ILK_Tvph", api.Tvph);
        bind(api.handle, "ILK_Tvps", api.Tvps);
        bind(api.handle, "ILK_s_V", api.s_V);
    }
    void SetUp() override {
        // Ends the test here if loading failed, before a null function pointer is called.
        ASSERT_NE(api.handle, nullptr);
        ASSERT_EQ(api.setFluids(REFLIB_FLUIDS_DIR) & 0xff, 0);
    }
    // Static because SetUpTestSuite has no test object, and each test runs in a new one.
    static Api api;
};

Api AserepLibrary::api;

// Only the low byte decides; higher bits are ignored, so a status such as 0x100 still counts as
// success.
bool ok(int status) {
    return (status & 0xff) == 0;
}

// Check values of the selection program, in its units (°C, bar, kJ/kg, m3/kg, kJ/(kg K), IIR
// reference), computed by an independent implementation of the same equations. Tolerance: one
// unit of the last digit given.
struct CheckValue {
    const char* fluid;
    const char* operation;
    // The meaning depends on the operation: temperature then pressure for vapour values, pressure
    // then enthalpy or entropy for the inversions. b is 0 where the operation takes one argument.
    double a, b; // arguments in program units
    double expected, tolerance;
};

// R407C has different bubble and dew temperatures at the same 10 bar, 18.68720 and 24.31895 °C, so
// mixed-up exports would be noticed.
const CheckValue kCheckValues[] = {
    {"R134a", "DewPressure", 0.0, 0, 2.928032, 1e-6},
    {"R134a", "LiquidEnthalpy", 40.0, 0, 256.4093, 1e-4},
    {"R134a", "VapourEnthalpy", 0.0, 1.0, 403.7304, 1e-4},
    {"R134a", "VapourVolume", 0.0, 1.0, 0.2163026, 1e-7},
    {"R134a", "VapourEntropy", 0.0, 1.0, 1.828826, 1e-6},
    {"R22", "DewPressure", -10.0, 0, 3.547860, 1e-6},
    {"R717", "DewPressure", -10.0, 0, 2.906395, 1e-6},
    {"R717", "VapourEnthalpy", -25.0, 1.0, 1437.439, 1e-3},
    {"R744", "DewPressure", 0.0, 0, 34.85141, 1e-5},
    {"R744", "VapourVolume", -35.0, 10.0, 0.03976610, 1e-8},
    {"R404A", "DewPressure", -30.0, 0, 2.022337, 1e-6},
    {"R407C", "BubbleTemperature", 10.0, 0, 18.68720, 1e-5},
    {"R407C", "DewTemperature", 10.0, 0, 24.31895, 1e-5},
    {"R410A", "DewPressure", 0.0, 0, 7.980830, 1e-6},
    {"R507", "DewPressure", -30.0, 0, 2.128299, 1e-6},
    {"R404A", "TemperatureFromPH", 1.0, 351.0, -31.86852, 1e-5},
    {"R22", "EnthalpyFromPS", 1.0, 1.846, 392.4182, 1e-4},
};

TEST_F(AserepLibrary, ProgramCheckValues) {
    for (const CheckValue& c : kCheckValues) {
        SCOPED_TRACE(std::string(c.fluid) + " " + c.operation);
        const std::string op = c.operation;
        // The NaN results and the status of -1 (low byte 255) make a row fail if its operation
        // matches no branch below.
        double r = std::nan(""), T = std::nan(""), second = std::nan("");
        int status = -1;
        if (op == "DewPressure") {
            // 0 °C goes in as 273.15 K, and 292803.2 Pa come back as 2.928032 bar.
            status = api.p_D(c.fluid, c.a + kT0, &r);
            r /= 1e5;
        } else if (op == "LiquidEnthalpy") {
            status = api.h_L(c.fluid, c.a + kT0, &r);
            r /= 1e3;
        } else if (op == "VapourEnthalpy") {
            status = api.h_V(c.fluid, c.a + kT0, c.b * 1e5, &r);
            r /= 1e3;
        } else if (op == "VapourVolume") {
            // Volume is m3/kg on both sides, so only the arguments are converted.
            status = api.V_V(c.fluid, c.a + kT0, c.b * 1e5, &r);
        } else if (op == "VapourEntropy") {
            status = api.s_V(c.fluid, c.a + kT0, c.b * 1e5, &r);
            r /= 1e3;
        } else if (op == "BubbleTemperature") {
            status = api.t_B(c.fluid, c.a * 1e5, &r);
            r -= kT0;
        } else if (op == "DewTemperature") {
            status = api.t_D(c.fluid, c.a * 1e5, &r);
            r -= kT0;
        } else if (op == "TemperatureFromPH") {
            // For example 1 bar and 351 kJ/kg go in as 1e5 Pa and 351000 J/kg.
            status = api.Tvph(c.fluid, c.a * 1e5, c.b * 1e3, &r, &second);
            r -= kT0;
        } else if (op == "EnthalpyFromPS") {
            // Takes two calls: temperature from pressure and entropy, then enthalpy at that
            // temperature and the same pressure.
            status = api.Tvps(c.fluid, c.a * 1e5, c.b * 1e3, &T, &second);
            // Skipped after a failure, so that the status of the first call is the one reported.
            if (ok(status)) status = api.h_V(c.fluid, T, c.a * 1e5, &r);
            r /= 1e3;
        }
        ASSERT_TRUE(ok(status)) << "status " << status;
        EXPECT_NEAR(r, c.expected, c.tolerance);
    }
}

// The second result of the inversions is the density of the vapour found.
TEST_F(AserepLibrary, InversionsReturnDensity) {
    double v, T, rho;
    // Volume and enthalpy are taken at one known state, 30 °C and 5 bar. The inversion must lead
    // back to that temperature and to the reciprocal of that volume.
    ASSERT_TRUE(ok(api.V_V("R22", kT0 + 30.0, 5e5, &v)));
    double h;
    ASSERT_TRUE(ok(api.h_V("R22", kT0 + 30.0, 5e5, &h)));
    ASSERT_TRUE(ok(api.Tvph("R22", 5e5, h, &T, &rho)));
    EXPECT_NEAR(T, kT0 + 30.0, 1e-6);
    EXPECT_NEAR(rho * v, 1.0, 1e-6);
}

TEST_F(AserepLibrary, DesignationIgnoresCase) {
    double a = 0, b = 0;
    ASSERT_TRUE(ok(api.p_D("R134a", kT0, &a)));
    ASSERT_TRUE(ok(api.p_D("r134A", kT0, &b)));
    // Exact equality is intended: both spellings must run the same calculation on the same fluid.
    EXPECT_EQ(a, b);
}

// Failures: non-zero status, and the result variables keep what the caller had in them.
struct Failure {
    const char* what;
    // The table is passed in because these rows are built before the library is loaded. Calls with
    // a single result ignore the last pointer.
    std::function<int(const Api&, double*, double*)> call;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const Failure kFailures[] = {
    {"unknown fluid", [](const Api& a, double* r, double*) { return a.p_D("R999", kT0, r); }},
    {"fluid without equation", [](const Api& a, double* r, double*) { return a.h_L("R13B1", kT0, r); }},
    {"no fluid name", [](const Api& a, double* r, double*) { return a.p_D(nullptr, kT0, r); }},
    {"below triple point", [](const Api& a, double* r, double*) { return a.p_D("R717", 190.0, r); }},
    {"saturation at critical T", [](const Api& a, double* r, double*) { return a.h_L("R134a", 374.22, r); }},
    {"saturation above critical T", [](const Api& a, double* r, double*) { return a.p_D("R744", 305.0, r); }},
    {"bubble T above critical p", [](const Api& a, double* r, double*) { return a.t_B("R407C", 50e5, r); }},
    {"dew T at zero pressure", [](const Api& a, double* r, double*) { return a.t_D("R22", 0.0, r); }},
    {"vapour that is liquid", [](const Api& a, double* r, double*) { return a.h_V("R134a", kT0, 10e5, r); }},
    {"volume of liquid",
     [](const Api& a, double* r, double*) { return a.V_V("R404A", kT0 - 20.0, 10e5, r); }},
    {"entropy of liquid", [](const Api& a, double* r, double*) { return a.s_V("R717", kT0, 10e5, r); }},
    {"T(p,h) of subcooled liquid",
     [](const Api& a, double* r, double* d) { return a.Tvph("R134a", 3e5, 150e3, r, d); }},
    {"T(p,s) in two-phase",
     [](const Api& a, double* r, double* d) { return a.Tvps("R410A", 8e5, 1200, r, d); }},
    {"temperature not a number", [](const Api& a, double* r, double*) { return a.h_V("R22", kNaN, 1e5, r); }},
    {"null result", [](const Api& a, double*, double*) { return a.p_D("R22", kT0, nullptr); }},
};

TEST_F(AserepLibrary, FailuresLeaveResultsUntouched) {
    for (const Failure& c : kFailures) {
        SCOPED_TRACE(c.what);
        // Two different marker values, so a write to either variable is seen, even one that stores
        // 0 or NaN.
        double r = -12345.0, second = -6789.0;
        EXPECT_FALSE(ok(c.call(api, &r, &second)));
        EXPECT_EQ(r, -12345.0);
        EXPECT_EQ(second, -6789.0);
    }
}

// The limits a caller names when a state is refused: the saturation line's ends.
TEST_F(AserepLibrary, LimitsOfAFluid) {
    auto limits = reinterpret_cast<decltype(&ILK_Limits)>(dlsym(api.handle, "ILK_Limits"));
    ASSERT_NE(limits, nullptr);
    double Tc = 0, pc = 0, Tmin = 0;
    ASSERT_TRUE(ok(limits("R134a", &Tc, &pc, &Tmin)));
    EXPECT_NEAR(Tc - kT0, 101.06, 0.05);
    EXPECT_NEAR(pc / 1e5, 40.59, 0.05);
    EXPECT_NEAR(Tmin, 169.85, 0.5); // the triple point
    double p = 0;
    // Brackets the limit: 0.1 K above the reported critical temperature is refused, 1 K below it
    // is accepted.
    EXPECT_FALSE(ok(api.p_D("R134a", Tc + 0.1, &p)));
    EXPECT_TRUE(ok(api.p_D("R134a", Tc - 1, &p)));
    // Tc still holds the R134a value, so it is overwritten to make a write by the failing call
    // visible.
    Tc = -1;
    EXPECT_EQ(limits("R999", &Tc, &pc, &Tmin) & 0xff, 1); // unknown fluid; nothing written
    EXPECT_EQ(Tc, -1);
    EXPECT_FALSE(ok(limits("R134a", nullptr, &pc, &Tmin)));
}

TEST_F(AserepLibrary, MissingFolderIsReportedAndKeepsTheSelection) {
    EXPECT_FALSE(ok(api.setFluids("/nonexistent/reflibs")));
    EXPECT_FALSE(ok(api.setFluids(nullptr)));
    double p = 0;
    // Still works with the folder that SetUp selected; the two failed calls did not clear it.
    EXPECT_TRUE(ok(api.p_D("R22", kT0, &p)));
    // The folder itself found in another case.
    std::string upper = REFLIB_FLUIDS_DIR;
    // Replaces the last six characters, so the configured path must end in "fluids" without a
    // trailing slash.
    upper.replace(upper.size() - 6, 6, "FLUIDS");
    EXPECT_TRUE(ok(api.setFluids(upper.c_str())));
    EXPECT_TRUE(ok(api.p_D("R22", kT0, &p)));
}

} // namespace
