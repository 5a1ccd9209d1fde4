/*
 * Resizes the rect to its content's minimum or preferred size per axis, and hashes the settings
 * and sizes behind that into a layout signature.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = GetRectTransform();
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (!rt || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                        : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                size);
}

uint64_t ContentSizeFitter::ComputeLayoutSignature() const {
  uint64_t h = 0x84222325cbf29ce4ull;
  RectTransform* rt = GetRectTransform();
  if (!rt) return h;
  // The shift keeps the two modes in separate bits, so swapping them between axes changes the
  // input: horizontal 1 with vertical 2 gives 33, the reverse 18.
  Mix(h, static_cast<uint64_t>(horizontalFit) | static_cast<uint64_t>(verticalFit) << 4);
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    Mix(h, mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                    : LayoutUtility::GetPreferredSize(rt, axis));
    // The rect's current size counts too, so a resize from elsewhere shows in the signature even
    // when the content stays the same.
    Mix(h, axis == 0 ? rt->GetSize().x : rt->GetSize().y);
  }
  return h;
}

}  // namespace engine
