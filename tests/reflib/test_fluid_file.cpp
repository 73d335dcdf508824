// Fluid files: the reader, the converter's output and the folder look-up.

#include "Support.hpp"

#include "reflib/Error.hpp"
#include "reflib/Fluid.hpp"
#include "reflib/FluidLibrary.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace reflib::test {
namespace {

namespace fs = std::filesystem;

// Checks the fluid files from three sides: the parser's error reports, the committed files against
// the converter's output, and the look-up by folder and designation. For the parser, single lines
// of the intact R134a file are changed in memory, so each case has one known defect. The other
// tests work on real folders, and what they create lies in a TempDir. Files are read in binary
// mode, so comparisons are byte for byte.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A temporary folder removed at the end of the test.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the six X in place, so it needs a writable, null-terminated buffer; a
        // temporary's c_str() would not do.
        std::string tmpl = (fs::temp_directory_path() / "reflib-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    // Also runs when an ASSERT returns early from the test, so no folder is left behind.
    ~TempDir() { fs::remove_all(path); }
};

struct BrokenFile {
    const char* what;
    // Must be long enough to single out the line: "alphar power" alone fits many terms, so the
    // rows add the first coefficient.
    const char* replace; // line of R134a.ref to change (prefix) ...
    const char* with;    // ... and its replacement ("" removes it)
    const char* message; // expected in the error text
};

const BrokenFile kBroken[] = {
    {"unknown keyword", "gas_constant", "gas_konstant 8.314471", "unknown keyword"},
    {"bad number", "molar_mass", "molar_mass 0.10x", "invalid number"},
    {"missing number", "reducing", "reducing 374.18", "number expected"},
    {"extra text", "critical", "critical 374.21 4059280 5017.053 7", "unexpected text"},
    {"unknown residual term", "alphar power 0.05586817", "alphar polynomial 1 2 3 4",
     "unknown residual term"},
    {"missing gas constant", "gas_constant", "", "gas_constant"},
    {"missing ancillary", "ancillary rho_vapour", "", "density ancillaries"},
    {"unsupported density exponent", "alphar power 0.05586817", "alphar power 0.05586817 1.5 -0.5 0",
     "exponent"},
    {"unknown reference", "reference", "reference ASHRAE", "unknown reference"},
};

TEST(FluidFile, MalformedFilesAreRejectedWithTheLine) {
    const std::string original = readText(fs::path(REFLIB_FLUIDS_DIR) / "R134a.ref");
    for (const BrokenFile& c : kBroken) {
        SCOPED_TRACE(c.what);
        std::istringstream in(original);
        std::ostringstream out;
        bool replaced = false;
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 matches only at the start of the line. The flag limits the
            // change to the first match, leaving later lines with the same prefix intact.
            if (!replaced && line.rfind(c.replace, 0) == 0) {
                replaced = true;
                // An empty replacement writes nothing, not even a line end, so the line is really
                // gone.
                if (*c.with) out << c.with << '\n';
            } else {
                out << line << '\n';
            }
        }
        // Without this check, a prefix that no longer occurs would feed the intact file to the
        // parser.
        ASSERT_TRUE(replaced) << "line not found: " << c.replace;
        std::istringstream broken(out.str());
        try {
            parseFluid(broken, "R134a.ref");
            // Reached only if parseFluid did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.status(), Status::BadFluidFile);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Every designation of the program: a file exactly where a published equation exists.
TEST(FluidFile, OneFilePerDesignationWithPublishedEquation) {
    const char* withoutEquation[] = {"R13B1", "R407A", "R407B", "R502", "R503", "R723"};
    for (const std::string& name : kAllFluids) {
        EXPECT_TRUE(fs::exists(fs::path(REFLIB_FLUIDS_DIR) / (name + ".ref"))) << name;
        // Goes through the library, so the file must also parse and carry the designation that its
        // name promises.
        EXPECT_EQ(fluid(name).designation, name);
    }
    for (const char* name : withoutEquation)
        EXPECT_FALSE(fs::exists(fs::path(REFLIB_FLUIDS_DIR) / (std::string(name) + ".ref"))) << name;
    // Counts every directory entry, so one stray file of any kind fails the test.
    EXPECT_EQ(std::distance(fs::directory_iterator(REFLIB_FLUIDS_DIR), fs::directory_iterator()),
              static_cast<long>(kAllFluids.size()));
}

// The committed files are what the converter writes from the published coefficients (the part of
// the published files it reads, kept in reflib/eos-data).
TEST(FluidFile, CommittedFilesMatchConverterOutput) {
    ASSERT_TRUE(fs::is_directory(REFLIB_EOS_DATA_DIR)) << REFLIB_EOS_DATA_DIR;
    TempDir out;
    const std::string command = std::string("python3 ") + REFLIB_CONVERTER + " " + REFLIB_EOS_DATA_DIR + " " +
                                out.path.string() + " > /dev/null";
    // Non-zero also when python3 cannot be started. Only standard output is discarded, so the
    // converter's error messages stay visible.
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string& name : kAllFluids) {
        EXPECT_EQ(readText(out.path / (name + ".ref")),
                  readText(fs::path(REFLIB_FLUIDS_DIR) / (name + ".ref")))
            << name;
    }
}

TEST(FluidLibrary, LooksUpDesignationsAndFoldersIgnoringCase) {
    TempDir dir;
    fs::create_directory(dir.path / "RefLibs");
    // Folder and file are both stored in a spelling that differs from the one asked for below.
    fs::copy_file(fs::path(REFLIB_FLUIDS_DIR) / "R134a.ref", dir.path / "RefLibs" / "r134A.REF");

    FluidLibrary lib;
    EXPECT_FALSE(lib.setFolder(dir.path / "missing"));
    // After a failed first call there is still no folder, not the path that was tried.
    EXPECT_FALSE(lib.folder().has_value());
    ASSERT_TRUE(lib.setFolder(dir.path / "REFLIBS"));
    const auto a = lib.find("R134a");
    EXPECT_EQ(a->designation, "R134a");
    // Read once: the same fluid for every spelling.
    EXPECT_EQ(lib.find("r134a"), a);
    // Blanks around the designation are dropped as well. Equality here means the same object, not
    // an equal copy.
    EXPECT_EQ(lib.find(" R134A "), a);
    // A missing folder leaves the selection as it was.
    EXPECT_FALSE(lib.setFolder(dir.path / "other"));
    EXPECT_EQ(lib.find("R134a"), a);

    // Besides unknown names, this covers a path that would lead to a file and "R134", a mere
    // prefix of a present one.
    for (const char* unknown : {"R999", "R13B1", "", "../fluids/R134a", "R134"}) {
        try {
            lib.find(unknown);
            ADD_FAILURE() << unknown;
        } catch (const Error& e) {
            EXPECT_EQ(e.status(), Status::UnknownFluid) << unknown;
        }
    }
}

TEST(FluidLibrary, UnusableFileIsReportedAsSuch) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // look-up. Its two lines are not enough for a fluid.
    std::ofstream(dir.path / "R1.ref") << "format 1\nmolar_mass 0.1\n";
    FluidLibrary lib;
    ASSERT_TRUE(lib.setFolder(dir.path));
    // The second attempt shows that a failed read leaves nothing behind that a later look-up would
    // return as a fluid.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            lib.find("R1");
            ADD_FAILURE();
        } catch (const Error& e) {
            EXPECT_EQ(e.status(), Status::BadFluidFile);
        }
    }
}

} // namespace
} // namespace reflib::test
