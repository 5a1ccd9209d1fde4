// A scene's fixed hand demonstration, chosen by its type: a hand moving between two markers,
// a press, the menu's swipe demonstration, and the hand animations of three games. It runs
// once from its first frame and (but for Press) switches its own object off when done.
#pragma once
#include "Core/Scripts/Tutorial/TypeTutorial.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Merrowind {

class CarrouselGames;
class CarrouselSlide;
class HandPress;

class TutorialController : public engine::Component {
public:
  /// Scene data: the markers whose world positions start and end the hand's way.
  engine::Ref<engine::Transform> initPoint;
  engine::Ref<engine::Transform> endPoint;
  /// Scene data: the hand object and its press reporter.
  engine::Ref<engine::Transform> handTransform;
  engine::Ref<HandPress> handPress;
  /// Scene data for Pixel: the hand's picture and the button the demonstration presses.
  engine::Ref<engine::Image> HandImage;
  engine::Ref<engine::Button> btnToPress;
  /// Seconds: before the demonstration starts (or, for Move, the longest it runs).
  float timeToAppear = 1.0f;
  TypeTutorial type = TypeTutorial::Move;
  /// Seconds before Move and Press start.
  float timeToWaitPress = 4.2f;
  int touchesCount = 0;
  bool isRunning = false;
  /// Pages the swipe demonstration turns (0 = one turn there and back).
  int PageToMove = 0;
  /// Scene data for SwipeMenu: the game selection carousel and its swipe recogniser.
  engine::Ref<CarrouselGames> _carrouselMove;
  engine::Ref<CarrouselSlide> _carrouselSlide;

  /// Starts the moving hand.
  void MoveTo();
  /// Places the press hand and shows it; its animation ends the press.
  void PressTutorial();
  /// The menu's demonstration: swipes are off while the carousel slides back to page 0.
  void Appear();
  /// The hand-swipe demonstration of the menu.
  void SwipeTutorial();

  /// The timeline of the running demonstration (empty for Move and Press).
  engine::Sequence& GetSequence() { return _sequence; }

protected:
  void Start() override;

  void Maze();
  void PixelTutorial();
  void MagicPaintTutorial();
  engine::Routine TutorialMoveTo();

private:
  engine::Vector3 InitPosition() const;
  engine::Vector3 EndPosition() const;
  void ShowHand(bool shown);
  void SetSwipesActive(bool active);
  /// A new paused timeline tied to this controller.
  engine::Sequence& NewSequence();
  void AppendScale(float scale, float seconds);
  void AppendMove(engine::Vector3 to, float seconds);
  void AppendShowHand(bool shown);
  void AppendSlide(bool next);
  void AppendPress();

  engine::Sequence _sequence;
};

}  // namespace Merrowind
