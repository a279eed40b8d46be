/*
 * Starts the wizard with Wine's text tracing on and learns what its pages show by parsing the
 * process's stderr, while keys, window searches and captures go through a separate X client. The
 * text waits share one polling loop over that growing output, and Press and Capture share one
 * search for the topmost window. Since the output is cumulative, a wait proves that a text was
 * drawn at some time, not that it is still on screen.
 */
#include "tests/windows/DrivenWizard.h"

#include <algorithm>
#include <chrono>

#include "tests/e2e/WineTextLog.h"
#include "tests/support/WineProgram.h"

namespace {

// A first start in a prefix also starts Wine's services, which can take long under load.
constexpr std::chrono::seconds kPageTimeout{90};

LaunchCommand WizardCommand(const WinePrefix& prefix, const std::string& program) {
  LaunchCommand command;
  command.program = Wine64();
  command.arguments = {program};
  command.environment = prefix.Variables();
  // These two trace channels feed Texts() and Paragraphs(); without them the text waits would run
  // into their timeout.
  command.environment.push_back("WINEDEBUG=trace+text,trace+richedit");
  WaitForDesktopFirst(command, prefix);
  return command;
}

}  // namespace

// Keeps a reference to the prefix, which must therefore outlive the wizard.
DrivenWizard::DrivenWizard(const WinePrefix& prefix, const std::string& display, const std::string& program,
                           const std::string& caption)
    : prefix_(prefix), caption_(caption), client_(display), program_(display, WizardCommand(prefix, program)) {}

// Runs before the members are destroyed, so the prefix's processes are ended while program_ and
// client_ still exist.
DrivenWizard::~DrivenWizard() { prefix_.EndServer(); }

bool DrivenWizard::WaitForPaintedText(const std::function<bool(const std::string&)>& matches,
                                      const std::string& described) {
  const bool drawn = WaitUntil(
      [&] {
        // Held in a local because each call to Texts() builds a new vector, and both iterators
        // must come from the same one.
        const std::vector<std::string> texts = Texts();
        return std::any_of(texts.begin(), texts.end(), matches);
      },
      kPageTimeout);
  if (!drawn) {
    std::string shown;
    for (const std::string& each : Texts()) shown += "\n  " + each;
    ADD_FAILURE() << described << " was not drawn; drawn were:" << shown;
  }
  return drawn;
}

bool DrivenWizard::WaitForText(const std::string& text) {
  return WaitForPaintedText([&](const std::string& each) { return each == text; }, "\"" + text + "\"");
}

// The size check demands more than the start itself: for "Page " the text "Page 2" matches, but
// "Page " alone does not.
bool DrivenWizard::WaitForTextStartingWith(const std::string& start) {
  return WaitForPaintedText(
      [&](const std::string& each) { return each.size() > start.size() && each.rfind(start, 0) == 0; },
      "a text starting with \"" + start + "\"");
}

bool DrivenWizard::WaitForMessageBox() {
  // The wizard's own window follows the caption with its page's name (or a space).
  const bool shown = client_
                         .WaitForWindow([&](Window window) { return client_.IsShown(window) && client_.WindowName(window) == caption_; },
                                        kPageTimeout)
                         .has_value();
  if (!shown) ADD_FAILURE() << "no message box \"" << caption_ << "\" shows";
  return shown;
}

void DrivenWizard::Press(KeySym key, std::initializer_list<KeySym> modifiers) {
  // Without a window manager the keyboard stays where it was, e.g. on a window just closed.
  const std::optional<Window> top = TopWindow();
  // TopWindow() has already waited the full page timeout here, so the key is dropped rather than
  // sent to another window.
  if (!top) {
    ADD_FAILURE() << "no window \"" << caption_ << "\" shows to type in";
    return;
  }
  client_.Focus(*top);
  client_.TypeKey(key, modifiers);
}

std::optional<Window> DrivenWizard::TopWindow() const {
  std::optional<Window> top;
  WaitUntil(
      [&] {
        // Listed afresh at each poll and searched from the back, so that of several matching
        // windows the last listed wins, such as a message box over its wizard.
        const std::vector<Window> windows = client_.TopLevels();
        const auto found = std::find_if(windows.rbegin(), windows.rend(), [&](Window window) {
          // NSIS follows the caption with the page's own, which may be a space.
          return client_.IsShown(window) && client_.WindowName(window).rfind(caption_, 0) == 0;
        });
        if (found != windows.rend()) top = *found;
        return top.has_value();
      },
      kPageTimeout);
  return top;
}

RgbImage DrivenWizard::Capture() const {
  const std::optional<Window> top = TopWindow();
  return top ? client_.Capture(*top) : RgbImage{};
}

std::optional<int> DrivenWizard::WaitForExit() { return program_.WaitForExit(kPageTimeout); }

std::vector<std::string> DrivenWizard::Texts() const { return PaintedTexts(program_.Stderr()); }
std::vector<std::string> DrivenWizard::Paragraphs() const { return RichEditParagraphs(program_.Stderr()); }
