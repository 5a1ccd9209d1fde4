// Builders for the parental gate: the hidden gate with its keypad on a canvas of its own, and the
// parents' button of the menu that opens a gate leading to the parents' scene.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Merrowind {

class ParentalControl;
class ParentalResponses;

struct ParentalPrefabs {
  /// Sorting order of the gate's canvas: above the scene and its popups, below the curtain.
  static constexpr int SORTING_ORDER = 600;
  /// The scene the parents' button leads to.
  static constexpr const char* PARENTS_SCENE = "Parents";

  /// A gate called name, hidden: a root canvas holding "Gate" (the panel object with the gate's
  /// logic, shown to open it) with a veil, the words, three slots, a 3x3 keypad and a close button.
  static ParentalControl* Gate(const std::string& name = "ParentalGate");
  /// The round parents' button; a tap opens a gate whose pass leads to "Parents" through the
  /// scene's controller (ParentalChangeScene) and whose give-up closes it.
  static engine::Button* ParentsButton(engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 pos);
};

}  // namespace Merrowind
