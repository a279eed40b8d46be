// A private X server for a test binary that runs the window in-process: DISPLAY names it
// and the program's one display connection is opened on it, once per process.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "tests/support/XvfbServer.h"

class PrivateDisplay : public testing::Environment {
public:
  explicit PrivateDisplay(const XvfbServer::Options& options) : options_(options) {}
  void SetUp() override;

private:
  XvfbServer::Options options_;
  std::unique_ptr<XvfbServer> server_;
};
