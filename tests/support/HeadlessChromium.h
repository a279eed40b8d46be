// Chromium without a display, in a process group and profile of its own, driven through its
// DevTools protocol over one page. Everything it started ends with the object, also when
// a test fails half-way.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "tests/support/WebSocketClient.h"

class HeadlessChromium {
public:
  // Starts Chromium with WebGL on SwiftShader and `extraFlags`, and connects to its page.
  // Throws std::runtime_error saying what failed (with Chromium's own output).
  explicit HeadlessChromium(const std::vector<std::string>& extraFlags = {});
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // Sends a command and returns its result; throws with the browser's error message.
  nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                      std::chrono::milliseconds timeout = std::chrono::seconds(60));
  // Sends all commands, a window of them at a time in flight, and waits for every reply:
  // many small commands without a round trip each. Throws at the first error.
  void CallAll(const std::vector<std::pair<std::string, nlohmann::json>>& commands);

  // The events received so far (method and params), oldest first.
  const std::vector<nlohmann::json>& Events() const { return events_; }
  // Waits up to `timeout` for the next event and keeps it; false when none came.
  bool AwaitEvent(std::chrono::milliseconds timeout);

  // Chromium's output so far, for failure messages.
  std::string Output() const;
  pid_t Pid() const { return pid_; }

private:
  int Send(const std::string& method, const nlohmann::json& params);
  // Reads one message: keeps an event, returns a reply. Nothing on timeout.
  std::optional<nlohmann::json> ReadOne(std::chrono::milliseconds timeout);
  void Stop();

  pid_t pid_ = -1;
  std::string profile_;  // a fresh user-data-dir, removed at the end
  std::unique_ptr<WebSocketClient> page_;
  int nextId_ = 1;
  std::vector<nlohmann::json> events_;
};
