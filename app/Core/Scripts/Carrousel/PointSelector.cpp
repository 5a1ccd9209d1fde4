/*
 * Builds the dots from the prefab and switches them by index; without a prefab the list stays
 * empty and TurnInIndex does nothing.
 */
#include "Core/Scripts/Carrousel/PointSelector.h"

#include "Core/Scripts/Carrousel/PointSlider.h"
#include "engine/core/GameObject.h"

namespace Merrowind {

void PointSelector::InstantiatePoints(int total) {
  _points = {};
  if (!_prefab) return;
  size_t k = 0;
  for (int i = 0; i < total; ++i) {
    engine::GameObject* go = engine::Instantiate(_prefab, GetTransform());
    auto* dot = go ? go->GetComponent<PointSlider>() : nullptr;
    // A skipped instance uses up neither an index nor a colour.
    if (!dot) continue;
    if (allowDiferentColors && !colorSprites.empty()) {
      dot->SetSprites(colorSprites[k]);
      // Colours repeat: three entries give five dots 0, 1, 2, 0, 1.
      k = k + 1 < colorSprites.size() ? k + 1 : 0;
    }
    dot->TurnOn(false);
    _points.push_back(dot);
  }
}

void PointSelector::TurnInIndex(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(_points.size())) return;
  _points[static_cast<size_t>(index)]->TurnOn(on);
}

}  // namespace Merrowind
