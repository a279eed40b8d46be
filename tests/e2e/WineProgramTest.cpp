// What differs when a Windows build runs under Wine on a test display without a window
// manager: Wine's X window is the Windows client area with the menu bar (caption and frame
// are never drawn), and the boxes' texts are read from Wine's text trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "controls/MessageTexts.h"
#include "tests/e2e/ProgramSession.h"
#include "tests/e2e/WineTextLog.h"

namespace {

constexpr long kDifferent = 5000;

using WineMainWindow = ProgramKindSession;

TEST_P(WineMainWindow, ShowsItsCaptionAndA600By480ClientAreaBelowTheMenuBar) {
  EXPECT_EQ(client->WindowName(mainWindow), kCaption);  // found by pid, compared byte for byte
  const int bar = Kind().menus.barHeight;
  const WindowGeometry outer = client->Geometry(mainWindow);
  EXPECT_EQ(outer.width, kClientWidth);
  EXPECT_EQ(outer.height, kClientHeight + bar);
  const WindowGeometry area = client->Geometry(surface);
  EXPECT_EQ(area.x, 0);
  EXPECT_EQ(area.y, bar);
  EXPECT_EQ(area.width, kClientWidth);
  EXPECT_EQ(area.height, kClientHeight);
}

// The program centres the Windows outer rectangle (frame, caption, menu bar, client area).
// Wine shows only the menu bar and client area: the frame is as wide on every side, so the
// X window stands as far from the left edge as from the right; above it the caption is
// hidden as well, so it stands lower than centred by the caption's height (Wine's default
// caption is 19 px here; a plausible caption is 16 to 32 px).
TEST_P(WineMainWindow, IsCentredOnTheScreenByItsWindowsOuterSize) {
  const WindowGeometry outer = client->Geometry(mainWindow);
  const int left = outer.x, right = client->ScreenWidth() - outer.x - outer.width;
  const int above = outer.y, below = client->ScreenHeight() - outer.y - outer.height;
  EXPECT_LE(std::abs(left - right), 1) << "left " << left << ", right " << right;
  EXPECT_GE(above - below, 16 - 1) << "above " << above << ", below " << below;
  EXPECT_LE(above - below, 32 + 1) << "above " << above << ", below " << below;
}

TEST_P(WineMainWindow, EndsWithCodeZeroWhenItsWindowIsClosed) {
  Type("xyz");
  client->RequestClose(mainWindow);
  EXPECT_EQ(program->WaitForExit(), 0) << program->Stderr();
}

// --- The information boxes, their texts read from Wine's trace ----------------------
struct BoxCase {
  const char* name;
  KeySym item;
  std::string (*text)();
};

const BoxCase kBoxes[] = {
    {"Manual", XK_m, KeyManualText},
    {"Members", XK_c, GroupMembersText},
};

class WineInformationBox : public ProgramKindSession {
protected:
  std::string WineDebug() const override { return "trace+text"; }
};

TEST_P(WineInformationBox, ShowsEachBoxWithItsExactLinesAndClosesIt) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    ChooseFromMenu(XK_j, c.item);
    const auto box = WaitForBox(*client, *program);
    ASSERT_TRUE(box) << "no box titled " << kBoxTitle;
    EXPECT_EQ(client->WindowName(*box), kBoxTitle);

    std::vector<std::string> drawn;
    EXPECT_TRUE(WaitUntil([&] {
      drawn = DrawnTexts(program->Stderr());
      return std::find(drawn.begin(), drawn.end(), c.text()) != drawn.end();
    })) << "the box's text was not drawn";

    client->Focus(*box);
    Type(XK_Return);
    ASSERT_TRUE(WaitUntilHidden(*client, *box)) << "the box stayed open";
    client->Focus(mainWindow);
  }
  Type(std::string(18, 'x'));  // the keys reach the main window again
  EXPECT_GT(ClearlyDifferingPixels(Settled(), atRest), kDifferent);
}

// --- No GLX: the error box, then the white window with a working menu ----------------
class WineWithoutGlx : public testing::TestWithParam<ProgramKind> {};

TEST_P(WineWithoutGlx, ShowsTheErrorBoxThenAWhiteWindowWithAWorkingMenu) {
  const std::string cannotRun = WhyCannotRun(GetParam());
  if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  XvfbServer server(ServerWithScreen(1024, 768, false));
  TestDisplayClient client(server.Display());
  const auto program = StartProgram(GetParam(), server.Display(), "trace+text");

  const auto box = WaitForBox(client, *program);
  ASSERT_TRUE(box) << "no error box; stderr: " << program->Stderr();
  for (Window window : client.TopLevels())
    EXPECT_FALSE(client.IsShown(window) && client.WindowName(window) == kCaption) << "main window shown too early";
  // "ChoosePixelFormat failed", then the system's error code and a full stop.
  const std::regex reason("ChoosePixelFormat failed[0-9]+\\.");
  std::vector<std::string> drawn;
  EXPECT_TRUE(WaitUntil([&] {
    drawn = DrawnTexts(program->Stderr());
    return std::any_of(drawn.begin(), drawn.end(), [&](const std::string& t) { return std::regex_match(t, reason); });
  })) << "the reason was not drawn";

  client.Focus(*box);
  client.TypeKey(XK_Return);
  ASSERT_TRUE(WaitUntilHidden(client, *box)) << "Enter did not close the box";

  const auto window = client.WaitForWindow(*program, kCaption);
  ASSERT_TRUE(window) << program->Stderr();
  const int bar = GetParam().menus.barHeight;
  EXPECT_TRUE(WaitUntil([&] { return ClientAreaIsWhite(client.Capture(*window), bar); }))
      << "the client area is not white";

  // The menu works: the manual's box opens, and Sair ends the program.
  client.Focus(*window);
  client.TypeKey(XK_j, {XK_Alt_L});
  ASSERT_FALSE(WaitForMenu(client, *window, {}, std::chrono::seconds(20), GetParam().menus).empty());
  client.TypeKey(XK_m);
  const auto manual = WaitForBox(client, *program);
  ASSERT_TRUE(manual) << "the menu did not open the manual";
  client.Focus(*manual);
  client.TypeKey(XK_Return);
  ASSERT_TRUE(WaitUntilHidden(client, *manual));
  client.Focus(*window);
  client.TypeKey(XK_a, {XK_Alt_L});
  ASSERT_FALSE(WaitForMenu(client, *window, {}, std::chrono::seconds(20), GetParam().menus).empty());
  client.TypeKey(XK_s);
  EXPECT_EQ(program->WaitForExit(), 0);
}

// --- No desktop: Wine's desktop process cannot start -----------------------------------
// Every window under Wine needs its desktop process (explorer.exe). Where it cannot start,
// the system refuses the main window: the program says so and ends with code 1 at once,
// rather than 0 as if the user had closed it; the wait for its window ends as soon as the
// program has, with Wine's reason beside the program's.
class WineWithoutDesktop : public testing::TestWithParam<ProgramKind> {};

TEST_P(WineWithoutDesktop, EndsAtOnceWithCodeOneSayingWhy) {
  const std::string cannotRun = WhyCannotRun(GetParam());
  if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  XvfbServer server;
  TestDisplayClient client(server.Display());
  const auto program = StartProgram(GetParam(), server.Display(), kWineStartErrors, "explorer.exe=d");

  const std::chrono::milliseconds timeout = std::chrono::seconds(90);
  const auto before = std::chrono::steady_clock::now();
  Window main = 0, surface = 0;
  const testing::AssertionResult shown = WaitForMainWindowAndSurface(client, *program, &main, &surface, timeout);
  const auto waited = std::chrono::steady_clock::now() - before;
  ASSERT_FALSE(shown) << "a main window without a desktop";
  EXPECT_LT(waited, WithPatience(timeout) / 2) << "the wait outlived the program";
  const std::string failure = shown.message();
  EXPECT_NE(failure.find("the program ended with 1"), std::string::npos) << failure;
  EXPECT_NE(failure.find("veirosa: the system refused to make the main window."), std::string::npos) << failure;
  EXPECT_NE(failure.find("explorer"), std::string::npos) << "Wine's reason is missing: " << failure;
}

// --- A slow desktop process -----------------------------------------------------------
// Wine waits 10 s at most for the desktop process that a prefix's first window starts; a
// program that waited longer would be refused every window. The tests start Windows
// programs once the desktop is ready, however long it takes (an emulated processor on a
// busy host takes longer than 10 s): here it is held for 12 s, and the program still shows
// its window.
class WineSlowDesktop : public testing::TestWithParam<ProgramKind> {};

// Holds the first desktop process (explorer.exe) on `display` stopped for `held`, from the
// moment it appears, on a thread of its own.
class HeldDesktopProcess {
 public:
  HeldDesktopProcess(const std::string& display, std::chrono::milliseconds held)
      : thread_([this, display, held] { Hold("DISPLAY=" + display, held); }) {}
  ~HeldDesktopProcess() { Released(); }
  HeldDesktopProcess(const HeldDesktopProcess&) = delete;
  HeldDesktopProcess& operator=(const HeldDesktopProcess&) = delete;
  // Waits until the process is let go; whether one was held.
  bool Released() {
    if (thread_.joinable()) thread_.join();
    return held_;
  }

 private:
  void Hold(const std::string& displayVariable, std::chrono::milliseconds held) {
    const auto giveUp = std::chrono::steady_clock::now() + WithPatience(std::chrono::seconds(60));
    while (std::chrono::steady_clock::now() < giveUp) {
      for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        if (!std::getline(comm, name) || name != "explorer.exe" || !EnvironmentHolds(std::stoi(pid), displayVariable))
          continue;
        kill(std::stoi(pid), SIGSTOP);
        held_ = true;
        std::this_thread::sleep_for(held);
        kill(std::stoi(pid), SIGCONT);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  bool held_ = false;  // written by the thread, read once it has been joined
  std::thread thread_;
};

TEST_P(WineSlowDesktop, ProgramStartedOnceItIsReadyShowsItsWindow) {
  const std::string cannotRun = WhyCannotRun(GetParam());
  if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  XvfbServer server;
  TestDisplayClient client(server.Display());
  HeldDesktopProcess desktop(server.Display(), std::chrono::seconds(12));
  const auto program = StartProgram(GetParam(), server.Display(), kWineStartErrors);
  ASSERT_TRUE(desktop.Released()) << "no desktop process appeared";
  Window main = 0, surface = 0;
  EXPECT_TRUE(WaitForMainWindowAndSurface(client, *program, &main, &surface));
}

// --- The same picture as the Linux program --------------------------------------------
// Before the first resize both programs draw into a 600 x 480 client area with the start-up
// projection, with the same Mesa: the pictures match up to edge pixels, at rest and turned.
// After a resize see WineResizedPicture below.
using WinePicture = ProgramKindSession;

TEST_P(WinePicture, IsTheLinuxProgramsPictureAtRestAndTurned) {
  LinuxProgramOnItsOwnScreen reference;
  ASSERT_TRUE(reference.Shown());
  reference.client.Focus(reference.main);
  // Taken with the help menu open (see CaptureSettled); what it covers is left out.
  auto linuxSettled = [&] { return CaptureSettled(reference.client, reference.main, reference.surface); };
  constexpr long kSameUpToEdges = 60;

  EXPECT_LE(ClearlyDifferingPixels(atRest, linuxSettled()), kSameUpToEdges) << "at rest";

  Type("yyyxx");
  for (char key : std::string("yyyxx")) reference.client.TypeKey(static_cast<KeySym>(key));
  const Picture turned = Settled();
  EXPECT_GT(ClearlyDifferingPixels(turned, atRest), kDifferent);
  EXPECT_LE(ClearlyDifferingPixels(turned, linuxSettled()), kSameUpToEdges) << "turned";
}

// --- After the first resize -----------------------------------------------------------
// From the first resize on, the viewport is the window's outer size placed at the client
// area's lower-left corner. Wine's outer size holds a caption and frame that it never draws
// without a window manager; its trace of window positions says how large the outer size
// is. Given the same outer size (on a display without a window manager the Linux window's
// outer size is its X window's), both programs set the same viewport and projection, so
// the Windows client area shows the lower-left part of the Linux client area's picture.
class WineResizedPicture : public ProgramKindSession {
protected:
  std::string WineDebug() const override { return "trace+win"; }
};

// The last non-empty outer size Wine gave the main window, from its trace lines
// "NtUserSetWindowPos hwnd H, after ..., X,Y (WxH), flags ...". The main window is the
// one first placed at its design bounds, 196,109 (398x408).
WindowGeometry LastOuterSize(const std::string& trace) {
  static const std::regex position(R"(NtUserSetWindowPos hwnd ([^,]*), after [^,]*, -?\d+,-?\d+ \((\d+)x(\d+)\))");
  WindowGeometry size;
  std::string mainWindow;
  for (auto match = std::sregex_iterator(trace.begin(), trace.end(), position); match != std::sregex_iterator();
       ++match) {
    if (mainWindow.empty() && match->str().find(" 196,109 (398x408)") != std::string::npos) mainWindow = (*match)[1];
    const int width = std::stoi((*match)[2]), height = std::stoi((*match)[3]);
    if (!mainWindow.empty() && (*match)[1] == mainWindow && width > 0 && height > 0) size.width = width, size.height = height;
  }
  return size;
}

TEST_P(WineResizedPicture, IsTheLowerLeftOfTheLinuxProgramsPictureAtTheSameOuterSize) {
  constexpr int kWidth = 500, kHeight = 400;  // the Windows client area after the resize
  const int menuBar = client->Geometry(mainWindow).height - client->Geometry(surface).height;
  ASSERT_TRUE(ResizeClientAreaAsAWindowManagerDoes(*client, mainWindow, surface, kWidth, kHeight))
      << "the Windows client area did not take the new size";
  Type("yyx");
  const Picture windowsPicture = Settled();
  const WindowGeometry outer = LastOuterSize(program->Stderr());
  ASSERT_GT(outer.width, kWidth) << "no outer size in Wine's trace";
  ASSERT_GT(outer.height, kHeight + menuBar);

  LinuxProgramOnItsOwnScreen reference;
  ASSERT_TRUE(reference.Shown());
  ASSERT_TRUE(reference.ResizeTo(outer.width, outer.height));
  const Picture linuxPicture = reference.TypeAndCapture("yyx");

  constexpr long kSameUpToEdges = 60;
  EXPECT_GT(NonWhitePixels(windowsPicture.image), 10000) << "no logo after the resize";
  EXPECT_LE(ClearlyDifferingPixels(windowsPicture, LowerLeft(linuxPicture, kWidth, kHeight)), kSameUpToEdges)
      << "outer size " << outer.width << "x" << outer.height;
}

VEIROSA_FOR_EACH_PROGRAM(WineMainWindow);
VEIROSA_FOR_EACH_PROGRAM(WinePicture);
VEIROSA_FOR_EACH_PROGRAM(WineResizedPicture);
VEIROSA_FOR_EACH_PROGRAM(WineInformationBox);
VEIROSA_FOR_EACH_PROGRAM(WineWithoutGlx);
VEIROSA_FOR_EACH_PROGRAM(WineWithoutDesktop);
VEIROSA_FOR_EACH_PROGRAM(WineSlowDesktop);

}  // namespace
