// A drawable picture: a region of a texture with a pivot, a pixels-per-unit scale and 9-slice
// borders, loaded by resource path with an optional sidecar. Drawing it is the renderers' job.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

/// 9-slice border widths in texture pixels.
struct SpriteBorder {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

/// An immutable picture shared by every renderer that shows it.
class Sprite {
public:
  /// A sprite over rect (texture pixels, y up) of texture; nullptr without a texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        SpriteBorder border = {});
  /// A sprite over the whole texture with a centred pivot.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  /// Loads "<root>/<path>.png" and its optional "<path>.sprite.json" once (cached by path);
  /// nullptr with one warning when the picture is missing.
  static std::shared_ptr<Sprite> Load(std::string_view resourcePath);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  /// The region of the texture, pixels, y up from the bottom-left.
  const Rect& GetRect() const { return _rect; }
  /// The pivot as a fraction of the rect (0,0 bottom-left, 1,1 top-right).
  Vector2 GetPivot() const { return _pivot; }
  /// Texture pixels per world unit.
  float GetPixelsPerUnit() const { return _pixelsPerUnit; }
  /// 9-slice borders, texture pixels.
  const SpriteBorder& GetBorder() const { return _border; }
  /// The sprite's extent in world units around its pivot.
  Rect GetBounds() const;
  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Alpha 0..255 at a pixel of the rect (x, y from its bottom-left).
  uint8_t GetAlphaAt(int x, int y) const;

private:
  Sprite() = default;
  std::shared_ptr<Texture> _texture;
  Rect _rect;
  Vector2 _pivot{0.5f, 0.5f};
  float _pixelsPerUnit = 100.0f;
  SpriteBorder _border;
  std::string _name;
};

}  // namespace engine
