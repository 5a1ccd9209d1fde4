/*
 * Recomputes the covering size from the parent's current area, so a resized parent is followed.
 */
#include "Scenes/Kit/CoverFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Merrowind {

void CoverFit::Fit() {
  auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform());
  auto* parent = rt ? dynamic_cast<engine::RectTransform*>(rt->GetParent()) : nullptr;
  if (!parent || aspect <= 0.0f) return;
  engine::Vector2 area = parent->GetSize();
  if (area.x <= 0.0f || area.y <= 0.0f) return;
  // The larger height covers both axes: a 1440x1080 parent at 2:1 gives max(1080, 720), so
  // 2160x1080.
  float height = std::max(area.y, area.x / aspect);
  engine::Vector2 size(height * aspect, height);
  if (rt->GetSizeDelta() != size) rt->SetSizeDelta(size);
}

}  // namespace Merrowind
