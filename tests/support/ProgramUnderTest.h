// The real program, run as a child process on a test display, with its stdout and stderr kept.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// The path of the built program.
std::string VeirosaExecutable();

// Whether process `pid`'s environment holds `entry` (NAME=VALUE); false once it has gone.
bool EnvironmentHolds(pid_t pid, const std::string& entry);

// How to start a program: a loader (e.g. Wine) runs it when it is not native.
struct LaunchCommand {
  std::string program;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;  // NAME=VALUE, replacing the variable of this process
  std::function<void()> afterEnd;        // once the program has ended or was killed
  // Before the program starts, with this command and the program's display: makes ready
  // what it needs (if it throws, afterEnd runs at once).
  std::function<void(const LaunchCommand& command, const std::string& display)> beforeStart;
};

class ProgramUnderTest {
public:
  // Runs `executable` with DISPLAY set to `display`, or with DISPLAY unset when it is empty,
  // and `arguments` after its name.
  explicit ProgramUnderTest(const std::string& display, const std::string& executable = VeirosaExecutable(),
                            const std::vector<std::string>& arguments = {});
  ProgramUnderTest(const std::string& display, const LaunchCommand& command);
  // Kills the program if it still runs.
  ~ProgramUnderTest();
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  // Whether process `pid` is this program: the process started, or one that carries its
  // mark in its environment. Wine runs a 32-bit Windows program in a new process that is
  // no descendant of the loader started (it is forked twice), but it passes the
  // environment on.
  bool IsOwnProcess(pid_t pid) const;

  // Whether the process started has ended, without collecting its exit status. A Windows
  // program under Wine has then ended too: the loader waits for the process that runs it.
  bool Ended() const;

  // The exit code once the program has ended, the negative signal number when a signal
  // ended it, or nothing when it still runs after `timeout`.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // Everything the program has written to stdout or stderr so far.
  std::string Stdout() const;
  std::string Stderr() const;

private:
  pid_t pid_ = -1;
  std::string mark_;  // NAME=VALUE in the program's environment, unique to this start
  std::optional<int> exit_;
  std::string stdoutPath_;
  std::string stderrPath_;
  std::function<void()> afterEnd_;
};

// A copy of the program under another file name, e.g. to see which title it takes.
// Lives in a fresh temporary folder that goes with the object.
class RenamedExecutable {
public:
  explicit RenamedExecutable(const std::string& fileName, const std::string& executable = VeirosaExecutable());
  ~RenamedExecutable();
  RenamedExecutable(const RenamedExecutable&) = delete;
  RenamedExecutable& operator=(const RenamedExecutable&) = delete;

  const std::string& Path() const { return path_; }

private:
  std::string folder_;
  std::string path_;
};

// Polls `condition` until it holds or `timeout` has passed; true when it held.
template <class Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(20));

void SleepBriefly();

// `timeout` times the patience factor in VEIROSA_TEST_PATIENCE (1 when unset): where the
// processor is emulated in software, everything takes several times as long.
std::chrono::milliseconds WithPatience(std::chrono::milliseconds timeout);

template <class Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + WithPatience(timeout);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    SleepBriefly();
  }
}
