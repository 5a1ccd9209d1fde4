// Hands out the one number copy a child may drag at a time, made from the scene's template
// under the scene's drag layer.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Merrowind::Pandelby::SumaResta {

class NumberDraggable;

class PickNumberManager : public engine::Component {
public:
  static inline PickNumberManager* Instance = nullptr;

  /// True while a copy is out.
  bool hasOne = false;
  /// Scene data: builds a copy (an object carrying a NumberDraggable) under its parent.
  engine::Prefab _prefabToDrop;
  /// Scene data: where copies go (above everything they are dragged over).
  engine::Ref<engine::Transform> _parentForPickuNumber;

  /// A new copy; marks one as out. Nullptr when the template makes none.
  NumberDraggable* RequestNumberDraggable();

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::Pandelby::SumaResta
