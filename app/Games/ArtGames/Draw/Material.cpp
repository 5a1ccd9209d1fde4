/*
 * Builds the materials strokes are painted with. Each call returns a new object, so changing one
 * stroke's material leaves those from other calls alone.
 */
#include "Games/ArtGames/Draw/Material.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<Material> Material::PlainUnlit() {
  auto m = std::make_shared<Material>();
  m->name = "Unlit";
  return m;
}

std::shared_ptr<Material> Material::WithTexture(const std::string& name, const std::string& texturePath) {
  auto m = std::make_shared<Material>();
  m->name = name;
  // An empty path skips loading and leaves the material untextured.
  if (!texturePath.empty()) m->mainTexture = engine::Resources::Load<engine::Texture>(texturePath);
  return m;
}

}  // namespace Merrowind::ArtGames
