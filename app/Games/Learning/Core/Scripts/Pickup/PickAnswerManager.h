// Makes the copy of an answer that a finger drags out of a button, one at a time. Where the
// copy goes and what its drop does is the copy's business.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Merrowind::Learning {

class AnswerDraggable;

class PickAnswerManager : public engine::Component {
public:
  /// The scene's pick-up manager, or nullptr.
  static inline PickAnswerManager* Instance = nullptr;
  /// True while a copy exists and is being dragged.
  bool hasOne = false;
  /// Scene data: the template of a copy (it must carry an AnswerDraggable).
  engine::Prefab _prefabToDrop;
  /// Scene data: where copies are created.
  engine::Ref<engine::Transform> _parentPickeable;

  /// A new copy under _parentPickeable; marks that one exists.
  AnswerDraggable* RequestNumberDraggable();

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::Learning
