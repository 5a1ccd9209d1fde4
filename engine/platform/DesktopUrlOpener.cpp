/*
 * Turns a store link into a web page address where it can, starts a separate program with the
 * result and keeps that program's process id until it has ended. Launch first collects finished
 * children, then maps the URL, spawns, and records the new pid. It does not wait for the program,
 * so a failing exit status is logged only by a later ReapFinished, run by the next Launch or by
 * the destructor. Mapping decodes a query value and encodes it again, so the result has one layer
 * of escapes.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <system_error>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view PLAY_DETAILS = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view PLAY_DEVELOPER = "https://play.google.com/store/apps/developer?id=";

// Gives -1 for a character that is not a hex digit, which DecodeQueryValue uses to tell a real
// escape from a stray percent sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Query values arrive encoded ("+" or %20 for a space); decode first so nothing is encoded twice.
std::string DecodeQueryValue(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      // An incomplete or malformed escape is not an error: it falls to the last branch and is
      // copied as it stands, so "100%" stays "100%" while "a%2Bb" becomes "a+b".
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The value of name in a query "a=1&b=2", still encoded; nullopt when absent.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    size_t eq = pair.find('=');
    // The first pair with the name wins, and a pair without '=' is passed over. "id=" yields an
    // empty value rather than nullopt, so callers test for emptiness after decoding.
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) return pair.substr(eq + 1);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
  }
  return std::nullopt;
}

}  // namespace

DesktopUrlOpener::~DesktopUrlOpener() { ReapFinished(); }

std::string DesktopUrlOpener::UrlEncode(std::string_view text) {
  std::string out;
  for (char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    // The cast keeps bytes above 7F from being formatted as negative numbers where char is signed;
    // the two bytes C3 A9 become "%C3%A9".
    out += unreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return out;
}

std::optional<std::string> DesktopUrlOpener::MapForDesktop(const std::string& url) {
  if (GetScheme(url) != "market") return url;
  std::string_view rest = std::string_view(url).substr(std::string_view("market:").size());
  if (rest.substr(0, 2) != "//") return std::nullopt;
  rest.remove_prefix(2);
  size_t question = rest.find('?');
  if (question == std::string_view::npos) return std::nullopt;
  std::string_view page = rest.substr(0, question);
  std::string_view query = rest.substr(question + 1);
  // A fragment is not part of the query; without this cut, "id=app#top" would give the id
  // "app#top".
  if (size_t hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);

  if (page == "details") {
    auto id = QueryValue(query, "id");
    if (!id) return std::nullopt;
    std::string app = DecodeQueryValue(*id);
    if (app.empty()) return std::nullopt;
    return std::string(PLAY_DETAILS) + UrlEncode(app);
  }
  if (page == "search") {
    auto q = QueryValue(query, "q");
    if (!q) return std::nullopt;
    std::string search = DecodeQueryValue(*q);
    // Only publisher searches are mapped, and size 4 means "pub:" with no name after it. For
    // "q=pub:My+Shop" the search decodes to "pub:My Shop" and the page ends in "My%20Shop".
    if (search.rfind("pub:", 0) != 0 || search.size() == 4) return std::nullopt;
    return std::string(PLAY_DEVELOPER) + UrlEncode(search.substr(4));
  }
  return std::nullopt;
}

bool DesktopUrlOpener::Launch(const std::string& url) {
  ReapFinished();
  std::optional<std::string> target = MapForDesktop(url);
  if (!target) {
    Log::Warning(fmt::format("Cannot open \"{}\": this desktop has no store for that link", url));
    return false;
  }
  // The URL is one argv entry: nothing in it can be read as a command or an option.
  std::string program = _program;
  // The argument array needs writable char pointers and a closing null, hence the local copy of
  // the program name.
  char* argv[] = {program.data(), target->data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself instead of setting errno, so rc goes straight
  // into the error_code.
  if (rc != 0) {
    Log::Warning(fmt::format("Cannot open \"{}\": starting {} failed: {}", *target, program,
                             std::error_code(rc, std::generic_category()).message()));
    return false;
  }
  _children.push_back(pid);
  return true;
}

void DesktopUrlOpener::ReapFinished() {
  for (size_t i = 0; i < _children.size();) {
    int status = 0;
    pid_t done = waitpid(_children[i], &status, WNOHANG);
    // Zero means the child is still running, so it stays in the list. A finished child, or one
    // waitpid reports an error for, is erased below without advancing i, because the next pid
    // moves into its slot.
    if (done == 0) {
      ++i;
      continue;
    }
    if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      Log::Warning(fmt::format("{} exited with status {}", _program, WEXITSTATUS(status)));
    }
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace engine
