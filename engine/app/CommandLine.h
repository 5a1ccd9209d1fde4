// The executable's command line: window or headless, sizes, folders, language, seed, the
// first scene and a script to play. Parsing only; the Application acts on it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

struct CommandLine {
  bool headless = false;
  int width = 1280;   ///< window or frame width, pixels
  int height = 720;   ///< window or frame height, pixels
  std::optional<Rect> safeArea;  ///< pixels, origin top-left as given on the command line
  std::string dataDir;
  std::string lang;
  std::optional<uint64_t> seed;
  std::string scene;
  std::string script;
  std::string logFile;
  bool help = false;

  /// Parses argv (without the program name); on failure returns nullopt and sets error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  /// The --help text.
  static std::string Usage(const std::string& program);
};

}  // namespace engine
