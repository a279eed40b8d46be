/*
 * Checks how cores are shared out and that a child process is really confined to its share. The
 * first test compares whole plans for fixed idlest-first lists; the second reads a live child's
 * affinity from /proc and compares the caller's mask before and after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sched.h>

#include "bench/support/ChildProcess.h"
#include "bench/support/CorePlan.h"

namespace {

struct PlanCase {
  const char* machine;
  std::vector<int> idlestFirst;
  // Expected in ascending order, not by idleness: of 15 cores the next idlest, 9, 0 and 14, become
  // {0, 9, 14}.
  std::vector<int> driver, server, programs;
  int rasterThreads;
};

TEST(PlanCores, GivesEachItsOwnCoresWhereThereAreEnoughAndSharesThemOtherwise) {
  const PlanCase cases[] = {
      // The idlest go to the benchmark's own processes; the busiest are left alone.
      {"15 cores", {7, 3, 9, 0, 14, 1, 2, 4, 5, 6, 8, 10, 11, 12, 13}, {7}, {3}, {0, 9, 14}, 2},
      {"5 cores", {4, 0, 1, 2, 3}, {4}, {0}, {1, 2, 3}, 2},
      {"4 cores", {2, 0, 3, 1}, {2}, {2}, {0, 1, 3}, 2},
      {"3 cores", {0, 1, 2}, {0}, {0}, {1, 2}, 1},
      {"2 cores: all shared", {1, 0}, {}, {}, {}, 1},
      {"1 core", {0}, {}, {}, {}, 1},
      {"none known", {}, {}, {}, {}, 1},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.machine);
    const CorePlan plan = PlanCores(c.idlestFirst);
    EXPECT_EQ(plan.driver, c.driver);
    EXPECT_EQ(plan.server, c.server);
    EXPECT_EQ(plan.programs, c.programs);
    EXPECT_EQ(plan.Pinned(), !c.programs.empty());
    EXPECT_EQ(plan.rasterThreads, c.rasterThreads);
  }
}

std::string AllowedCoresOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  // The prefix is 18 characters long, so the search for the value starts just past the colon.
  while (std::getline(status, line))
    if (line.rfind("Cpus_allowed_list:", 0) == 0) return line.substr(line.find_first_not_of(" \t", 18));
  return "";
}

TEST(ChildProcess, RunsOnTheCoresItIsGivenAndLeavesTheCallersOwn) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  // Taken from the current mask, since core 0 may not be allowed here.
  int last = -1;
  for (int core = 0; core < CPU_SETSIZE; ++core)
    if (CPU_ISSET(core, &before)) last = core;
  ASSERT_GE(last, 0);

  {
    // With a single core the kernel's list is a bare number, not a range like 0-3.
    ChildProcess child({"/bin/sleep", "5"}, {last});
    EXPECT_EQ(AllowedCoresOf(child.Pid()), std::to_string(last));
  }
  cpu_set_t after;
  ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
  EXPECT_TRUE(CPU_EQUAL(&before, &after));
}

}  // namespace
