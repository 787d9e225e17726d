// The HTTP client: requests run side by side on libcurl's multi interface, advanced once a frame without blocking.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.hpp"
#include "engine/io/HttpRequest.hpp"

namespace engine {

class Http : public EngineSystem {
 public:
  Http();
  // Aborts every pending request (each ends as a ConnectionError).
  ~Http() override;
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // The latest Http system still alive, or null.
  static Http* Current();

  // Both go through the current system. Without one, or for an address that is not http:// or https://,
  // the request comes back already ended as a ConnectionError. Every request has a time-out
  // (a non-positive one means the default); TLS certificates and host names are always verified.
  static std::shared_ptr<HttpRequest> Get(std::string_view url, double timeoutSeconds = 10);
  // A GET that reads only the answer's headers: it ends as soon as the final header block is in
  // (an interim 1xx block does not count) and closes the transfer there, whatever the body's size.
  // Any final answer short of an error succeeds: 2xx, and 3xx (a redirect is not followed, and its
  // headers are the server's own); 4xx and 5xx are protocol errors.
  static std::shared_ptr<HttpRequest> GetHeaders(std::string_view url, double timeoutSeconds = 10);
  static std::shared_ptr<HttpRequest> Post(std::string_view url, std::string body, std::string_view contentType,
                                           double timeoutSeconds = 10);

  // Advances the transfers and ends the finished requests, before the frame's updates and routines.
  void Input() override;
  // Advances and ends requests now (the engine does this each frame).
  void Poll();
  size_t pendingCount() const { return active_.size(); }

 private:
  friend class HttpRequest;
  // Starts the request on the current system.
  static std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request, double timeoutSeconds,
                                           std::string_view contentType);
  std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request, double timeoutSeconds,
                                     std::string_view contentType);
  void Remove(HttpRequest* request);
  void End(HttpRequest& request);

  void* multi_ = nullptr;
  std::vector<std::shared_ptr<HttpRequest>> active_;  // keeps a request alive until it ends
  Http* previous_ = nullptr;
};

}  // namespace engine
