// Textures loaded from image files, shared by file path so a picture is decoded once.
// Entries stay until cleared; sprites over them are SpriteCache's.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// File path → loaded texture.
class TextureCache {
public:
  /// The texture of an image file, loaded on first use; nullptr (and one warning) when missing.
  static std::shared_ptr<Texture> Get(const std::string& file);
  /// Forgets every entry (textures still in use live on with their users).
  static void Clear();
  /// Forgets entries nobody else holds.
  static void ClearUnused();
  /// How many textures are cached.
  static size_t Count();
};

}  // namespace engine
