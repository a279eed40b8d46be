// Typed characters reaching the main window's key-press event: which turn the logo, which
// reset it, and how many frames each one presents.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ProgramFixture.h"
#include "tests/controls/PresentedFrames.h"
#include "tests/controls/ViewAnglesComparison.h"

namespace {

// Three different non-zero angles, so a turn about the wrong axis or an unwanted reset shows up.
constexpr TViewAngles kTurned{10, 20, 30};
constexpr TViewAngles kAtRest{0, 0, 0};

struct KeyCase {
  const char* name;
  unsigned char key;
  TViewAngles before;
  TViewAngles after;  // a change presents exactly one frame, at these angles
  bool repaints;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// A turn adds 5 to one angle and leaves the others: x takes 10, 20, 30 to 15, 20, 30. Escape at
// rest still presents a frame, though no angle changes.
const KeyCase kKeys[] = {
    {"x", 'x', kTurned, {15, 20, 30}, true},
    {"X", 'X', kTurned, {15, 20, 30}, true},
    {"y", 'y', kTurned, {10, 25, 30}, true},
    {"Y", 'Y', kTurned, {10, 25, 30}, true},
    {"z", 'z', kTurned, {10, 20, 35}, true},
    {"Z", 'Z', kTurned, {10, 20, 35}, true},
    {"Esc", 27, kTurned, kAtRest, true},
    {"EscAtRest", 27, kAtRest, kAtRest, true},
    {"CtrlX", 24, kTurned, kTurned, false},
    {"LatinSmallEAcute", 0xE9, kTurned, kTurned, false},
    {"Byte80", 0x80, kTurned, kTurned, false},
    {"a", 'a', kTurned, kTurned, false},
    {"Space", ' ', kTurned, kTurned, false},
    {"Digit5", '5', kTurned, kTurned, false},
};

class KeyPressEvent : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyPressEvent, TurnsOrResetsTheViewWithOneRepaintPerMatch) {
  const KeyCase& c = GetParam();
  TForm1& form = MainWindow();
  // The form and the angles are shared by all cases, so each one sets its own start and drops the
  // frames presented before it.
  ViewAngles = c.before;
  ForgetPresentedFrames();

  // The handler takes the character by reference, so it needs a variable, which also lets the test
  // see whether it was changed.
  char key = static_cast<char>(c.key);
  form.OnKeyPress(&form, key);

  EXPECT_EQ(ViewAngles, c.after);
  EXPECT_EQ(static_cast<unsigned char>(key), c.key) << "the handler must leave the character as it was";
  EXPECT_EQ(InitialViewAngles, kAtRest);
  if (c.repaints) {
    // Stops the test here on a wrong count, so the next line never indexes an empty list.
    ASSERT_EQ(PresentedFrames().size(), 1u);
    EXPECT_EQ(PresentedFrames()[0], c.after) << "the frame must show the new angles";
  } else {
    EXPECT_TRUE(PresentedFrames().empty());
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, hence Digit5 rather than
// 5.
INSTANTIATE_TEST_SUITE_P(Characters, KeyPressEvent, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

// Seventy-two presses make 360 degrees and the seventy-third 365; an angle that wrapped would end
// at 5.
TEST(KeyPressSequence, AnglesGrowWithoutWrappingAndEveryPressPresentsItsFrame) {
  TForm1& form = MainWindow();
  ViewAngles = kAtRest;
  ForgetPresentedFrames();

  for (int press = 0; press < 73; ++press) {
    char key = 'x';
    form.OnKeyPress(&form, key);
  }

  EXPECT_EQ(ViewAngles, (TViewAngles{365, 0, 0}));
  ASSERT_EQ(PresentedFrames().size(), 73u);
  for (size_t i = 0; i < PresentedFrames().size(); ++i)
    EXPECT_EQ(PresentedFrames()[i].X, 5.0 * static_cast<double>(i + 1)) << "frame " << i;
}

TEST(KeyPressSequence, EveryByteOtherThanTheSevenKeysIsIgnored) {
  TForm1& form = MainWindow();
  const std::string keys = "xXyYzZ\x1b";
  for (int code = 0; code < 256; ++code) {
    // The search covers the string's seven characters and not its terminator, so code 0 is tested
    // as an ignored key too.
    if (keys.find(static_cast<char>(code)) != std::string::npos) continue;
    // Set again for every code, so one wrongly handled character does not fail those after it.
    ViewAngles = kTurned;
    ForgetPresentedFrames();
    char key = static_cast<char>(code);
    form.OnKeyPress(&form, key);
    EXPECT_EQ(ViewAngles, kTurned) << "character " << code;
    EXPECT_TRUE(PresentedFrames().empty()) << "character " << code;
  }
}

}  // namespace
