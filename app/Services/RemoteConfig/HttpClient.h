// Blocking HTTP(S) and file:// transfers over libcurl, for worker threads only: bounded time,
// bounded size, http/https/file schemes, redirects only to http/https. What to fetch is the caller's.
#pragma once
#include <atomic>
#include <string>

namespace Korrin::RemoteConfig {

struct HttpResult {
  /// The transfer finished and (for http) answered 2xx.
  bool Ok = false;
  /// HTTP status code; 0 for file:// and failed transfers.
  long Status = 0;
  std::string Body;
  /// Why it failed, without the address (safe to log).
  std::string Error;
};

class HttpClient {
public:
  /// Largest body accepted, bytes; a longer answer fails.
  static constexpr size_t MAX_BODY_BYTES = 256 * 1024;

  /// Fetches url; gives up after timeoutSeconds or as soon as cancel turns true.
  static HttpResult Get(const std::string& url, float timeoutSeconds,
                        const std::atomic<bool>* cancel = nullptr);
  /// Posts body with this content type to an http or https url, with the same limits.
  static HttpResult Post(const std::string& url, const std::string& body, const std::string& contentType,
                         float timeoutSeconds, const std::atomic<bool>* cancel = nullptr);
};

}  // namespace Korrin::RemoteConfig
