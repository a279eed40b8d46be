/*
 * Runs a browser as a child process in a throwaway profile folder and drives one of its pages with
 * JSON commands over a WebSocket. The constructor starts the process, polls for the debugging
 * port, asks that port over HTTP for the page's socket path and connects. Commands then go out
 * with rising ids, and all incoming messages pass through one reader, which stores events in a
 * shared list and hands replies to the callers. A failed start-up step inside the constructor's
 * try block ends the process and reports its captured output.
 */
#include "tests/support/HeadlessChromium.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// WebGL on SwiftShader through ANGLE (this Chromium refuses --use-gl=swiftshader), one CSS
// pixel per device pixel, and nothing that talks to the network or updates itself.
const std::vector<std::string> kFlags = {
    "--headless=new", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--force-device-scale-factor=1", "--disable-gpu-sandbox", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", "--no-default-browser-check",
    "--remote-debugging-port=0"};

// A file that does not exist yet reads as an empty string, which the start-up polling relies on.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The body of GET `path` on 127.0.0.1:`port`; empty when it cannot be read.
std::string HttpGet(int port, const std::string& path) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return "";
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Limits each single wait for data to 10 seconds, not the whole exchange.
  timeval wait{10, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string reply;
  if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL turns a closed connection into a failed send; otherwise SIGPIPE could end the
    // whole test process.
    if (::send(s, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
      char buffer[4096];
      ssize_t n;
      while ((n = ::recv(s, buffer, sizeof buffer, 0)) > 0) {
        reply.append(buffer, static_cast<size_t>(n));
        // The server may keep the connection: stop once the body is whole.
        const size_t head = reply.find("\r\n\r\n");
        // The name is 15 characters long, hence the + 15 below, and stoul skips the space after
        // it. With the blank line at 34 and "Content-Length: 2", a reply of 40 bytes holds 40 - 34
        // - 4 = 2 body bytes and is whole.
        const size_t length = reply.find("Content-Length:");
        if (head != std::string::npos && length != std::string::npos && length < head &&
            reply.size() - head - 4 >= std::stoul(reply.substr(length + 15)))
          break;
      }
    }
  }
  ::close(s);
  const size_t head = reply.find("\r\n\r\n");
  return head == std::string::npos ? "" : reply.substr(head + 4);
}

}  // namespace

HeadlessChromium::HeadlessChromium(const std::vector<std::string>& extraFlags) {
  char pattern[] = "/tmp/veirosa-chromium-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a profile folder for Chromium");
  profile_ = pattern;

  std::vector<std::string> args = {"chromium"};
  args.insert(args.end(), kFlags.begin(), kFlags.end());
  // Chromium will not start as root with its sandbox; anyone else keeps it.
  if (geteuid() == 0) args.emplace_back("--no-sandbox");
  args.insert(args.end(), extraFlags.begin(), extraFlags.end());
  args.push_back("--user-data-dir=" + profile_);
  args.push_back("about:blank");
  // These pointers lead into the strings of args, so args must not change from here on. Everything
  // the child needs is built before the fork.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string log = profile_ + "/output.log";

  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);  // its own group, so that its helpers end with it
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied
    // from the parent; the parent sees the child's end in its polling loop.
    _exit(127);
  }
  if (pid_ < 0) throw std::runtime_error("cannot start Chromium");
  // Set in parent and child alike, so the group exists whichever of them runs first and a kill of
  // -pid_ reaches it.
  setpgid(pid_, pid_);

  try {
    // Chromium writes the port it took, then the browser's path, once it listens.
    const std::filesystem::path portFile = profile_ + "/DevToolsActivePort";
    int port = 0;
    for (auto end = Clock::now() + std::chrono::seconds(60); port == 0 && Clock::now() < end;) {
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The child is already reaped here, so its number may be reused; -1 keeps Stop from
        // signalling it.
        pid_ = -1;
        throw std::runtime_error("Chromium ended at start");
      }
      std::istringstream lines(ReadFile(portFile));
      std::string browserPath;
      // Both lines must be present: a file holding only the port so far sets port back to 0 and is
      // read again 50 ms later.
      if (!(lines >> port >> browserPath)) port = 0;
      if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (port == 0) throw std::runtime_error("Chromium did not open its debugging port");

    std::string socketPath;
    for (auto end = Clock::now() + std::chrono::seconds(30); socketPath.empty() && Clock::now() < end;) {
      // Parsing without exceptions turns an empty or cut-off body into a value that is no array,
      // so the loop simply tries again.
      const auto targets = nlohmann::json::parse(HttpGet(port, "/json/list"), nullptr, false);
      if (targets.is_array())
        for (const auto& target : targets)
          if (target.value("type", "") == "page") {
            const std::string url = target.value("webSocketDebuggerUrl", "");
            const size_t slash = url.find('/', url.find("//") + 2);
            if (slash != std::string::npos) socketPath = url.substr(slash);
            break;
          }
      if (socketPath.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (socketPath.empty()) throw std::runtime_error("Chromium shows no page to drive");
    page_ = std::make_unique<WebSocketClient>("127.0.0.1", port, socketPath);
  } catch (const std::exception& failed) {
    // Read before Stop, which deletes the log with the profile. Stop is called by hand because a
    // constructor that throws never gets its destructor run.
    const std::string output = Output();
    Stop();
    throw std::runtime_error(std::string(failed.what()) + "; its output:\n" + output);
  }
}

HeadlessChromium::~HeadlessChromium() { Stop(); }

void HeadlessChromium::Stop() {
  page_.reset();
  if (pid_ > 0) {
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Helpers that outlived the browser are still in its group for a moment.
    for (int i = 0; i < 100 && kill(-pid_, 0) == 0; ++i) {
      // Signal 0 in the loop condition only probes whether the group still has members; the loop
      // gives up after about 2 seconds.
      kill(-pid_, SIGKILL);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
  }
  // Comes after the processes are ended, as they write into this folder. Clearing the name, like
  // resetting pid_, makes a second Stop harmless.
  if (!profile_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
    profile_.clear();
  }
}

std::string HeadlessChromium::Output() const { return profile_.empty() ? "" : ReadFile(profile_ + "/output.log"); }

int HeadlessChromium::Send(const std::string& method, const nlohmann::json& params) {
  const int id = nextId_++;
  page_->Send(nlohmann::json{{"id", id}, {"method", method}, {"params", params}}.dump());
  return id;
}

// Has three outcomes: nullopt when no message came in time, a null value when an event was stored,
// and the reply object otherwise. An error reply throws, whichever command it answers.
std::optional<nlohmann::json> HeadlessChromium::ReadOne(std::chrono::milliseconds timeout) {
  const auto text = page_->Receive(timeout);
  if (!text) return std::nullopt;
  nlohmann::json message = nlohmann::json::parse(*text);
  if (!message.contains("id")) {
    events_.push_back(std::move(message));
    return nlohmann::json();  // an event, not a reply
  }
  if (message.contains("error"))
    throw std::runtime_error("DevTools: " + message["error"].value("message", message["error"].dump()));
  return message;
}

bool HeadlessChromium::AwaitEvent(std::chrono::milliseconds timeout) {
  // Only events arriving from now on count, not those already stored. A reply read while waiting
  // is dropped.
  const size_t before = events_.size();
  for (auto end = Clock::now() + timeout; events_.size() == before;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !ReadOne(left)) return false;
  }
  return true;
}

nlohmann::json HeadlessChromium::Call(const std::string& method, const nlohmann::json& params,
                                      std::chrono::milliseconds timeout) {
  const int id = Send(method, params);
  for (auto end = Clock::now() + timeout;;) {
    // Recomputed on each pass, so a stream of events cannot stretch the wait beyond the timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    const auto message = left.count() > 0 ? ReadOne(left) : std::nullopt;
    if (!message) throw std::runtime_error("DevTools: no reply to " + method);
    // The null value standing for an event fails is_object, and a reply with another id is passed
    // over.
    if (message->is_object() && (*message)["id"] == id) return (*message)["result"];
  }
}

// Sends without waiting for each reply, but keeps at most 64 unanswered: of 100 commands, 64 go
// out at once, then one more per reply until all are sent. Replies are counted, not matched by id,
// so none from an earlier Send may still be due. Their results are discarded.
void HeadlessChromium::CallAll(const std::vector<std::pair<std::string, nlohmann::json>>& commands) {
  constexpr size_t kInFlight = 64;
  size_t sent = 0, answered = 0;
  while (answered < commands.size()) {
    while (sent < commands.size() && sent - answered < kInFlight) {
      Send(commands[sent].first, commands[sent].second);
      ++sent;
    }
    // The 60 seconds apply to each message, not to the whole batch.
    const auto message = ReadOne(std::chrono::seconds(60));
    if (!message) throw std::runtime_error("DevTools: no reply to " + commands[answered].first);
    if (message->is_object()) ++answered;  // replies come in the order sent
  }
}
