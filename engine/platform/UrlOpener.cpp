/*
 * Checks a link's length, bytes and scheme before handing it to the backend's Launch. OpenURL
 * stops at the first check that fails, logs a warning with a shortened form of the URL and returns
 * false. Schemes are in lower case both in the allow-list and as GetScheme returns them, so a
 * plain comparison is enough. Main picks the lent opener if there is one, else the built-in
 * desktop opener.
 */
#include "engine/platform/UrlOpener.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"

namespace engine {
namespace {

std::atomic<UrlOpener*> g_lentMain{nullptr};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A refused URL may hold anything: keep the log line one line of printable text.
std::string Printable(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, 200)) {
    auto u = static_cast<unsigned char>(c);
    // A line feed comes out as \x0A, while bytes from 0x80 up pass unchanged, so UTF-8 text stays
    // readable.
    out += (u < 0x20 || u == 0x7F) ? fmt::format("\\x{:02X}", u) : std::string(1, c);
  }
  if (url.size() > 200) out += "...";
  return out;
}

}  // namespace

std::string UrlOpener::GetScheme(std::string_view url) {
  // RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
  if (url.empty() || !IsAlpha(url[0])) return "";
  std::string scheme;
  for (char c : url) {
    if (c == ':') return scheme;
    // A character such as '/' ahead of the colon means there is no scheme: "a/b:c" gives "".
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return "";
    scheme += Lower(c);
  }
  return "";
}

void UrlOpener::SetAllowedSchemes(std::vector<std::string> schemes) {
  for (std::string& scheme : schemes) std::transform(scheme.begin(), scheme.end(), scheme.begin(), Lower);
  _allowed = std::move(schemes);
}

// Only the scheme and host of a refused address reach the log: paths and queries may carry
// tokens or personal data.
static std::string Redacted(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return Printable(url.substr(0, 16));
  size_t end = colon + 1;
  if (url.substr(end, 2) == "//") {
    end += 2;
    while (end < url.size() && url[end] != '/' && url[end] != '?' && url[end] != '#') ++end;
    std::string_view authority = url.substr(colon + 3, end - colon - 3);
    const size_t at = authority.rfind('@');  // never the user name or password
    if (at != std::string_view::npos) authority = authority.substr(at + 1);
    return Printable(std::string(url.substr(0, colon + 3)) + std::string(authority));
  }
  return Printable(url.substr(0, colon + 1));
}

bool UrlOpener::OpenURL(const std::string& url) {
  auto refuse = [&](std::string_view why) {
    Log::Warning(fmt::format("Refused to open \"{}\": {}", Redacted(url), why));
    return false;
  };
  if (url.size() > MAX_URL_BYTES) return refuse("it is too long");
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // The byte is compared as unsigned; as a negative char, each byte of a non-ASCII character
    // would be refused as a control character.
    if (u <= 0x20 || u == 0x7F) return refuse("it contains spaces or control characters");
  }
  std::string scheme = GetScheme(url);
  if (scheme.empty()) return refuse("it has no scheme");
  if (std::find(_allowed.begin(), _allowed.end(), scheme) == _allowed.end()) {
    return refuse(fmt::format("the scheme \"{}\" is not allowed", scheme));
  }
  return Launch(url);
}

UrlOpener& UrlOpener::Main() {
  // The lent opener is not owned here, so it must stay alive until SetMain replaces it.
  if (UrlOpener* lent = g_lentMain.load()) return *lent;
  static DesktopUrlOpener builtin;
  return builtin;
}

void UrlOpener::SetMain(UrlOpener* opener) { g_lentMain.store(opener); }

}  // namespace engine
