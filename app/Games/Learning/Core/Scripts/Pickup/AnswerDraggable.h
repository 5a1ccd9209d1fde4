// The copy of an answer under the finger: it follows the drag in canvas units and, when let
// go, hands its text to the first answer place under the pointer, then goes away.
#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Merrowind::Learning {

class AnswerDraggable : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
  /// Scene data: the ring and the label, both in the button's colour.
  engine::Ref<engine::Image> _borderImage;
  engine::Ref<engine::Text> _answerText;

  /// Colours the ring and the label.
  void SetColor(engine::Color color);
  /// Sets the label.
  void SetText(const std::string& text);
  /// The label's text.
  std::string GetText() const;

  /// Nothing to do: the copy is already under the finger.
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  /// Moves by the pointer's movement divided by the main canvas's scale factor.
  void OnDrag(engine::PointerEventData& eventData) override;
  /// Drops on the first answer place under the pointer, frees the pick-up and destroys itself.
  void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;

private:
  engine::RectTransform* _rt = nullptr;
};

}  // namespace Merrowind::Learning
