// The program in a test process, on a private X server of that process, started by its
// own start-up (StartProgram) as app/main.cpp starts it; and what its client area shows.
#pragma once

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "app/Logo.h"
#include "platform/Application.h"
#include "scripts/tools/XScreenshot.h"
#include "tests/support/XvfbServer.h"

// Starts this process's private X server on first use (the first call's options hold),
// names it in DISPLAY and opens the program's display connection on it. Throws when that
// fails.
void OpenPrivateDisplay(const XvfbServer::Options& options = {});

// The same, as the environment of a test binary whose tests make their own forms.
class PrivateDisplay : public testing::Environment {
public:
  explicit PrivateDisplay(const XvfbServer::Options& options = {}) : options_(options) {}
  void SetUp() override;

private:
  XvfbServer::Options options_;
};

// The program's start-up on the private display: Form1 created by `application` and its
// create event run (without a context, after its error box). Throws when it fails.
void StartOnPrivateDisplay(TApplication& application, const XvfbServer::Options& options = {});

// The program's main window, started once per process on a GLX-capable private display
// by an application titled "veirosa", with its context, shown, its waiting events handled
// and one frame painted; it lives until EndMainWindow() or the end of the process.
// Throws when any of that fails.
TForm1& MainWindow();
// Ends the application MainWindow() started: hides the window and runs its destroy event.
void EndMainWindow();

// MainWindow() for every test of a binary, ended after the last.
class MainWindowSession : public testing::Environment {
public:
  void SetUp() override;
  void TearDown() override;
};

// Handles window-system events until `done` holds; false when `timeout` passed first.
bool PumpEventsUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Handles the window events that are waiting (paints of exposed areas included).
void SettleWindow();

// What the client area shows now.
RgbImage CaptureClientArea();

// One frame drawn by calling the paint handler itself, so that an OpenGL error
// reaches the caller as an exception instead of the error box; then the picture.
RgbImage PaintAndCapture();

// The client area as first shown by MainWindow(), before any resize reached the window.
const RgbImage& FirstFramePicture();
