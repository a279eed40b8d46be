// What Debian's own checks say of the package: lintian finds nothing at any level, and the
// program carries the hardening a Debian build gives it and none of the compiler's notes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/package/PackageFiles.h"

namespace {

// Shared by both suites below as their reason for skipping.
const char* const kSanitizerBuild = "a sanitizer build is for finding faults, not for shipping";

struct LintianLevel {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Put into the command unquoted, so that the shell splits it into separate options.
  const char* options;
};
// Without this, GoogleTest would print the row as raw bytes, which here are pointers.
void PrintTo(const LintianLevel& row, std::ostream* out) { *out << row.name; }
class Lintian : public testing::TestWithParam<LintianLevel> {};

TEST_P(Lintian, FindsNothing) {
  if (!HaveProgram("lintian")) GTEST_SKIP() << "lintian is not installed (Debian package lintian)";
  if (IsSanitizerBuild(PackagePath())) GTEST_SKIP() << kSanitizerBuild;
  const CommandResult run =
      RunCommand(std::string("lintian ") + GetParam().options + " " + Quoted(PackagePath()) + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.output;
  // The exit status is not enough, since lintian can end with 0 and still report lesser findings.
  EXPECT_EQ(FindingLines(run.output), std::vector<std::string>()) << run.output;
}
INSTANTIATE_TEST_SUITE_P(
    Levels, Lintian,
    testing::Values(LintianLevel{"ErrorsAndWarnings", ""},
                    LintianLevel{"PedanticInformationAndExperimental",
                                 "--pedantic --display-info --display-experimental"}),
    [](const testing::TestParamInfo<LintianLevel>& row) { return std::string(row.param.name); });

// A mark readelf shows, or must not show, for the installed program.
struct ProgramMark {
  const char* name;
  const char* readelfOptions;
  // Searched for as plain text anywhere in readelf's output.
  const char* mark;
  bool present;
};
void PrintTo(const ProgramMark& row, std::ostream* out) { *out << row.name; }
class ProgramBinary : public testing::TestWithParam<ProgramMark> {};

TEST_P(ProgramBinary, ShowsTheMarksOfADebianBuild) {
  if (IsSanitizerBuild(PackagePath())) GTEST_SKIP() << kSanitizerBuild;
  const ProgramMark& mark = GetParam();
  // With -W readelf does not break or shorten long lines, which could split a mark.
  const CommandResult readelf = RunCommand(std::string("readelf -W ") + mark.readelfOptions + " " +
                                           Quoted(UnpackedPackage().File("usr/bin/veirosa")) + " 2>&1");
  // Fatal, because output without any marks would satisfy the rows that expect absence.
  ASSERT_EQ(readelf.status, 0) << readelf.output;
  EXPECT_EQ(readelf.output.find(mark.mark) != std::string::npos, mark.present)
      << (mark.present ? "missing: " : "present: ") << mark.mark << "\n" << readelf.output;
}
// The blanks around a section name make it match whole: " .note " does not match
// .note.gnu.build-id. Likewise "_chk@" is not found in "__stack_chk_fail@", so the two symbol rows
// stay independent.
INSTANTIATE_TEST_SUITE_P(
    Readelf, ProgramBinary,
    testing::Values(ProgramMark{"RelocationsReadOnlyAfterStart", "--program-headers", "GNU_RELRO", true},
                    ProgramMark{"SymbolsBoundAtStart", "--dynamic", "BIND_NOW", true},
                    ProgramMark{"StackProtector", "--dyn-syms", "__stack_chk_fail@", true},
                    ProgramMark{"FortifiedLibraryCalls", "--dyn-syms", "_chk@", true},
                    ProgramMark{"NoCompilerComment", "--section-headers", " .comment ", false},
                    ProgramMark{"NoCompilerNote", "--section-headers", " .note ", false},
                    ProgramMark{"NoSymbolTable", "--section-headers", " .symtab ", false}),
    [](const testing::TestParamInfo<ProgramMark>& row) { return std::string(row.param.name); });

}  // namespace
