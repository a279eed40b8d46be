// Bad input at the web program: ten thousand key presses, and a storm of absurd panel sizes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

constexpr long kSame = 60;
constexpr int kPresses = 10000;
constexpr int kTurnsPerRound = 72;  // 72 presses of 5 degrees
// A view where the logo shows and any 5 degrees more show too.
constexpr int kFinalTurns[3] = {8, 10, 12};

// Random turns (either case), resets and keys that do nothing, then the turns that complete
// the final view, then keys that change nothing: the presses and the view they end at.
std::vector<std::string> Flood() {
  const std::vector<std::string> turning = {"x", "X", "y", "Y", "z", "Z"};
  const std::vector<std::string> idle = {"a", "5", " ", "q", "ArrowLeft", "ArrowDown"};
  std::mt19937 random(20261217);
  std::vector<std::string> keys;
  int turns[3] = {0, 0, 0};
  while (keys.size() < kPresses - 3 * kTurnsPerRound) {
    const auto pick = static_cast<unsigned>(random() % 1000);
    if (pick < 3) {
      keys.push_back("Escape");
      turns[0] = turns[1] = turns[2] = 0;
    } else if (pick < 600) {
      keys.push_back(turning[pick % 6]);
      ++turns[(pick % 6) / 2];
    } else {
      keys.push_back(idle[pick % idle.size()]);
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int missing = ((kFinalTurns[axis] - turns[axis]) % kTurnsPerRound + kTurnsPerRound) % kTurnsPerRound;
    keys.insert(keys.end(), static_cast<size_t>(missing), std::string(1, char('x' + axis)));
  }
  for (size_t i = 0; keys.size() < kPresses; ++i) keys.push_back(idle[i % idle.size()]);
  return keys;
}

std::string FinalTurns() {
  std::string keys;
  for (int axis = 0; axis < 3; ++axis) keys += std::string(static_cast<size_t>(kFinalTurns[axis]), char('x' + axis));
  return keys;
}

using WebStress = WebProgram;

TEST_F(WebStress, TenThousandKeysEndAtTheExactAnglesOfTheLinuxProgram) {
  page->PressAll(Flood());
  Picture expected = ClientArea();

  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(expected, linux.TypeAndCapture(FinalTurns())));

  // A key lost in the flood would show: one press more about any axis does.
  for (const char* key : {"x", "y", "z"}) {
    page->Press(key);
    const Picture turned = ClientArea();
    EXPECT_GT(ClearlyDifferingPixels(turned, expected), kSame) << key;
    expected = turned;
  }
}

// Absurd sizes set on the panel from script, one at a time (each handled) and then in one
// burst; then a normal size. The program still draws, takes keys, and shows what a fresh
// page shows at that size.
TEST_F(WebStress, SurvivesAStormOfAbsurdPanelSizes) {
  std::vector<std::pair<std::string, std::string>> storm = {
      {"0px", "0px"},        {"1px", "1px"},        {"100000px", "100000px"}, {"1px", "30000px"},
      {"-50px", "-50px"},    {"NaNpx", "auto"},     {"200%", "1e9px"},         {"0.5px", "0.5px"}};
  std::mt19937 random(20261218);
  while (storm.size() < 200)
    storm.emplace_back(std::to_string(random() % 5000) + "px", std::to_string(random() % 5000) + "px");

  std::string burst;
  for (const auto& [width, height] : storm) {
    const std::string set = "f.style.width = '" + width + "'; f.style.height = '" + height + "';";
    page->Evaluate("{ const f = document.getElementById('form'); " + set +
                   " new Promise(done => requestAnimationFrame(() => done(true))); }");
    burst += set;
  }
  page->Evaluate("{ const f = document.getElementById('form'); " + burst + " true; }");
  const std::string final = "{ const f = document.getElementById('form'); f.style.width = '700px';"
                            " f.style.height = '450px'; new Promise(done => requestAnimationFrame(() => done(true))); }";
  page->Evaluate(final);
  page->Click("canvas#client");
  page->Type("yyyyyyyy");
  const Picture stormed = ClientArea();
  EXPECT_GT(NonWhitePixels(stormed.image), 10000) << "no logo after the storm";

  OpenTheProgram();
  page->Evaluate(final);
  page->Click("canvas#client");
  page->Type("yyyyyyyy");
  EXPECT_LE(ClearlyDifferingPixels(ClientArea(), stormed), kSame) << "a fresh page at the same size draws otherwise";
}

}  // namespace
