/*
 * Turns resource paths into file names under one process-wide root, which SetRoot can change for
 * later calls.
 */
#include "engine/render/Assets.h"

#include <filesystem>

namespace engine {

namespace {
#ifdef PANDELBY_ASSET_DIR
std::string g_root = PANDELBY_ASSET_DIR;
#else
std::string g_root = "assets";
#endif
}  // namespace

const std::string& Assets::GetRoot() { return g_root; }

void Assets::SetRoot(std::string dir) { g_root = std::move(dir); }

std::string Assets::Resolve(std::string_view resourcePath, std::string_view extension) {
  std::string file(resourcePath);
  // "UI/Panel" and "UI/Panel.png" both give "UI/Panel.png" for ".png"; the check is
  // case-sensitive, so "A.PNG" becomes "A.PNG.png".
  if (!extension.empty() && !file.ends_with(extension)) file += extension;
  if (!file.empty() && file.front() == '/') return file;
  if (g_root.empty()) return file;
  return g_root + (g_root.back() == '/' ? "" : "/") + file;
}

bool Assets::FileExists(const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace engine
