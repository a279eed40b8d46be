/*
 * Takes the display named in the environment, or starts a server when that is unset or empty.
 */
#include "bench/support/BenchDisplay.h"

#include <cstdlib>

#include "tests/support/XvfbServer.h"

BenchDisplay::BenchDisplay(int screenWidth, int screenHeight) {
  const char* given = std::getenv("DISPLAY");
  if (given && *given) {
    name_ = given;
    return;
  }
  XvfbServer::Options options;
  options.width = screenWidth;
  options.height = screenHeight;
  server_ = std::make_unique<XvfbServer>(options);
  name_ = server_->Display();
  // Programs started later inherit this.
  setenv("DISPLAY", name_.c_str(), 1);
}

// Defined here, where XvfbServer is complete.
BenchDisplay::~BenchDisplay() = default;
