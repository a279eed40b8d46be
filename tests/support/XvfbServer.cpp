/*
 * Starts an Xvfb child and learns its display over a pipe: the child inherits the write end and
 * writes the number of the display it took, and the constructor reads that up to the newline into
 * display_. A start that yields no number and destruction both end in Kill, which also reaps the
 * child.
 */
#include "tests/support/XvfbServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

XvfbServer::XvfbServer() : XvfbServer(Options{}) {}

XvfbServer::XvfbServer(const Options& options) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  const std::string displayFd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", displayFd, "-screen", "0", screen,
                                   "-nolisten", "tcp", "-noreset"};
  if (!options.glx) { args.push_back("-extension"); args.push_back("GLX"); }

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    fcntl(fds[1], F_SETFD, 0);  // the server writes its display number here
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  // With this copy open, read would not see end of file when the child dies, and the loop would
  // sit out its timeout.
  close(fds[1]);

  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 20000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    Kill();
    throw std::runtime_error("Xvfb did not start (is the package xvfb installed?)");
  }
  display_ = ":" + number;
}

XvfbServer::~XvfbServer() { Kill(); }

void XvfbServer::Kill() {
  // Kill may run twice, by a caller and then by the destructor; kill(-1) would signal every
  // process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

XvfbServer& SharedXvfb() {
  static XvfbServer server;
  return server;
}
