/*
 * Ties the animation event named END_EVENT to OnEndPressAnimation, which raises the static
 * PressComplete before it deactivates the hand.
 */
#include "Core/Scripts/Tutorial/HandPress.h"

#include "engine/core/GameObject.h"

namespace Merrowind {

void HandPress::Awake() {
  RegisterOperation(END_EVENT, [this](const engine::MessageArg&) { OnEndPressAnimation(); });
}

void HandPress::OnEndPressAnimation() {
  PressComplete.Raise();
  gameObject().SetActive(false);
}

}  // namespace Merrowind
