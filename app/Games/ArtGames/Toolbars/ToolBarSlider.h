// Pages a strip of buttons sideways: by a drag longer than a threshold once the finger lifts,
// or by the arrow buttons, with a linear move and a small bounce (only the bounce at either end).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
}

namespace Merrowind::ArtGames {

class ToolBarSlider : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
  /// Seconds of a page move.
  static constexpr float MOVE_SECONDS = 0.6f;
  /// Seconds of each half of the bounce.
  static constexpr float BOUNCE_SECONDS = 0.175f;

  // Scene data.
  /// The shortest drag that pages, canvas units.
  float threshHoldMin = 60.0f;

  /// Pages forward (toNext: the strip moves left) or back; ignored while a move runs.
  void MoveTo(bool toNext);
  bool IsMoving() const { return _isMoving; }
  bool IsDragging() const { return _isDragin; }
  /// The leftmost position the strip may take, canvas units (0 when it fits its parent).
  float LastPos() const { return _lastPos; }
  /// One page: the parent's width, canvas units.
  float PageSize() const { return pageSize; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

private:
  void Measure();
  engine::Routine Move(float targetX);

  engine::Ref<engine::RectTransform> _rectTransform;
  float _lastPos = 0.0f;
  float pageSize = 0.0f;
  bool _isMoving = false;
  float _dir = 1.0f;
  bool _isDragin = false;
  float _distance = 0.0f;
  uint64_t _measuredRect = 0;
  uint64_t _measuredParent = 0;
};

}  // namespace Merrowind::ArtGames
