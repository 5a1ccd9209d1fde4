// Scripts of timed actions (wait, tap, drag, key, screenshot, quit) that drive the app on a
// fixed 60 fps clock, for checks without a person at the screen.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptAction {
  enum class Kind { Wait, Tap, Press, Move, Release, Drag, Key, Screenshot, Quit };
  Kind kind = Kind::Wait;
  float seconds = 0.0f;          ///< wait and drag duration
  float x = 0, y = 0, x2 = 0, y2 = 0;  ///< window pixels, origin top-left
  std::string text;              ///< key name or screenshot file
  int line = 0;
};

class Script {
public:
  /// Parses script text; on failure returns nullopt and sets error with the line number.
  static std::optional<std::vector<ScriptAction>> Parse(const std::string& text, std::string& error);
  /// Reads and parses a script file.
  static std::optional<std::vector<ScriptAction>> Load(const std::string& path, std::string& error);
};

}  // namespace engine
