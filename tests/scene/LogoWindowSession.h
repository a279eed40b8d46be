// The program's main window for in-process tests: created once per test process the
// way start-up creates it, on a private X server, and shown; plus reading back what
// its client area shows.
#pragma once

#include <gtest/gtest.h>

#include "scripts/tools/XScreenshot.h"

class TApplication;

// Register once per test binary with ::testing::AddGlobalTestEnvironment. SetUp starts
// the application, creates Form1 with its context and shows it; TearDown ends both.
class LogoWindowSession : public ::testing::Environment {
public:
  void SetUp() override;
  void TearDown() override;

private:
  TApplication* application_ = nullptr;
};

// Handles the window events that are waiting (paints of exposed areas included).
void SettleWindow();

// What the client area shows now.
RgbImage CaptureClientArea();

// One frame drawn by calling the paint handler itself, so that an OpenGL error
// reaches the caller as an exception instead of the error box; then the picture.
RgbImage PaintAndCapture();

// The client area as first shown, before any resize reached the window.
const RgbImage& FirstFramePicture();
