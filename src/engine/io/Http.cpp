#include "engine/io/Http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.hpp"
#include "engine/io/HttpUrl.hpp"

namespace engine {
namespace {

Http* gCurrent = nullptr;
constexpr double kDefaultTimeout = 10;
constexpr long kFirstSuccess = 200, kPastSuccess = 300, kPastRedirect = 400;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Reaches the request's private parts from curl's C callbacks.
struct HttpAccess {
  // A body past the bound stops the transfer at once (curl ends it as a write error), so a huge or
  // endless answer never grows the game.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    if (request->bodyTooLong_ || request->body_.size() + size * count > HttpRequest::kMaxBody) {
      request->bodyTooLong_ = true;
      request->body_.clear();
      return 0;
    }
    request->body_.append(data, size * count);
    return size * count;
  }
  // A headers-only request stops the transfer at the blank line that ends the final header block;
  // curl reports that stop as a write error, which Poll takes as the request's normal end.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    std::string_view line(data, size * count);
    request->AddHeaderLine(line);
    if (!request->headersOnly_ || !IsBlank(line) || request->blockStatus_ < kFirstSuccess) return line.size();
    request->headersDone_ = true;
    return 0;
  }
  static bool IsBlank(std::string_view line) { return line == "\r\n" || line == "\n"; }
  static bool EndedAtHeaders(const HttpRequest& request, CURLcode code) {
    return request.headersDone_ && code == CURLE_WRITE_ERROR;
  }
  // curl's own error texts may quote what the peer sent, so they are made fit for a log line here.
  static std::string ErrorText(const HttpRequest& request, CURLcode code) {
    if (request.bodyTooLong_) return "answer body longer than " + std::to_string(HttpRequest::kMaxBody) + " bytes";
    return Log::Excerpt(request.errorBuffer_[0] ? request.errorBuffer_ : curl_easy_strerror(code));
  }
  static std::shared_ptr<HttpRequest> Make(std::string_view method, std::string_view url, std::string upload);
  static std::shared_ptr<HttpRequest> Failed(std::shared_ptr<HttpRequest> request, std::string error);
};

Http::Http() : previous_(gCurrent) {
  GlobalInit();
  multi_ = curl_multi_init();
  gCurrent = this;
}

// Every handle leaves the set before the set itself is cleaned up, and each pending request still
// gets a result, so nobody waits on it forever.
Http::~Http() {
  for (auto& request : active_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
    request->ReleaseTransfer();
    request->Finish(HttpResult::ConnectionError, "aborted");
  }
  active_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  if (gCurrent == this) gCurrent = previous_;
}

Http* Http::Current() { return gCurrent; }

std::shared_ptr<HttpRequest> Http::Get(std::string_view url, double timeoutSeconds) {
  return Send(HttpAccess::Make("GET", url, {}), timeoutSeconds, {});
}

std::shared_ptr<HttpRequest> Http::GetHeaders(std::string_view url, double timeoutSeconds) {
  auto request = HttpAccess::Make("GET", url, {});
  request->headersOnly_ = true;
  return Send(request, timeoutSeconds, {});
}

std::shared_ptr<HttpRequest> Http::Post(std::string_view url, std::string body, std::string_view contentType,
                                        double timeoutSeconds) {
  return Send(HttpAccess::Make("POST", url, std::move(body)), timeoutSeconds, contentType);
}

std::shared_ptr<HttpRequest> Http::Send(std::shared_ptr<HttpRequest> request, double timeoutSeconds,
                                        std::string_view contentType) {
  if (!gCurrent) return HttpAccess::Failed(request, "no HTTP system");
  return gCurrent->Start(request, timeoutSeconds, contentType);
}

std::shared_ptr<HttpRequest> HttpAccess::Make(std::string_view method, std::string_view url, std::string upload) {
  std::shared_ptr<HttpRequest> request(new HttpRequest());
  request->method_ = method;
  request->url_ = url;
  request->upload_ = std::move(upload);
  return request;
}

std::shared_ptr<HttpRequest> HttpAccess::Failed(std::shared_ptr<HttpRequest> request, std::string error) {
  if (!request->quiet) Log::Warn("http {} {} failed: {}", request->method_, HttpUrl::ForLog(request->url_), error);
  request->Finish(HttpResult::ConnectionError, std::move(error));
  return request;
}

std::shared_ptr<HttpRequest> Http::Start(std::shared_ptr<HttpRequest> request, double timeoutSeconds,
                                         std::string_view contentType) {
  if (!HttpUrl::IsWeb(request->url_)) return HttpAccess::Failed(request, "only http:// and https:// addresses are allowed");
  CURL* easy = curl_easy_init();
  if (!easy) return HttpAccess::Failed(request, "cannot create a transfer");
  request->easy_ = easy;
  if (timeoutSeconds <= 0) timeoutSeconds = kDefaultTimeout;
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Ending a transfer (time-out, abort, quit) never waits for a name lookup still running: the
  // lookup's thread is left to finish alone and frees only its own data.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, HttpAccess::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  // A proxy's CONNECT answer is not the peer's: its header block must not end a headers-only request.
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, HttpAccess::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  if (request->method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->upload_.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->upload_.size()));
    auto* headers = curl_slist_append(nullptr, ("Content-Type: " + std::string(contentType)).c_str());
    // No "Expect: 100-continue" round trip for large bodies.
    headers = curl_slist_append(headers, "Expect:");
    request->sendHeaders_ = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK)
    return HttpAccess::Failed(request, "cannot start the transfer");
  request->owner_ = this;
  active_.push_back(request);
  return request;
}

void Http::Input() { Poll(); }

void Http::Poll() {
  if (active_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpRequest* request = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
    CURLcode code = msg->data.result;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &request->status_);
    std::string error = HttpAccess::ErrorText(*request, code);
    auto keep = request->shared_from_this();
    Remove(request);
    if (code != CURLE_OK && !HttpAccess::EndedAtHeaders(*request, code)) HttpAccess::Failed(keep, std::move(error));
    else End(*request);
  }
}

// A body counts only from a 2xx answer; a redirect, never followed, is a protocol error there. A
// headers-only request wants the final answer itself, so a 3xx one succeeds too. 4xx and 5xx fail both.
void Http::End(HttpRequest& request) {
  const long past = request.headersOnly_ ? kPastRedirect : kPastSuccess;
  if (request.status_ >= kFirstSuccess && request.status_ < past) {
    request.Finish(HttpResult::Success, {});
    return;
  }
  if (!request.quiet)
    Log::Warn("http {} {} answered {}", request.method_, HttpUrl::ForLog(request.url_), request.status_);
  request.Finish(HttpResult::ProtocolError, "HTTP status " + std::to_string(request.status_));
}

// Takes the transfer out of the set and frees its handle; the caller ends the request.
void Http::Remove(HttpRequest* request) {
  // The handle has to leave the set before it is freed.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
  request->ReleaseTransfer();
  std::erase_if(active_, [request](const auto& r) { return r.get() == request; });
}

}  // namespace engine
