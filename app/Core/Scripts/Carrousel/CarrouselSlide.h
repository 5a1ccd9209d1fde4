// The swipe recogniser of a paged screen: turns a horizontal drag into page requests, one per
// threshold distance travelled, re-anchoring when the finger turns back.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Merrowind {

enum class SlideState : int { Left = 0, Center = 1, Right = 2 };

class CarrouselSlide : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
  /// true asks for the next page, false for the previous one.
  engine::Event<bool> RequestMoveToEvent;

  /// Screen x of the current anchor, pixels.
  float startPoint = 0.0f;
  /// Pointer offset from the anchor now and one drag event earlier, pixels.
  float deltaX = 0.0f;
  float lastDeltaX = 0.0f;
  SlideState isGoingTo = SlideState::Center;
  /// The page-turn distance on a 1280-pixel-wide screen.
  float threshHold = 150.0f;
  /// threshHold scaled to this screen's width, pixels.
  float scaleThreshHold = 150.0f;
  /// Screen x at which the next page turn fires, each way.
  float leftThreshHold = 0.0f;
  float rightThreshHold = 0.0f;
  /// When false, drags are ignored.
  bool isActive = true;

  /// Sets the threshold and rescales it to the screen.
  void RefreshScale(float newThreshHold);
  float GetThreshHold() const { return threshHold; }
  /// Moves the anchor to point and sets the direction.
  void ChangeDirection(engine::Vector2 point, SlideState direction);
  /// Asks for the next page.
  void RequestChange();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override {}

protected:
  void Awake() override;

private:
  void SetAnchor(float x);
};

}  // namespace Merrowind
