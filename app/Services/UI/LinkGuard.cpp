/*
 * Checks an address against the allow-list and hands it to the platform's opener only if it
 * passes. IsAllowed first rejects unsuitable characters and lengths, then decides by scheme: web
 * addresses through HostOf, store addresses by a fixed prefix and a restricted value. Open runs
 * that check itself, so its callers need not.
 */
#include "Services/UI/LinkGuard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace Korrin::UI {
namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A store query value: letters, digits and the few signs package and publisher names use.
bool IsStoreValue(const std::string& v) {
  // Signs such as '&', '=' and '#' are not accepted below, so a value cannot add another query
  // parameter: "app.pandelby" passes, "a&b=1" does not.
  if (v.empty() || v.size() > 200) return false;
  return std::all_of(v.begin(), v.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == ':' || c == '+' || c == '%';
  });
}

bool IsCleanText(const std::string& url) {
  if (url.empty() || url.size() > engine::UrlOpener::MAX_URL_BYTES) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F || c == '\\';
  });
}

}  // namespace

std::string LinkGuard::HostOf(const std::string& url) {
  const std::string scheme = engine::UrlOpener::GetScheme(url);
  if (scheme != "http" && scheme != "https") return "";
  const size_t start = scheme.size() + 3;
  // Also guarantees that start lies within the text, since substr throws beyond the end. For
  // "https" start is 5 + 3 = 8.
  if (url.compare(scheme.size(), 3, "://") != 0) return "";
  size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Credentials in an address ("user@host") hide where it really goes: refuse them.
  if (authority.find('@') != std::string::npos) return "";
  // Cuts off the port: "Host:8080" gives "host" after lower-casing. Without a colon, npos makes
  // substr take everything.
  const size_t colon = authority.find(':');
  std::string host = authority.substr(0, colon);
  // Host names ignore case, so both sides of the comparison in IsAllowed need one form.
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return host;
}

bool LinkGuard::IsAllowed(const std::string& url, const std::string& policyUrl) {
  if (!IsCleanText(url)) return false;
  const std::string scheme = engine::UrlOpener::GetScheme(url);
  if (scheme == "https") return !HostOf(url).empty();
  if (scheme == "http") {
    const std::string host = HostOf(url);
    // HostOf returns "" for a policy address that is not http(s), so without the empty check two
    // missing hosts would count as equal.
    return !host.empty() && host == HostOf(policyUrl);
  }
  if (scheme == "market") {
    for (const char* prefix : {"market://details?id=", "market://search?q=pub:"}) {
      if (StartsWith(url, prefix)) return IsStoreValue(url.substr(std::string(prefix).size()));
    }
  }
  return false;
}

bool LinkGuard::Open(const std::string& url, const std::string& policyUrl) {
  if (!IsAllowed(url, policyUrl)) {
    const std::string scheme = engine::UrlOpener::GetScheme(url);
    engine::Log::Warning("Refused a link (scheme \"" + (scheme.empty() ? std::string("none") : scheme) +
                         "\"): not on the allow-list");
    return false;
  }
  return engine::UrlOpener::Main().OpenURL(url);
}

}  // namespace Korrin::UI
