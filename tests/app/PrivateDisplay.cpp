/*
 * Starts the X server first, because DISPLAY and the program's connection both need it running.
 */
#include "tests/app/PrivateDisplay.h"

#include <cstdlib>
#include <string>

#include "platform/fltk/XDisplay.h"

void PrivateDisplay::SetUp() {
  server_ = std::make_unique<XvfbServer>(options_);
  setenv("DISPLAY", server_->Display().c_str(), 1);
  std::string problem;
  ASSERT_TRUE(OpenPlatformDisplay(problem)) << problem;
}
