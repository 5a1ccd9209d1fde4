// One button of a colour or sticker strip: a back picture tinted with its colour, a drawn outline
// (or the sticker) on top; a chosen button rises out of the strip. Its click is wired by the bars.
#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Merrowind::ArtGames {

class ToolUI : public engine::Component {
public:
  /// Local height of a chosen and of a waiting one, canvas units.
  static constexpr float SELECTED_POS = 0.0f;
  static constexpr float UNSELECTED_POS = -25.0f;

  // Scene data.
  engine::Ref<engine::Image> _imageBaseColor;
  engine::Ref<engine::Image> _imageWithLines;
  engine::Ref<engine::Button> _btn;

  /// Whether this one is chosen.
  bool isSelected = false;

  /// Sets the back (tinted) and front pictures; a missing front hides that image.
  void SetImages(std::shared_ptr<engine::Sprite> back, std::shared_ptr<engine::Sprite> front);
  /// Tints the back picture.
  void SetColor(engine::Color color);
  /// Chooses or releases it; state and position change only when the value differs.
  void Select(bool value);
  /// Puts it where its state says.
  void UpdatePosition();
  engine::Color Color() const { return _color; }
  engine::Button* Btn() const;
  bool IsSelected() const { return isSelected; }

protected:
  void Awake() override;

private:
  engine::Ref<engine::RectTransform> _rect;
  engine::Color _color = engine::Color::White();
};

}  // namespace Merrowind::ArtGames
