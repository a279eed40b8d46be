// Ten thousand characters typed at the real program as fast as the server takes them:
// it keeps running, handles every one, and ends at the angles the keys add up to.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <X11/extensions/XTest.h>

#include "tests/e2e/ProgramSession.h"

namespace {

constexpr long kSame = 60;
constexpr int kPresses = 10000;
constexpr int kPressesPerSync = 200;  // well within what the server's input queue holds
constexpr int kTurnsPerRound = 72;    // 72 presses of 5 degrees

struct FloodKey {
  KeySym key;
  KeySym modifier;  // 0 for none
  int axis;         // 0, 1, 2 for a turn about x, y, z; kReset; kNone
  double weight;
};
constexpr int kReset = 3;
constexpr int kNone = 4;

const std::vector<FloodKey> kMix = {
    {XK_x, 0, 0, 7},          {XK_x, XK_Shift_L, 0, 7}, {XK_y, 0, 1, 7},         {XK_y, XK_Shift_L, 1, 7},
    {XK_z, 0, 2, 7},          {XK_z, XK_Shift_L, 2, 7}, {XK_a, 0, kNone, 8},     {XK_5, 0, kNone, 8},
    {XK_space, 0, kNone, 8},  {XK_q, 0, kNone, 8},      {XK_x, XK_Control_L, kNone, 8},
    {XK_eacute, 0, kNone, 8}, {XK_Left, 0, kNone, 8},   {XK_Escape, 0, kReset, 0.3},
};

// The flood ends at a view where the logo shows and any 5 degrees more show too (at some
// angles the lit logo is as white as the background).
constexpr int kFinalTurns[3] = {8, 10, 12};

// Random keys, then the turns that complete the final view, then keys that change nothing.
std::vector<FloodKey> Flood() {
  std::vector<double> weights;
  for (const FloodKey& key : kMix) weights.push_back(key.weight);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  std::mt19937 random(20240615);

  std::vector<FloodKey> keys;
  int turns[3] = {0, 0, 0};  // presses about x, y and z since the last reset
  while (keys.size() < kPresses - 3 * kTurnsPerRound) {
    keys.push_back(kMix[pick(random)]);
    const int axis = keys.back().axis;
    if (axis == kReset) turns[0] = turns[1] = turns[2] = 0;
    if (axis < 3) ++turns[axis];
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int missing = ((kFinalTurns[axis] - turns[axis]) % kTurnsPerRound + kTurnsPerRound) % kTurnsPerRound;
    for (int i = 0; i < missing; ++i) keys.push_back(kMix[static_cast<size_t>(2 * axis)]);
  }
  std::vector<FloodKey> idle;
  for (const FloodKey& key : kMix)
    if (key.axis == kNone) idle.push_back(key);
  for (size_t i = 0; keys.size() < kPresses; ++i) keys.push_back(idle[i % idle.size()]);
  return keys;
}

void Press(Display* display, const FloodKey& key) {
  const KeyCode modifier = key.modifier ? XKeysymToKeycode(display, key.modifier) : 0;
  const KeyCode code = XKeysymToKeycode(display, key.key);
  if (modifier) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (modifier) XTestFakeKeyEvent(display, modifier, False, CurrentTime);
}

using KeyFlood = ProgramSession;

TEST_F(KeyFlood, EveryCharacterCountsAndTheProgramKeepsRunning) {
  Display* display = client->Native();
  Type(XK_eacute);  // puts the symbol on a spare key code when the keyboard map lacks it

  const std::vector<FloodKey> keys = Flood();
  ASSERT_EQ(keys.size(), static_cast<size_t>(kPresses));
  for (size_t i = 0; i < keys.size(); ++i) {
    Press(display, keys[i]);
    if ((i + 1) % kPressesPerSync == 0) XSync(display, False);
  }
  XSync(display, False);
  const Picture flooded = Settled(std::chrono::minutes(3));
  ASSERT_FALSE(flooded.image.rgb.empty());
  EXPECT_FALSE(program->WaitForExit(std::chrono::milliseconds(0))) << program->Stderr();

  // The same view reached the short way.
  Type(XK_Escape);
  for (int axis = 0; axis < 3; ++axis) Type(std::string(static_cast<size_t>(kFinalTurns[axis]), char('x' + axis)));
  Picture expected = Settled();
  EXPECT_LE(ClearlyDifferingPixels(flooded, expected), kSame);

  // A key lost in the flood would show: one press more about any axis does.
  for (const char* key : {"x", "y", "z"}) {
    Type(key);
    const Picture turned = Settled();
    EXPECT_GT(ClearlyDifferingPixels(turned, expected), kSame) << key;
    expected = turned;
  }
  EXPECT_EQ(program->Stderr(), "");
}

}  // namespace
