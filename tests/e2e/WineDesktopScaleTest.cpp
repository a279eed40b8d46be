// The Windows program at the desktop's scale, under Wine on Xvfb: one table of scales, each
// row a build at a desktop DPI (LogPixels) in a Wine prefix of its own, set before the
// program starts. At scale s = DPI / 96 the client area is 600 s x 480 s device pixels under a
// menu bar s times as high, centred at that size; the picture, reduced by s, is the Linux
// program's at 100 %, at rest and turned, drawn at the device's pixels; after a resize it is
// the Linux program's at the same outer size in device pixels; the information box grows
// with the scale; the window's icons are drawn from the icon's artwork at the DPI's sizes.
// Wine never sends WM_DPICHANGED, so a probe beside the program sends it, as Windows does
// when the window moves to a screen of another scale, and the window takes the suggested
// rectangle, its picture and icons. One program start per row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <X11/Xatom.h>

#include "controls/MessageTexts.h"
#include "resources/IconArtwork.h"
#include "tests/e2e/ProgramSession.h"
#include "tests/e2e/WineTextLog.h"
#include "tests/support/WineProgram.h"

namespace {

struct DesktopScale {
  std::string name;  // gtest's, starting with the build's name: tests/wine32 runs "*/win32_*"
  const ProgramKind& (*kind)();
  int dpi;               // LogPixels: 96 at 100 %
  int dpiChangedTo = 0;  // a DPI the window is then told it moved to (WM_DPICHANGED), or 0
};

void PrintTo(const DesktopScale& row, std::ostream* out) { *out << row.name; }

// The 32-bit program at 192 only: its checks run in an emulated machine (tests/wine32), where
// its row takes 40 s rather than 6.
const DesktopScale kScales[] = {
    {"win64_96", Win64Program, 96, 192},
    {"win64_120", Win64Program, 120},
    {"win64_144", Win64Program, 144},
    {"win64_192", Win64Program, 192},
    {"win32_192", Win32Program, 192},
};

// A length of logical pixels in device pixels at `dpi`, rounded as Windows rounds (MulDiv).
int AtDpi(int logical, int dpi) { return (logical * dpi + 48) / 96; }

// What the probe (tests/windows/probe/MainWindowProbe.cpp) printed: each line's name and numbers.
using ProbeReport = std::map<std::string, std::vector<long>>;

ProbeReport ParsedProbe(const std::string& output) {
  ProbeReport report;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    std::vector<long> numbers;
    for (long n; words >> n;) numbers.push_back(n);
    if (!name.empty()) report[name] = numbers;
  }
  return report;
}

// A window's icons as Wine gives them to the X server (_NET_WM_ICON): size and ARGB pixels.
struct XIcon {
  int width = 0, height = 0;
  std::vector<unsigned long> argb;
};

std::vector<XIcon> WindowIcons(Display* display, Window window) {
  std::vector<XIcon> icons;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1L << 20, False,
                         XA_CARDINAL, &type, &format, &count, &remaining, &data) != Success ||
      !data)
    return icons;
  const auto* values = reinterpret_cast<const unsigned long*>(data);  // format 32 comes as longs
  for (unsigned long at = 0; at + 2 <= count;) {
    XIcon icon;
    icon.width = static_cast<int>(values[at]);
    icon.height = static_cast<int>(values[at + 1]);
    at += 2;
    const unsigned long pixels = static_cast<unsigned long>(icon.width) * static_cast<unsigned long>(icon.height);
    if (at + pixels > count) break;
    icon.argb.assign(values + at, values + at + pixels);
    at += pixels;
    icons.push_back(icon);
  }
  XFree(data);
  return icons;
}

// Whether the window shows the icon's artwork drawn at `size` (not a smaller picture enlarged):
// every pixel as RenderedIcon draws it, up to rounding.
testing::AssertionResult ShowsTheArtworkAt(const std::vector<XIcon>& icons, int size) {
  std::ostringstream sizes;
  for (const XIcon& icon : icons) {
    sizes << " " << icon.width << "x" << icon.height;
    if (icon.width != size || icon.height != size) continue;
    const Artwork artwork = RenderedIcon(EmblemIconDrawing(), size);
    long differing = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Rgba& want = artwork.At(x, y);
        const unsigned long got = icon.argb[static_cast<std::size_t>(y * size + x)];
        const int channels[4][2] = {{want.a, static_cast<int>((got >> 24) & 255)},
                                    {want.r, static_cast<int>((got >> 16) & 255)},
                                    {want.g, static_cast<int>((got >> 8) & 255)},
                                    {want.b, static_cast<int>(got & 255)}};
        const int checked = want.a == 0 ? 1 : 4;  // a clear pixel's colour does not show
        for (int c = 0; c < checked; ++c)
          if (std::abs(channels[c][0] - channels[c][1]) > 2) {
            ++differing;
            break;
          }
      }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels of the " << size << " x " << size
                                       << " icon differ from the artwork";
  }
  return testing::AssertionFailure() << "no " << size << " x " << size << " icon; the window has:" << sizes.str();
}

// The information box and its text's painted rectangle at 96 DPI, once the row at 96 has
// measured them: the rows at larger scales compare theirs with them (the 32-bit row runs
// alone, and has none).
struct BoxMeasures {
  WindowGeometry box;
  PixelRect text;
};

std::optional<BoxMeasures>& BoxAt96() {
  static std::optional<BoxMeasures> measures;
  return measures;
}

// Where Wine's text trace says `text` was last painted (DrawTextExW without DT_CALCRECT):
// "...DrawTextExW L"Para ...", -1, [(0,0)-(262,65)] 00000850". Found by its first line.
std::optional<PixelRect> PaintedRect(const std::string& wineLog, const std::string& text) {
  const std::string start = "DrawTextExW L\"" + text.substr(0, text.find_first_of("\r\n,"));
  static const std::regex rect(R"(, \[\((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\)\] ([0-9a-f]+)$)");
  std::optional<PixelRect> found;
  std::istringstream lines(wineLog);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (line.find(start) == std::string::npos || !std::regex_search(line, match, rect)) continue;
    constexpr unsigned long kCalcRect = 0x400;
    if (std::stoul(match[5], nullptr, 16) & kCalcRect) continue;
    const int left = std::stoi(match[1]), top = std::stoi(match[2]);
    found = PixelRect{left, top, std::stoi(match[3]) - left, std::stoi(match[4]) - top};
  }
  return found;
}

class WineDesktopScale : public ProgramSession, public testing::WithParamInterface<DesktopScale> {
protected:
  void SetUp() override {
    kind_ = GetParam().kind();  // its menus' item lists open below a bar at least as high as at 96 DPI
    const std::string cannotRun = WhyCannotRun(kind_);
    if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
    ASSERT_TRUE(FileExists(Probe())) << Probe() << " is missing: build it with scripts/build-windows";
    prefix_ = WinePrefixAtDpi(GetParam().dpi);
    ProgramSession::SetUp();
  }
  void TearDown() override {
    program.reset();  // ends the prefix's server, which goes next
    prefix_.reset();
  }

  const ProgramKind& Kind() const override { return kind_; }
  std::string WineDebug() const override { return "trace+text"; }
  // Room for the window at 200 %, and for it told that it moved to a screen at 200 %.
  XvfbServer::Options Screen() const override { return ServerWithScreen(2560, 1600); }
  std::unique_ptr<ProgramUnderTest> Start(const std::string& display) override {
    return std::make_unique<ProgramUnderTest>(display, WineLaunch(*prefix_, *kind_.windows, WineDebug()));
  }

  std::string Probe() const {
    return kind_.windows->Probe("veirosa_main_window_probe");
  }
  ProbeReport RunProbe(const std::string& arguments) {
    const CommandResult run = prefix_->RunBeside(Probe(), arguments, server->Display());
    EXPECT_EQ(run.status, 0) << "probe " << arguments << ":\n" << run.output;
    return ParsedProbe(run.output);
  }

  ProgramKind kind_;
  std::unique_ptr<WinePrefix> prefix_;
};

TEST_P(WineDesktopScale, ShowsTheSamePictureOnlyFinerInAWindowOfTheScaledSize) {
  const DesktopScale& row = GetParam();
  const int dpi = row.dpi;
  const double scale = dpi / 96.0;

  // --- The sizes: client area, menu bar, centring, as Windows reports them and as X shows them.
  const WindowGeometry area = client->Geometry(surface), shown = client->Geometry(mainWindow);
  EXPECT_EQ(area.width, AtDpi(kClientWidth, dpi));
  EXPECT_EQ(area.height, AtDpi(kClientHeight, dpi));
  EXPECT_EQ(shown.width, area.width);
  const int bar = shown.height - area.height;
  EXPECT_NEAR(bar, scale * row.kind().menus.barHeight, 2) << "the menu bar's height";
  const ProbeReport rects = RunProbe("rects");
  ASSERT_EQ(rects.count("outer"), 1u);
  EXPECT_EQ(rects.at("client"), (std::vector<long>{area.width, area.height}));
  EXPECT_EQ(rects.at("dpi"), std::vector<long>{dpi}) << "Wine did not take the program as per-monitor aware";
  const std::vector<long>& outer = rects.at("outer");
  const int outerWidth = static_cast<int>(outer[2] - outer[0]), outerHeight = static_cast<int>(outer[3] - outer[1]);
  EXPECT_LE(std::abs(static_cast<int>(outer[0]) - (client->ScreenWidth() - outerWidth) / 2), 1) << "not centred across";
  EXPECT_LE(std::abs(static_cast<int>(outer[1]) - (client->ScreenHeight() - outerHeight) / 2), 1) << "not centred down";
  const std::vector<std::string> texts = DrawnTexts(program->Stderr());
  for (const char* title : {"&Arquivo", "A&juda"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << "the menu bar's " << title;
  EXPECT_TRUE(ShowsTheArtworkAt(WindowIcons(client->Native(), mainWindow), AtDpi(32, dpi))) << "large icon";
  EXPECT_TRUE(ShowsTheArtworkAt(WindowIcons(client->Native(), mainWindow), AtDpi(16, dpi))) << "small icon";
  std::cout << "[ DPI " << dpi << " ] client " << area.width << "x" << area.height << ", menu bar " << bar
            << ", outer " << outerWidth << "x" << outerHeight << "\n";

  // --- The picture, at rest and turned: the Linux program's at 100 %, only finer.
  LinuxProgramOnItsOwnScreen reference{XvfbServer(ServerWithScreen(2560, 1600))};
  ASSERT_TRUE(reference.Shown());
  ASSERT_EQ(atRest.image.width, area.width) << "the picture is not in device pixels";
  EXPECT_TRUE(SameUpToEdges(ReducedTo(atRest, kClientWidth, kClientHeight), reference.TypeAndCapture(""))) << "at rest";
  Type("yyyxx");
  const Picture turned = Settled();
  EXPECT_TRUE(SameUpToEdges(ReducedTo(turned, kClientWidth, kClientHeight), reference.TypeAndCapture("yyyxx"))) << "turned";
  if (dpi % 96 == 0 && dpi > 96) {
    EXPECT_TRUE(DrawnAtTheDevicesPixels(turned.image, dpi / 96));
  }

  // --- The information box: Windows scales it for the program; it opens and closes.
  ChooseFromMenu(XK_j, XK_m);
  const auto box = WaitForBox(*client, *program);
  ASSERT_TRUE(box) << "no box titled " << kBoxTitle;
  EXPECT_TRUE(WaitUntil([&] {
    const std::vector<std::string> drawn = DrawnTexts(program->Stderr());
    return std::find(drawn.begin(), drawn.end(), KeyManualText()) != drawn.end();
  })) << "the box's text was not drawn";
  std::optional<PixelRect> text;
  EXPECT_TRUE(WaitUntil([&] { return (text = PaintedRect(program->Stderr(), KeyManualText())).has_value(); }))
      << "the box's text was not painted";
  const WindowGeometry boxSize = client->Geometry(*box);
  std::cout << "[ DPI " << dpi << " ] information box " << boxSize.width << "x" << boxSize.height << ", its text "
            << (text ? text->width : 0) << "x" << (text ? text->height : 0) << "\n";
  if (dpi == 96 && text) BoxAt96() = BoxMeasures{boxSize, *text};
  if (dpi > 96 && BoxAt96() && text) {
    // Its text in a font s times as large: as wide and as high, up to how the glyphs round at
    // each size (at 200 % 5 % narrower).
    const PixelRect& text96 = BoxAt96()->text;
    EXPECT_NEAR(text->width, scale * text96.width, 0.06 * scale * text96.width + 2) << "the box's text's width";
    EXPECT_NEAR(text->height, scale * text96.height, 0.06 * scale * text96.height + 2) << "the box's text's height";
    // Wine lays the box out around it with some margins in unscaled pixels: at 200 % the box
    // is 1.9 times as wide and 1.7 times as high (its client area; on Windows the whole box
    // scales with the DPI).
    const WindowGeometry& box96 = BoxAt96()->box;
    EXPECT_GE(boxSize.width, 0.8 * scale * box96.width) << "the box's width";
    EXPECT_LE(boxSize.width, 1.05 * scale * box96.width) << "the box's width";
    EXPECT_GE(boxSize.height, 0.8 * scale * box96.height) << "the box's height";
    EXPECT_LE(boxSize.height, 1.05 * scale * box96.height) << "the box's height";
  } else if (dpi > 96) {
    std::cout << "[ DPI " << dpi << " ] no box at 96 DPI measured in this run to compare with\n";
  }
  client->Focus(*box);
  Type(XK_Return);
  ASSERT_TRUE(WaitUntilHidden(*client, *box)) << "the box stayed open";
  client->Focus(mainWindow);

  // --- After a resize: the Linux program's picture at the same outer size in device pixels.
  constexpr int kWidth = 500, kHeight = 400;  // the client area after the resize
  ASSERT_TRUE(ResizeClientAreaAsAWindowManagerDoes(*client, mainWindow, surface, kWidth, kHeight))
      << "the Windows client area did not take the new size";
  Type("yyx");
  const Picture resized = Settled();
  const ProbeReport afterResize = RunProbe("rects");
  ASSERT_EQ(afterResize.count("outer"), 1u);
  const std::vector<long>& resizedOuter = afterResize.at("outer");
  const int resizedWidth = static_cast<int>(resizedOuter[2] - resizedOuter[0]);
  const int resizedHeight = static_cast<int>(resizedOuter[3] - resizedOuter[1]);
  ASSERT_TRUE(reference.ResizeTo(resizedWidth, resizedHeight));
  constexpr long kSameUpToEdges = 60;
  EXPECT_LE(ClearlyDifferingPixels(resized, LowerLeft(reference.TypeAndCapture("yyx"), kWidth, kHeight)),
            kSameUpToEdges)
      << "outer size " << resizedWidth << "x" << resizedHeight;

  // --- Moved to a screen of another DPI: the suggested rectangle, its picture, the icons.
  if (row.dpiChangedTo) {
    const int to = row.dpiChangedTo;
    const ProbeReport changed = RunProbe("dpichanged " + std::to_string(to));
    ASSERT_EQ(changed.count("suggested"), 1u);
    ASSERT_EQ(changed.count("outer"), 1u) << "WM_DPICHANGED was not sent";
    const std::vector<long>& suggested = changed.at("suggested");
    EXPECT_EQ(changed.at("outer"), suggested) << "the window did not take the suggested rectangle";
    const int width = static_cast<int>(changed.at("client")[0]), height = static_cast<int>(changed.at("client")[1]);
    // Wine's frame and menu bar stay at the desktop's DPI, so the client area is not exactly
    // 600 x 480 at the new DPI, but it is whatever the suggested rectangle leaves.
    EXPECT_GE(width, AtDpi(kWidth, to));
    EXPECT_GE(height, AtDpi(kHeight, to));
    ASSERT_TRUE(WaitUntil([&] {
      const WindowGeometry g = client->Geometry(surface);
      return g.width == width && g.height == height;
    })) << "the X window did not take the client area " << width << "x" << height;
    const Picture moved = Settled();
    const int movedWidth = static_cast<int>(suggested[2] - suggested[0]);
    const int movedHeight = static_cast<int>(suggested[3] - suggested[1]);
    ASSERT_TRUE(reference.ResizeTo(movedWidth, movedHeight));
    EXPECT_LE(ClearlyDifferingPixels(moved, LowerLeft(reference.TypeAndCapture(""), width, height)), kSameUpToEdges)
        << "outer size " << movedWidth << "x" << movedHeight;
    EXPECT_TRUE(ShowsTheArtworkAt(WindowIcons(client->Native(), mainWindow), AtDpi(32, to))) << "large icon";
    EXPECT_TRUE(ShowsTheArtworkAt(WindowIcons(client->Native(), mainWindow), AtDpi(16, to))) << "small icon";
    std::cout << "[ DPI " << dpi << " -> " << to << " ] outer " << movedWidth << "x" << movedHeight << ", client "
              << width << "x" << height << "\n";
  }

  client->RequestClose(mainWindow);
  EXPECT_EQ(program->WaitForExit(), 0) << program->Stderr().substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Scales, WineDesktopScale, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<DesktopScale>& row) { return row.param.name; });

}  // namespace
