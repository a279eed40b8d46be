// The web program's window-like panel driven like a person would: caption, drawing area,
// the view keys, the menus, both boxes and Sair.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "controls/MessageTexts.h"
#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

// Same picture up to a few pixels along edges; a turn by 90 degrees changes far more.
constexpr long kSame = 60;
constexpr long kDifferent = 5000;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\r', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

using WebWindow = WebProgram;

TEST_F(WebWindow, ShowsTheCaptionAnd600By480DrawingAreaBelowTheMenuBarCentredWithTheFocus) {
  EXPECT_EQ(page->Evaluate("document.title"), kCaption);
  EXPECT_EQ(page->Evaluate("document.getElementById('caption').innerText.trim()"), kCaption);
  const PixelRect area = page->Bounds("canvas#client");
  EXPECT_EQ(area.width, kClientWidth);
  EXPECT_EQ(area.height, kClientHeight);
  const PixelRect bar = page->Bounds("#menubar");
  EXPECT_GE(area.y, bar.y + bar.height) << "the drawing area is not below the menu bar";

  const PixelRect form = page->Bounds("#form");
  EXPECT_LE(std::abs(form.x - (kViewportWidth - form.x - form.width)), 1) << "left " << form.x;
  EXPECT_LE(std::abs(form.y - (kViewportHeight - form.y - form.height)), 1) << "top " << form.y;
  EXPECT_EQ(page->Evaluate("document.activeElement.id"), "client");
}

TEST_F(WebWindow, EighteenXTurnTheLogoAQuarterAndEscOrTheResetCommandPutItBack) {
  page->Type(std::string(18, 'x'));
  const Picture quarter = ClientArea();
  EXPECT_GT(ClearlyDifferingPixels(quarter, atRest), kDifferent);

  page->Press("Escape");
  EXPECT_LE(ClearlyDifferingPixels(ClientArea(), atRest), kSame) << "Esc";

  page->Type(std::string(18, 'X'));
  EXPECT_LE(ClearlyDifferingPixels(ClientArea(), quarter), kSame) << "the same turn again, with Shift";

  ChooseFromMenu("a", "p");  // "&Arquivo", "&Posição Inicial"
  EXPECT_LE(ClearlyDifferingPixels(ClientArea(), atRest), kSame) << "the reset command";
  page->Type("yz");  // the drawing area has the focus again after the menu
  EXPECT_GT(ClearlyDifferingPixels(ClientArea(), atRest), kSame) << "keys after the menu";
}

// The panel is resized from its frame, as a desktop window is: the corner outside the
// drawing area moves both edges, the bottom edge away from it the height alone. The drawing
// area is no grip: it shows the picture to its last corner pixel.
TEST_F(WebWindow, ResizesByItsFrameAndNotByTheDrawingArea) {
  const PixelRect area = page->Bounds("canvas#client");
  EXPECT_EQ(NonWhitePixels(atRest, {area.width - 20, area.height - 20, 20, 20}), 0)
      << "something stands over the drawing area's corner";
  auto outerSize = [&] {
    const auto size = page->Evaluate("[document.getElementById('form').offsetWidth, document.getElementById('form').offsetHeight]");
    return std::make_pair(size[0].get<int>(), size[1].get<int>());
  };

  page->Drag(area.x + area.width - 1.5, area.y + area.height - 1.5, 40, 30);
  EXPECT_EQ(outerSize(), std::make_pair(608, 532)) << "the drawing area's corner resized the panel";

  PixelRect frame = page->Bounds("#form");
  page->Drag(frame.x + frame.width - 1.5, frame.y + frame.height - 1.5, 40, 30);
  EXPECT_EQ(outerSize(), std::make_pair(648, 562)) << "the frame's corner";
  frame = page->Bounds("#form");
  page->Drag(frame.x + frame.width / 2.0, frame.y + frame.height - 1.5, 40, -30);
  EXPECT_EQ(outerSize(), std::make_pair(648, 532)) << "the bottom edge";

  // The program took the new size and drew in it, and the keys still reach it.
  EXPECT_EQ(page->Evaluate("document.getElementById('client').width"), 640);
  EXPECT_EQ(page->Evaluate("document.activeElement.id"), "client");
  const Picture resized = ClientArea();
  EXPECT_TRUE(ShowsTheLogo(resized));
  page->Type(std::string(18, 'x'));
  EXPECT_GT(ClearlyDifferingPixels(ClientArea(), resized), kDifferent);
}

// A phone: a touch screen narrower than the panel, no keyboard.
class OnAPhone : public WebProgram {
protected:
  void SetUp() override {
    WebProgram::SetUp();
    if (HasFatalFailure()) return;
    page->ShowAsTouchScreen(360, 640, 1);
    // The page fits the panel to the new screen on its resize event, and draws it again.
    ASSERT_TRUE(page->WaitFor("document.getElementById('form').getBoundingClientRect().right <= 360"));
    ASSERT_TRUE(ShowsTheLogo(SettledLogo())) << "no logo after the change of screen";
  }
};

TEST_F(OnAPhone, TheTouchButtonsShowAndActLikeTheirKeysAndThePageScrollsToThePanel) {
  ASSERT_TRUE(page->WaitFor("document.querySelector(\"#touch-keys button[data-key='X']\").getClientRects().length > 0"))
      << "no touch buttons on a touch screen";
  // Nothing is cut off: the panel starts inside the page, and the page scrolls to its end.
  const auto extent = page->Evaluate(
      "(() => { const r = document.getElementById('form').getBoundingClientRect();"
      " return [r.left + scrollX, r.top + scrollY, r.right + scrollX, r.bottom + scrollY,"
      " document.documentElement.scrollWidth, document.documentElement.scrollHeight]; })()");
  EXPECT_GE(extent[0].get<double>(), 0);
  EXPECT_GE(extent[1].get<double>(), 0);
  EXPECT_GE(extent[4].get<double>(), extent[2].get<double>());
  EXPECT_GE(extent[5].get<double>(), extent[3].get<double>());

  auto tap = [&](const char* key) {
    const std::string button = std::string("#touch-keys button[data-key='") + key + "']";
    page->Evaluate("document.querySelector(\"" + button + "\").scrollIntoView({block: 'center'})");
    page->Click(button);
  };
  auto settledArea = [&] {
    page->Evaluate("document.getElementById('client').scrollIntoView({block: 'start', inline: 'start'})");
    const PixelRect r = page->Bounds("canvas#client");
    return page->Capture({r.x, r.y, std::min(r.width, 360 - r.x), std::min(r.height, 640 - r.y)});
  };
  const Picture before = settledArea();
  for (int i = 0; i < 18; ++i) tap("X");
  const Picture byButtons = settledArea();
  EXPECT_GT(ClearlyDifferingPixels(byButtons, before), kDifferent / 4) << "X did not turn the logo";
  tap("Esc");
  EXPECT_LE(ClearlyDifferingPixels(settledArea(), before), kSame) << "Esc";
}

// --- The information boxes: the texts of controls/, line by line -----------------------
struct BoxCase {
  const char* name;
  const char* item;
  std::string (*text)();
  const char* closeWith;
};

const BoxCase kBoxes[] = {
    {"Manual", "m", KeyManualText, "Enter"},
    {"Members", "c", GroupMembersText, "Escape"},
};

TEST_F(WebWindow, ShowsEachBoxWithItsExactLinesModallyAndClosesIt) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    ChooseFromMenu("j", c.item);
    const Box box = WaitForBox();
    ASSERT_EQ(box.title, kBoxTitle) << "no box";
    EXPECT_EQ(box.lines, LinesOf(c.text()));
    EXPECT_FALSE(box.errorIcon);
    EXPECT_TRUE(box.okFocused);

    page->Type("xxxxxxxxxx");  // nothing else takes input while the box is open
    page->Press(c.closeWith);
    ASSERT_TRUE(WaitUntilNoBox()) << c.closeWith << " did not close the box";
    EXPECT_LE(ClearlyDifferingPixels(ClientArea(), atRest), kSame) << "keys reached the logo under the box";
  }
  page->Type(std::string(18, 'x'));  // the keys reach the drawing area again
  EXPECT_GT(ClearlyDifferingPixels(ClientArea(), atRest), kDifferent);

  // The menu chosen at once after a box closes reaches the program, not the finished box.
  ChooseFromMenu("j", "m");
  ASSERT_EQ(WaitForBox().title, kBoxTitle) << "no box";
  page->Press("Enter");
  ASSERT_TRUE(WaitUntilNoBox());
  ChooseFromMenu("a", "s");
  EXPECT_TRUE(page->WaitFor("!document.getElementById('ended').hidden")) << "Sair did not end the program";
}

TEST_F(WebWindow, SairEndsTheProgramAndThePageSaysSoWithAWayToStartAgain) {
  page->Type("xyz");
  ChooseFromMenu("a", "s");
  ASSERT_TRUE(page->WaitFor("!document.getElementById('ended').hidden && "
                            "document.getElementById('ended').getClientRects().length > 0"));
  EXPECT_NE(page->Evaluate("document.getElementById('ended').innerText").get<std::string>(), "");
  EXPECT_EQ(page->Evaluate("!!document.querySelector('#ended button, #ended a')"), true) << "no way to start again";

  // Starting again is a fresh program at rest.
  page->Click("#ended button, #ended a");
  const Picture again = SettledLogo();
  EXPECT_LE(ClearlyDifferingPixels(again, atRest), kSame);
  EXPECT_EQ(page->Evaluate("document.getElementById('ended').hidden"), true);
}

}  // namespace
