/*
 * Runs one blocking libcurl transfer at a time per call, with Get and Post sharing a single
 * routine in which a null body pointer means a GET. The address is checked before curl is touched.
 * While curl runs, its callbacks collect the body in a Transfer on the caller's stack, enforce the
 * size limit and watch the cancel flag. Afterwards the outcome becomes either Ok with the body or
 * an Error text without one.
 */
#include "Services/RemoteConfig/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "Services/RemoteConfig/ServicesSettings.h"

namespace Korrin::RemoteConfig {
namespace {

struct Transfer {
  std::string body;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Checked before appending, so the body never grows past the limit: exactly 262144 bytes pass,
  // one more fails.
  if (t->body.size() + n > HttpClient::MAX_BODY_BYTES) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Perform reports as
  // "cancelled".
  return t->cancel && t->cancel->load() ? 1 : 0;
}

HttpResult Perform(const std::string& url, const std::string* postBody, const std::string& contentType,
                   float timeoutSeconds, const std::atomic<bool>* cancel) {
  HttpResult result;
  if (!ServicesSettings::IsAllowedUrl(url, postBody == nullptr)) {
    result.Error = "the address is not an allowed http, https or file address";
    return result;
  }
  static std::once_flag once;
  // Global set-up must happen once and before the first handle is made; call_once makes other
  // threads wait until it is done.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.Error = "the transfer could not be set up";
    return result;
  }
  const long timeoutMs = static_cast<long>(std::clamp(timeoutSeconds, ServicesSettings::MIN_TIMEOUT_SECONDS,
                                                      ServicesSettings::MAX_TIMEOUT_SECONDS) *
                                           1000.0f);
  Transfer transfer;
  transfer.cancel = cancel;
  curl_slist* headers = nullptr;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, postBody ? "http,https" : "http,https,file");
  // Redirects exclude file even for a GET, so a web server cannot send the transfer on to a local
  // file.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  // Connecting gets at most 10 s of the total: with a 30 s limit it fails after 10, with 5 s after
  // 5.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
  // Stops a transfer early when its size is announced; OnData catches the answers whose size is
  // not known beforehand.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::MAX_BODY_BYTES));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default; without this line OnProgress would not run and cancel would
  // go unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Pandelby/0.1");
  if (postBody) {
    headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer without copying, so the body must stay alive until the transfer
    // ends. The explicit size below lets it contain null bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
  }
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The list may be freed only after the transfer, since the handle refers to it until then; null,
  // as for a GET, is fine.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  result.Status = status;
  // Tested first because a stop from OnData comes back as a plain write error, which would hide
  // the real reason.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    result.Error = "the answer is larger than " + std::to_string(HttpClient::MAX_BODY_BYTES) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.Error = "cancelled";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    // Keeps four characters of the number: 5000 ms gives "5.00", 12500 ms gives "12.5".
    result.Error = "no answer within " + std::to_string(timeoutMs / 1000.0).substr(0, 4) + " s";
  } else if (code != CURLE_OK) {
    result.Error = curl_easy_strerror(code);
  } else if (status != 0 && (status < 200 || status > 299)) {
    result.Error = "HTTP status " + std::to_string(status);
  } else {
    result.Ok = true;
    result.Body = std::move(transfer.body);
  }
  return result;
}

}  // namespace

HttpResult HttpClient::Get(const std::string& url, float timeoutSeconds, const std::atomic<bool>* cancel) {
  return Perform(url, nullptr, "", timeoutSeconds, cancel);
}

HttpResult HttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType,
                            float timeoutSeconds, const std::atomic<bool>* cancel) {
  return Perform(url, &body, contentType, timeoutSeconds, cancel);
}

}  // namespace Korrin::RemoteConfig
