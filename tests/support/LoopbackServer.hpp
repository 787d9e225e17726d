// A small HTTP/1.1 server on 127.0.0.1 for the client's tests: runs on its own thread, one
// connection at a time, answers through a handler and closes each connection after its answer.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

class LoopbackServer {
 public:
  struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;  // names in lower case
  };
  struct Reply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Sent over and over after the body until the client hangs up (or the server stops), under a
    // Content-Length of `announced` bytes, or with none when it is 0 (an endless answer).
    std::string repeat;
    size_t announced = 0;
    // Interim header blocks sent ahead of the status line (e.g. "HTTP/1.1 100 Continue\r\n\r\n").
    std::string interim;
  };
  using Handler = std::function<Reply(const Request&)>;

  // Listens on a free port at once; the handler runs on the server's thread.
  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const;

 private:
  void Serve();
  void Answer(int connection);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// An address on loopback that nothing listens on: a free port, bound for a moment to learn its number.
std::string RefusedUrl();

}  // namespace test
