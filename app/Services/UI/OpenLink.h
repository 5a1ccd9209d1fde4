// Opens the privacy policy when a link of a rich-text label is tapped. Which words are links
// is the label's text (<link="id">...</link>); laying them out is engine::Text's.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace Korrin::UI {

/// Sits on the rich-text label it serves; the label must take raycasts.
class OpenLink : public engine::Component, public engine::IPointerClickHandler {
public:
  /// The label with the link tags (the Text on this object).
  engine::Ref<engine::Text> _text;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  /// The index of the link region under screenPoint (pixels, origin bottom-left), or -1.
  int FindLinkAt(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const;

protected:
  void Awake() override;
};

}  // namespace Korrin::UI
