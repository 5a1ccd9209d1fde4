/*
 * Turns drag events into page requests. Beginning a drag sets an anchor with a threshold on each
 * side; each later event updates the offset from it, and its direction decides whether to
 * re-anchor or raise RequestMoveToEvent. Both handlers do nothing while isActive is false.
 */
#include "Core/Scripts/Carrousel/CarrouselSlide.h"

#include "engine/platform/Screen.h"
#include "engine/ui/PointerEventData.h"

namespace Merrowind {

namespace {
constexpr float REFERENCE_WIDTH = 1280.0f;
}

void CarrouselSlide::Awake() { RefreshScale(threshHold); }

void CarrouselSlide::RefreshScale(float newThreshHold) {
  threshHold = newThreshHold;
  // On a 2560-pixel-wide screen a threshold of 150 becomes 300 pixels.
  scaleThreshHold = threshHold * static_cast<float>(engine::Screen::GetWidth()) / REFERENCE_WIDTH;
}

void CarrouselSlide::SetAnchor(float x) {
  startPoint = x;
  leftThreshHold = x - scaleThreshHold;
  rightThreshHold = x + scaleThreshHold;
}

void CarrouselSlide::ChangeDirection(engine::Vector2 point, SlideState direction) {
  SetAnchor(point.x);
  lastDeltaX = 0.0f;
  isGoingTo = direction;
}

void CarrouselSlide::RequestChange() {
  isGoingTo = SlideState::Right;
  RequestMoveToEvent.Raise(true);
}

void CarrouselSlide::OnBeginDrag(engine::PointerEventData& eventData) {
  if (!isActive) return;
  isGoingTo = SlideState::Center;
  SetAnchor(eventData.position.x);
}

void CarrouselSlide::OnDrag(engine::PointerEventData& eventData) {
  if (!isActive) return;
  const float x = eventData.position.x;
  const float prev = deltaX;
  lastDeltaX = prev;
  const float d = x - startPoint;
  deltaX = d;
  if (d == prev) return;
  switch (isGoingTo) {
    case SlideState::Center:
      isGoingTo = d > 0.0f ? SlideState::Left : SlideState::Right;
      break;
    case SlideState::Right:  // finger moving left, towards the next page
      if (d > prev) {
        ChangeDirection({x, 0.0f}, SlideState::Left);
      } else if (x <= leftThreshHold) {
        // The new anchor is the threshold, not the finger, so overshoot counts towards the next
        // page. With anchor 500 and threshold 150, reaching x = 340 re-anchors at 350 with offset
        // -10, and the next turn fires at 200. One event turns at most one page.
        const float turnAt = leftThreshHold;
        deltaX = lastDeltaX = x - turnAt;
        SetAnchor(turnAt);
        RequestMoveToEvent.Raise(true);
      }
      break;
    case SlideState::Left:  // finger moving right, towards the previous page
      if (d < prev) {
        ChangeDirection({x, 0.0f}, SlideState::Right);
      } else if (x >= rightThreshHold) {
        const float turnAt = rightThreshHold;
        deltaX = lastDeltaX = x - turnAt;
        SetAnchor(turnAt);
        RequestMoveToEvent.Raise(false);
      }
      break;
  }
}

}  // namespace Merrowind
