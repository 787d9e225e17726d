/*
 * Reads and answers HTTP requests over plain sockets, which lets a test send replies such as
 * endless bodies or lengths that do not match. The constructor binds the port before it starts the
 * thread, so the port number is settled by the time the handler can run. The thread loops in
 * Serve, and Answer takes one connection through reading, the handler and sending. The destructor
 * ends the loop through the stop flag, which is checked between connections and between repeats.
 */
#include "support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace test {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Reads until the headers have ended and the Content-Length body is in; false on a closed connection.
bool ReadRequest(int connection, LoopbackServer::Request& request) {
  std::string data;
  char buffer[4096];
  size_t headerEnd = std::string::npos, wanted = 0;
  // The 4 is the length of the blank line's separator. With headers ending at offset 60 and a body
  // of 10 bytes, reading goes on until 74 bytes are in.
  while (headerEnd == std::string::npos || data.size() < headerEnd + 4 + wanted) {
    ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
    // The headers are parsed once, in the pass that first finds their end; later passes only
    // gather the body. Searching all of data also finds a separator split between two reads.
    if (headerEnd != std::string::npos || (headerEnd = data.find("\r\n\r\n")) == std::string::npos) continue;
    std::istringstream lines(data.substr(0, headerEnd));
    std::string line;
    std::getline(lines, line);
    std::istringstream(line) >> request.method >> request.path;
    while (std::getline(lines, line)) {
      auto colon = line.find(':');
      if (colon == std::string::npos) continue;
      auto value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      // getline leaves the carriage return on each line but the last, whose line ending was cut
      // off with the separator.
      if (!value.empty() && value.back() == '\r') value.pop_back();
      request.headers[Lower(line.substr(0, colon))] = value;
    }
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) wanted = std::stoul(it->second);
  }
  request.body = data.substr(headerEnd + 4, wanted);
  return true;
}

// False once the client has gone.
bool SendAll(int connection, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
    // SIGPIPE, which would by default end the whole test process. send may take only part of the
    // text, so done moves by what it took.
    ssize_t n = send(connection, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string RefusedUrl() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  // The zeroed address asks for port 0, so the system picks a free port, and getsockname reads its
  // number back.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), size);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
}

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  // After a failure here port_ stays 0 and no thread exists, which is why the destructor asks
  // joinable() first.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), size) != 0 || listen(listener_, 16) != 0) return;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  // The thread still polls the listener until it ends, so the join comes before the close.
  if (thread_.joinable()) thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 20 ms limit lets an idle server notice the stop flag; a blocking accept would wait for a
    // client that may not come.
    if (poll(&waiting, 1, 20) <= 0) continue;
    int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void LoopbackServer::Answer(int connection) {
  Request request;
  if (!ReadRequest(connection, request)) return;
  Reply reply = handler_(request);
  std::string text = reply.interim + "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n";
  for (auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
  // A plain reply announces its real size, even 0: the body "ok" gives 2. A repeating one
  // announces the chosen number, and with 0 the header is left out, so the client reads until the
  // connection closes.
  size_t length = reply.repeat.empty() ? reply.body.size() : reply.announced;
  if (length || reply.repeat.empty()) text += "Content-Length: " + std::to_string(length) + "\r\n";
  text += "Connection: close\r\n\r\n" + reply.body;
  bool open = SendAll(connection, text);
  while (open && !reply.repeat.empty() && !stopping_) open = SendAll(connection, reply.repeat);
}

}  // namespace test
