// Templates for the shared celebration and the tutorial hands: the congratulations panel with
// its balloons, the helper hand a game animates, and ready-to-run tutorial controllers.
#pragma once
#include "Core/Scripts/Tutorial/TypeTutorial.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Merrowind {

class Congratulations;
class HelperHand;
class TutorialController;

struct CelebrationPrefabs {
  /// How many balloons rise at each showing.
  static constexpr int BALLOONS = 14;
  /// Canvas units per unit of balloon speed (see the sky in the .cpp).
  static constexpr float SKY_UNIT = 100.0f;

  /// The congratulations panel over a layer of balloons, both hidden until Show. Built under
  /// canvas as its last child (build it after the game's own objects), or as its own canvas
  /// above every game canvas when canvas is nullptr.
  static Merrowind::Congratulations* Congratulations(engine::Transform* canvas);
  /// A helper hand under parent (inactive until a timeline shows it), its picture a child.
  static HelperHand* Hand(engine::Transform* parent);
  /// A tutorial of the given type under parent: its hand and its start and end markers at
  /// from and to (canvas units from the parent's centre). The game sets the carousel (SwipeMenu)
  /// or the button (Pixel) fields itself.
  static TutorialController* Tutorial(engine::Transform* parent, TypeTutorial type, engine::Vector2 from,
                                      engine::Vector2 to);
};

}  // namespace Merrowind
