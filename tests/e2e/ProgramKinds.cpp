#include "tests/e2e/ProgramKinds.h"

#include "tests/support/WineProgram.h"
#include "tests/support/WinePrefix.h"
#include "tests/support/XvfbServer.h"

namespace {

// Wine's menu bar is 19 pixels high; its menus take no X grab, and the first Esc in an open
// menu goes back to the bar, the second leaves the menu.
constexpr MenuStyle kWineMenus{19, 2, false};

// Made once per test binary: wineboot takes about 20 s. Every program ends the prefix's
// server when it ends, so the next one may use another display.
const WinePrefix& SharedWinePrefix() {
  static const std::unique_ptr<WinePrefix> prefix = [] {
    XvfbServer bootDisplay;  // wineboot is quicker with a display
    return std::make_unique<WinePrefix>(bootDisplay.Display());
  }();
  return *prefix;
}

}  // namespace

void PrintTo(const ProgramKind& kind, std::ostream* out) { *out << kind.name; }

const ProgramKind& LinuxProgram() {
  static const ProgramKind kind{"Linux", nullptr, MenuStyle{}};
  return kind;
}
const ProgramKind& Win32Program() {
  static const ProgramKind kind{"win32", &Win32Build(), kWineMenus};
  return kind;
}
const ProgramKind& Win64Program() {
  static const ProgramKind kind{"win64", &Win64Build(), kWineMenus};
  return kind;
}

std::string WhyCannotRun(const ProgramKind& kind) { return kind.windows ? WhyWineCannotRun(*kind.windows) : ""; }

std::unique_ptr<ProgramUnderTest> StartProgram(const ProgramKind& kind, const std::string& display,
                                               const std::string& wineDebug) {
  if (!kind.windows) return std::make_unique<ProgramUnderTest>(display);
  return std::make_unique<ProgramUnderTest>(display, WineLaunch(SharedWinePrefix(), *kind.windows, wineDebug));
}
