// A clock page on loopback: answers every GET with the chosen status and headers, for tests
// of the network clock (in the test process or a game run against its Url()).
#pragma once
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace test {

class ClockPage {
 public:
  ClockPage();
  ~ClockPage();
  ClockPage(const ClockPage&) = delete;
  ClockPage& operator=(const ClockPage&) = delete;

  // Every answer's status and Date header, and its Location header when one is given.
  void Answer(int status, std::optional<std::string> date, std::string location = {});
  // Every answer's body: "ok" by default, else `bytes` of filler, or a chunked stream that never
  // ends (until the client hangs up).
  void LongBody(size_t bytes);
  void EndlessBody();
  // While held, requests wait inside the server (a page that hangs).
  void Hold(bool on);
  int requests();
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable held_;
  bool hold_ = false;
  int requests_ = 0;
  int status_ = 200;
  std::optional<std::string> date_;
  std::string location_;
  size_t bodyBytes_ = 0;
  bool endless_ = false;
};

}  // namespace test
