/*
 * Runs the site's server as a child process: the constructor forks it and takes the port from the
 * first line it prints into a pipe, and the destructor kills and reaps it.
 */
#include "tests/web/SiteServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

SiteServer::SiteServer(const std::string& folder) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("cannot make a pipe for the site's server");
  pid_ = fork();
  if (pid_ == 0) {
    // A group of its own, numbered pid_, lets kill(-pid_) end python with its children and spare
    // the test.
    setpgid(0, 0);
    dup2(out[1], STDOUT_FILENO);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);  // one line per request
    close(out[0]);
    execlp("python3", "python3", "-u", VEIROSA_SITE_SERVER_SCRIPT, folder.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this end still open here, a child that exits silently would give no end of file, only the
  // 30-second timeout.
  close(out[1]);
  if (pid_ < 0) {
    close(out[0]);
    throw std::runtime_error("cannot start the site's server");
  }
  // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
  std::string line;
  pollfd p{out[0], POLLIN, 0};
  char c;
  while (line.find('\n') == std::string::npos && poll(&p, 1, 30000) > 0 && read(out[0], &c, 1) == 1) line += c;
  close(out[0]);
  std::smatch port;
  if (!std::regex_search(line, port, std::regex(" port ([0-9]+) "))) {
    // The destructor does not run when the constructor throws.
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("the site's server did not start: " + line);
  }
  address_ = "http://127.0.0.1:" + port[1].str() + "/";
}

SiteServer::~SiteServer() {
  kill(-pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}
