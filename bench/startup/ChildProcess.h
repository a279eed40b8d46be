// A program started for one measurement: no arguments, the benchmark's environment
// (DISPLAY included), its output discarded. Ended with the object.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

class ChildProcess {
public:
  explicit ChildProcess(const std::string& executable);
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
