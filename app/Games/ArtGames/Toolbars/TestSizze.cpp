/*
 * Measures a rectangle in pixels by multiplying its size by the root canvas's scale; the scale
 * falls back to 1 rather than zero or less, so callers can divide by it.
 */
#include "Games/ArtGames/Toolbars/TestSizze.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

float TestSizze::ScaleFactor() const {
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  if (canvas) canvas = canvas->GetRootCanvas();
  const float s = canvas ? canvas->GetScaleFactor() : 1.0f;
  return s > 0.0f ? s : 1.0f;
}

engine::Vector2 TestSizze::ActualSize() const {
  auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform());
  if (!rt) return {};
  return rt->GetSize() * ScaleFactor();
}

}  // namespace Merrowind::ArtGames
