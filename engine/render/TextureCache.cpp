/*
 * Maps a path, compared as an exact string, to its shared texture and remembers paths that failed,
 * so a bad file is tried and reported once until a clear. Get asks the loaded entries, then the
 * failures, then the disk.
 */
#include "engine/render/TextureCache.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Texture>>& Entries() {
  static std::map<std::string, std::shared_ptr<Texture>> entries;
  return entries;
}
std::set<std::string>& Missing() {
  static std::set<std::string> missing;
  return missing;
}
}  // namespace

std::shared_ptr<Texture> TextureCache::Get(const std::string& file) {
  auto& entries = Entries();
  if (auto it = entries.find(file); it != entries.end()) return it->second;
  if (Missing().contains(file)) return nullptr;
  if (!Assets::FileExists(file)) {
    Missing().insert(file);
    Log::Warning("Missing image file: " + file);
    return nullptr;
  }
  std::shared_ptr<Texture> t = Texture::LoadFile(file);
  if (!t) {
    Missing().insert(file);
    return nullptr;
  }
  entries[file] = t;
  return t;
}

void TextureCache::Clear() {
  Entries().clear();
  Missing().clear();
}

void TextureCache::ClearUnused() {
  // A count of 1 is the map's own reference, so nobody else holds the texture.
  std::erase_if(Entries(), [](const auto& e) { return e.second.use_count() == 1; });
  // Lets files that have appeared since be tried again.
  Missing().clear();
}

size_t TextureCache::Count() { return Entries().size(); }

}  // namespace engine
