// The built site served over HTTP on 127.0.0.1 on a free port by the server `scripts/run --web`
// uses (scripts/lib/serve-site.py: compressed, with validators); ended with the object.
#pragma once

#include <string>
#include <sys/types.h>

class SiteServer {
public:
  // Throws std::runtime_error when the server did not start.
  explicit SiteServer(const std::string& folder);
  ~SiteServer();
  SiteServer(const SiteServer&) = delete;
  SiteServer& operator=(const SiteServer&) = delete;

  // "http://127.0.0.1:PORT/"
  const std::string& Address() const { return address_; }

private:
  pid_t pid_ = -1;
  std::string address_;
};
