// Which cores a timing benchmark gives to whom: the driver (the benchmark itself), the X
// server, and the programs it measures, which all get the same cores in turn, so that the
// comparison stays fair. Other work on the machine then meets the two programs alike, and
// the benchmark's own processes do not take each other's cores.
#pragma once

#include <algorithm>
#include <vector>

struct CorePlan {
  // Empty where nothing is pinned: too few cores to give anyone one of their own.
  std::vector<int> driver, server, programs;
  // llvmpipe's rasterising threads (LP_NUM_THREADS) for both programs: one fewer than
  // their cores, so that the thread that sets up a frame keeps one to itself.
  int rasterThreads = 1;
  bool Pinned() const { return !programs.empty(); }
};

// `cores`: those the benchmark may use, the idlest first. Five or more: one for the
// driver, one for the X server, three for the programs (the rest are left to the
// machine's other work). Three or four: the driver and the server share one, the
// programs have the rest. Fewer: everyone shares them all, as before.
inline CorePlan PlanCores(const std::vector<int>& cores) {
  constexpr std::size_t kProgramCores = 3;
  CorePlan plan;
  const std::size_t count = cores.size();
  if (count >= 2 + kProgramCores) {
    plan.driver = {cores[0]};
    plan.server = {cores[1]};
    plan.programs.assign(cores.begin() + 2, cores.begin() + 2 + kProgramCores);
  } else if (count >= 3) {
    plan.driver = plan.server = {cores[0]};
    plan.programs.assign(cores.begin() + 1, cores.end());
  }
  for (std::vector<int>* part : {&plan.driver, &plan.server, &plan.programs}) std::sort(part->begin(), part->end());
  const std::size_t programCores = plan.Pinned() ? plan.programs.size() : count;
  plan.rasterThreads = std::max(1, static_cast<int>(programCores) - 1);
  return plan;
}
