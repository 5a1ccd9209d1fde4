/*
 * Serves sound clips and JSON data assets from one process-wide store, so a path is read once and
 * later loads come from a map. Data assets pass through a reader registered for their C++ type,
 * which must happen before that type is first loaded; the reader's result is kept type-erased.
 * Textures bypass the store and go to TextureCache. The maps have no lock, so calls must not
 * overlap across threads.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct Store {
  std::map<std::type_index, std::function<std::shared_ptr<void>(const nlohmann::json&)>> readers;
  // The type is part of the key, so one JSON file loaded as two types gives two entries, and the
  // cast back in Load<T> meets the type its reader made.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> data;
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

// Built on first use, so readers can be registered even while other files' statics are being
// initialised.
Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  const std::string file = Assets::Resolve(path, ".json");
  std::ifstream in(file);
  if (!in) {
    Log::Warning(fmt::format("Missing data asset '{}' ({})", path, file));
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded()) {
    Log::Warning(fmt::format("Data asset '{}' is not valid JSON", path));
    return std::nullopt;
  }
  return j;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
  return TextureCache::Get(Assets::Resolve(path, ".png"));
}

std::shared_ptr<AudioClip> Resources::LoadClip(std::string_view path) {
  Store& s = TheStore();
  std::string key(path);
  if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  // The first extension that exists wins and ends the search, so with both files present the .wav
  // is not tried.
  for (const char* ext : {".ogg", ".wav"}) {
    const std::string file = Assets::Resolve(path, ext);
    if (Assets::FileExists(file)) {
      clip = AudioClip::Load(file);
      break;
    }
  }
  if (!clip) Log::Warning(fmt::format("Missing sound '{}'", path));
  s.clips[key] = clip;  // a missing one is not looked for again
  return clip;
}

std::shared_ptr<void> Resources::LoadData(std::type_index type, const char* typeName, std::string_view path) {
  Store& s = TheStore();
  auto reader = s.readers.find(type);
  if (reader == s.readers.end()) {
    Log::Error(fmt::format("No reader is registered for data assets of type {} ('{}')", typeName, path));
    return nullptr;
  }
  auto key = std::make_pair(type, std::string(path));
  if (auto it = s.data.find(key); it != s.data.end()) return it->second;
  std::shared_ptr<void> asset;
  if (auto j = LoadJson(path)) {
    asset = reader->second(*j);
    if (!asset) Log::Warning(fmt::format("Data asset '{}' could not be read as {}", path, typeName));
  }
  // Null is stored as well, so a failed asset is not read again until Clear. A type without a
  // reader returned earlier and left no entry, so it can still load once its reader is added.
  s.data[key] = asset;
  return asset;
}

void Resources::AddReader(std::type_index type, AnyReader reader) { TheStore().readers[type] = std::move(reader); }

// Readers stay registered, so everything can be loaded again; assets that callers still hold live
// on through their shared_ptr.
void Resources::Clear() {
  TheStore().data.clear();
  TheStore().clips.clear();
}

}  // namespace engine
