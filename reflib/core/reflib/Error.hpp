#pragma once

#include <stdexcept>
#include <string>

namespace reflib {

// Status values of the C interface; the core reports them through Error so the interface can
// map every failure to a status without knowing where it came from.
enum class Status : int {
    Ok = 0,
    UnknownFluid = 1,  // no fluid file for the designation
    BadFluidFile = 2,  // file present but unreadable or inconsistent
    OutOfRange = 3,    // temperature/pressure outside what the equation covers
    NotVapour = 4,     // requested vapour state is liquid or two-phase
    NoConvergence = 5, // an iteration did not converge; never return a guess
    InvalidArgument = 6,
    MissingFolder = 7,
    Internal = 9,
};

class Error : public std::runtime_error {
public:
    Error(Status status, const std::string& what) : std::runtime_error(what), status_(status) {}
    Status status() const noexcept { return status_; }

private:
    Status status_;
};

} // namespace reflib
