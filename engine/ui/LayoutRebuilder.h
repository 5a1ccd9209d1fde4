// Runs automatic layout: once a frame it reruns the layout roots whose inputs changed (children,
// sizes, settings), and on demand for one subtree. Controllers and elements do the sums.
#pragma once

namespace engine {

class RectTransform;

/// The layout pass: widths bottom-up then top-down, then heights the same way.
class LayoutRebuilder {
public:
  /// Lays out rt's subtree now.
  static void ForceRebuildLayoutImmediate(RectTransform* rt);
  /// Makes the layout root above rt rebuild at the next pass.
  static void MarkLayoutForRebuild(RectTransform* rt);
  /// Rebuilds every layout whose inputs changed since the last pass (UI::Update calls it).
  static void RebuildDirty();
};

}  // namespace engine
