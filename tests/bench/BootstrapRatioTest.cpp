#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/support/BootstrapRatio.h"
#include "bench/support/Median.h"
#include "bench/support/Percentile.h"

namespace {

double P99(std::vector<double> timings) { return Percentile(std::move(timings), 0.99); }

// Key-to-frame times as the latency benchmark sees them: a floor and a long tail.
// `scale` stretches them, as a slower program or a slower stretch of the machine would.
TimingBlocks LatencyBlocks(std::mt19937& generator, int blocks, int presses, double scale) {
  std::exponential_distribution<double> tail(1.0);
  TimingBlocks result(static_cast<std::size_t>(blocks));
  for (std::vector<double>& block : result)
    for (int i = 0; i < presses; ++i) block.push_back(scale * (3.8 + tail(generator)));
  return result;
}

TEST(BootstrapRatio, IntervalHoldsTheTrueRatioOfTwoKnownDistributions) {
  // The program's times are the yardstick's stretched by 1.2, so its p99 is 1.2 times
  // theirs. A 95 % interval may miss that now and then, not often.
  constexpr double kTrue = 1.2;
  int held = 0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 generator{seed};
    const TimingBlocks program = LatencyBlocks(generator, 20, 50, kTrue);
    const TimingBlocks baseline = LatencyBlocks(generator, 20, 50, 1.0);
    const RatioInterval interval = BootstrapRatio(program, baseline, P99);
    SCOPED_TRACE(seed);
    EXPECT_DOUBLE_EQ(interval.ratio, P99(Pooled(program)) / P99(Pooled(baseline)));
    EXPECT_LE(interval.low, interval.ratio);
    EXPECT_GE(interval.high, interval.ratio);
    EXPECT_LT(interval.Width(), 0.6);  // 1000 presses a side do say something
    if (interval.low <= kTrue && kTrue <= interval.high) ++held;
  }
  EXPECT_GE(held, 8);
}

TEST(BootstrapRatio, MoreBlocksGiveANarrowerInterval) {
  std::mt19937 generator{7};
  const RatioInterval few =
      BootstrapRatio(LatencyBlocks(generator, 10, 50, 1.0), LatencyBlocks(generator, 10, 50, 1.0), P99);
  const RatioInterval many =
      BootstrapRatio(LatencyBlocks(generator, 80, 50, 1.0), LatencyBlocks(generator, 80, 50, 1.0), P99);
  // Eight times the blocks: about a third of the width.
  EXPECT_LT(many.Width(), 0.6 * few.Width());
}

TEST(BootstrapRatio, TurnsArePairedSoTheMachinesSlowStretchesCancel) {
  // Each turn finds the machine at another speed, and in every turn the program takes
  // 1.1 times as long as the yardstick: the ratio is 1.1 whichever turns are drawn. Drawn
  // apart, the sides' blocks would mix slow and fast stretches and give a wide interval.
  const double stretches[] = {1.0, 3.0, 1.5, 6.0, 1.2, 2.0, 4.5, 1.0};
  struct Case {
    const char* what;
    int timingsPerTurn;
    TimingStatistic statistic;
  };
  const Case cases[] = {{"blocks of presses, p99", 100, P99},
                        {"one start-up a turn, median", 1, [](std::vector<double> t) { return Median(std::move(t)); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 generator{3};
    TimingBlocks program, baseline;
    for (double stretch : stretches) {
      baseline.push_back(LatencyBlocks(generator, 1, c.timingsPerTurn, stretch).front());
      program.push_back(baseline.back());
      for (double& timing : program.back()) timing *= 1.1;
    }
    const RatioInterval interval = BootstrapRatio(program, baseline, c.statistic);
    EXPECT_NEAR(interval.ratio, 1.1, 1e-12);
    EXPECT_NEAR(interval.low, 1.1, 1e-12);
    EXPECT_NEAR(interval.high, 1.1, 1e-12);
  }
}

TEST(BootstrapRatio, ABlockIsDrawnWhole) {
  // One of four turns caught the program in a stretch three times as slow. Whether a
  // resample holds that block decides its p99, so the interval spans both outcomes; drawn
  // press by press, every resample would hold a quarter of the slow presses and the
  // interval would sit near 3.
  std::mt19937 generator{11};
  TimingBlocks program = LatencyBlocks(generator, 4, 100, 1.0);
  for (double& timing : program.front()) timing *= 3;
  const RatioInterval interval = BootstrapRatio(program, LatencyBlocks(generator, 4, 100, 1.0), P99);
  EXPECT_LT(interval.low, 1.5);
  EXPECT_GT(interval.high, 2.5);
}

TEST(BootstrapRatio, IdenticalTurnsGiveNoSpread) {
  std::mt19937 generator{5};
  const TimingBlocks programBlock = LatencyBlocks(generator, 1, 100, 1.0);
  const TimingBlocks baselineBlock = LatencyBlocks(generator, 1, 100, 1.0);
  const TimingBlocks program(12, programBlock.front());
  const TimingBlocks baseline(12, baselineBlock.front());
  const RatioInterval interval = BootstrapRatio(program, baseline, P99);
  EXPECT_DOUBLE_EQ(interval.ratio, P99(programBlock.front()) / P99(baselineBlock.front()));
  EXPECT_DOUBLE_EQ(interval.low, interval.ratio);
  EXPECT_DOUBLE_EQ(interval.high, interval.ratio);
}

TEST(BootstrapRatio, SameTimingsGiveTheSameInterval) {
  // Start-up times of one run: the program's and the yardstick's of each turn.
  const std::vector<double> program = {437, 409, 452, 415, 430, 398, 470, 421, 433, 408};
  const std::vector<double> baseline = {413, 403, 420, 401, 425, 399, 441, 405, 410, 402};
  const auto median = [](std::vector<double> t) { return Median(std::move(t)); };
  const RatioInterval first = BootstrapRatio(program, baseline, median);
  const RatioInterval second = BootstrapRatio(program, baseline, median);
  EXPECT_DOUBLE_EQ(first.ratio, Median(program) / Median(baseline));
  EXPECT_LT(first.low, first.ratio);
  EXPECT_GT(first.high, first.ratio);
  EXPECT_EQ(first.low, second.low);
  EXPECT_EQ(first.high, second.high);
}

TEST(BootstrapRatio, RefusesSidesWithoutTheSameTurns) {
  const TimingBlocks one = {{1.0, 2.0}};
  const TimingBlocks two = {{1.0, 2.0}, {3.0}};
  EXPECT_THROW(BootstrapRatio(one, two, P99), std::invalid_argument);
  EXPECT_THROW(BootstrapRatio(TimingBlocks{}, TimingBlocks{}, P99), std::invalid_argument);
}

}  // namespace
