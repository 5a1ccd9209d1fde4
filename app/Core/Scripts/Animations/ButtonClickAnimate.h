// Plays its animator's "click" when pressed, so buttons squash under the finger.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class ButtonClickAnimate : public engine::Component, public engine::IPointerDownHandler {
public:
  void PlayAnim();
  void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;

private:
  engine::Animator* _anim = nullptr;
};

}  // namespace Merrowind
