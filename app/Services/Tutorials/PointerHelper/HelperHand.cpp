/*
 * Builds the hand's animation as one tween timeline. CreateSequence has to come first, because it
 * replaces the timeline the Append methods add to. Appended steps take effect when the timeline
 * reaches them, while SetStartPosition, ShowVisual and SetActive act at once, during building. The
 * ready-made demonstrations chain these steps and do not call PlaySequence themselves.
 */
#include "Services/Tutorials/PointerHelper/HelperHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Merrowind {

using namespace engine;

void HelperHand::CreateSequence() {
  // Two timelines on one hand would fight over its scale and place.
  if (_sequence.IsActive()) _sequence.Kill();
  _sequence = Tweens::NewSequence();
  _sequence.SetTarget(GetTransform());
  // A timeline killed in mid-press leaves the hand shrunken, and the next one would start from
  // that scale.
  GetTransform()->SetLocalScale(Vector3::One());
}

void HelperHand::SetStartPosition(Vector3 position) { GetTransform()->SetPosition(position); }

void HelperHand::AppendTouch(float seconds) {
  _sequence.Append(Tweens::Scale(GetTransform(), _scaleDownTouch, seconds));
}

void HelperHand::AppendUnTouch(float seconds) {
  _sequence.Append(Tweens::Scale(GetTransform(), 1.0f, seconds));
}

void HelperHand::AppendInterval(float seconds) { _sequence.AppendInterval(seconds); }

void HelperHand::AppendCallback(std::function<void()> action) {
  // Calling an empty std::function throws, so it is kept out of the timeline.
  if (action) _sequence.AppendCallback(std::move(action));
}

void HelperHand::AppendReposition(Vector3 position) {
  // A move of zero seconds keeps the jump in its turn among the other steps.
  _sequence.Append(Tweens::Move(GetTransform(), position, 0.0f));
}

void HelperHand::AppendSwipe(Vector3 position, float seconds) {
  _sequence.Append(Tweens::Move(GetTransform(), position, seconds));
  _sequence.SetEase(Ease::Linear);
}

void HelperHand::ShowVisual(bool shown) {
  if (_visualHand) _visualHand->SetActive(shown);
}

void HelperHand::AppenDisapear() {
  _sequence.AppendCallback([this] { ShowVisual(false); });
}

void HelperHand::AppearVisual() {
  _sequence.AppendCallback([this] { ShowVisual(true); });
}

void HelperHand::HideOnEnd() {
  // This switches off the whole object, not just the picture, so the demonstrations activate it
  // again when they start.
  _sequence.AppendCallback([this] { gameObject().SetActive(false); });
}

void HelperHand::PlaySequence() { _sequence.Play(); }

// With the default times one block lasts 0.4 + 0.25 + 0.3 + 0.25 + 0.35 = 1.55 seconds. Only the
// picture is hidden at its end, so the object stays active for the next block.
void HelperHand::AppendTouchBlock() {
  AppearVisual();
  AppendInterval(_timeToWaitToFirstTouch);
  AppendTouch(_timeTouch);
  AppendInterval(_timeHoldTouch);
  AppendUnTouch(_timeTouch);
  AppendInterval(_timeToDissapearTouch);
  AppenDisapear();
}

void HelperHand::CreateTouchSequence(Vector3 p) {
  CreateSequence();
  SetStartPosition(p);
  gameObject().SetActive(true);
  ShowVisual(true);  // a two-position run may have left the picture hidden
  AppendInterval(_timeToWaitToFirstTouch);
  AppendTouch(_timeTouch);
  AppendInterval(_timeHoldTouch);
  AppendUnTouch(_timeTouch);
  AppendInterval(_timeToDissapearTouch);
  HideOnEnd();
}

void HelperHand::CreateTouchInTwoPositions(Vector3 a, Vector3 b, int times) {
  CreateSequence();
  gameObject().SetActive(true);
  for (int i = 0; i < times; ++i) {
    AppendReposition(a);
    AppendTouchBlock();
    AppendReposition(b);
    AppendInterval(0.5f);
    AppendTouchBlock();
    // A single round ends by deactivating the object. With more rounds each one ends in a
    // two-second pause instead, and the object stays active with its picture hidden.
    if (times == 1) {
      HideOnEnd();
    } else {
      AppendInterval(2.0f);
    }
  }
}

void HelperHand::CreateSwipe(std::vector<Vector3>& points, float swipeTime, bool withTouch, float) {
  CreateSequence();
  if (points.empty()) return;  // nothing to show: an empty timeline ends at once
  SetStartPosition(points.front());
  gameObject().SetActive(true);
  ShowVisual(true);
  AppendInterval(_timeToDissapearTouch);
  if (withTouch) AppendTouch(_timeTouch);
  AppendInterval(_timeToDissapearTouch);
  // The hand already stands on the first point, so keeping it would spend one swipeTime going
  // nowhere. With points A, B, C and a swipeTime of 0.5 the hand travels for 1 second, and the
  // caller's vector is left with B, C.
  points.erase(points.begin());
  for (const Vector3& p : points) AppendSwipe(p, swipeTime);
  AppendInterval(_timeToDissapearTouch);
  if (withTouch) {
    AppendUnTouch(_timeTouch);
    AppendInterval(0.15f);
  }
  HideOnEnd();
}

}  // namespace Merrowind
