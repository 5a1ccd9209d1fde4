// One of the four answer buttons: pressing it makes a copy of its number that the finger drags;
// letting go hands the copy to whatever drop target is under the finger.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Merrowind::Pandelby::SumaResta {

class NumberDraggable;

class NumberBtn : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
  /// The number this button offers.
  int NumberValue = 0;

  engine::Button* Btn() const { return _btn.Get(); }
  /// Offers value: stored and shown on the label.
  void SetupNumberValue(int value);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;

private:
  /// The copy's drag-end step, once, then the button lets go of it.
  void Release(engine::PointerEventData& eventData);

  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Text> _numberText;
  engine::Ref<NumberDraggable> _numberDraggable;
};

}  // namespace Merrowind::Pandelby::SumaResta
