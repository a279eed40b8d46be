#include "tests/e2e/ProgramWindows.h"

#include <algorithm>
#include <cstdlib>

#include "tests/support/ProgramUnderTest.h"

std::optional<Window> WaitForMainWindow(const TestDisplayClient& client, pid_t pid,
                                        std::chrono::milliseconds timeout) {
  return client.WaitForWindow(pid, kCaption, timeout);
}

std::optional<Window> WaitForBox(const TestDisplayClient& client, pid_t pid, std::chrono::milliseconds timeout) {
  return client.WaitForWindow(pid, kBoxTitle, timeout);
}

bool WaitUntilHidden(const TestDisplayClient& client, Window window, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return !client.IsShown(window); }, timeout);
}

Window OpenGLSurfaceOf(const TestDisplayClient& client, Window mainWindow) {
  for (Window child : client.Children(mainWindow))
    if (client.IsShown(child) && client.Geometry(child).y > 0) return child;
  return 0;
}

ScreenRect RectIn(const TestDisplayClient& client, Window window, Window reference) {
  Display* display = client.Native();
  const Window root = DefaultRootWindow(display);
  int windowX = 0, windowY = 0, referenceX = 0, referenceY = 0;
  Window ignored = 0;
  XTranslateCoordinates(display, window, root, 0, 0, &windowX, &windowY, &ignored);
  XTranslateCoordinates(display, reference, root, 0, 0, &referenceX, &referenceY, &ignored);
  const WindowGeometry geometry = client.Geometry(window);
  return {windowX - referenceX, windowY - referenceY, geometry.width, geometry.height};
}

namespace {

std::vector<Window> ShownTopLevels(const TestDisplayClient& client) {
  std::vector<Window> shown;
  for (Window window : client.TopLevels())
    if (client.IsShown(window)) shown.push_back(window);
  return shown;
}

bool Covered(const Picture& picture, int x, int y) {
  return std::any_of(picture.covered.begin(), picture.covered.end(),
                     [&](const ScreenRect& r) { return r.Contains(x, y); });
}

bool White(const unsigned char* pixel) { return pixel[0] >= 250 && pixel[1] >= 250 && pixel[2] >= 250; }

}  // namespace

Picture CaptureSettled(TestDisplayClient& client, Window mainWindow, Window target,
                       std::chrono::milliseconds timeout) {
  const std::vector<Window> before = ShownTopLevels(client);
  client.TypeKey(XK_j, {XK_Alt_L});
  std::vector<Window> menu;
  WaitUntil(
      [&] {
        menu.clear();
        for (Window window : ShownTopLevels(client))
          if (window != mainWindow && std::find(before.begin(), before.end(), window) == before.end())
            menu.push_back(window);
        return !menu.empty();
      },
      timeout);
  Picture picture;
  if (menu.empty()) return picture;
  picture.image = client.Capture(target);
  for (Window window : menu) picture.covered.push_back(RectIn(client, window, target));
  client.TypeKey(XK_Escape);
  for (Window window : menu) WaitUntilHidden(client, window, timeout);
  return picture;
}

long DifferingPixels(const Picture& a, const Picture& b) {
  if (a.image.width != b.image.width || a.image.height != b.image.height)
    return static_cast<long>(std::max(a.image.width * a.image.height, b.image.width * b.image.height));
  long differing = 0;
  for (int y = 0; y < a.image.height; ++y) {
    for (int x = 0; x < a.image.width; ++x) {
      if (Covered(a, x, y) || Covered(b, x, y)) continue;
      const unsigned char* p = a.image.At(x, y);
      const unsigned char* q = b.image.At(x, y);
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++differing;
    }
  }
  return differing;
}

long NonWhitePixels(const Picture& picture, const ScreenRect& within) {
  const RgbImage& image = picture.image;
  long count = 0;
  for (int y = std::max(within.y, 0); y < std::min(within.y + within.height, image.height); ++y)
    for (int x = std::max(within.x, 0); x < std::min(within.x + within.width, image.width); ++x)
      if (!Covered(picture, x, y) && !White(image.At(x, y))) ++count;
  return count;
}

long NonWhitePixels(const RgbImage& image) {
  return NonWhitePixels(Picture{image, {}}, {0, 0, image.width, image.height});
}
