// Moves the egg on with the game: one crack per right answer, the hatched animal when the game
// is won, then the next egg of the set, shown once the celebration is over.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Merrowind::Learning {

class Egg;
class EggData;

class EggHandler : public engine::Component {
public:
  /// Scene data: the eggs, in the order they hatch.
  std::vector<std::shared_ptr<const EggData>> _eggsData;
  /// Scene data: the egg on screen (found in the scene when not set).
  engine::Ref<Egg> _egg;

  /// The egg picture for a stage of a game of stageMax stages over pictures pictures: the first
  /// is the whole egg, the last the hatched animal, the stages in between spread over the rest.
  static int PictureFor(int stage, int stageMax, int pictures);

  /// Shows the egg of stage currentStage.
  void UpdateStage(int currentStage);
  /// Shows the hatched animal, then readies the next egg without showing it.
  void OnCompleteAllStages();
  /// Shows the egg's current picture.
  void UpdateImagesNow();
  int IndexEgg() const { return _indexEgg; }

protected:
  void Awake() override;

private:
  int StageMax() const;
  int Pictures() const;
  int _indexEgg = 0;
};

}  // namespace Merrowind::Learning
