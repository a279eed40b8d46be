// The command line, read as the program reads it: the action, the display it names and
// what was wrong.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

// One command line and all that reading it must give. The arguments start after the program's own
// name; message stays empty unless the action is Error.
struct ArgumentsCase {
  const char* name;
  std::vector<std::string> arguments;
  Action action;
  std::string display;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing row would be shown as the raw bytes of the struct.
void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

// The rows fix reading from left to right, where the first help, version or mistake settles the
// result: "--help --bogus" is Help, "--bogus --help" is Error. A display option consumes the next
// argument whatever it looks like, so "--display --" names the display "--" instead of ending the
// options. Repeated displays are allowed and the last one counts. Only a Run row expects a display
// name: "-display :1 --help" gives Help with an empty display.
const ArgumentsCase kCases[] = {
    {"Nothing", {}, Action::Run, "", ""},
    {"ShortDisplay", {"-display", ":3"}, Action::Run, ":3", ""},
    {"LongDisplay", {"--display", "host:0.1"}, Action::Run, "host:0.1", ""},
    {"LastDisplayCounts", {"-display", ":1", "--display", ":2"}, Action::Run, ":2", ""},
    {"DisplayNameTakenAsItIs", {"-display", "--help"}, Action::Run, "--help", ""},
    {"ShortHelp", {"-h"}, Action::Help, "", ""},
    {"LongHelp", {"--help"}, Action::Help, "", ""},
    {"ShortVersion", {"-V"}, Action::Version, "", ""},
    {"LongVersion", {"--version"}, Action::Version, "", ""},
    {"HelpAfterDisplay", {"-display", ":1", "--help"}, Action::Help, "", ""},
    {"HelpActsBeforeALaterMistake", {"--help", "--bogus"}, Action::Help, "", ""},
    {"VersionActsBeforeHelp", {"--version", "--help"}, Action::Version, "", ""},
    {"MistakeBeforeHelp", {"--bogus", "--help"}, Action::Error, "", "unknown option '--bogus'"},
    {"UnknownShortOption", {"-v"}, Action::Error, "", "unknown option '-v'"},
    {"ShortOptionsNotCombined", {"-hV"}, Action::Error, "", "unknown option '-hV'"},
    {"LongDisplayWithEqualsSign", {"--display=:1"}, Action::Run, ":1", ""},
    {"LongDisplayWithEqualsSignTakesTheRestAsItIs", {"--display=host:0=1"}, Action::Run, "host:0=1", ""},
    {"LongDisplayWithEqualsSignButNoName", {"--display="}, Action::Error, "", "option '--display' needs a display name"},
    {"EqualsSignAfterTheSingleDashOption", {"-display=:1"}, Action::Error, "", "unknown option '-display=:1'"},
    {"LongerOptionStartingLikeDisplay", {"--displayed=:1"}, Action::Error, "", "unknown option '--displayed=:1'"},
    {"OptionsEndAlone", {"--"}, Action::Run, "", ""},
    {"OptionsEndAfterDisplay", {"--display=:4", "--"}, Action::Run, ":4", ""},
    {"HelpAfterOptionsEnd", {"--", "--help"}, Action::Error, "", "unexpected argument '--help'"},
    {"ArgumentAfterOptionsEnd", {"--", "logo"}, Action::Error, "", "unexpected argument 'logo'"},
    {"SecondOptionsEnd", {"--", "--"}, Action::Error, "", "unexpected argument '--'"},
    {"DisplayNamedDoubleDash", {"--display", "--"}, Action::Run, "--", ""},
    {"ShortDisplayWithoutName", {"-display"}, Action::Error, "", "option '-display' needs a display name"},
    {"LongDisplayWithoutName", {"--display"}, Action::Error, "", "option '--display' needs a display name"},
    {"EmptyDisplayName", {"-display", ""}, Action::Error, "", "option '-display' needs a display name"},
    {"StrayArgument", {"picture.png"}, Action::Error, "", "unexpected argument 'picture.png'"},
    {"StrayAfterDisplay", {"-display", ":1", ":2"}, Action::Error, "", "unexpected argument ':2'"},
    {"LoneDash", {"-"}, Action::Error, "", "unexpected argument '-'"},
    {"EmptyArgument", {""}, Action::Error, "", "unexpected argument ''"},
};

class CommandLineArguments : public testing::TestWithParam<ArgumentsCase> {};

// The three checks are EXPECTs, so a wrong action does not hide a wrong display or message in the
// same row. Comparing the empty fields too proves that nothing is left over from arguments read
// before the deciding one.
TEST_P(CommandLineArguments, GiveTheirActionDisplayAndMessage) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.action, GetParam().action);
  EXPECT_EQ(line.display, GetParam().display);
  EXPECT_EQ(line.message, GetParam().message);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only; GoogleTest rejects duplicates and other punctuation.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineArguments, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ArgumentsCase>& row) { return std::string(row.param.name); });

}  // namespace
