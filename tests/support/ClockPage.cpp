/*
 * Serves one page from its own thread while the test's thread sets what it answers. The setters
 * and the request handler share fields guarded by one mutex, so an answer never mixes half of one
 * change with half of another. A held request sleeps on the condition variable, which releases the
 * mutex, so the setters and the counter still work meanwhile.
 */
#include "support/ClockPage.hpp"

#include "support/WaitUntil.hpp"

namespace test {
namespace {

// Writes chunk after chunk for as long as the client reads them.
bool Endless(size_t, httplib::DataSink& sink) {
  static const std::string chunk(4096, 'x');
  return sink.write(chunk.data(), chunk.size());
}

}  // namespace

ClockPage::ClockPage() {
  server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    ++requests_;
    // The request is counted before this wait, so a test can see a held request arrive. The fields
    // below are read after it, so changes made during the hold show in the answer.
    held_.wait(lock, [this] { return !hold_; });
    res.status = status_;
    if (date_) res.set_header("Date", *date_);
    if (!location_.empty()) res.set_header("Location", location_);
    if (endless_) res.set_chunked_content_provider("text/plain", Endless);
    else res.set_content(bodyBytes_ ? std::string(bodyBytes_, 'x') : "ok", "text/plain");
  });
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  WaitUntil([this] { return server_.is_running(); });
}

ClockPage::~ClockPage() {
  // A handler still waiting on the hold would keep the server's thread from ending, and the join
  // would never return.
  Hold(false);
  server_.stop();
  thread_.join();
}

void ClockPage::Answer(int status, std::optional<std::string> date, std::string location) {
  std::lock_guard lock(mutex_);
  status_ = status;
  date_ = std::move(date);
  location_ = std::move(location);
}

void ClockPage::LongBody(size_t bytes) {
  std::lock_guard lock(mutex_);
  bodyBytes_ = bytes;
}

void ClockPage::EndlessBody() {
  std::lock_guard lock(mutex_);
  endless_ = true;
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
