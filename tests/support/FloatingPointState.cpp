#include "tests/support/FloatingPointState.h"

#include <cerrno>
#include <cstring>

#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>

namespace {

std::string Failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

std::variant<FloatingPointControl, std::string> ReadFloatingPointControl(pid_t tid) {
#if defined(__x86_64__)
  // Seizing does not stop the thread by itself, nor send it a signal it could see.
  if (ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0) return Failure("PTRACE_SEIZE");
  if (ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
    const std::string why = Failure("PTRACE_INTERRUPT");
    ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
    return why;
  }
  int status = 0;
  if (waitpid(tid, &status, __WALL) != tid) {
    const std::string why = Failure("waitpid");
    ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
    return why;
  }
  // The FXSAVE image, in the 64-bit layout even for a 32-bit thread: the x87 control word
  // comes first in both.
  user_fpregs_struct registers{};
  const bool read = ptrace(PTRACE_GETFPREGS, tid, nullptr, &registers) == 0;
  const std::string why = read ? "" : Failure("PTRACE_GETFPREGS");
  ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
  if (!read) return why;
  return FloatingPointControl{registers.cwd, registers.mxcsr};
#else
  (void)tid;
  return std::string("reading another thread's floating-point registers is written for x86-64 hosts only");
#endif
}
