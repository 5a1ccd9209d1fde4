// One balloon of the celebration: rises from where it was placed while shown, at a speed
// drawn each time it is shown, and pops (hides) when the child taps it.
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Merrowind {

class GlobosPanel;

class Globo : public engine::Component, public engine::IPointerDownHandler {
public:
  /// Slowest and fastest rise, units of the balloon's layer per second (both drawn).
  static constexpr int MIN_SPEED = 4;
  static constexpr int MAX_SPEED = 8;

  /// The rise speed of this showing, layer units per second.
  float speed = 0.0f;

  /// Tints the balloon's picture.
  void SetColor(engine::Color color);
  /// The local position it starts each showing from.
  engine::Vector3 GetInitialPos() const { return _initialPos; }
  /// The layer that plays the pop (set by the layer when it gathers its balloons).
  void SetPanel(GlobosPanel* panel) { _panel = panel; }

  /// A tap pops the balloon.
  void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::RectTransform> _rectTransf;
  engine::Vector3 _initialPos;
  engine::Ref<GlobosPanel> _panel;
};

}  // namespace Merrowind
