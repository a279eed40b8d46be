/*
 * Starts a command with its output discarded, reads its memory and processor time from /proc, and
 * ends it with the object. pid_ carries the state: positive while the child has not been reaped,
 * -1 afterwards.
 */
#include "bench/support/ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<int>& cores) {
  if (command.empty()) throw std::invalid_argument("no program to start");
  // The new process takes this thread's cores from its first instruction, before it
  // starts any thread of its own (llvmpipe's): this thread lends it them for the spawn.
  cpu_set_t own;
  CPU_ZERO(&own);
  // Cores are lent only if this thread's own set could be read, as it couldn't be put back
  // otherwise.
  const bool lend = !cores.empty() && sched_getaffinity(0, sizeof own, &own) == 0;
  if (lend) {
    cpu_set_t theirs;
    CPU_ZERO(&theirs);
    for (int core : cores) CPU_SET(core, &theirs);
    sched_setaffinity(0, sizeof theirs, &theirs);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // posix_spawn takes pointers to non-const characters, so they point into this copy, which must
  // outlive the call.
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Returns an error number, 0 for success. PATH isn't searched, so the first word must be a path.
  const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Comes before the failure check, so that a throw also leaves this thread on its own cores.
  if (lend) sched_setaffinity(0, sizeof own, &own);
  if (failed) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + command[0]);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Blocks until the child has ended, and reaps it so that no zombie remains.
  waitpid(pid_, &status, 0);
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // 0 means still running. Otherwise the child is reaped and its number may be reused, so pid_ is
  // cleared to keep the destructor from signalling another process.
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

std::optional<long> ChildProcess::PeakResidentKib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kib = 0;
      if (status >> kib) return kib;
      break;
    }
    // Skips the rest of the line, so that the next word read is again a key.
    status.ignore(1 << 16, '\n');
  }
  return std::nullopt;
}

std::optional<double> ChildProcess::CpuSeconds() const {
  std::error_code error;
  std::filesystem::directory_iterator threads("/proc/" + std::to_string(pid_) + "/task", error);
  if (error) return std::nullopt;
  double nanoseconds = 0;
  for (const auto& thread : threads) {
    std::ifstream schedstat(thread.path() / "schedstat");
    double ran = 0;
    if (schedstat >> ran) nanoseconds += ran;
  }
  // Threads with 250,000,000 and 150,000,000 ns give 0.4 s; one whose file can't be read adds
  // nothing.
  return nanoseconds / 1e9;
}
