// The two information boxes of the help menu on the real program: their title, the
// layout of their lines, the ways to close them, and no keys for the main window meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ProgramSession.h"
#include "tests/support/WindowManagerView.h"

namespace {

constexpr long kSame = 60;
constexpr long kDifferent = 5000;

bool Ink(const RgbImage& image, int x, int y) {
  const unsigned char* p = image.At(x, y);
  return p[0] + p[1] + p[2] < 3 * 96;
}

// Runs of pixel rows with ink in the columns [left, right): [top, bottom) each.
std::vector<std::pair<int, int>> InkRuns(const RgbImage& image, int left, int right, int top, int bottom) {
  std::vector<std::pair<int, int>> runs;
  for (int y = top; y < bottom; ++y) {
    bool ink = false;
    for (int x = left; x < right && !ink; ++x) ink = Ink(image, x, y);
    if (!ink) continue;
    if (!runs.empty() && runs.back().second == y) runs.back().second = y + 1;
    else runs.emplace_back(y, y + 1);
  }
  return runs;
}

// How the box lays out its text: which lines have ink, how many lines it makes room for,
// and where its button is.
struct BoxLayout {
  std::vector<int> inkedLines;  // line numbers from 0
  int lines = 0;
  int buttonX = 0, buttonY = 0;  // a point on the button, in the box
  std::string problem;
};

bool InkIn(const RgbImage& image, int left, int right, const std::pair<int, int>& rows) {
  for (int y = rows.first; y < rows.second; ++y)
    for (int x = left; x < right; ++x)
      if (Ink(image, x, y)) return true;
  return false;
}

BoxLayout MeasureBox(const RgbImage& box) {
  BoxLayout layout;
  const auto runs = InkRuns(box, 0, box.width, 0, box.height);
  // Every line of text starts at the left margin; the button sits at the right, below.
  std::vector<std::pair<int, int>> text;
  size_t next = 0;
  while (next < runs.size() && InkIn(box, 0, box.width / 2, runs[next])) text.push_back(runs[next++]);
  if (text.size() < 2) return layout.problem = "fewer than two lines of text", layout;
  if (next == runs.size()) return layout.problem = "no button below the text", layout;

  // Ink tops differ by a pixel between lines (ascenders); the first and last line fix the pitch.
  double pitch = box.height;
  for (size_t i = 1; i < text.size(); ++i) pitch = std::min(pitch, double(text[i].first - text[i - 1].first));
  for (const auto& run : text) layout.inkedLines.push_back(int(std::lround((run.first - text[0].first) / pitch)));
  pitch = (text.back().first - text[0].first) / double(layout.inkedLines.back());

  int left = box.width, right = 0, top = box.height, bottom = 0;
  for (int y = runs[next].first; y < box.height; ++y)
    for (int x = box.width / 2; x < box.width; ++x)
      if (Ink(box, x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                          bottom = std::max(bottom, y);
  layout.buttonX = (left + right) / 2;
  layout.buttonY = (top + bottom) / 2;

  // The button's upper edge is the first row below the text that is not background.
  const unsigned char* background = box.At(1, box.height - 2);
  int edge = text.back().second;
  for (; edge < top; ++edge) {
    const unsigned char* p = box.At(layout.buttonX, edge);
    if (std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) > 60) break;
  }
  // The lines the box makes room for, from the first line's ink down to the button; the
  // margin between the text and the button is less than a line.
  layout.lines = static_cast<int>((edge - text[0].first) / pitch);
  return layout;
}

enum class Close { Enter, Esc, ClickOk };

struct BoxCase {
  const char* name;
  KeySym item;
  std::vector<int> inkedLines;
  int lines;
  Close close;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

const std::vector<int> kManualLines = {0, 2, 3, 4};
const std::vector<int> kMembersLines = {0, 2, 3};

const BoxCase kBoxes[] = {
    {"ManualClosedWithEnter", XK_m, kManualLines, 5, Close::Enter},
    {"ManualClosedWithEsc", XK_m, kManualLines, 5, Close::Esc},
    {"ManualClosedWithOk", XK_m, kManualLines, 5, Close::ClickOk},
    {"MembersClosedWithEnter", XK_c, kMembersLines, 4, Close::Enter},
    {"MembersClosedWithEsc", XK_c, kMembersLines, 4, Close::Esc},
    {"MembersClosedWithOk", XK_c, kMembersLines, 4, Close::ClickOk},
};

class InformationBox : public ProgramSession, public testing::WithParamInterface<BoxCase> {};

TEST_P(InformationBox, ShowsItsLinesKeepsKeysFromTheMainWindowAndCloses) {
  const BoxCase& c = GetParam();
  ChooseFromMenu(XK_j, c.item);
  const auto box = client->WaitForWindow(*program, "veirosa");
  ASSERT_TRUE(box) << "no box titled with the application's title; stderr: " << program->Stderr();

  // Drawn when the same picture shows twice in a row.
  RgbImage shown, previous;
  BoxLayout layout;
  WaitUntil([&] {
    shown = client->Capture(*box);
    layout = MeasureBox(shown);
    const bool drawn = layout.problem.empty() && shown.rgb == previous.rgb;
    previous = shown;
    return drawn;
  });
  ASSERT_EQ(layout.problem, "");
  EXPECT_EQ(layout.inkedLines, c.inkedLines);
  EXPECT_EQ(layout.lines, c.lines);

  Type(std::string(18, 'x'));  // the box is modal: these must not turn the logo
  switch (c.close) {
    case Close::Enter: Type(XK_Return); break;
    case Close::Esc: Type(XK_Escape); break;
    case Close::ClickOk: {
      const WindowGeometry where = client->Geometry(*box);
      client->Click(where.x + layout.buttonX, where.y + layout.buttonY);
      break;
    }
  }
  ASSERT_TRUE(WaitUntil([&] { return !client->IsShown(*box); })) << "the box stayed open";
  EXPECT_LE(ClearlyDifferingPixels(Settled(), atRest), kSame);

  Type(std::string(18, 'x'));  // and with the box closed, they do
  EXPECT_GT(ClearlyDifferingPixels(Settled(), atRest), kDifferent);
}

// What window managers read of the box: a dialog of the main window, to be kept above
// it, with nothing to minimise or maximise, titled in an encoding they decode.
using InformationBoxWindow = ProgramSession;

TEST_F(InformationBoxWindow, IsADialogOfTheMainWindowOfferingOnlyMoveAndClose) {
  ChooseFromMenu(XK_j, XK_m);
  const auto box = WaitForBox(*client, *program);
  ASSERT_TRUE(box) << "no box; stderr: " << program->Stderr();
  Display* display = client->Native();

  const DecodedName name = ReadWmName(display, *box);
  EXPECT_EQ(name.type, "STRING");
  EXPECT_EQ(name.text, kBoxTitle);
  EXPECT_EQ(client->WindowName(*box), kBoxTitle);
  EXPECT_EQ(ReadTransientFor(display, *box), mainWindow);
  EXPECT_EQ(ReadWindowTypes(display, *box), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
  const MotifFunctions functions = ReadMotifFunctions(display, *box);
  EXPECT_TRUE(functions.move && functions.close);
  EXPECT_FALSE(functions.minimize || functions.maximize || functions.resize);
  EXPECT_FALSE(functions.allBit);

  Type(XK_Return);
  EXPECT_TRUE(WaitUntilHidden(*client, *box)) << "the box stayed open";
}

INSTANTIATE_TEST_SUITE_P(HelpMenu, InformationBox, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<BoxCase>& row) { return std::string(row.param.name); });

}  // namespace
