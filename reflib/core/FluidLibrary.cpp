/*
 * Loads fluids on demand from one chosen folder and remembers the outcome for each designation,
 * success or failure, until the folder changes. Folder and file names are matched without regard
 * to letter case, so they are also found on a case-sensitive file system. setFolder must have
 * succeeded once before find can load anything. One mutex guards the folder and the remembered
 * entries together, so the entries always belong to the current folder.
 */
#include "reflib/FluidLibrary.hpp"

#include "reflib/Error.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace reflib {

namespace fs = std::filesystem;

namespace {

char upper(char c) {
    // toupper is defined only for unsigned char values and EOF, so a negative char has to be
    // converted first.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool isDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::optional<fs::path> findChildIgnoringCase(const fs::path& dir, std::string_view name,
                                              bool wantDirectory) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!equalIgnoringCase(entry, name)) continue;
        std::error_code ec2;
        const bool ok = wantDirectory ? it->is_directory(ec2) : it->is_regular_file(ec2);
        // A match of the wrong kind does not end the search: a directory named "r32.ref" is passed
        // over and a later regular file can still match.
        if (ok) return it->path();
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> resolveIgnoringCase(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path current = path.has_root_path() ? path.root_path() : fs::path(".");
    for (const fs::path& part : path.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        fs::path next = current / part;
        // The spelling as given wins; the directory is listed only when that does not exist. ".."
        // is never looked up by name.
        if (name != ".." && !fs::exists(next, ec)) {
            auto match = findChildIgnoringCase(current, name, false);
            if (!match) match = findChildIgnoringCase(current, name, true);
            if (!match) return std::nullopt;
            next = *match;
        }
        current = next;
    }
    return current;
}

bool FluidLibrary::setFolder(const fs::path& folder) {
    const auto resolved = resolveIgnoringCase(folder);
    if (!resolved || !isDirectory(*resolved)) return false;
    std::lock_guard lock(mutex_);
    // Selecting the same folder again keeps the loaded fluids; a different one drops them,
    // remembered failures included.
    if (folder_ != resolved) {
        folder_ = resolved;
        entries_.clear();
    }
    return true;
}

std::optional<fs::path> FluidLibrary::folder() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

std::shared_ptr<const Fluid> FluidLibrary::find(std::string_view designation) {
    designation = trim(designation);
    // Held during the load as well, so two threads asking for the same new fluid read its file
    // once.
    std::lock_guard lock(mutex_);
    for (const Entry& e : entries_) {
        if (!equalIgnoringCase(e.key, designation)) continue;
        if (e.fluid) return e.fluid;
        throw Error(e.status, e.message);
    }
    if (!folder_) throw Error(Status::UnknownFluid, "no fluid folder selected");
    // Separators and colons are refused so that the designation stays a plain file name inside the
    // folder. These errors are thrown before an entry exists and are not remembered.
    if (designation.empty() || designation.size() > 64 ||
        designation.find_first_of("/\\:") != std::string_view::npos)
        throw Error(Status::UnknownFluid, "invalid fluid designation");

    Entry entry;
    entry.key.resize(designation.size());
    std::transform(designation.begin(), designation.end(), entry.key.begin(), upper);
    const auto file = findChildIgnoringCase(*folder_, std::string(designation) + ".ref", false);
    if (!file) {
        entry.status = Status::UnknownFluid;
        entry.message = "no fluid file for " + std::string(designation);
    } else {
        try {
            entry.fluid = std::make_shared<const Fluid>(loadFluid(*file));
            entry.status = Status::Ok;
        } catch (const Error& e) {
            entry.status = e.status() == Status::UnknownFluid ? Status::UnknownFluid : Status::BadFluidFile;
            entry.message = e.what();
        }
    }
    // Failures are stored too: a file added after a failed lookup is not seen until the folder
    // changes.
    entries_.push_back(entry);
    if (entry.fluid) return entry.fluid;
    throw Error(entry.status, entry.message);
}

} // namespace reflib
