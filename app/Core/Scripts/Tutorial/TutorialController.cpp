/*
 * Plays one hand demonstration, picked by type in Start. Move runs as a coroutine that steps the
 * hand frame by frame, Press only places and shows the hand, and the others build a tween timeline
 * in _sequence. For a timeline, NewSequence must come first, because the Append helpers add their
 * steps to the end of whatever _sequence holds; Play then starts it. Scene references are tested
 * before use, so a demonstration with some of them unset skips those steps.
 */
#include "Core/Scripts/Tutorial/TutorialController.h"

#include <fmt/format.h>

#include "Core/Scripts/Carrousel/CarrouselSlide.h"
#include "Core/Scripts/GameSelection/CarrouselGames.h"
#include "Core/Scripts/Tutorial/HandPress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind {

using namespace engine;

namespace {
/// Closer than this to the end marker counts as arrived, world units.
constexpr float ARRIVED_DISTANCE = 0.2f;
/// A direction shorter than this does not move the hand.
constexpr float MIN_DIRECTION = 0.00001f;
constexpr int MOVE_PASSES = 2;
constexpr float PRESSED_SCALE = 0.7f;
}  // namespace

void TutorialController::Start() {
  switch (type) {
    case TypeTutorial::Move:
      Invoke([this] { MoveTo(); }, timeToWaitPress);
      break;
    case TypeTutorial::Press:
      Invoke([this] { PressTutorial(); }, timeToWaitPress);
      break;
    case TypeTutorial::SwipeMenu:
      Appear();
      break;
    case TypeTutorial::MagicPaint:
      MagicPaintTutorial();
      break;
    case TypeTutorial::Pixel:
      PixelTutorial();
      break;
    case TypeTutorial::Maze:
      Maze();
      break;
  }
}

// A missing marker gives a default Vector3 instead of dereferencing an empty reference.
Vector3 TutorialController::InitPosition() const { return initPoint ? initPoint->GetPosition() : Vector3(); }
Vector3 TutorialController::EndPosition() const { return endPoint ? endPoint->GetPosition() : Vector3(); }

void TutorialController::ShowHand(bool shown) {
  if (handTransform) handTransform->gameObject().SetActive(shown);
}

void TutorialController::SetSwipesActive(bool active) {
  if (_carrouselSlide) _carrouselSlide->isActive = active;
}

// ----- Move and Press ---------------------------------------------------------------------

void TutorialController::MoveTo() {
  touchesCount = 0;
  ShowHand(true);
  StartCoroutine(TutorialMoveTo());
}

Routine TutorialController::TutorialMoveTo() {
  isRunning = true;
  float elapsed = 0.0f;
  // Both markers are read once, so moving them while the demonstration runs does not change the
  // hand's path.
  const Vector3 start = InitPosition();
  const Vector3 end = EndPosition();
  if (handTransform) handTransform->SetPosition(start);
  int passes = 0;
  const Vector3 direction = end - start;
  // One pass takes a second whatever the distance.
  const float speed = direction.Magnitude();
  // This is the unit direction, or a default vector when the markers coincide, which avoids
  // dividing by zero. With markers 3 units apart, speed is 3 and a frame of 0.02 seconds moves the
  // hand 0.06 units.
  const Vector3 step =
      direction.Magnitude() <= MIN_DIRECTION ? Vector3() : direction * (1.0f / direction.Magnitude());
  co_await Wait(0.5f);
  Log::Info(fmt::format("{}", speed));
  while (true) {
    const float dt = Time::DeltaTime();
    if (handTransform) handTransform->SetPosition(handTransform->GetPosition() + step * (speed * dt));
    // Time is added only for moving steps, so the opening half second and the pauses at the end
    // marker do not count towards timeToAppear.
    elapsed += dt;
    co_await EndOfFrame();
    // The reference is tested again because it may have become empty while the coroutine was
    // suspended.
    if (!handTransform) break;
    const Vector3 at = handTransform->GetPosition();
    // Higher than the end also counts, so an end below the start is reached at once.
    const bool arrived = Vector3::Distance(at, end) < ARRIVED_DISTANCE || at.y > end.y;
    if (arrived) {
      co_await Wait(0.2f);
      if (handTransform) handTransform->SetPosition(start);
      ++passes;
      co_await Wait(0.2f);
    }
    // Either limit ends the demonstration. They are tested after the arrival handling, so a pass
    // that has just finished still gets its pauses and puts the hand back at the start.
    if (elapsed >= timeToAppear || passes >= MOVE_PASSES) break;
    // One step a frame: the end-of-frame check must not be followed by a second step at once.
    if (!arrived) co_await NextFrame();
  }
  isRunning = false;
  Log::Info("End tutorial");
  gameObject().SetActive(false);
}

void TutorialController::PressTutorial() {
  if (handTransform) handTransform->SetPosition(InitPosition());
  // Activating the hand plays its press animation, whose end hides it again.
  ShowHand(true);
}

// ----- timelines ----------------------------------------------------------------------------

Sequence& TutorialController::NewSequence() {
  // A timeline still running is killed first, so that two of them never animate the hand at the
  // same time.
  if (_sequence.IsActive()) _sequence.Kill();
  _sequence = Tweens::NewSequence();
  // Pausing keeps the timeline from playing before the caller has appended all its steps.
  _sequence.SetTarget(this).Pause();
  return _sequence;
}

void TutorialController::AppendScale(float scale, float seconds) {
  // The hand is looked up while the timeline is built, whereas the callbacks below test their
  // references when they run. Without a hand nothing is appended, so the timeline also gets
  // shorter by these seconds.
  if (handTransform) _sequence.Append(Tweens::Scale(handTransform.Get(), scale, seconds));
}

void TutorialController::AppendMove(Vector3 to, float seconds) {
  if (handTransform) _sequence.Append(Tweens::Move(handTransform.Get(), to, seconds));
}

void TutorialController::AppendShowHand(bool shown) {
  _sequence.AppendCallback([this, shown] { ShowHand(shown); });
}

void TutorialController::AppendSlide(bool next) {
  _sequence.AppendCallback([this, next] {
    if (_carrouselMove) _carrouselMove->SliderMove(next);
  });
}

void TutorialController::AppendPress() {
  _sequence.AppendCallback([this] {
    if (btnToPress) btnToPress->onClick.Raise();
  });
}

void TutorialController::Appear() {
  // Swipes stay off until OnComplete, so the child cannot drag the carousel while it returns to
  // its first page.
  SetSwipesActive(false);
  NewSequence();
  _sequence.AppendInterval(timeToAppear);
  _sequence.AppendCallback([this] {
    Log::Info(fmt::format("{}", PageToMove));
    if (_carrouselMove) _carrouselMove->ChangeToinitial();
  });
  // Together the two intervals leave 2.25 seconds after ChangeToinitial before OnComplete sets
  // index 0 and gives the swipes back.
  _sequence.AppendInterval(0.25f);
  _sequence.AppendInterval(2.0f);
  _sequence.OnComplete([this] {
    SetSwipesActive(true);
    if (_carrouselMove) _carrouselMove->SetPositionByIndex(0);
    gameObject().SetActive(false);
  });
  _sequence.Play();
}

void TutorialController::SwipeTutorial() {
  SetSwipesActive(false);
  const Vector3 start = InitPosition();
  const Vector3 end = EndPosition();
  if (handTransform) handTransform->SetPosition(start);
  NewSequence();
  _sequence.AppendInterval(timeToAppear);
  // With 0 the hand swipes to the end marker and back, turning a page forward and then back again.
  // Otherwise the forward swipe is repeated, so 3 turns three pages. A negative value runs no
  // round at all and leaves only the opening wait.
  if (PageToMove == 0) {
    AppendShowHand(true);
    _sequence.AppendInterval(0.4f);
    AppendScale(PRESSED_SCALE, 0.3f);
    _sequence.AppendInterval(0.3f);
    AppendMove(end, 1.0f);
    _sequence.AppendInterval(0.2f);
    AppendScale(1.0f, 0.2f);
    // The page turns once the hand is back at full size, so the turn follows the release and not
    // the drag.
    AppendSlide(true);
    _sequence.AppendInterval(0.2f);
    AppendShowHand(false);
    _sequence.AppendInterval(1.0f);
    AppendShowHand(true);
    AppendScale(PRESSED_SCALE, 0.3f);
    _sequence.AppendInterval(0.3f);
    AppendMove(start, 1.0f);
    _sequence.AppendInterval(0.2f);
    AppendScale(1.0f, 0.15f);
    AppendSlide(false);
    _sequence.AppendInterval(0.2f);
  } else {
    for (int i = 0; i < PageToMove; ++i) {
      // The previous round left the hand at the end marker and hidden, so it is moved back before
      // it is shown; the other order would show it at the wrong end.
      _sequence.AppendCallback([this, start] {
        if (handTransform) handTransform->SetPosition(start);
        ShowHand(true);
      });
      // A round lasts 3.6 seconds including the final one-second gap, so two rounds after a
      // timeToAppear of 1 end at 8.2 seconds.
      _sequence.AppendInterval(0.4f);
      AppendScale(PRESSED_SCALE, 0.3f);
      _sequence.AppendInterval(0.3f);
      AppendMove(end, 1.0f);
      _sequence.AppendInterval(0.2f);
      AppendScale(1.0f, 0.2f);
      AppendSlide(true);
      _sequence.AppendInterval(0.2f);
      AppendShowHand(false);
      _sequence.AppendInterval(1.0f);
    }
  }
  // The there-and-back branch ends with the hand still visible, so it is hidden here for both
  // branches.
  _sequence.OnComplete([this] {
    ShowHand(false);
    SetSwipesActive(true);
    gameObject().SetActive(false);
  });
  _sequence.Play();
}

void TutorialController::MagicPaintTutorial() {
  const Vector3 start = InitPosition();
  if (handTransform) handTransform->SetPosition(start);
  // One stroke to the end marker and one back, each pressed and released, take 6.6 seconds in all
  // with a hand set.
  NewSequence();
  _sequence.AppendInterval(1.0f);
  AppendShowHand(true);
  _sequence.AppendInterval(0.4f);
  AppendScale(PRESSED_SCALE, 0.6f);
  AppendMove(EndPosition(), 1.0f);
  AppendScale(1.0f, 0.6f);
  _sequence.AppendInterval(0.4f);
  AppendScale(PRESSED_SCALE, 0.6f);
  AppendMove(start, 1.0f);
  AppendScale(1.0f, 0.6f);
  _sequence.AppendInterval(0.4f);
  _sequence.OnComplete([this] { gameObject().SetActive(false); });
  _sequence.Play();
}

void TutorialController::PixelTutorial() {
  if (handTransform) handTransform->SetPosition(InitPosition());
  NewSequence();
  _sequence.AppendInterval(1.3f);
  // This demonstration shows the hand by enabling its picture, not by activating its object as
  // ShowHand does.
  _sequence.AppendCallback([this] {
    if (HandImage) HandImage->SetEnabled(true);
  });
  _sequence.AppendInterval(0.6f);
  AppendScale(PRESSED_SCALE, 0.4f);
  // The button's onClick is raised when the hand is at its smallest, so its listeners run as for a
  // click. The second press follows 0.3 + 1.6 + 0.4 = 2.3 seconds later.
  AppendPress();
  AppendScale(1.0f, 0.3f);
  _sequence.AppendInterval(1.6f);
  AppendScale(PRESSED_SCALE, 0.4f);
  AppendPress();
  AppendScale(1.0f, 0.3f);
  _sequence.OnComplete([this] {
    if (HandImage) HandImage->SetEnabled(false);
    gameObject().SetActive(false);
  });
  _sequence.Play();
}

void TutorialController::Maze() {
  if (handTransform) handTransform->SetPosition(InitPosition());
  // A single pressed stroke to the end marker with no way back, 4 seconds long with a hand set.
  NewSequence();
  _sequence.AppendInterval(1.0f);
  AppendShowHand(true);
  _sequence.AppendInterval(0.4f);
  AppendScale(PRESSED_SCALE, 0.6f);
  AppendMove(EndPosition(), 1.0f);
  AppendScale(1.0f, 0.6f);
  _sequence.AppendInterval(0.4f);
  _sequence.OnComplete([this] { gameObject().SetActive(false); });
  _sequence.Play();
}

}  // namespace Merrowind
