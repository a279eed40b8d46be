// A WebSocket client for text messages over plain TCP on this machine, enough to speak to a
// browser's debugging port: the opening handshake, masked frames out, fragmented and long
// frames in, pings answered.
#pragma once

#include <chrono>
#include <optional>
#include <string>

class WebSocketClient {
public:
  // Connects to ws://host:port/path; throws std::runtime_error saying what failed.
  WebSocketClient(const std::string& host, int port, const std::string& path);
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  void Send(const std::string& text);
  // The next whole text message, or nothing when none came within `timeout`. Throws when
  // the connection closed or broke.
  std::optional<std::string> Receive(std::chrono::milliseconds timeout);

private:
  bool WaitReadable(std::chrono::milliseconds timeout);
  void ReadExactly(char* to, size_t size);
  void SendFrame(unsigned char opcode, const std::string& payload);

  int socket_ = -1;
};
