// The refrigerants the search offers. Plain data without Qt, so that the command line's option
// declarations (built into a small documentation tool as well) can read the same table.
#pragma once

#include <array>
#include <cstddef>

// Written once for the search page and the command line: the list item the user sees, the
// refrigerant whose data it searches ("R404A, R507" searches R404A), and whether the list each mode
// starts from holds it. Table order is the order of those start lists; R744 only joins the list
// when the families allow it.
enum class SuchKaeltemittel { R134a, R22, R404A, R407C, R410A, R717, R744 };
struct TSuchKaeltemittel {
    SuchKaeltemittel Kennung;
    const char* Eintrag;
    const char* Name;
    bool VerdichterStart; // in the compressor mode's start list
    bool AggregatStart;   // in the units mode's start list
};
inline constexpr std::array<TSuchKaeltemittel, 7> kSuchKaeltemittel = {{
    {SuchKaeltemittel::R134a, "R134a", "R134a", true, true},
    {SuchKaeltemittel::R22, "R22", "R22", true, true},
    {SuchKaeltemittel::R404A, "R404A, R507", "R404A", true, true},
    {SuchKaeltemittel::R407C, "R407C", "R407C", true, true},
    {SuchKaeltemittel::R410A, "R410A", "R410A", true, false},
    {SuchKaeltemittel::R717, "R717", "R717", true, true},
    {SuchKaeltemittel::R744, "R744", "R744", false, false},
}};
static_assert([] {
    for (std::size_t i = 0; i < kSuchKaeltemittel.size(); ++i)
        if (static_cast<std::size_t>(kSuchKaeltemittel[i].Kennung) != i) return false;
    return true;
}());
