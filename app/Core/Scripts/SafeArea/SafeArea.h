// Fits a full-screen panel to the screen's safe area (clear of notches and rounded corners),
// once, when the panel is created.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine {
class RectTransform;
}

namespace Merrowind {

class SafeArea : public engine::Component {
public:
  engine::RectTransform* SafePanelRect = nullptr;
  /// The safe area applied, pixels with the origin at the bottom-left.
  engine::Rect lastSafeArea;

protected:
  void Awake() override;

private:
  void ApplySafeArea(const engine::Rect& area);
};

}  // namespace Merrowind
