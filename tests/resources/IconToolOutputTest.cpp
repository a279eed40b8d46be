// The icon tools' output when the file cannot be written whole: the tool fails, saying so,
// and leaves no half file that the next build would take as up to date. A file size limit
// of 1 KiB makes the write fail part way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "tests/support/ShellCommand.h"

namespace {

struct IconTool {
  const char* name;
  const char* path;
  const char* arguments;  // after the output file
};

void PrintTo(const IconTool& tool, std::ostream* out) { *out << tool.name; }

class IconToolOutput : public testing::TestWithParam<IconTool> {
protected:
  void SetUp() override {
    std::string made = (std::filesystem::temp_directory_path() / "veirosa-icon-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    folder = made;
    output = folder + "/icon";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Runs the tool with at most `limitKiB` KiB per file (0: no limit), its stderr joined to stdout.
  CommandResult Run(int limitKiB) const {
    const std::string limit = limitKiB > 0 ? "trap '' XFSZ; ulimit -f " + std::to_string(limitKiB) + "; " : "";
    return RunCommand("sh -c " + Quoted(limit + "exec " + Quoted(GetParam().path) + " " + Quoted(output) + " " +
                                        GetParam().arguments + " 2>&1"));
  }

  std::string folder;
  std::string output;
};

TEST_P(IconToolOutput, WritesTheWholeFileOrNothing) {
  const CommandResult whole = Run(0);
  ASSERT_EQ(whole.status, 0) << whole.output;
  ASSERT_GT(std::filesystem::file_size(output), 1024u) << "the file must outgrow the limit below";
  std::filesystem::remove(output);

  const CommandResult cut = Run(1);
  EXPECT_EQ(cut.status, 1) << cut.output;
  EXPECT_NE(cut.output.find(std::string(GetParam().name) + ": cannot write " + output), std::string::npos)
      << cut.output;
  EXPECT_FALSE(std::filesystem::exists(output)) << "a half file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Tools, IconToolOutput,
                         testing::Values(IconTool{"veirosa-icon-png", VEIROSA_ICON_PNG_TOOL, "256"},
                                         IconTool{"veirosa-icon-svg", VEIROSA_ICON_SVG_TOOL, ""},
                                         IconTool{"veirosa-icon-xpm", VEIROSA_ICON_XPM_TOOL, ""}),
                         [](const testing::TestParamInfo<IconTool>& row) {
                           return std::string(row.param.name).substr(std::string("veirosa-icon-").size());
                         });

}  // namespace
