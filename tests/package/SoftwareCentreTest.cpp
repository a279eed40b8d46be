// What software centres read about the program: its AppStream metadata, valid by the
// strictest reading and in agreement with the desktop entry it launches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>

#include "tests/package/PackageFiles.h"

namespace {

const std::string kId = "io.github.veirosa.logo";
const std::string kMetainfo = "usr/share/metainfo/" + kId + ".metainfo.xml";
const std::string kDesktopEntry = "usr/share/applications/" + kId + ".desktop";

// The first match of `pattern`'s group 1 in `text`; empty when there is none.
std::string Captured(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

// The major version appstreamcli reports ("AppStream version: 1.0.5"); 0 when unknown.
int AppstreamcliMajorVersion() {
  const std::string version = Captured(RunCommand("appstreamcli --version 2>&1").output, "version: ([0-9]+)\\.");
  return version.empty() ? 0 : std::stoi(version);
}

// appstreamcli on the metadata file alone, and on the whole installed tree, where it also
// looks up the desktop entry the metadata launches.
struct Validation {
  const char* name;
  const char* command;
  std::string installedPath;  // in the unpacked package
};
void PrintTo(const Validation& row, std::ostream* out) { *out << row.name; }
class AppStreamValidation : public testing::TestWithParam<Validation> {};

TEST_P(AppStreamValidation, FindsNothingEvenWhenPedantic) {
  if (!HaveProgram("appstreamcli")) GTEST_SKIP() << "appstreamcli is not installed (Debian package appstream)";
  const CommandResult run = RunCommand(std::string("appstreamcli ") + GetParam().command +
                                       " --pedantic --no-net " + Quoted(UnpackedPackage().File(GetParam().installedPath)) +
                                       " 2>&1");
  EXPECT_EQ(run.status, 0) << run.output;
  std::vector<std::string> findings = FindingLines(run.output);
  // The metadata names its developer the AppStream 1.0 way; a validator older than 1.0
  // (Debian 12's) does not know that element yet, and says only that.
  if (AppstreamcliMajorVersion() < 1) {
    const std::regex unknownDeveloper("^ *I: .*: unknown-tag developer$");
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&](const std::string& line) { return std::regex_search(line, unknownDeveloper); }),
                   findings.end());
  }
  EXPECT_EQ(findings, std::vector<std::string>()) << run.output;
}
INSTANTIATE_TEST_SUITE_P(
    Appstreamcli, AppStreamValidation,
    testing::Values(Validation{"Metadata", "validate", kMetainfo}, Validation{"InstalledTree", "validate-tree", ""}),
    [](const testing::TestParamInfo<Validation>& row) { return std::string(row.param.name); });

TEST(SoftwareCentreFiles, MetadataNamesTheDesktopEntryItLaunchesAndRepeatsItsTexts) {
  const std::string metainfo = ReadFileText(UnpackedPackage().File(kMetainfo));
  const std::string entry = ReadFileText(UnpackedPackage().File(kDesktopEntry));
  ASSERT_FALSE(metainfo.empty()) << kMetainfo;
  ASSERT_FALSE(entry.empty()) << kDesktopEntry;

  EXPECT_EQ(Captured(metainfo, "<id>([^<]*)</id>"), kId);
  EXPECT_EQ(Captured(metainfo, "<launchable type=\"desktop-id\">([^<]*)</launchable>"), kId + ".desktop");
  EXPECT_EQ(Captured(metainfo, "<name>([^<]*)</name>"), Captured(entry, "\nName=([^\n]*)"));
  EXPECT_EQ(Captured(metainfo, "<summary>([^<]*)</summary>"), Captured(entry, "\nComment=([^\n]*)"));
  EXPECT_EQ(Captured(metainfo, "<binary>([^<]*)</binary>"), "veirosa");
  EXPECT_EQ(Captured(metainfo, "<developer id=\"([^\"]*)\">\\s*<name>[^<]+</name>\\s*</developer>"), "io.github.veirosa");
  EXPECT_EQ(Captured(metainfo, "<release version=\"([^\"]*)\""), "1.2.0.0");
  EXPECT_TRUE(std::regex_search(metainfo, std::regex("<release [^>]*date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"")))
      << "the release has no date";
  EXPECT_EQ(Captured(metainfo, "<project_license>([^<]*)</project_license>"), "MIT");
}

// The screenshot's address names the release's tag and a picture that is in the sources.
TEST(SoftwareCentreFiles, ScreenshotIsAPictureOfTheReleasedSources) {
  const std::string metainfo = ReadFileText(UnpackedPackage().File(kMetainfo));
  const std::string url = Captured(metainfo, "<image[^>]*>([^<]*)</image>");
  const std::string tag = "/v1.2.0.0/";
  const size_t at = url.find(tag);
  ASSERT_NE(at, std::string::npos) << url;
  const std::string repositoryPath = url.substr(at + tag.size());
  EXPECT_TRUE(std::filesystem::is_regular_file(std::string(VEIROSA_SOURCE_DIR) + "/" + repositoryPath)) << url;
}

}  // namespace
