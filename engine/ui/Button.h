// A clickable control: raises onClick when pressed and released on it with no drag between,
// while interactable. Looks come from Selectable's transitions.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A push button.
class Button : public Selectable, public IPointerClickHandler {
public:
  /// Raised on each click.
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  /// Clicks the button from code (ignored while not interactable).
  void Press();
};

}  // namespace engine
