// Loading by resource path over the built assets folder: sprites, textures, sound clips and
// JSON data assets, each read once and shared. What a data asset means is its reader's job.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Resources {
public:
  /// Reads a data asset of type T from the JSON it was given.
  template <class T>
  using Reader = std::function<std::shared_ptr<T>(const nlohmann::json&)>;

  /// Loads the resource at path (no extension): a Sprite or Texture (".png"), an AudioClip
  /// (".ogg", then ".wav"), or a data asset of a type with a registered reader (".json").
  /// Returns the shared copy, or nullptr with a logged warning.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);
  /// Makes data assets of type T loadable.
  template <class T>
  static void RegisterReader(Reader<T> reader);
  /// The JSON at path + ".json", or nullopt with a logged warning (missing or not JSON).
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  /// Forgets every cached clip and data asset (sprites and textures have their own caches).
  static void Clear();

private:
  using AnyReader = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
  static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static std::shared_ptr<void> LoadData(std::type_index type, const char* typeName, std::string_view path);
  static void AddReader(std::type_index type, AnyReader reader);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, Sprite>) {
    return Sprite::Load(path);
  } else if constexpr (std::is_same_v<T, Texture>) {
    return LoadTexture(path);
  } else if constexpr (std::is_same_v<T, AudioClip>) {
    return LoadClip(path);
  } else {
    return std::static_pointer_cast<T>(LoadData(std::type_index(typeid(T)), typeid(T).name(), path));
  }
}

template <class T>
void Resources::RegisterReader(Reader<T> reader) {
  AddReader(std::type_index(typeid(T)), [reader = std::move(reader)](const nlohmann::json& j) {
    return std::static_pointer_cast<void>(reader(j));
  });
}

}  // namespace engine
