// One answer button: it shows a candidate value, and a press makes the copy the finger drags
// to the answer box. Its new label waits until the button is shown again.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Merrowind::Learning {

class AnswerDraggable;

class ButtonAnswer : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerUpHandler {
public:
  static constexpr const char* PRESSTRIGGER = "Press";
  static constexpr const char* SHOWTRIGGER = "Show";
  static constexpr const char* HIDETRIGGER = "Hide";

  /// Raised with the label's text when a drag of this button's copy begins.
  static inline engine::Event<const std::string&> onClicked;

  /// Scene data: the animator, label, ring and disc, the button and the button's colour.
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _strokeImage;
  engine::Ref<engine::Image> _baseImage;
  engine::Ref<engine::Button> btn;
  engine::Color _btnColor = engine::Color::White();
  /// Scene data: the ring of the selected and of the normal look.
  std::shared_ptr<engine::Sprite> _selectedStroke;
  std::shared_ptr<engine::Sprite> _normalStroke;
  /// The label shown at the next UpdateAndShow.
  std::string nextText;
  bool firsTime = true;

  /// Stores the next label; the very first call shows it at once.
  void SetText(const std::string& value);
  /// Normal look, the stored label, the show animation, interactable.
  void UpdateAndShow();
  /// Not interactable and the hide animation.
  void Hide();
  /// Hide after time seconds.
  void TriggerHide(float time);
  /// The press animation and the selected look.
  void SelectMe();
  /// The label's text.
  std::string TextValue() const;
  /// The copy being dragged from this button, or nullptr.
  AnswerDraggable* Dragged() const;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;

private:
  void ResetLook();
  void SelectedLook();
  void LetGo(engine::PointerEventData& eventData);

  engine::Ref<AnswerDraggable> _answerDraggable;
};

}  // namespace Merrowind::Learning
