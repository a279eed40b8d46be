// The program as installed from the package: it starts on a display of its own, shows
// its window with the packaged icon, and ends normally when the window is closed.
#include <gtest/gtest.h>

#include <X11/Xatom.h>

#include "tests/package/PackageFiles.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/XvfbServer.h"

namespace {

const std::string kCaption = "KT 318 - Computa\xC3\xA7\xC3\xA3o Gr\xC3\xA1" "fica";

// The first image of a window's _NET_WM_ICON as RGBA; empty when it has none.
RgbaImage WindowIcon(Display* display, Window window) {
  RgbaImage icon;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1L << 20, False,
                         XA_CARDINAL, &type, &format, &count, &remaining, &data) != Success || !data)
    return icon;
  // Format 32 arrives as longs: width, height, then one 0xAARRGGBB per pixel.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  if (format == 32 && count >= 2 && count - 2 >= values[0] * values[1]) {
    icon.width = static_cast<int>(values[0]);
    icon.height = static_cast<int>(values[1]);
    for (unsigned long i = 0; i < values[0] * values[1]; ++i) {
      const unsigned long argb = values[2 + i];
      for (const int shift : {16, 8, 0, 24}) icon.rgba.push_back(static_cast<unsigned char>(argb >> shift));
    }
  }
  XFree(data);
  return icon;
}

TEST(InstalledProgram, StartsWithThePackagedIconAndEndsWhenItsWindowIsClosed) {
  ExtractedPackage package(PackagePath());
  XvfbServer server;
  TestDisplayClient client(server.Display());
  ProgramUnderTest program(server.Display(), package.File("usr/bin/veirosa"));

  const auto window = client.WaitForWindow(program, kCaption);
  ASSERT_TRUE(window) << program.Stderr();

  // The icon the window shows is the one installed for the desktop, pixel for pixel.
  const RgbaImage shown = WindowIcon(client.Native(), *window);
  const RgbaImage installed = ReadPngRgba(package.File("usr/share/icons/hicolor/32x32/apps/veirosa.png"));
  ASSERT_EQ(shown.width, 32);
  ASSERT_EQ(shown.height, 32);
  ASSERT_EQ(installed.width, 32);
  ASSERT_EQ(installed.height, 32);
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const unsigned char* a = shown.At(x, y);
      const unsigned char* b = installed.At(x, y);
      const bool same = a[3] == b[3] && (a[3] == 0 || (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]));
      if (!same) ++differing;
    }
  EXPECT_EQ(differing, 0);

  client.RequestClose(*window);
  EXPECT_EQ(program.WaitForExit(), 0) << program.Stderr();
}

}  // namespace
