// Opens web, mail and store links outside the app, refusing any scheme not on an allow-list.
// How a link is opened is each backend's (desktop: xdg-open); when to offer links is the app's.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Checks links and hands the safe ones to a backend; `Main()` is the one the game uses.
/// Call from the main thread.
class UrlOpener {
 public:
  /// Longest URL accepted, in bytes.
  static constexpr size_t MAX_URL_BYTES = 8192;

  virtual ~UrlOpener() = default;

  /// Opens url when its scheme is allowed and it holds no spaces or control characters; false
  /// when refused (with a warning) or when the backend fails.
  bool OpenURL(const std::string& url);
  /// Replaces the allowed schemes (compared without case); the default is https, http, mailto,
  /// market.
  void SetAllowedSchemes(std::vector<std::string> schemes);
  /// The allowed schemes, lower case.
  const std::vector<std::string>& GetAllowedSchemes() const { return _allowed; }
  /// The lower-case scheme of url ("https"), or "" when it does not start with a valid one.
  static std::string GetScheme(std::string_view url);

  /// The process-wide opener (a DesktopUrlOpener unless replaced).
  static UrlOpener& Main();
  /// Lends an opener that `Main()` returns until the next call; nullptr restores the built-in.
  static void SetMain(UrlOpener* opener);

 protected:
  /// Opens a URL that passed the checks; true when it was handed over.
  virtual bool Launch(const std::string& url) = 0;

 private:
  std::vector<std::string> _allowed = {"https", "http", "mailto", "market"};
};

}  // namespace engine
