// The desktop's scale as the program reads it from an X server's resource database, for
// what desktops and users (xrdb) write there.
#include <gtest/gtest.h>

#include <string>

#include "platform/fltk/FormNative.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/XvfbServer.h"

namespace {

struct ResourcesCase {
  const char* resources;  // RESOURCE_MANAGER; none when empty
  double scale;
};

const ResourcesCase kResources[] = {
    {"", 1},
    {"Xft.dpi: 96\n", 1},
    {"Xft.dpi: 72\n", 1},  // never smaller than designed
    {"Xft.dpi: 0\n", 1},
    {"Xft.dpi: -192\n", 1},
    {"Xft.dpi: high\n", 1},
    {"Xft.dpi:\n", 1},
    {"Xft.dpi: 120\n", 1.25},
    {"Xft.dpi:\t144\n", 1.5},  // as xrdb -query prints it
    {"Xft.dpi: 192", 2},       // no final line feed
    {"Xft.dpi: 168.5\n", 168.5 / 96},
    // Among the other settings a desktop writes, the last line of several winning.
    {"Xft.antialias:\t1\nXft.dpi:\t96\nXft.hinting:\t1\nXft.dpi:\t192\nXft.rgba:\trgb\n", 2},
    {"Xcursor.size: 48\nxterm*faceSize: 14\n", 1},
};

// A new connection reads the database when it opens, as the program does at its start.
double ScaleSeenWith(const std::string& resources) {
  TestDisplayClient setter(SharedXvfb().Display());
  setter.SetResources(resources);
  Display* program = XOpenDisplay(SharedXvfb().Display().c_str());
  const double scale = program ? DesktopScale(program) : 0;
  if (program) XCloseDisplay(program);
  return scale;
}

TEST(DesktopScale, IsXftDpiOver96AndNeverBelowOne) {
  for (const ResourcesCase& c : kResources) {
    SCOPED_TRACE(c.resources);
    EXPECT_DOUBLE_EQ(ScaleSeenWith(c.resources), c.scale);
  }
  EXPECT_EQ(DesktopScale(nullptr), 1) << "no display";
}

}  // namespace
