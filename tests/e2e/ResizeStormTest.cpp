// Two hundred resizes of the main window in a row, from 1 x 1 to far larger than the
// screen, then back to a normal size: the program survives, still answers keys, and shows
// what a fresh run shows at that size, since after a resize the picture depends only on
// the outer size and the view angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"

namespace {

constexpr int kStormSize = 200;
constexpr WindowGeometry kFinal{100, 60, 700, 450};  // on the screen, wider than high
// The same picture up to a few pixels; eight turns about Y change far more.
constexpr long kSame = 20;
constexpr long kTurned = 2000;

struct Frames {
  Picture resized;  // once the last resize is handled
  Picture turned;   // then after eight presses of y
};

void MoveResize(TestDisplayClient& client, Window window, const WindowGeometry& g) {
  XMoveResizeWindow(client.Native(), window, g.x, g.y, static_cast<unsigned>(g.width),
                    static_cast<unsigned>(g.height));
}

// The odd sizes first, then random ones (seeded) up to about three times the screen.
std::vector<WindowGeometry> Storm() {
  std::vector<WindowGeometry> storm = {
      {0, 0, 1, 1}, {-100, -100, 3000, 2500}, {50, 50, 1, 2500}, {0, 0, 3000, 1}, {0, 0, 1, 1}};
  std::mt19937 random(20240617);
  std::uniform_int_distribution<int> width(1, 3200), height(1, 2600), position(-600, 900);
  while (static_cast<int>(storm.size()) < kStormSize)
    storm.push_back({position(random), position(random), width(random), height(random)});
  return storm;
}

// A fresh run of the program on `display`, its window brought to the final size, then
// the storm first when asked for. Ends the program by closing its window.
Frames RunToFinalSize(const std::string& display, bool stormFirst) {
  SCOPED_TRACE(stormFirst ? "run with the storm" : "fresh run");
  TestDisplayClient client(display);
  ProgramUnderTest program(display);
  Frames frames;
  const auto main = WaitForMainWindow(client, program);
  const Window surface = main ? WaitForOpenGLSurface(client, *main) : 0;
  if (!surface) {
    ADD_FAILURE() << "no main window with an OpenGL surface; stderr: " << program.Stderr();
    return frames;
  }

  if (stormFirst) {
    // One at a time, each followed by the client area, so that every size reaches the
    // program (FLTK reads the window's size when it handles a configure event, and a
    // burst would collapse into its last size); then the whole storm again in one burst.
    const std::vector<WindowGeometry> storm = Storm();
    for (size_t i = 0; i < storm.size(); ++i) {
      const WindowGeometry& size = storm[i];
      MoveResize(client, *main, size);
      XSync(client.Native(), False);
      const bool followed = WaitUntil([&] {
        const WindowGeometry area = client.Geometry(surface);
        return area.width == size.width && area.height == std::max(size.height - kMenuBarHeight, 1);
      });
      if (!followed) {
        ADD_FAILURE() << "the client area did not follow resize " << i << " to " << size.width << " x "
                      << size.height << "; stderr: " << program.Stderr();
        break;
      }
    }
    for (const WindowGeometry& geometry : storm) MoveResize(client, *main, geometry);
    XSync(client.Native(), False);
  }
  MoveResize(client, *main, kFinal);
  XSync(client.Native(), False);
  client.Focus(*main);
  // A storm of large frames takes a while on a busy machine.
  frames.resized = CaptureSettled(client, *main, surface, std::chrono::seconds(120));
  EXPECT_FALSE(frames.resized.image.rgb.empty()) << "no answer after the resizes; stderr: " << program.Stderr();

  const WindowGeometry outer = client.Geometry(*main);
  const WindowGeometry area = client.Geometry(surface);
  EXPECT_EQ(outer.width, kFinal.width);
  EXPECT_EQ(outer.height, kFinal.height);
  EXPECT_EQ(area.y, kMenuBarHeight);
  EXPECT_EQ(area.width, kFinal.width);
  EXPECT_EQ(area.height, kFinal.height - kMenuBarHeight);

  for (int i = 0; i < 8; ++i) client.TypeKey(XK_y);
  frames.turned = CaptureSettled(client, *main, surface);
  EXPECT_FALSE(frames.turned.image.rgb.empty()) << "no answer to keys; stderr: " << program.Stderr();

  client.RequestClose(*main);
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(30)), 0) << program.Stderr();
  return frames;
}

TEST(ResizeStorm, LeavesThePictureAFreshRunShowsAtTheSameSizeAndKeysStillWork) {
  XvfbServer server(ServerWithScreen(1024, 768));
  const Frames stormed = RunToFinalSize(server.Display(), true);
  const Frames fresh = RunToFinalSize(server.Display(), false);

  EXPECT_GT(NonWhitePixels(fresh.resized.image), 10000) << "the fresh run shows no logo";
  EXPECT_LE(ClearlyDifferingPixels(stormed.resized, fresh.resized), kSame) << "once resized";
  EXPECT_LE(ClearlyDifferingPixels(stormed.turned, fresh.turned), kSame) << "after eight y";
  EXPECT_GT(ClearlyDifferingPixels(stormed.turned, stormed.resized), kTurned) << "the y presses turned nothing";
}

}  // namespace
