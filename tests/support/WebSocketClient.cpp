/*
 * Speaks the client side of WebSocket over one blocking TCP socket, which the constructor opens
 * and upgrades from HTTP before a frame can pass. Outgoing text is wrapped in a single masked
 * frame and written whole. Incoming frames are read field by field straight from the socket, with
 * no buffer in between, and joined until one is marked final. Waiting is done with poll ahead of
 * recv, so a silent peer ends in a timeout rather than a hang. Failures surface as exceptions
 * built from errno.
 */
#include "tests/support/WebSocketClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

namespace {

constexpr unsigned char kContinuation = 0x0, kText = 0x1, kBinary = 0x2, kClose = 0x8, kPing = 0x9;
// A frame the handshake or a reply may take at most: the browser answers promptly.
constexpr std::chrono::seconds kFrameTimeout{60};

// Appends errno's text when it is non-zero, so a caller with no system error to report sets errno
// to 0 first.
std::runtime_error Failure(const std::string& what) {
  return std::runtime_error("WebSocket: " + what + (errno ? std::string(": ") + std::strerror(errno) : ""));
}

void WriteAll(int socket, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // would end the test process.
    const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw Failure("send failed");
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

WebSocketClient::WebSocketClient(const std::string& host, int port, const std::string& path) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error("WebSocket: cannot resolve " + host);
  socket_ = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  const int connected = socket_ < 0 ? -1 : ::connect(socket_, found->ai_addr, found->ai_addrlen);
  freeaddrinfo(found);
  if (connected != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed by hand.
    if (socket_ >= 0) ::close(socket_);
    throw Failure("cannot connect to " + host + ":" + std::to_string(port));
  }

  // The key only has to be well-formed: no proxy stands between us and the browser.
  WriteAll(socket_, "GET " + path + " HTTP/1.1\r\nHost: " + host + ":" + std::to_string(port) +
                        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  std::string reply;
  while (reply.find("\r\n\r\n") == std::string::npos) {
    if (!WaitReadable(kFrameTimeout)) throw Failure("no handshake reply");
    char c;
    // One byte at a time, so reading stops exactly after the blank line: frame bytes taken here
    // would be lost to Receive.
    ReadExactly(&c, 1);
    reply += c;
  }
  if (reply.compare(0, 12, "HTTP/1.1 101") != 0) {
    ::close(socket_);
    throw std::runtime_error("WebSocket: handshake refused: " + reply.substr(0, reply.find('\r')));
  }
}

WebSocketClient::~WebSocketClient() {
  if (socket_ >= 0) ::close(socket_);
}

bool WebSocketClient::WaitReadable(std::chrono::milliseconds timeout) {
  pollfd p{socket_, POLLIN, 0};
  int ready;
  // An interrupted poll starts again with the full timeout. A hang-up or socket error also counts
  // as readable, and the recv that follows reports it.
  do ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
  while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// The time limit applies to each wait for more bytes, not to the whole read, so a large frame may
// take longer as long as it keeps arriving.
void WebSocketClient::ReadExactly(char* to, size_t size) {
  size_t got = 0;
  while (got < size) {
    if (!WaitReadable(kFrameTimeout)) throw Failure("a frame stopped half-way");
    const ssize_t n = ::recv(socket_, to + got, size - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {
      errno = 0;
      throw Failure("the browser closed the connection");
    }
    if (n < 0) throw Failure("recv failed");
    got += static_cast<size_t>(n);
  }
}

void WebSocketClient::SendFrame(unsigned char opcode, const std::string& payload) {
  static std::mt19937 random(std::random_device{}());
  std::string frame(1, static_cast<char>(0x80 | opcode));
  const size_t size = payload.size();
  // The length takes the shortest form, high byte first: 125 fits the second byte itself, 300
  // becomes 126 then 01 2C, and 65536 becomes 127 then eight bytes. The 0x80 beside it announces
  // the mask.
  if (size < 126) {
    frame += static_cast<char>(0x80 | size);
  } else if (size <= 0xFFFF) {
    frame += static_cast<char>(0x80 | 126);
    for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xFF);
  } else {
    frame += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((static_cast<uint64_t>(size) >> shift) & 0xFF);
  }
  // A client masks every frame it sends.
  unsigned char mask[4];
  for (unsigned char& m : mask) m = static_cast<unsigned char>(random());
  frame.append(reinterpret_cast<const char*>(mask), 4);
  for (size_t i = 0; i < size; ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
  WriteAll(socket_, frame);
}

void WebSocketClient::Send(const std::string& text) { SendFrame(kText, text); }

std::optional<std::string> WebSocketClient::Receive(std::chrono::milliseconds timeout) {
  std::string message;
  bool started = false;
  for (;;) {
    // The caller's timeout covers only the wait for a message to begin; later fragments fall under
    // kFrameTimeout. A ping handled before the first fragment starts this wait afresh.
    if (!started && !WaitReadable(timeout)) return std::nullopt;
    unsigned char head[2];
    ReadExactly(reinterpret_cast<char*>(head), 2);
    const bool final = head[0] & 0x80;
    const unsigned char opcode = head[0] & 0x0F;
    uint64_t size = head[1] & 0x7F;
    if (size >= 126) {
      unsigned char extended[8];
      const size_t bytes = size == 126 ? 2 : 8;
      ReadExactly(reinterpret_cast<char*>(extended), bytes);
      size = 0;
      // Undoes the high-byte-first order: 01 2C gives 1 * 256 + 44 = 300.
      for (size_t i = 0; i < bytes; ++i) size = size << 8 | extended[i];
    }
    // An unmasked frame leaves the mask at zero, and XOR with zero keeps the payload as it came.
    unsigned char mask[4] = {0, 0, 0, 0};
    if (head[1] & 0x80) ReadExactly(reinterpret_cast<char*>(mask), 4);
    std::string payload(size, '\0');
    if (size) ReadExactly(payload.data(), size);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);

    if (opcode == kPing) {
      // A pong must carry the ping's payload back. `message` is left alone, since a ping may
      // arrive between two fragments.
      SendFrame(0xA, payload);
      continue;
    }
    if (opcode == kClose) {
      errno = 0;
      throw Failure("the browser closed the connection");
    }
    // Frames with other opcodes, such as pongs, are read to their end and dropped, which keeps the
    // stream aligned on the next header.
    if (opcode == kText || opcode == kBinary || opcode == kContinuation) {
      message += payload;
      started = true;
      if (final) return message;
    }
  }
}
