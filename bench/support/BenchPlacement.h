// Puts a timing benchmark's processes where PlanCores says, for as long as the object
// lives, so that the machine's other work (builds, tests, another benchmark) takes no
// core from them in the middle of a measurement:
// - this thread, the driver, on its core;
// - the X server on its own, every thread of it (the process at the other end of the
//   benchmark's connection to it), and put back as it was at the end, since other
//   benchmarks share the server (a benchmark killed midway leaves it so until it ends);
// - the programs, started with ProgramCores() (ChildProcess), on theirs, with
//   LP_NUM_THREADS set for both alike unless the caller's environment sets it.
// Where cores are pinned, the driver and the server run at the lowest real-time level,
// round-robin, when the system allows it: above every ordinary process, so that a
// compiler on the same core waits for them and not they for it; the programs inherit it.
// Where nothing is pinned (two cores), a real-time process could starve the machine, so
// they only get a raised nice level.
#pragma once

#include <vector>

#include <sched.h>
#include <sys/types.h>

#include "bench/support/CorePlan.h"

class BenchPlacement {
public:
  // `serverConnection`: the benchmark's connection to the X server (ConnectionNumber).
  // `cores`: the cores to use, in the order PlanCores hands them out; empty: the idlest
  // of those this process may use, measured over a moment. `place` false leaves
  // everything as it was (for comparison: shared cores, ordinary priority, llvmpipe's
  // own thread count).
  BenchPlacement(int serverConnection, const std::vector<int>& cores, bool place = true);
  ~BenchPlacement();
  BenchPlacement(const BenchPlacement&) = delete;
  BenchPlacement& operator=(const BenchPlacement&) = delete;

  const CorePlan& Plan() const { return plan_; }
  const std::vector<int>& ProgramCores() const { return plan_.programs; }
  bool Realtime() const { return realtime_; }
  bool ServerPlaced() const { return !server_.empty(); }
  // LP_NUM_THREADS as the programs get it; 0 where left to llvmpipe.
  int RasterThreads() const { return rasterThreads_; }

private:
  struct Saved {
    pid_t thread = 0;  // 0: the calling thread
    cpu_set_t cores{};
    int policy = SCHED_OTHER;
    sched_param parameter{};
    int nice = 0;
  };

  CorePlan plan_;
  bool placed_ = false;
  bool realtime_ = false;
  int rasterThreads_ = 0;
  bool setRasterThreads_ = false;
  Saved driver_;
  std::vector<Saved> server_;

  // Puts `thread` on `cores` at the benchmark's priority; what it had before.
  Saved Place(pid_t thread, const std::vector<int>& cores);
};
