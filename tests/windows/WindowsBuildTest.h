// Tests run once per Windows build; each is skipped, saying how to make it, when that
// build's files are not there.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/WindowsBuilds.h"

class WindowsBuildTest : public testing::TestWithParam<WindowsBuild> {
 protected:
  void SetUp() override {
    const std::string missing = MissingFiles(GetParam());
    if (!missing.empty()) GTEST_SKIP() << missing;
  }
  const WindowsBuild& Build() const { return GetParam(); }
};

#define VEIROSA_FOR_EACH_WINDOWS_BUILD(Suite)                                           \
  INSTANTIATE_TEST_SUITE_P(Builds, Suite, testing::Values(Win32Build(), Win64Build()),   \
                           [](const testing::TestParamInfo<WindowsBuild>& row) {      \
                             return BuildName(row.param);                              \
                           })
