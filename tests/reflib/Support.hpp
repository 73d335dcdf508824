#pragma once

#include "reflib/Fluid.hpp"
#include "reflib/FluidLibrary.hpp"

#include <memory>
#include <string>
#include <vector>

namespace reflib::test {

constexpr double kT0 = 273.15;

// The committed fluid files, read once for the whole test program.
inline const Fluid& fluid(const std::string& designation) {
    static FluidLibrary* library = [] {
        auto* lib = new FluidLibrary;
        lib->setFolder(REFLIB_FLUIDS_DIR);
        return lib;
    }();
    return *library->find(designation);
}

// The refrigerants of the program's range checks: pure fluids and pseudo-pure blends.
inline const std::vector<std::string> kMainFluids = {"R134a", "R22",   "R404A", "R507",
                                                     "R407C", "R410A", "R717",  "R744"};

// Every fluid file that the converter writes.
inline const std::vector<std::string> kAllFluids = {
    "R11",  "R12",   "R13",   "R14",   "R22",  "R23",  "R113",  "R114", "R125", "R134a", "R152A", "R227",
    "R290", "R404A", "R407C", "R410A", "R507", "R600", "R600A", "R717", "R718", "R744",  "R1270", "RE170"};

// Upper end of the program's temperature range, K (CO2 is transcritical above +25 °C).
inline double rangeTop(const std::string& designation) {
    return kT0 + (designation == "R744" ? 25.0 : 60.0);
}

} // namespace reflib::test
