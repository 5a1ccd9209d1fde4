// The touch surface of a drawing: tracks whether the pointer is over it and pressed on it, and
// so whether strokes and stickers may be made. The tool manager reads the flags and draws.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Merrowind::ArtGames {

class DrawingContents;

class DrawArea : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
  /// Found among the children when created.
  engine::Ref<ArtGames::DrawingContents> DrawingContents;

  bool Interactable() const { return _interactable; }
  bool CanDraw() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool PointerInDrawArea() const { return _pointerInDrawArea; }
  void SetPointerInDrawArea(bool value) { _pointerInDrawArea = value; }
  bool ClickDownOnDrawArea() const { return _clickDownOnDrawArea; }
  void SetClickDownOnDrawArea(bool value) { _clickDownOnDrawArea = value; }

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;
  /// After the tool manager's Update, so the stroke of an ending touch is finished first.
  void LateUpdate() override;

private:
  // All false when the screen starts; not reset in Start, which may come after the first
  // pointer events (a mouse already over the area enters in the first frame).
  bool _interactable = false;
  bool _pointerInDrawArea = false;
  bool _clickDownOnDrawArea = false;
};

}  // namespace Merrowind::ArtGames
