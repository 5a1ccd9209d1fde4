/*
 * Supplies a fixed colour list and flat tinted rectangles built from one shared white pixel. Each
 * sheet is its own object with a sprite renderer, and the sheets differ only in transform, tint
 * and sorting order.
 */
#include "Scenes/Kit/SandboxSheets.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Merrowind::Kit {

using namespace engine;

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Color>& SandboxPalette() {
  static const std::vector<Color> colours = {Color::FromBytes(236, 52, 60),   Color::FromBytes(255, 140, 26),
                                             Color::FromBytes(255, 214, 10),  Color::FromBytes(80, 190, 60),
                                             Color::FromBytes(40, 150, 240),  Color::FromBytes(120, 70, 200),
                                             Color::FromBytes(255, 120, 190), Color::FromBytes(140, 90, 50),
                                             Color::FromBytes(30, 30, 40),    Color::FromBytes(40, 200, 200)};
  return colours;
}

namespace {
std::shared_ptr<Sprite> WhiteSprite() {
  static std::shared_ptr<Sprite> sprite = [] {
    const uint8_t white[4] = {255, 255, 255, 255};
    // One pixel at one pixel per unit makes the sprite one world unit wide, so a sheet scaled to
    // {4, 3} measures 4 by 3 units.
    return Sprite::Create(Texture::FromPixels(1, 1, white, "SandboxSheet"), Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f);
  }();
  return sprite;
}
}  // namespace

void SandboxSheet(const std::string& name, Vector3 pos, Vector2 size, Color color, int order) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(pos);
  go->GetTransform()->SetLocalScale({size.x, size.y, 1});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = WhiteSprite();
  r->color = color;
  r->sortingOrder = order;
}

}  // namespace Merrowind::Kit
