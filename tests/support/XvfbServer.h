// A private X server for tests: started on a free display number, ended with the object.
#pragma once

#include <string>
#include <sys/types.h>

class XvfbServer {
public:
  struct Options {
    bool glx = true;       // false starts a server without the GLX extension
    int width = 1280;
    int height = 1024;
  };

  XvfbServer();
  explicit XvfbServer(const Options& options);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& Display() const { return display_; }
  pid_t Pid() const { return pid_; }

  // Kills the server at once, as a crashing X server would go.
  void Kill();

private:
  pid_t pid_ = -1;
  std::string display_;
};

// One GLX-capable server shared by all tests of a binary, started on first use.
XvfbServer& SharedXvfb();
