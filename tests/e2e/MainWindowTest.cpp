// The main window of the real program as the X server sees it, and how the program ends.
#include <gtest/gtest.h>

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/XvfbServer.h"

namespace {

const std::string kCaption = "KT 318 - Computa\xC3\xA7\xC3\xA3o Gr\xC3\xA1\x66ica";

XvfbServer::Options Screen(int width, int height, bool glx = true) {
  XvfbServer::Options options;
  options.glx = glx;
  options.width = width;
  options.height = height;
  return options;
}

TEST(MainWindow, ClosingTheWindowEndsTheProgramWithCodeZero) {
  XvfbServer server(Screen(1024, 768));
  TestDisplayClient client(server.Display());
  ProgramUnderTest program(server.Display());

  const auto window = client.WaitForWindow(program.Pid(), kCaption);
  ASSERT_TRUE(window) << program.Stderr();
  client.RequestClose(*window);

  EXPECT_EQ(program.WaitForExit(), 0) << program.Stderr();
}

}  // namespace
