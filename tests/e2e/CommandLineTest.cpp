// The real program's command line: what it answers on which stream and with which exit
// code, without any X server, and the display it opens when one is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/TestScreens.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"

namespace {

const std::string kUsageFirstLine = "Usage: veirosa [OPTION]...";
// No server listens there.
const std::string kNoServer = ":999";

// Without a newline, find() gives npos and substr() returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string AfterFirstLine(const std::string& text) {
  // The npos case needs its own branch: npos + 1 wraps to 0, so substr() would return the whole
  // text instead of nothing.
  const auto end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(end + 1);
}

// The code stays -1 for a program that did not exit, which matches none of the exit codes expected
// below.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// Runs the program with DISPLAY unset, on a machine where no X server need run.
Outcome RunWithoutDisplay(const std::vector<std::string>& arguments) {
  ProgramUnderTest program("", VeirosaExecutable(), arguments);
  Outcome outcome;
  // The streams are read after this wait, so they hold everything the program wrote before it
  // ended. A program still running is reported with ADD_FAILURE, because the fatal ASSERT macros
  // cannot be used in a function that returns a value.
  const auto code = program.WaitForExit();
  if (!code) ADD_FAILURE() << "still running";
  outcome.code = code.value_or(-1);
  outcome.out = program.Stdout();
  outcome.err = program.Stderr();
  return outcome;
}

// Runs the program once, on first use, and keeps the text. Comparing with the program's own --help
// output means the usage need not be copied into this test.
const std::string& HelpText() {
  static const std::string text = RunWithoutDisplay({"--help"}).out;
  return text;
}

// Selects the stream that must carry the answer, with the other one required to be empty: standard
// output for Usage and Version, standard error for the two failures.
enum class Answer { Usage, Version, UsageAfterMistake, DisplayFailure };

struct AnswerCase {
  const char* name;
  std::vector<std::string> arguments;
  Answer answer;
  int code;
  std::string firstLine;  // the first line on the stream that carries the answer
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// kAnswers copies this string and the next while the globals are initialized, which happens in
// order of definition, so both must stay above it.
const std::string kNoName = "needs a display name";
const std::string kCannotOpen =
    "veirosa: cannot open the X display \"" + kNoServer + "\"; the program needs an X11 display.";

// Code 0 goes with a requested answer, 2 with a mistake in the arguments, 1 with a display that
// cannot be opened. Help is answered even after `-display :999`, so an unusable display named
// earlier must not get in its way. After `--`, `--help` counts as a stray argument and no longer
// as an option. VEIROSA_VERSION must be a string literal, as it is joined to the one before it.
const AnswerCase kAnswers[] = {
    {"ShortHelp", {"-h"}, Answer::Usage, 0, kUsageFirstLine},
    {"LongHelp", {"--help"}, Answer::Usage, 0, kUsageFirstLine},
    {"HelpWithAnUnusableDisplayNamed", {"-display", kNoServer, "--help"}, Answer::Usage, 0, kUsageFirstLine},
    {"ShortVersion", {"-V"}, Answer::Version, 0, "veirosa " VEIROSA_VERSION},
    {"LongVersion", {"--version"}, Answer::Version, 0, "veirosa " VEIROSA_VERSION},
    {"UnknownOption", {"--bogus"}, Answer::UsageAfterMistake, 2, "veirosa: unknown option '--bogus'"},
    {"UnknownShortOption", {"-x"}, Answer::UsageAfterMistake, 2, "veirosa: unknown option '-x'"},
    {"StrayArgument", {"logo"}, Answer::UsageAfterMistake, 2, "veirosa: unexpected argument 'logo'"},
    {"DisplayWithoutName", {"-display"}, Answer::UsageAfterMistake, 2, "veirosa: option '-display' " + kNoName},
    {"LongDisplayWithoutName", {"--display"}, Answer::UsageAfterMistake, 2, "veirosa: option '--display' " + kNoName},
    {"DisplayThatCannotBeOpened", {"-display", kNoServer}, Answer::DisplayFailure, 1, kCannotOpen},
    {"LongDisplayThatCannotBeOpened", {"--display", kNoServer}, Answer::DisplayFailure, 1, kCannotOpen},
    {"GnuDisplayThatCannotBeOpened", {"--display=" + kNoServer}, Answer::DisplayFailure, 1, kCannotOpen},
    {"ArgumentAfterOptionsEnd", {"--", "--help"}, Answer::UsageAfterMistake, 2, "veirosa: unexpected argument '--help'"},
};

class CommandLineAnswer : public testing::TestWithParam<AnswerCase> {};

// Each branch checks both streams, so an answer that also leaks onto the other stream fails.
TEST_P(CommandLineAnswer, ComesOnItsStreamWithItsExitCode) {
  const AnswerCase& c = GetParam();
  const Outcome outcome = RunWithoutDisplay(c.arguments);
  EXPECT_EQ(outcome.code, c.code) << outcome.err;
  switch (c.answer) {
    case Answer::Usage:
      EXPECT_EQ(FirstLine(outcome.out), c.firstLine);
      EXPECT_NE(outcome.out.find("--display NAME"), std::string::npos) << outcome.out;
      // back() on an empty string is undefined, so the test has to stop here first.
      ASSERT_FALSE(outcome.out.empty());
      EXPECT_EQ(outcome.out.back(), '\n');
      EXPECT_EQ(outcome.err, "");
      break;
    case Answer::Version:
      EXPECT_EQ(outcome.out, c.firstLine + "\n");
      EXPECT_EQ(outcome.err, "");
      break;
    case Answer::UsageAfterMistake:
      EXPECT_EQ(outcome.out, "");
      EXPECT_EQ(FirstLine(outcome.err), c.firstLine);
      // For `--bogus`, the first line names the option and everything after it must equal the
      // --help output byte for byte.
      EXPECT_EQ(AfterFirstLine(outcome.err), HelpText()) << "the usage must follow the mistake";
      break;
    case Answer::DisplayFailure:
      EXPECT_EQ(outcome.out, "");
      // The whole stream is compared: one line, with no usage after it.
      EXPECT_EQ(outcome.err, c.firstLine + "\n");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineAnswer, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<AnswerCase>& row) { return std::string(row.param.name); });

// --- A display named on the command line, with DISPLAY naming another or none ---------

struct NamedDisplayCase {
  const char* name;
  const char* option;          // followed by the name, or joined to it where it ends in "="
  bool environmentNamesOther;  // DISPLAY names the other server; otherwise it is unset
};

void PrintTo(const NamedDisplayCase& c, std::ostream* out) { *out << c.name; }

// gtest builds a new fixture for each row, so every row gets two fresh servers. `other` runs even
// where DISPLAY is unset, so a window that strays there can be noticed. The program is a local of
// the test body and is therefore destroyed before the servers.
class NamedDisplay : public testing::TestWithParam<NamedDisplayCase> {
protected:
  XvfbServer named{ServerWithScreen(1024, 768)};
  XvfbServer other{ServerWithScreen(1024, 768)};
};

// Looks at the windows as they are now, without waiting; a false result says something only once
// the program has had time to open one.
bool HasWindowOf(const TestDisplayClient& client, const ProgramUnderTest& program) {
  const auto windows = client.TopLevels();
  return std::any_of(windows.begin(), windows.end(), [&](Window window) { return client.IsWindowOf(window, program); });
}

TEST_P(NamedDisplay, GetsTheWindowAndTheOtherNone) {
  const NamedDisplayCase& c = GetParam();
  const std::string option = c.option;
  // With a server named :5, "--display=" gives the single argument "--display=:5", while
  // "-display" gives two, "-display" and ":5". back() requires a non-empty option.
  const std::vector<std::string> arguments = option.back() == '='
                                                 ? std::vector<std::string>{option + named.Display()}
                                                 : std::vector<std::string>{option, named.Display()};
  ProgramUnderTest program(c.environmentNamesOther ? other.Display() : "", VeirosaExecutable(), arguments);
  TestDisplayClient onNamed(named.Display());
  TestDisplayClient onOther(other.Display());

  // Waiting for the main window comes first: checked earlier, the other display could be empty
  // just because the program had not started up yet.
  const auto window = onNamed.WaitForWindow(program, kCaption);
  ASSERT_TRUE(window) << "no main window on the named display; stderr: " << program.Stderr();
  EXPECT_FALSE(HasWindowOf(onOther, program));

  onNamed.RequestClose(*window);
  // WaitForExit() gives an empty optional for a program still running. That equals no number, so a
  // hang fails here as well.
  EXPECT_EQ(program.WaitForExit(), 0) << program.Stderr();
  EXPECT_EQ(program.Stdout(), "");
  EXPECT_EQ(program.Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Options, NamedDisplay,
                         testing::Values(NamedDisplayCase{"ShortOverEnvironment", "-display", true},
                                         NamedDisplayCase{"LongOverEnvironment", "--display", true},
                                         NamedDisplayCase{"GnuFormOverEnvironment", "--display=", true},
                                         NamedDisplayCase{"ShortWithoutEnvironment", "-display", false}),
                         [](const testing::TestParamInfo<NamedDisplayCase>& row) {
                           return std::string(row.param.name);
                         });

// DISPLAY names a server that works, so a program that fell back to it would open its window and
// run on instead of ending with code 1. The name on the command line has to be final even when it
// cannot be used.
TEST(NamedDisplayThatCannotBeOpened, EndsWithOneLineAndCodeOneThoughDisplayNamesAWorkingServer) {
  XvfbServer working(ServerWithScreen(1024, 768));
  ProgramUnderTest program(working.Display(), VeirosaExecutable(), {"-display", kNoServer});
  EXPECT_EQ(program.WaitForExit(), 1);
  EXPECT_EQ(program.Stderr(), kCannotOpen + "\n");
  TestDisplayClient client(working.Display());
  EXPECT_FALSE(HasWindowOf(client, program));
}

}  // namespace
