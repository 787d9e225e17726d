#include "support/ClockPage.hpp"

#include "support/WaitUntil.hpp"

namespace test {

ClockPage::ClockPage() {
  server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    ++requests_;
    held_.wait(lock, [this] { return !hold_; });
    res.status = status_;
    if (date_) res.set_header("Date", *date_);
    res.set_content("ok", "text/plain");
  });
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  WaitUntil([this] { return server_.is_running(); });
}

ClockPage::~ClockPage() {
  Hold(false);
  server_.stop();
  thread_.join();
}

void ClockPage::Answer(int status, std::optional<std::string> date) {
  std::lock_guard lock(mutex_);
  status_ = status;
  date_ = std::move(date);
}

void ClockPage::Hold(bool on) {
  {
    std::lock_guard lock(mutex_);
    hold_ = on;
  }
  held_.notify_all();
}

int ClockPage::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace test
