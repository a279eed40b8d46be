// How sure a ratio of two programs' timings is: the statistic of the program's timings
// over the same statistic of the yardstick's, with a 95 % bootstrap interval.
//
// The timings come in blocks, one block a session of one program (a start, a run of
// presses), and the two programs take turns: block i of each is from the same stretch of
// the machine. The bootstrap resamples turns, not single timings: a resample draws turns
// with replacement and pools the program's blocks and the yardstick's blocks of the turns
// drawn. A slow stretch of the machine thus counts once, for both sides, instead of once
// a timing, and the timings within a block, which are not independent of each other,
// stay together.
#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench/support/Percentile.h"

using TimingBlocks = std::vector<std::vector<double>>;
using TimingStatistic = std::function<double(std::vector<double>)>;

struct RatioInterval {
  double ratio = 0;  // over all the blocks
  double low = 0;
  double high = 0;
  double Width() const { return high - low; }
};

// The blocks' timings one after another.
inline std::vector<double> Pooled(const TimingBlocks& blocks) {
  std::vector<double> pooled;
  for (const std::vector<double>& block : blocks) pooled.insert(pooled.end(), block.begin(), block.end());
  return pooled;
}

// statistic(program) / statistic(baseline) over all the blocks, and the 2.5th and 97.5th
// percentiles of the same ratio over resamples of the turns. The generator's seed is
// fixed, so that the same timings always give the same interval.
inline RatioInterval BootstrapRatio(const TimingBlocks& program, const TimingBlocks& baseline,
                                    const TimingStatistic& statistic) {
  constexpr int kResamples = 2000;
  if (program.empty() || program.size() != baseline.size())
    throw std::invalid_argument("the bootstrap needs the same number of blocks, at least one, from both programs");
  RatioInterval interval;
  interval.ratio = statistic(Pooled(program)) / statistic(Pooled(baseline));

  std::mt19937 generator{std::mt19937::default_seed};
  std::uniform_int_distribution<std::size_t> turn(0, program.size() - 1);
  std::vector<double> ratios, programPool, baselinePool;
  ratios.reserve(kResamples);
  for (int resample = 0; resample < kResamples; ++resample) {
    programPool.clear();
    baselinePool.clear();
    for (std::size_t drawn = 0; drawn < program.size(); ++drawn) {
      const std::size_t i = turn(generator);
      programPool.insert(programPool.end(), program[i].begin(), program[i].end());
      baselinePool.insert(baselinePool.end(), baseline[i].begin(), baseline[i].end());
    }
    ratios.push_back(statistic(programPool) / statistic(baselinePool));
  }
  interval.low = Percentile(ratios, 0.025);
  interval.high = Percentile(ratios, 0.975);
  return interval;
}

// The same where each turn is one timing of each program (a start-up).
inline RatioInterval BootstrapRatio(const std::vector<double>& program, const std::vector<double>& baseline,
                                    const TimingStatistic& statistic) {
  const auto blocksOfOne = [](const std::vector<double>& timings) {
    TimingBlocks blocks;
    for (double timing : timings) blocks.push_back({timing});
    return blocks;
  };
  return BootstrapRatio(blocksOfOne(program), blocksOfOne(baseline), statistic);
}
