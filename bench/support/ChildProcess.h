// A program started for one measurement: the benchmark's environment (DISPLAY included),
// its output discarded. Ended with the object.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include <sys/types.h>

class ChildProcess {
public:
  // command[0] is the executable, the rest its arguments (a loader such as Wine's first,
  // then the program it runs). It runs on `cores` (all of this thread's when empty), and
  // at this thread's priority.
  explicit ChildProcess(const std::vector<std::string>& command, const std::vector<int>& cores = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();

  // The peak resident set size so far (VmHWM), in KiB; nothing once it has gone.
  std::optional<long> PeakResidentKib() const;
  // Processor time its threads have used so far, in seconds (from each thread's
  // schedstat, in nanoseconds); nothing once it has gone.
  std::optional<double> CpuSeconds() const;

private:
  pid_t pid_ = -1;
};
