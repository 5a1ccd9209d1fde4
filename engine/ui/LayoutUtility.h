// Reads the size wishes of a UI object: the min, preferred and flexible sizes of its layout
// elements, highest priority first. Layout groups and fitters use it.
#pragma once

namespace engine {

class RectTransform;

/// Layout sizes of an object along an axis (0 = horizontal, 1 = vertical), local units.
class LayoutUtility {
public:
  static float GetMinSize(const RectTransform* rt, int axis);
  /// The preferred size, never below the min size.
  static float GetPreferredSize(const RectTransform* rt, int axis);
  static float GetFlexibleSize(const RectTransform* rt, int axis);
  static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
  static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
  static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
  static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
};

}  // namespace engine
