/*
 * Starts glxgears in a child process whose standard output feeds a pipe, gathers the text until
 * the deadline or end of file, then stops the child and averages the rates parsed from it. If the
 * program cannot be started, the child exits, the pipe closes with nothing in it, and the empty
 * list of rates becomes an empty result.
 */
#include "bench/paint/GlxGears.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// "1980 frames in 5.0 seconds = 395.941 FPS"
std::vector<double> FrameRates(const std::string& output) {
  std::vector<double> rates;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    // A last line without a newline is still parsed; start then lands past the end and stops the
    // loop.
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    int frames = 0;
    double seconds = 0, fps = 0;
    // Only a line yielding all three numbers counts; the sample above adds 395.941.
    if (std::sscanf(line.c_str(), "%d frames in %lf seconds = %lf FPS", &frames, &seconds, &fps) == 3)
      rates.push_back(fps);
    start = end + 1;
  }
  return rates;
}

}  // namespace

std::optional<double> MeasureGlxGearsFps(int width, int height, double seconds) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const std::string geometry = std::to_string(width) + "x" + std::to_string(height);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    // The duplicate does not inherit close-on-exec, so descriptor 1 survives the exec while both
    // original pipe ends close.
    dup2(fds[1], 1);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);  // it announces the vblank_mode override on stderr
    setenv("vblank_mode", "0", 1);
    execlp("glxgears", "glxgears", "-geometry", geometry.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held a write end, read could never report end of file.
  close(fds[1]);

  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd readable{fds[0], POLLIN, 0};
    // A timeout or an interrupted wait goes back to the deadline check.
    if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;  // it ended early
    output.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  kill(pid, SIGTERM);
  int status = 0;
  // Reaps the child so that no zombie is left.
  waitpid(pid, &status, 0);

  const std::vector<double> rates = FrameRates(output);
  if (rates.empty()) return std::nullopt;
  double sum = 0;
  for (double rate : rates) sum += rate;
  return sum / static_cast<double>(rates.size());
}
