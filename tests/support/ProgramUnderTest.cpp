/*
 * Starts a program as a child process with its stdout and stderr sent to temporary files, and
 * clears up behind it. A mark unique to the start goes into the child's environment, and
 * IsOwnProcess looks for it through /proc to recognise processes that inherited it. The exit
 * status can be collected only once: WaitForExit reaps the child and keeps the result in exit_,
 * which Ended and the destructor consult before they touch the pid. The afterEnd callback runs in
 * the destructor once the child is reaped, or before the constructor throws when beforeStart or
 * the spawn fails.
 */
#include "tests/support/ProgramUnderTest.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::string VeirosaExecutable() { return VEIROSA_EXECUTABLE; }

void SleepBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

std::chrono::milliseconds WithPatience(std::chrono::milliseconds timeout) {
  static const int factor = [] {
    const char* text = std::getenv("VEIROSA_TEST_PATIENCE");
    const int value = text ? std::atoi(text) : 1;
    // The variable is read once, at the first call. A value of 5 turns 20 s into 100 s, 50 counts
    // as 20, and text without a number gives 0 from atoi and so 1.
    return std::clamp(value, 1, 20);
  }();
  return timeout * factor;
}

namespace {

std::string VariableName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with DISPLAY replaced, or removed when `display` is empty,
// and the variables of `replacements` replaced.
std::vector<std::string> EnvironmentFor(const std::string& display, const std::vector<std::string>& replacements) {
  // Inherited entries with a replaced name are left out, not followed by a second one: with a name
  // listed twice, the program's lookup would decide which value counts.
  std::vector<std::string> replaced{"DISPLAY"};
  for (const std::string& entry : replacements) replaced.push_back(VariableName(entry));
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry)
    if (std::find(replaced.begin(), replaced.end(), VariableName(*entry)) == replaced.end())
      environment.emplace_back(*entry);
  if (!display.empty()) environment.push_back("DISPLAY=" + display);
  environment.insert(environment.end(), replacements.begin(), replacements.end());
  return environment;
}

// A variable no two programs started by the tests share: this process and a count.
std::string NewProgramMark() {
  static int started = 0;
  // The pid keeps test processes running side by side apart, the count the starts within one: the
  // third start of process 4711 gets "4711.3".
  return "VEIROSA_PROGRAM_UNDER_TEST=" + std::to_string(getpid()) + "." + std::to_string(++started);
}

std::string MakeTempFile(const std::string& stream) {
  std::string path = (std::filesystem::temp_directory_path() / ("veirosa-" + stream + "-XXXXXX")).string();
  // Fills in the X's within `path` itself and creates the file, so the child can open it without
  // O_CREAT.
  const int fd = mkstemp(path.data());
  if (fd < 0) throw std::runtime_error("cannot create a temporary file");
  close(fd);
  return path;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

bool EnvironmentHolds(pid_t pid, const std::string& entry) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  // Entries in /proc end with a NUL byte. Whole entries are compared, so a mark ending in ".1"
  // does not match one ending in ".12".
  for (std::string variable; std::getline(file, variable, '\0');)
    if (variable == entry) return true;
  return false;
}

ProgramUnderTest::ProgramUnderTest(const std::string& display, const std::string& executable,
                                   const std::vector<std::string>& arguments)
    : ProgramUnderTest(display, LaunchCommand{executable, arguments, {}, {}, {}}) {}

ProgramUnderTest::ProgramUnderTest(const std::string& display, const LaunchCommand& command)
    : mark_(NewProgramMark()), afterEnd_(command.afterEnd) {
  if (command.beforeStart) {
    try {
      command.beforeStart(command, display);
    } catch (...) {
      // No destructor runs for an object whose constructor throws, so the callback has to be
      // called here.
      if (afterEnd_) afterEnd_();
      throw;
    }
  }
  stdoutPath_ = MakeTempFile("stdout");
  stderrPath_ = MakeTempFile("stderr");
  const std::string& executable = command.program;
  const std::vector<std::string>& arguments = command.arguments;
  std::vector<std::string> environment = EnvironmentFor(display, command.environment);
  environment.push_back(mark_);
  // These pointers lead into the strings of `environment`, which must not change from here until
  // the spawn.
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = executable;
  std::vector<std::string> words = arguments;
  std::vector<char*> argv{program.data()};
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath_.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, stderrPath_.c_str(), O_WRONLY | O_TRUNC, 0);
  // Searches no PATH, so `program` has to be a path. The error number is the return value, not
  // errno.
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) {
    pid_ = -1;
    std::remove(stdoutPath_.c_str());
    std::remove(stderrPath_.c_str());
    if (afterEnd_) afterEnd_();
    throw std::runtime_error("cannot start " + executable + ": " + std::strerror(failed));
  }
}

ProgramUnderTest::~ProgramUnderTest() {
  // With exit_ set the child has been reaped and its pid may belong to another process, so no
  // signal may be sent. Without it, even an ended child still holds its pid until waitpid.
  if (pid_ > 0 && !exit_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (afterEnd_) afterEnd_();
  std::remove(stdoutPath_.c_str());
  std::remove(stderrPath_.c_str());
}

bool ProgramUnderTest::IsOwnProcess(pid_t pid) const { return pid == pid_ || EnvironmentHolds(pid, mark_); }

bool ProgramUnderTest::Ended() const {
  if (exit_) return true;
  siginfo_t info{};
  // WNOWAIT leaves the status for WaitForExit to collect. With WNOHANG the call also returns 0
  // while the child runs, but then si_pid stays 0.
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
}

std::optional<int> ProgramUnderTest::WaitForExit(std::chrono::milliseconds timeout) {
  WaitUntil(
      [this] {
        if (exit_) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // Exit code 3 is kept as 3, an end by SIGKILL as -9.
        if (WIFEXITED(status)) exit_ = WEXITSTATUS(status);
        else if (WIFSIGNALED(status)) exit_ = -WTERMSIG(status);
        return exit_.has_value();
      },
      timeout);
  return exit_;
}

std::string ProgramUnderTest::Stdout() const { return FileText(stdoutPath_); }

std::string ProgramUnderTest::Stderr() const { return FileText(stderrPath_); }

RenamedExecutable::RenamedExecutable(const std::string& fileName, const std::string& executable) {
  std::string folder = (std::filesystem::temp_directory_path() / "veirosa-exe-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create a temporary folder");
  folder_ = folder;
  path_ = (std::filesystem::path(folder_) / fileName).string();
  // A copy, not a symbolic link: the program finds its name through /proc/self/exe.
  std::filesystem::copy_file(executable, path_);
}

RenamedExecutable::~RenamedExecutable() {
  // Failures to delete land here instead of being thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
