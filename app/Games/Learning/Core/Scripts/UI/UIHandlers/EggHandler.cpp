/*
 * Turns the game's progress into egg pictures. Awake picks a starting egg at random, and
 * UpdateStage maps the count of right answers to a picture and shows it. On a win the finished
 * picture is shown and the next egg's data is loaded behind it, to appear at UpdateImagesNow.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggHandler.h"

#include <algorithm>
#include <cmath>

#include "Games/Learning/Core/Scripts/StageHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Egg.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggData.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Merrowind::Learning {

void EggHandler::Awake() {
  _indexEgg = engine::Random::Range(0, static_cast<int>(_eggsData.size()));
  if (!_egg) {
    auto eggs = engine::World::Current()->FindObjectsOfType<Egg>();
    if (!eggs.empty()) _egg = eggs.front();
  }
  if (!_egg) return;
  if (!_eggsData.empty()) _egg->SetData(_eggsData[static_cast<size_t>(_indexEgg)]);
  _egg->SetStage(0);
  _egg->UpdateImage();
}

int EggHandler::PictureFor(int stage, int stageMax, int pictures) {
  if (pictures <= 1 || stageMax <= 0) return 0;
  // With 4 pictures and 5 stages, stage 2 gives 2 * 3 / 5 = 1.2 and so picture 1, while stage 3
  // gives 1.8 and so picture 2.
  const int s = std::clamp(stage, 0, stageMax);
  // With as many cracks as stages (6 pictures, 5 stages) this is the stage itself.
  return static_cast<int>(std::lround(static_cast<double>(s) * (pictures - 1) / stageMax));
}

int EggHandler::StageMax() const { return StageHandler::Instance ? StageHandler::Instance->stageMax : 5; }

int EggHandler::Pictures() const {
  if (!_egg || !_egg->GetData()) return 0;
  return static_cast<int>(_egg->GetData()->Sprites().size());
}

void EggHandler::UpdateStage(int currentStage) {
  if (!_egg) return;
  _egg->SetStage(PictureFor(currentStage, StageMax(), Pictures()));
  _egg->UpdateImage();
}

void EggHandler::OnCompleteAllStages() {
  if (!_egg) return;
  // The finished picture follows the game's own number of stages.
  _egg->SetStage(PictureFor(StageMax(), StageMax(), Pictures()));
  // Must come before SetData below, or the finished picture would be taken from the next egg.
  _egg->UpdateImage();
  if (_eggsData.empty()) return;
  // Wraps round the set: with 3 eggs, index 2 is followed by 0.
  _indexEgg = (_indexEgg + 1) % static_cast<int>(_eggsData.size());
  _egg->SetData(_eggsData[static_cast<size_t>(_indexEgg)]);
  _egg->SetStage(0);
}

void EggHandler::UpdateImagesNow() {
  if (_egg) _egg->UpdateImage();
}

}  // namespace Merrowind::Learning
