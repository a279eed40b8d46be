// The Windows program takes GLU's error text for its paint error box from glu32.dll loaded
// at the first lookup, not at start-up: the lookup, built into a probe beside the program
// and run under Wine, loads the library then and gives GLU's texts.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/WineProgram.h"
#include "tests/windows/WindowsBuildTest.h"

namespace {

using GluErrorTextOnDemand = WindowsBuildTest;

std::string Probe(const WindowsBuild& build) {
  return build.Probe("veirosa_glu_error_text_probe");
}

// The probe's own lines, without Wine's.
std::vector<std::string> ProbeLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("loaded ", 0) == 0 || line.rfind("0x", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST_P(GluErrorTextOnDemand, LoadsGlu32AtTheFirstLookupAndGivesItsTexts) {
  const std::string cannotRun = WhyWineCannotRun(Build());
  if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  ASSERT_TRUE(std::filesystem::exists(Probe(Build()))) << Probe(Build()) << " is missing: run scripts/build-windows";

  WinePrefix prefix;
  const CommandResult run = prefix.Run(Probe(Build()), "");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> expected = {
      "loaded at start 0",          "0x500 [invalid enumerant]", "0x501 [invalid value]",
      "0x502 [invalid operation]",  "0x503 [stack overflow]",    "0x505 [out of memory]",
      "0x1234 []",                  "loaded after 1"};
  EXPECT_EQ(ProbeLines(run.output), expected) << run.output;
}

VEIROSA_FOR_EACH_WINDOWS_BUILD(GluErrorTextOnDemand);

}  // namespace
