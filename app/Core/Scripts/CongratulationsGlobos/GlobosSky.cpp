/*
 * Keeps the layer as wide as its parent, rechecking every frame and writing only on a change.
 */
#include "Core/Scripts/CongratulationsGlobos/GlobosSky.h"

#include "engine/ui/RectTransform.h"

namespace Merrowind {

using namespace engine;

void GlobosSky::OnEnable() { Fit(); }

void GlobosSky::LateUpdate() { Fit(); }

void GlobosSky::Fit() {
  auto* rt = dynamic_cast<RectTransform*>(GetTransform());
  auto* parent = rt ? dynamic_cast<RectTransform*>(rt->GetParent()) : nullptr;
  const float scale = rt ? rt->GetLocalScale().x : 0.0f;
  if (!parent || scale <= 0.0f) return;
  // Undoes the layer's own scale: parent 1200 at scale 0.5 gives 2400.
  const float width = parent->GetSize().x / scale;
  if (rt->GetSizeDelta().x != width) rt->SetSizeDelta({width, rt->GetSizeDelta().y});
}

}  // namespace Merrowind
