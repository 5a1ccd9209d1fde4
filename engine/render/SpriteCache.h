// Sprites loaded by resource path ("UI/Panel" → <root>/UI/Panel.png plus an optional
// UI/Panel.sprite.json sidecar), shared so each is read once. Textures are TextureCache's.
#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

/// Resource path → loaded sprite.
class SpriteCache {
public:
  /// The sprite at a resource path, loaded on first use; nullptr (and one warning) when missing.
  static std::shared_ptr<Sprite> Get(std::string_view resourcePath);
  /// Forgets every sprite and texture entry (those in use live on with their users).
  static void Clear();
  /// Forgets sprites nobody else holds, then unused textures.
  static void ClearUnused();
  /// How many sprites are cached.
  static size_t Count();
};

}  // namespace engine
