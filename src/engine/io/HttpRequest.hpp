// One HTTP exchange run by the Http system: its outcome, status, response headers and body.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Http;

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // The longest answer body read; a longer one ends the request as a ConnectionError without reading the rest.
  static constexpr size_t kMaxBody = 64 * 1024;
  // How much of a body a log line may show.
  static constexpr size_t kLogPrefix = Log::kExcerptBytes;

  bool IsDone() const { return result_ != HttpResult::InProgress; }
  // ConnectionError: no whole answer (refused, time-out, bad address, aborted, body too long);
  // ProtocolError: a status other than 2xx (other than 2xx or 3xx for a headers-only request).
  HttpResult result() const { return result_; }
  long status() const { return status_; }       // 0 until a status line has arrived
  const std::string& error() const { return error_; }  // empty on success
  const std::string& body() const { return body_; }
  // The start of the body made fit for a log line (Log::Excerpt).
  std::string BodyForLog() const;
  // A response header by name, compared without regard to case.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  // Stops the exchange; it ends at once as a ConnectionError "aborted". Nothing when already done.
  void Abort();

  // The caller reports a failure itself: the Http system logs none for this request.
  bool quiet = false;

  // `co_await *request` in a routine resumes once the request has ended.
  WaitUntil operator co_await();

 private:
  friend class Http;
  friend struct HttpAccess;
  HttpRequest() = default;

  void Finish(HttpResult result, std::string error);
  void AddHeaderLine(std::string_view line);
  void ReleaseTransfer();

  Http* owner_ = nullptr;  // set while the exchange runs in the owner's transfer set
  void* easy_ = nullptr;   // the transfer handle, owned
  void* sendHeaders_ = nullptr;
  std::string method_, url_, upload_;
  HttpResult result_ = HttpResult::InProgress;
  long status_ = 0;
  std::string error_, body_;
  std::multimap<std::string, std::string> headers_;  // names in lower case
  bool bodyTooLong_ = false;
  bool headersOnly_ = false;  // the body is not read: the request ends with the final header block
  bool headersDone_ = false;
  long blockStatus_ = 0;      // the status line of the header block coming in (1xx for an interim one)
  char errorBuffer_[256] = {};
};

}  // namespace engine
