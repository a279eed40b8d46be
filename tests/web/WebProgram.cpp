/*
 * Test fixture that gives a test its own browser page with the program loaded, and helpers to work
 * its menus and message boxes. SetUp picks the screen, opens the page and keeps the settled first
 * picture in atRest, against which tests compare later ones. TearDown then fails the test if the
 * console showed an error or a request went outside the site. The local site server is shared by
 * the whole process, while the page is not.
 */
#include "tests/web/WebProgram.h"

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/web/SiteServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Gives the dialog element or null, so it serves both as a condition to wait for and as the
// element to read from.
constexpr char kOpenBox[] = "document.querySelector('dialog.message-box[open]')";
// A menu's item list shows: it has a box on the page.
constexpr char kMenuShows[] = "[...document.querySelectorAll('[role=menu]')].some(m => m.getClientRects().length > 0)";

}  // namespace

std::string SiteFolder() { return VEIROSA_WEB_SITE_DIR; }

std::string SiteAddress() {
  static const SiteServer server(SiteFolder());
  return server.Address();
}

// Compares prefixes only, so `served` must end in a slash, as the folder's prefix does; otherwise
// a sibling whose name starts the same would match.
bool InTheSite(const std::string& url, const std::string& served) {
  for (const std::string& start : {served, "file://" + SiteFolder() + "/", std::string("data:"), std::string("blob:")})
    if (url.compare(0, start.size(), start) == 0) return true;
  return false;
}

bool ShowsTheLogo(const Picture& picture) {
  // Before the panel is laid out the drawing area's place shows the page behind it.
  const long area = static_cast<long>(picture.image.width) * picture.image.height;
  const long nonWhite = NonWhitePixels(picture.image);
  // For a 600 x 480 area of 288000 pixels this asks for over 5000 non-white and over 72000 white
  // ones.
  return nonWhite > 5000 && area - nonWhite > area / 4;
}

void WebProgram::SetUp() {
  ASSERT_TRUE(std::filesystem::exists(SiteFolder() + "/" + kSitePage))
      << "no site in " << SiteFolder() << ": build it with scripts/build-web";
  page = std::make_unique<WebPage>(ChromiumFlags());
  // The screen is set before loading so that the first layout already uses it.
  ChooseScreen();
  OpenTheProgram();
}

void WebProgram::ChooseScreen() {
  if (DevicePixelRatio() != 1) page->SetDevicePixelRatio(DevicePixelRatio());
}

void WebProgram::OpenTheProgram() {
  page->Open(Url());
  // Cleared first, so a reload that fails to draw cannot leave the earlier picture behind.
  atRest = Picture{};
  if (!DrawsTheLogo()) return;
  atRest = SettledLogo();
  ASSERT_TRUE(ShowsTheLogo(atRest)) << "no logo drawn; console: " << testing::PrintToString(page->ConsoleErrors());
}

void WebProgram::TearDown() {
  // GoogleTest runs TearDown even when SetUp stopped early, and without a built site no page
  // exists.
  if (!page) return;
  EXPECT_EQ(page->ConsoleErrors(), std::vector<std::string>()) << "the console showed errors";
  for (const std::string& url : page->RequestedUrls()) EXPECT_TRUE(InTheSite(url, ServedAt())) << "a request left the site: " << url;
  page.reset();
}

// Captures every 200 ms for up to 60 seconds and returns a picture once it shows the logo and does
// not clearly differ from the one before.
Picture WebProgram::SettledLogo() {
  Picture previous, now;
  for (auto end = Clock::now() + std::chrono::seconds(60); Clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    try {
      now = ClientArea();
    } catch (const std::runtime_error&) {
      now = Picture{};  // a page being replaced has no drawing area yet
    }
    if (ShowsTheLogo(now) && ClearlyDifferingPixels(now, previous) == 0) return now;
    previous = now;
  }
  return Picture{};
}

// The whole drawing area: the panel's grip is on its frame, nothing covers the picture.
Picture WebProgram::ClientArea() { return page->Capture(page->Bounds("canvas#client")); }

bool WebProgram::MenuIsOpen() {
  return page->Evaluate(kMenuShows) == true;
}

void WebProgram::ChooseFromMenu(const std::string& mnemonic, const std::string& item) {
  page->Press(mnemonic, kAlt);
  // The item key must wait for the menu; sent sooner, it could go to whatever still has the focus.
  ASSERT_TRUE(page->WaitFor(kMenuShows))
      << "Alt+" << mnemonic << " opened no menu";
  page->Press(item);
  ASSERT_TRUE(page->WaitFor(std::string("!") + kMenuShows))
      << "the menu stayed open after " << item;
}

WebProgram::Box WebProgram::WaitForBox() {
  Box box;
  if (!page->WaitFor(kOpenBox)) return box;
  // One script reads all four values, so they describe the same moment.
  const auto read = page->Evaluate(std::string("(() => { const d = ") + kOpenBox +
                                   "; return [d.querySelector('.message-title').innerText,"
                                   " d.querySelector('.message-text').innerText,"
                                   " !!d.querySelector('.message-icon.error'),"
                                   " document.activeElement === d.querySelector('.message-ok')]; })()");
  box.title = read[0].get<std::string>();
  const std::string text = read[1].get<std::string>();
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    // On the last line `end` is npos, and substr cuts the huge count to what remains. An empty
    // text gives one empty line.
    box.lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  box.errorIcon = read[2].get<bool>();
  box.okFocused = read[3].get<bool>();
  return box;
}

// Also true at once when no box was open.
bool WebProgram::WaitUntilNoBox() { return page->WaitFor(std::string("!") + kOpenBox); }
