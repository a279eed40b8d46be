// The package is reproducible: packed a second time from the same build, later, in another
// time zone and locale, it is the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "tests/package/PackageFiles.h"

namespace {

// What tells two packages apart when their bytes differ: their members' and files' headers.
std::string Headers(const std::string& package) {
  return RunCommand("ar tv " + Quoted(package) + " 2>&1; dpkg-deb -c " + Quoted(package) + " 2>&1").output;
}

TEST(ReproduciblePackage, PackedTwiceIsTheSameBytes) {
  const std::string first = ReadFileText(PackagePath());
  const std::string second = ReadFileText(VEIROSA_DEB_AGAIN);
  ASSERT_FALSE(first.empty()) << "no package at " << PackagePath();
  ASSERT_FALSE(second.empty()) << "no package at " << VEIROSA_DEB_AGAIN;
  EXPECT_TRUE(first == second) << "first:\n" << Headers(PackagePath()) << "second:\n" << Headers(VEIROSA_DEB_AGAIN);
}

}  // namespace
