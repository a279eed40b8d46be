// The web program's window-like panel driven like a person would: caption, drawing area,
// the view keys, the menus, both boxes and Sair.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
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
  EXPECT_GT(DifferingPixels(quarter, atRest), kDifferent);

  page->Press("Escape");
  EXPECT_LE(DifferingPixels(ClientArea(), atRest), kSame) << "Esc";

  page->Type(std::string(18, 'X'));
  EXPECT_LE(DifferingPixels(ClientArea(), quarter), kSame) << "the same turn again, with Shift";

  ChooseFromMenu("a", "p");  // "&Arquivo", "&Posição Inicial"
  EXPECT_LE(DifferingPixels(ClientArea(), atRest), kSame) << "the reset command";
  page->Type("yz");  // the drawing area has the focus again after the menu
  EXPECT_GT(DifferingPixels(ClientArea(), atRest), kSame) << "keys after the menu";
}

TEST_F(WebWindow, TouchButtonsActLikeTheirKeys) {
  for (int i = 0; i < 18; ++i) page->Click("#touch-keys button[data-key='X']");
  const Picture byButtons = ClientArea();
  EXPECT_GT(DifferingPixels(byButtons, atRest), kDifferent);
  page->Click("#touch-keys button[data-key='Esc']");
  EXPECT_LE(DifferingPixels(ClientArea(), atRest), kSame) << "Esc";
  page->Click("canvas#client");
  page->Type(std::string(18, 'x'));
  EXPECT_LE(DifferingPixels(ClientArea(), byButtons), kSame) << "18 X typed";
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
    EXPECT_LE(DifferingPixels(ClientArea(), atRest), kSame) << "keys reached the logo under the box";
  }
  page->Type(std::string(18, 'x'));  // the keys reach the drawing area again
  EXPECT_GT(DifferingPixels(ClientArea(), atRest), kDifferent);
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
  Picture again;
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       !ShowsTheLogo(again) && std::chrono::steady_clock::now() < end;) {
    try {
      again = ClientArea();
    } catch (const std::runtime_error&) {
      // the old page is going
    }
    if (!ShowsTheLogo(again)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LE(DifferingPixels(again, atRest), kSame);
  EXPECT_EQ(page->Evaluate("document.getElementById('ended').hidden"), true);
}

}  // namespace
