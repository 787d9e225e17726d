#include "engine/io/HttpRequest.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/io/Http.hpp"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The code of a status line such as "HTTP/1.1 100 Continue" or "HTTP/2 200"; 0 when there is none.
long StatusOf(std::string_view line) {
  size_t space = line.find(' ');
  long code = 0;
  if (space != std::string_view::npos) std::from_chars(line.data() + space + 1, line.data() + line.size(), code);
  return code;
}

}  // namespace

HttpRequest::~HttpRequest() { ReleaseTransfer(); }

void HttpRequest::ReleaseTransfer() {
  // libcurl does not copy the header list, so the handle that uses it goes first.
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
  if (sendHeaders_) curl_slist_free_all(static_cast<curl_slist*>(sendHeaders_));
  easy_ = sendHeaders_ = nullptr;
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
  auto it = headers_.find(Lower(name));
  if (it == headers_.end()) return std::nullopt;
  return it->second;
}

std::string HttpRequest::BodyForLog() const { return Log::Excerpt(body_); }

void HttpRequest::Abort() {
  if (IsDone()) return;
  auto keep = shared_from_this();  // the manager may hold the last reference
  // Must come before Finish, which clears owner_.
  if (owner_) owner_->Remove(this);
  Finish(HttpResult::ConnectionError, "aborted");
}

WaitUntil HttpRequest::operator co_await() {
  // The captured shared pointer keeps the request alive while a routine waits on it.
  return WaitUntil{[self = shared_from_this()] { return self->IsDone(); }};
}

void HttpRequest::Finish(HttpResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  owner_ = nullptr;
}

// Header lines arrive one by one; a new status line (after a redirect or "100 Continue") starts a fresh set.
void HttpRequest::AddHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    headers_.clear();
    blockStatus_ = StatusOf(line);
    return;
  }
  size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return;
  headers_.emplace(Lower(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
}

}  // namespace engine
