/*
 * Reads the safe area in pixels, flips it to a bottom-left origin, and sets the panel's anchors as
 * fractions of the screen. On a screen 2400 high, an area at row 100 with height 2260 gets y = 40.
 */
#include "Core/Scripts/SafeArea/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

void SafeArea::Awake() {
  SafePanelRect = dynamic_cast<engine::RectTransform*>(GetTransform());
  const engine::PixelRect a = engine::Screen::GetSafeArea();
  const int h = engine::Screen::GetHeight();
  // The platform counts rows from the top; anchors count from the bottom.
  lastSafeArea = engine::Rect(static_cast<float>(a.X), static_cast<float>(h - a.Y - a.Height),
                              static_cast<float>(a.Width), static_cast<float>(a.Height));
  ApplySafeArea(lastSafeArea);
}

void SafeArea::ApplySafeArea(const engine::Rect& area) {
  const float w = static_cast<float>(engine::Screen::GetWidth()), h = static_cast<float>(engine::Screen::GetHeight());
  // Also keeps a zero screen size out of the divisions below.
  if (!SafePanelRect || w <= 0 || h <= 0) return;
  SafePanelRect->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace Merrowind
