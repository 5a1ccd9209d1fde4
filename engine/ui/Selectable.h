// The base of interactive UI controls: interactable state (with canvas groups), hover and press
// tracking from pointer events, and colour-tint or sprite-swap transitions on its target graphic.
#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;

/// A control that reacts to the pointer.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  /// Colours of ColorTint, multiplied with the graphic's own colour.
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    /// Seconds of each colour fade.
    float fadeDuration = 0.1f;
  };
  /// Sprites of SpriteSwap (none = the image's own sprite).
  struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  };

  /// When false the control ignores the pointer and shows its disabled look.
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  /// The graphic the transition acts on (the object's own graphic by default).
  Ref<Graphic> targetGraphic;

  /// True when interactable and every canvas group above allows interaction.
  bool IsInteractable() const;
  SelectionState GetCurrentSelectionState() const;
  bool IsPressed() const;
  bool IsHighlighted() const;
  /// The target graphic when it is an Image.
  Image* GetImage() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Shows state; instant skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void Evaluate(bool instant);

private:
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _lastInteractable = true;
  SelectionState _shown = SelectionState::Normal;
  bool _hasShown = false;
  bool _targetLookedUp = false;
};

}  // namespace engine
