/*
 * Holds a stage and a set of pictures that can both change without touching the screen; only
 * UpdateImage, called directly or after a delay, applies them.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Egg.h"

#include <algorithm>

#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggData.h"
#include "engine/ui/Image.h"

namespace Merrowind::Learning {

void Egg::Awake() { _image = GetComponent<engine::Image>(); }

void Egg::SetData(std::shared_ptr<const EggData> data) { _eggData = std::move(data); }

void Egg::UpdateImage() {
  if (!_image) _image = GetComponent<engine::Image>();  // asked before its own Awake
  if (!_image || !_eggData || _eggData->Sprites().empty()) return;
  const int last = static_cast<int>(_eggData->Sprites().size()) - 1;
  // With 6 pictures, stage 9 shows index 5 and stage -1 shows index 0.
  _image->sprite = _eggData->Sprites()[static_cast<size_t>(std::clamp(_stage, 0, last))];
}

void Egg::UpdateWithDelay(float time) {
  Invoke([this] { UpdateImage(); }, time);
}

}  // namespace Merrowind::Learning
