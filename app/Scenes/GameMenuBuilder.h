// Builds the game menu of the main menu scene: the paged carousel of game buttons with its
// arrows, dots, swipe area, the flower bed that slides with the pages and the swipe tutorial.
#pragma once

namespace engine {
class Transform;
}

namespace Merrowind {

class SelectionMenu;

struct GameMenuBuilder {
  /// Slot pitch and card size inside a page, carousel units (a page is 1280 wide).
  static constexpr float SLOT_PITCH = 300.0f;
  static constexpr float CARD_SIZE = 260.0f;
  /// Carousel units to canvas units: the pages are laid out 1280 wide on a 1920 reference.
  static constexpr float UNIT_SCALE = 1.5f;

  /// Adds the game menu to canvas (a 1920x1080 reference canvas) and returns its manager.
  static SelectionMenu* Build(engine::Transform* canvas, engine::Transform* safeArea);
};

}  // namespace Merrowind
