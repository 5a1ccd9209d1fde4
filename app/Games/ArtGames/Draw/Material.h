// What a stroke is painted with: a name and an optional texture laid along the line. Lines
// apply it to their renderer; tools choose which one.
#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace Merrowind::ArtGames {

class Material {
public:
  std::string name;
  /// The picture along the stroke (u along its length, v across); none = flat colour.
  std::shared_ptr<engine::Texture> mainTexture;

  /// A new plain unlit material without a texture.
  static std::shared_ptr<Material> PlainUnlit();
  /// A material with the texture at a resource path (no texture when it is missing).
  static std::shared_ptr<Material> WithTexture(const std::string& name, const std::string& texturePath);
};

}  // namespace Merrowind::ArtGames
