/*
 * Compares the background's width with the root canvas's once at Start, and again whenever
 * ResizeBackground is called; it widens but does not shrink.
 */
#include "Core/Scripts/Canvas/AutoSizerBackground.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

void AutoSizerBackground::Start() {
  _backgroundRectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
  ResizeBackground();
}

void AutoSizerBackground::ResizeBackground() {
  if (!_backgroundRectTransform) return;
  engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  engine::RectTransform* root = canvas ? canvas->GetRootCanvas()->GetRectTransform() : nullptr;
  if (!root) return;
  float w = root->GetSizeDelta().x;
  // Widening also sets the height delta to 0, while a background already wide enough keeps both
  // values.
  if (w > _backgroundRectTransform->GetSizeDelta().x) _backgroundRectTransform->SetSizeDelta({w, 0.0f});
}

}  // namespace Merrowind
