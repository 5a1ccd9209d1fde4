// The visible, touchable sticker on the sticker layer: a tap with the sticker tool steps its
// size, a drag moves it, a tap with the eraser asks its anchor to erase it. Placing is the bars'.
#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Merrowind::ArtGames {

class StampHandler : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
public:
  /// The square sizes a tap steps through, canvas units.
  static constexpr std::array<float, 4> SIZES{90.0f, 128.0f, 160.0f, 212.0f};
  static constexpr const char* NAME = "StampHandler";

  /// Raised by a tap with the eraser.
  engine::Event<> EraserEvent;

  // Scene data.
  engine::Ref<engine::Image> _stampImage;

  bool canDrag = false;
  bool dragging = false;

  /// Shows image (none leaves the sticker without a picture).
  void SetSprite(std::shared_ptr<engine::Sprite> image);
  /// Puts the pivot under a screen point (pixels, origin bottom-left), inside the layer.
  void MoveToScreenPoint(engine::Vector2 screenPoint);
  /// The screen point (pixels, origin bottom-left) of the pivot.
  engine::Vector2 ScreenPoint() const;
  int CurrentSizeIndex() const { return _currentSizeIndex; }
  /// The side of the square now, canvas units.
  float CurrentSize() const { return SIZES[static_cast<size_t>(_currentSizeIndex)]; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;

private:
  void Resize();
  void KeepInsideLayer();
  const engine::Camera* EventCamera() const;

  engine::Ref<engine::RectTransform> _rectTransform;
  int _currentSizeIndex = 0;
  engine::Vector2 _local;
};

}  // namespace Merrowind::ArtGames
