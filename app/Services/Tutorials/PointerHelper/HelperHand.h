// A pointing hand a game animates step by step (touch, hold, release, jump, swipe, callbacks)
// as one timeline, plus ready-made touch and swipe demonstrations built from those steps.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Merrowind {

class HelperHand : public engine::Component {
public:
  /// Scene data: the scale of a pressed hand.
  float _scaleDownTouch = 0.75f;
  /// Scene data, seconds: a press (and a release), holding the press, before the first press,
  /// and before the hand goes away.
  float _timeTouch = 0.25f;
  float _timeHoldTouch = 0.3f;
  float _timeToWaitToFirstTouch = 0.4f;
  float _timeToDissapearTouch = 0.35f;
  /// Scene data: the object holding the hand's picture.
  engine::Ref<engine::GameObject> _visualHand;

  /// Starts a new empty timeline (dropping one still playing) and resets the hand's scale to 1.
  void CreateSequence();
  /// Places the hand at a world position now.
  void SetStartPosition(engine::Vector3 position);
  /// Appends a press: scale to _scaleDownTouch over seconds.
  void AppendTouch(float seconds);
  /// Appends a release: scale back to 1 over seconds.
  void AppendUnTouch(float seconds);
  /// Appends a wait of seconds.
  void AppendInterval(float seconds);
  /// Appends a call of action (nothing when it is empty).
  void AppendCallback(std::function<void()> action);
  /// Appends a jump to a world position.
  void AppendReposition(engine::Vector3 position);
  /// Appends a move to a world position over seconds; the timeline becomes linear.
  void AppendSwipe(engine::Vector3 position, float seconds);
  /// Appends hiding / showing the hand's picture.
  void AppenDisapear();
  void AppearVisual();
  /// Appends deactivating the hand object.
  void HideOnEnd();
  /// Plays the timeline.
  void PlaySequence();

  /// A press at p: appear, press, hold, release, go away.
  void CreateTouchSequence(engine::Vector3 p);
  /// times rounds of a press at a, then one at b.
  void CreateTouchInTwoPositions(engine::Vector3 a, engine::Vector3 b, int times);
  /// Presses at the first point, swipes through the others and releases; the first point is
  /// taken off points. timeBetweenSwipes is unused.
  void CreateSwipe(std::vector<engine::Vector3>& points, float swipeTime, bool withTouch,
                   float timeBetweenSwipes);

  /// The timeline being built or played.
  engine::Sequence& GetSequence() { return _sequence; }

private:
  /// Appends one full press of the picture: show, wait, press, hold, release, wait, hide.
  void AppendTouchBlock();
  void ShowVisual(bool shown);

  engine::Sequence _sequence;
};

}  // namespace Merrowind
