#pragma once

#include "reflib/Error.hpp"
#include "reflib/Fluid.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reflib {

// The folder of fluid files and the fluids read from it. Each file is read once; later look-ups
// (also of designations without a file) are answered from memory. Thread-safe; the returned
// fluids are immutable and stay valid after the folder changes.
class FluidLibrary {
public:
    // False, and the previous folder stays selected, when the folder does not exist.
    bool setFolder(const std::filesystem::path& folder);
    std::optional<std::filesystem::path> folder() const;

    // Designation compared without regard to case, surrounding blanks ignored. Throws
    // Error(UnknownFluid) when there is no file, Error(BadFluidFile) when it cannot be used.
    std::shared_ptr<const Fluid> find(std::string_view designation);

private:
    struct Entry {
        std::string key; // designation in upper case
        std::shared_ptr<const Fluid> fluid;
        Status status;
        std::string message;
    };

    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> folder_;
    std::vector<Entry> entries_;
};

// The existing path that equals `path` when the case of its components is ignored (fluid folders
// come from installations made on case-insensitive file systems).
std::optional<std::filesystem::path> resolveIgnoringCase(const std::filesystem::path& path);

} // namespace reflib
