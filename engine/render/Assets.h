// Where drawable resources (sprites, fonts) are found: one asset root and resource paths under it
// written without extension ("UI/Panel"). Loading and caching the files is the loaders' job.
#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The folder that resource paths are relative to.
class Assets {
public:
  /// The asset root (PANDELBY_ASSET_DIR until SetRoot is called).
  static const std::string& GetRoot();
  /// Makes dir the asset root for every later load.
  static void SetRoot(std::string dir);
  /// The file for a resource path plus extension (".png"); absolute paths are kept as they are.
  static std::string Resolve(std::string_view resourcePath, std::string_view extension);
  /// True when the file exists and is a regular file.
  static bool FileExists(const std::string& file);
};

}  // namespace engine
