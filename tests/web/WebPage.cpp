/*
 * Drives a page in Chromium by sending it DevTools commands and reading back replies and recorded
 * events. Scripts go through Evaluate, on which waiting, element lookup and, through the bounds,
 * clicking are built. Keyboard input and drags are first laid out as a list of commands and then
 * sent as one batch, which keeps down, move and up in order. The console errors and requested
 * addresses are picked out of the browser's event list on demand, so they depend on the protocol
 * domains the constructor enables before a page is opened.
 */
#include "tests/web/WebPage.h"

#include <cctype>
#include <stdexcept>
#include <thread>

#include "tests/support/PngDecode.h"

namespace {

using Clock = std::chrono::steady_clock;

// The named keys the tests press: their DOM code and Windows virtual-key code.
struct NamedKey {
  const char* key;
  int keyCode;
  // What the press types; when empty, KeyEvents sends no text field at all.
  const char* text;
};
const NamedKey kNamedKeys[] = {
    {"Escape", 27, ""}, {"Enter", 13, "\r"}, {"Tab", 9, ""}, {"ArrowDown", 40, ""}, {"ArrowUp", 38, ""},
    {"ArrowLeft", 37, ""}, {"ArrowRight", 39, ""}, {" ", 32, " "},
};

// Collects six bits per character and emits a byte whenever eight are held. "TWE=" gives 19, 22,
// 4: after W there are 12 bits and 1238 >> 4 is 77, 'M'; after E there are 10 and the next byte is
// 97, 'a'. The two bits left over are dropped.
std::string Base64Decode(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    const size_t digit = alphabet.find(c);
    if (digit == std::string::npos) continue;  // padding
    // Bits already emitted are not cleared: they shift out of the unsigned value, and the 0xFF
    // mask below hides those still there.
    value = (value << 6) | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace

WebPage::WebPage(const std::vector<std::string>& chromiumFlags) : browser_(chromiumFlags) {
  // DevTools reports a domain's events only once it is enabled, so these calls must come before
  // the first navigation for its errors and requests to be seen.
  browser_.Call("Page.enable");
  browser_.Call("Runtime.enable");
  browser_.Call("Log.enable");
  browser_.Call("Network.enable");
  // Without it a screenshot comes back smaller than the viewport asked for.
  SetDevicePixelRatio(1);
}

void WebPage::SetDevicePixelRatio(double ratio) { SetScreen(kViewportWidth, kViewportHeight, ratio); }

void WebPage::SetScreen(int width, int height, double ratio) { SetMetrics(width, height, ratio, false); }

void WebPage::ShowAsTouchScreen(int width, int height, double ratio) {
  browser_.Call("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}});
  browser_.Call("Emulation.setEmulatedMedia",
                {{"features", {{{"name", "pointer"}, {"value", "coarse"}}, {{"name", "hover"}, {"value", "none"}}}}});
  // Comes last, so the pointer is already coarse when the page reacts to its new size.
  SetMetrics(width, height, ratio, true);
}

void WebPage::SetMetrics(int width, int height, double ratio, bool mobile) {
  browser_.Call("Emulation.setDeviceMetricsOverride",
                {{"width", width}, {"height", height}, {"deviceScaleFactor", ratio}, {"mobile", mobile}});
}

void WebPage::Open(const std::string& url) {
  const auto result = browser_.Call("Page.navigate", {{"url", url}});
  // A failed navigation is reported in the reply as errorText, not as a failed command.
  if (result.contains("errorText")) throw std::runtime_error("cannot open " + url + ": " + result["errorText"].get<std::string>());
  if (!WaitFor("document.readyState === 'complete'")) throw std::runtime_error("the page did not finish loading: " + url);
}

nlohmann::json WebPage::Evaluate(const std::string& expression) {
  // returnByValue brings arrays and objects back as JSON rather than as handles to objects in the
  // page.
  const auto result = browser_.Call(
      "Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
  if (result.contains("exceptionDetails"))
    throw std::runtime_error("script failed: " + expression + ": " +
                             result["exceptionDetails"].value("text", "") + " " +
                             result["exceptionDetails"].value("exception", nlohmann::json::object()).value("description", ""));
  // An expression that yields undefined has no value in the reply and comes back as JSON null.
  return result["result"].value("value", nlohmann::json());
}

// Promise.resolve lets plain values and promises take the same path, and !! turns a result such as
// an element into a boolean that can be returned by value. The condition is tried before the clock
// is checked, so it runs at least once even with a zero timeout. A script exception is not retried
// but leaves through Evaluate.
bool WebPage::WaitFor(const std::string& expression, std::chrono::milliseconds timeout) {
  for (auto end = Clock::now() + timeout;;) {
    if (Evaluate("Promise.resolve(" + expression + ").then(value => !!value)") == true) return true;
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WebPage::ExactRect WebPage::ExactBounds(const std::string& selector) {
  // Dumping the selector as JSON makes it a quoted script string, so quotes inside it cannot end
  // the literal early.
  const auto r = Evaluate("(() => { const e = document.querySelector(" + nlohmann::json(selector).dump() +
                          "); if (!e) return null; const r = e.getBoundingClientRect();"
                          " return [r.left, r.top, r.width, r.height]; })()");
  if (!r.is_array()) throw std::runtime_error("no element " + selector);
  return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

// Each number is cut to an integer by itself: left 10.6 and width 20.6 become 10 and 20, so the
// right edge moves from 31.2 to 30.
PixelRect WebPage::Bounds(const std::string& selector) {
  const ExactRect r = ExactBounds(selector);
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// Builds the down and up events for one key without sending them. "x" becomes code KeyX, key code
// 88 and text "x"; "X" has the same code with the Shift bit added and text "X".
std::vector<std::pair<std::string, nlohmann::json>> WebPage::KeyEvents(const std::string& key, int modifiers) const {
  nlohmann::json down = {{"type", "keyDown"}, {"key", key}, {"modifiers", modifiers}};
  const NamedKey* named = nullptr;
  for (const NamedKey& k : kNamedKeys)
    if (key == k.key) named = &k;
  if (named) {
    down["code"] = key == " " ? "Space" : key;
    down["windowsVirtualKeyCode"] = named->keyCode;
    if (*named->text) down["text"] = named->text;
  } else if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    down["code"] = std::isdigit(static_cast<unsigned char>(upper)) ? std::string("Digit") + upper : std::string("Key") + upper;
    // Letters and digits have their upper-case ASCII value as virtual-key code; the JSON library
    // stores a char as a number, so this sends 88 and not "X".
    down["windowsVirtualKeyCode"] = upper;
    if (std::isupper(static_cast<unsigned char>(key[0]))) down["modifiers"] = modifiers | kShift;
    if (!(modifiers & kAlt)) down["text"] = key;
  } else {
    down["text"] = key;  // any other character, typed as text
  }
  nlohmann::json up = down;
  up["type"] = "keyUp";
  // Only the down event types the character; the modifiers stay the same on both.
  up.erase("text");
  return {{"Input.dispatchKeyEvent", down}, {"Input.dispatchKeyEvent", up}};
}

void WebPage::Press(const std::string& key, int modifiers) { browser_.CallAll(KeyEvents(key, modifiers)); }

// Splits by byte, so the keys must be ASCII.
void WebPage::Type(const std::string& keys) {
  std::vector<std::string> each;
  for (char c : keys) each.emplace_back(1, c);
  PressAll(each);
}

void WebPage::PressAll(const std::vector<std::string>& keys) {
  std::vector<std::pair<std::string, nlohmann::json>> commands;
  for (const std::string& key : keys)
    for (auto& command : KeyEvents(key, 0)) commands.push_back(std::move(command));
  browser_.CallAll(commands);
}

// Presses at the middle of the element's bounds in the viewport. It does not scroll, so an element
// outside the view must be brought into it first.
void WebPage::Click(const std::string& selector) {
  const PixelRect r = Bounds(selector);
  const double x = r.x + r.width / 2.0, y = r.y + r.height / 2.0;
  for (const char* type : {"mousePressed", "mouseReleased"})
    browser_.Call("Input.dispatchMouseEvent",
                  {{"type", type}, {"x", x}, {"y", y}, {"button", "left"}, {"clickCount", 1}});
}

// The first move, with no button held, puts the pointer on the start before the press. With x 100,
// dx 40 and 4 steps the held moves go to 110, 120, 130 and 140, and the release comes at that last
// point.
void WebPage::Drag(double x, double y, double dx, double dy, int steps) {
  std::vector<std::pair<std::string, nlohmann::json>> events = {
      {"Input.dispatchMouseEvent", {{"type", "mouseMoved"}, {"x", x}, {"y", y}}},
      {"Input.dispatchMouseEvent",
       {{"type", "mousePressed"}, {"x", x}, {"y", y}, {"button", "left"}, {"buttons", 1}, {"clickCount", 1}}}};
  for (int i = 1; i <= steps; ++i)
    events.push_back({"Input.dispatchMouseEvent",
                      {{"type", "mouseMoved"}, {"x", x + dx * i / steps}, {"y", y + dy * i / steps}, {"button", "left"},
                       {"buttons", 1}}});
  events.push_back({"Input.dispatchMouseEvent",
                    {{"type", "mouseReleased"}, {"x", x + dx}, {"y", y + dy}, {"button", "left"}, {"clickCount", 1}}});
  browser_.CallAll(events);
}

Picture WebPage::Capture(const PixelRect& rect) {
  const auto shot = browser_.Call(
      "Page.captureScreenshot",
      {{"format", "png"},
       {"clip", {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}, {"scale", 1}}}});
  return Picture{DecodePng(Base64Decode(shot.value("data", ""))), {}};
}

// Combines three sources: the page's own console.error and failed console.assert calls, uncaught
// exceptions, and the browser's log entries of level error. Warnings are left out.
std::vector<std::string> WebPage::ConsoleErrors() const {
  std::vector<std::string> errors;
  for (const auto& event : browser_.Events()) {
    const std::string method = event.value("method", "");
    const auto& params = event.value("params", nlohmann::json::object());
    if (method == "Runtime.consoleAPICalled" && (params.value("type", "") == "error" || params.value("type", "") == "assert"))
      errors.push_back("console." + params.value("type", "") + ": " + params.value("args", nlohmann::json::array()).dump());
    else if (method == "Runtime.exceptionThrown")
      errors.push_back("exception: " + params["exceptionDetails"].dump());
    else if (method == "Log.entryAdded" && params["entry"].value("level", "") == "error")
      errors.push_back("log: " + params["entry"].value("text", "") + " " + params["entry"].value("url", ""));
  }
  return errors;
}

// Addresses come in event order, and one requested twice is listed twice.
std::vector<std::string> WebPage::RequestedUrls() const {
  std::vector<std::string> urls;
  for (const auto& event : browser_.Events())
    if (event.value("method", "") == "Network.requestWillBeSent")
      urls.push_back(event["params"]["request"].value("url", ""));
  return urls;
}
