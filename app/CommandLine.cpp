/*
 * Turns the program's arguments into one CommandLine value and holds the usage text. The parser
 * walks the arguments once: a branch either stores a display name and goes on, or returns at once
 * with a result built by a small helper. Mistakes come back as a message and are not thrown, so
 * the caller chooses where to print them and how to exit.
 */
#include "app/CommandLine.h"

#include <utility>

namespace {

CommandLine Failure(std::string message) {
  CommandLine result;
  result.action = CommandLine::Action::Error;
  result.message = std::move(message);
  return result;
}

CommandLine Unexpected(const std::string& argument) { return Failure("unexpected argument '" + argument + "'"); }

CommandLine NameMissing(const std::string& option) { return Failure("option '" + option + "' needs a display name"); }

// Starts from a fresh result, so a display named before --help or --version is dropped.
CommandLine Only(CommandLine::Action action) {
  CommandLine result;
  result.action = action;
  return result;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  static const std::string kLongDisplayWithName = "--display=";
  CommandLine result;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The program takes no operands, so after "--" every argument is a mistake.
    if (optionsEnded) return Unexpected(argument);
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      return Only(CommandLine::Action::Help);
    } else if (argument == "-V" || argument == "--version") {
      return Only(CommandLine::Action::Version);
    } else if (argument == "-display" || argument == "--display") {
      // The X convention: the name is the next argument, whatever it looks like.
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) return NameMissing(argument);
      // Stepping i past the name keeps the loop from reading it as an option: with "-display",
      // ":1", "-h", i goes from 0 to 1 and the loop goes on at "-h".
      result.display = arguments[++i];
    } else if (argument.compare(0, kLongDisplayWithName.size(), kLongDisplayWithName) == 0) {
      // The GNU form of the long option, --display=NAME.
      if (argument.size() == kLongDisplayWithName.size()) return NameMissing("--display");
      // The prefix is 10 characters long, so "--display=:1" leaves ":1".
      result.display = argument.substr(kLongDisplayWithName.size());
    } else if (argument.size() > 1 && argument[0] == '-') {
      return Failure("unknown option '" + argument + "'");
    } else {
      // A lone "-" and an empty argument end here too, as neither passes the length test above.
      return Unexpected(argument);
    }
  }
  return result;
}

const char* UsageText() {
  return "Usage: veirosa [OPTION]...\n"
         "Draws the Veirosa logo in a window; X, Y and Z turn it, Esc sets it back.\n"
         "\n"
         "  -display NAME, --display NAME, --display=NAME\n"
         "                                 the X display to use (default: $DISPLAY)\n"
         "  -h, --help                     show this help and exit\n"
         "  -V, --version                  show the version and exit\n"
         "  --                             end of the options; no argument may follow\n";
}
