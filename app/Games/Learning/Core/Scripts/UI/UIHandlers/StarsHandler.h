// The row of progress stars: one lights per right answer, the last one with the win.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Merrowind::Learning {

class Star;

class StarsHandler : public engine::Component {
public:
  /// Scene data: the stars in display order.
  std::vector<engine::Ref<Star>> _stars;

  /// Every star off.
  void DisableAll();
  /// Lights star index.
  void ActivateInIndex(int index);
  /// Lights the star of the stage just answered (currentStage - 1).
  void UpdateStage(int currentStage);
  /// Lights the last star.
  void OnCompleteAllStages();
};

}  // namespace Merrowind::Learning
