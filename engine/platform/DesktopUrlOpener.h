// Opens checked URLs on a desktop by starting xdg-open with the URL as its one argument.
// A desktop has no store app, so store links are turned into Google Play web pages first.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

/// Starts xdg-open (or another program) with posix_spawnp and an argument array: no shell.
class DesktopUrlOpener : public UrlOpener {
 public:
  ~DesktopUrlOpener() override;

  /// The program started for each URL, looked up in PATH unless it holds a '/'.
  void SetProgram(std::string program) { _program = std::move(program); }

  /// The URL a desktop can open: market://details?id=X and market://search?q=pub:X become Google
  /// Play pages (X URL-encoded); other store links give nullopt; any other URL is unchanged.
  static std::optional<std::string> MapForDesktop(const std::string& url);
  /// X with every byte except A-Z a-z 0-9 - . _ ~ written as %XX (upper-case hex).
  static std::string UrlEncode(std::string_view text);

 protected:
  bool Launch(const std::string& url) override;

 private:
  // Collects children that have exited, so none is left a zombie, and logs failed ones.
  void ReapFinished();

  std::string _program = "xdg-open";
  std::vector<pid_t> _children;
};

}  // namespace engine
