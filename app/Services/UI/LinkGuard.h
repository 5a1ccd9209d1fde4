// Decides which addresses the app may open outside itself and opens only those, so a bad
// setting or a link in a text can never start another kind of program. Opening is engine::UrlOpener's.
#pragma once
#include <string>

namespace Korrin::UI {

/// The allow-list: https anywhere, http only to the privacy policy's host, and the store's
/// details and search pages. Nothing else.
class LinkGuard {
public:
  /// True when url may be opened; policyUrl names the one host plain http may reach.
  static bool IsAllowed(const std::string& url, const std::string& policyUrl);
  /// Opens url through engine::UrlOpener::Main() when allowed; logs only the scheme when not.
  static bool Open(const std::string& url, const std::string& policyUrl);
  /// The lower-case host of an http(s) address ("" when there is none); no port, no credentials.
  static std::string HostOf(const std::string& url);
};

}  // namespace Korrin::UI
