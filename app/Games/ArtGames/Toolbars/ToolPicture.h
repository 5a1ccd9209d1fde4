// What a strip button and a tool selector share: a back picture tinted with a colour, a picture
// on top, a button, and a chosen state that moves it along one axis. Each kind says where.
#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Merrowind::ArtGames {

class ToolPicture : public engine::Component {
public:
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
  /// The anchored position for the state, from the current one (one axis changes).
  virtual engine::Vector2 PlaceFor(engine::Vector2 current, bool selected) const = 0;

private:
  engine::Ref<engine::RectTransform> _rect;
  engine::Color _color = engine::Color::White();
};

}  // namespace Merrowind::ArtGames
