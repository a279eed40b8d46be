#include "tests/e2e/ProgramKinds.h"

#include <exception>
#include <stdexcept>

#include "tests/support/WineProgram.h"
#include "tests/support/XvfbServer.h"

namespace {

// Wine's menu bar is 19 pixels high; its menus take no X grab, and the first Esc in an open
// menu goes back to the bar, the second leaves the menu.
constexpr MenuStyle kWineMenus{19, 2, false};

// Made once per test binary: wineboot takes about 20 s. Every program ends the prefix's
// server when it ends, so the next one may use another display. When wineboot fails, its
// message is kept and every later start fails with it at once, instead of booting again.
struct SharedPrefix {
  std::unique_ptr<WinePrefix> prefix;
  std::string failure;
};

const SharedPrefix& SharedWinePrefix() {
  static const SharedPrefix shared = [] {
    SharedPrefix made;
    try {
      XvfbServer bootDisplay;  // wineboot is quicker with a display
      made.prefix = std::make_unique<WinePrefix>(bootDisplay.Display());
    } catch (const std::exception& failed) {
      made.failure = failed.what();
    }
    return made;
  }();
  return shared;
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
                                               const std::string& wineDebug, const std::string& moreDllOverrides) {
  if (!kind.windows) return std::make_unique<ProgramUnderTest>(display);
  const SharedPrefix& shared = SharedWinePrefix();
  if (!shared.prefix) throw std::runtime_error(shared.failure);
  LaunchCommand launch = WineLaunch(*shared.prefix, *kind.windows, wineDebug);
  if (!moreDllOverrides.empty())
    for (std::string& variable : launch.environment)
      if (variable.rfind("WINEDLLOVERRIDES=", 0) == 0) variable += ";" + moreDllOverrides;
  return std::make_unique<ProgramUnderTest>(display, launch);
}

std::unique_ptr<WinePrefix> WinePrefixAtDpi(int logPixels) {
  const SharedPrefix& shared = SharedWinePrefix();
  if (!shared.prefix) throw std::runtime_error(shared.failure);
  std::unique_ptr<WinePrefix> prefix = shared.prefix->Copy();
  prefix->SetLogPixels(logPixels);
  return prefix;
}
