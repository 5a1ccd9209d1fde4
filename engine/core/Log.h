// Log lines at three levels to stderr, an optional file and a capture used by tests.
// Formatting is the caller's job (fmt::format); this only routes finished lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes log lines to stderr, an optional file, and any capture installed by tests.
class Log {
public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  /// Appends every later line to this file; "" closes it.
  static void SetFile(const std::string& path);
  /// Turns the copy to stderr on or off.
  static void SetEcho(bool toStderr);

  struct Line {
    LogLevel level;
    std::string text;
  };
  /// Starts capturing lines into memory, dropping any earlier capture.
  static void BeginCapture();
  /// Stops capturing and returns what was captured.
  static std::vector<Line> EndCapture();
  /// The lines captured so far.
  static const std::vector<Line>& Captured();
  /// True when a captured line equals text exactly.
  static bool Contains(std::string_view text);
  /// How many captured lines equal text exactly.
  static int Count(std::string_view text);
};

}  // namespace engine
