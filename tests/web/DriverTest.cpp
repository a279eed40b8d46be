// The browser driver itself, on a page of its own: what the web program's tests rely on.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <signal.h>
#include <string>
#include <vector>

#include "tests/web/WebPage.h"

namespace {

const std::string kDriverPage = "file://" VEIROSA_WEB_TEST_DATA_DIR "/DriverPage.html";

// Pixels of `picture` farther than one level from `rgb` in any channel.
long PixelsOtherThan(const Picture& picture, int r, int g, int b) {
  long other = 0;
  for (int y = 0; y < picture.image.height; ++y)
    for (int x = 0; x < picture.image.width; ++x) {
      const unsigned char* p = picture.image.At(x, y);
      if (std::abs(p[0] - r) > 1 || std::abs(p[1] - g) > 1 || std::abs(p[2] - b) > 1) ++other;
    }
  return other;
}

// Each test gets a fixture of its own, so `typed` and the console errors start empty on a freshly
// opened page.
class Driver : public testing::Test {
protected:
  void SetUp() override { page.Open(kDriverPage); }
  WebPage page;
};

TEST_F(Driver, CapturesWhatWebGlDrewAtTheElementsSize) {
  const PixelRect canvas = page.Bounds("#client");
  EXPECT_EQ(canvas.x, 20);
  EXPECT_EQ(canvas.y, 10);
  Picture shot = page.Capture(canvas);
  ASSERT_EQ(shot.image.width, 200);
  ASSERT_EQ(shot.image.height, 100);
  EXPECT_EQ(PixelsOtherThan(shot, 0, 128, 255), 0);

  // No wait stands between the key and the picture, so Press must not return before the handler's
  // frame can be captured.
  page.Press("r");
  shot = page.Capture(canvas);
  EXPECT_EQ(PixelsOtherThan(shot, 255, 0, 0), 0) << "the frame drawn in the key's handler";
}

TEST_F(Driver, DeliversEveryKeyInOrderWithShiftAndEsc) {
  std::mt19937 random(20261217);
  const std::string letters = "xyzXYZ";
  std::vector<std::string> keys;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    // About 60 of the 3000 keys are Escape; the fixed seed gives the same sequence in each run, so
    // a failure can be repeated.
    const bool escape = random() % 50 == 0;
    keys.push_back(escape ? "Escape" : std::string(1, letters[random() % letters.size()]));
    expected += escape ? "<Esc>" : keys.back();
  }
  page.PressAll(keys);
  EXPECT_EQ(page.Evaluate("typed"), expected);
}

TEST_F(Driver, AltWithALetterTypesNoCharacterAndEscClosesTheDialog) {
  page.Press("d", kAlt);
  EXPECT_TRUE(page.WaitFor("document.getElementById('box').open"));
  EXPECT_EQ(page.Evaluate("typed"), "");
  page.Press("Escape");
  EXPECT_TRUE(page.WaitFor("!document.getElementById('box').open"));
}

TEST_F(Driver, SeesConsoleErrorsAndUncaughtExceptions) {
  EXPECT_TRUE(page.ConsoleErrors().empty());
  page.Press("e");
  page.Press("t");
  page.WaitFor("new Promise(done => setTimeout(() => done(true), 50))");
  // Errors reach the test as browser events, so events are taken in until both have come; if
  // AwaitEvent gives up, the size check below fails before errors[1] is read.
  while (page.ConsoleErrors().size() < 2 && page.Browser().AwaitEvent(std::chrono::seconds(10))) {
  }
  const std::vector<std::string> errors = page.ConsoleErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("asked for"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("thrown"), std::string::npos) << errors[1];
}

TEST(DriverLifetime, ChromiumAndItsHelpersEndWithTheDriver) {
  pid_t group;
  {
    HeadlessChromium browser;
    group = browser.Pid();
    // Signal 0 sends nothing and only asks whether the target exists; the negative pid names the
    // whole process group, so helpers count too. After the block has destroyed the browser, ESRCH
    // means that no member is left, not even an unreaped one.
    ASSERT_EQ(kill(-group, 0), 0);
  }
  errno = 0;
  EXPECT_EQ(kill(-group, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(DriverLifetime, SaysWhyWhenAPageCannotBeOpened) {
  WebPage page;
  try {
    page.Open("http://127.0.0.1:1/nothing-here");
    // Without this the test would pass if Open returned normally, since the catch block would not
    // run.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& failed) {
    EXPECT_NE(std::string(failed.what()).find("cannot open"), std::string::npos) << failed.what();
  }
}

}  // namespace
