// The copy of a number the child drags from a number button to the result box: it follows the
// finger and, let go, hands its number to the drop target under the finger, then goes away.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class PointerEventData;
class RectTransform;
class Text;
}  // namespace engine

namespace Merrowind::Pandelby::SumaResta {

class NumberDraggable : public engine::Component {
public:
  /// Scene data: the label showing the number.
  engine::Ref<engine::Text> _numberText;

  /// Shows number.
  void SetNumber(int number);
  /// The number the label shows (-1 when it shows none).
  int Number() const;
  /// Puts the copy's centre at a world position.
  void PlaceAt(engine::Vector3 worldPosition);
  /// The drag began.
  void OnBeginDrag();
  /// Follows the finger: movement in screen pixels, divided by the canvas scale.
  void OnDrag(engine::Vector2 screenDelta);
  /// Let go: the first drop target under the pointer takes the number; then the copy goes.
  void OnEndDrag(engine::PointerEventData& eventData);

protected:
  void Awake() override;

private:
  engine::RectTransform* _rt = nullptr;  // its own transform
};

}  // namespace Merrowind::Pandelby::SumaResta
