/*
 * Builds sprites as views onto a shared texture and derives world bounds and alpha lookups from
 * the stored rect, pivot and scale.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> s(new Sprite());
  // The name is read first because the move below leaves texture null.
  s->_name = texture->GetName();
  s->_texture = std::move(texture);
  s->_rect = rect;
  s->_pivot = pivot;
  // Zero, negative or NaN becomes 100, so GetBounds never divides by zero.
  s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->_border = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  Rect whole(0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view resourcePath) { return SpriteCache::Get(resourcePath); }

Rect Sprite::GetBounds() const {
  // A 200x100 rect at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}.
  float w = _rect.width / _pixelsPerUnit, h = _rect.height / _pixelsPerUnit;
  return {-_pivot.x * w, -_pivot.y * h, w, h};
}

uint8_t Sprite::GetAlphaAt(int x, int y) const {
  // Positions outside the rect count as transparent, even where the texture has pixels there.
  if (x < 0 || y < 0 || x >= static_cast<int>(_rect.width) || y >= static_cast<int>(_rect.height)) return 0;
  return _texture->GetAlpha(static_cast<int>(_rect.x) + x, static_cast<int>(_rect.y) + y);
}

}  // namespace engine
