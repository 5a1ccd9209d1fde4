// The base of layout groups: padding, child alignment, the list of children it lays out and the
// helpers to size and place them. Subclasses decide the arrangement; LayoutRebuilder runs them.
#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/TextGenerator.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

/// Inner margins in local units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

/// Arranges the active children of its object.
class LayoutGroup : public LayoutController, public ILayoutElement, public ILayoutGroup {
public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Collects the children to lay out (active, not ignoring layout).
  void CalculateLayoutInputHorizontal() override;
  float GetMinWidth() const override { return _totalMin.x; }
  float GetPreferredWidth() const override { return _totalPreferred.x; }
  float GetFlexibleWidth() const override { return _totalFlexible.x; }
  float GetMinHeight() const override { return _totalMin.y; }
  float GetPreferredHeight() const override { return _totalPreferred.y; }
  float GetFlexibleHeight() const override { return _totalFlexible.y; }
  uint64_t ComputeLayoutSignature() const override;
  /// The children laid out by the last pass.
  const std::vector<RectTransform*>& GetRectChildren() const { return _rectChildren; }

protected:
  /// Mixes the subclass's own settings into the signature.
  virtual void HashSettings(uint64_t& h) const = 0;
  void CollectChildren(std::vector<RectTransform*>& out) const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return axis == 0 ? _totalMin.x : _totalMin.y; }
  float GetTotalPreferredSize(int axis) const { return axis == 0 ? _totalPreferred.x : _totalPreferred.y; }
  float GetTotalFlexibleSize(int axis) const { return axis == 0 ? _totalFlexible.x : _totalFlexible.y; }
  /// Where content of that size starts along axis, from the top or left edge.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  /// 0, 0.5 or 1 from childAlignment.
  float GetAlignmentOnAxis(int axis) const;
  /// Anchors rect to the top-left and places it pos from that edge (keeping its size).
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
  /// Anchors rect to the top-left, places it pos from that edge and sizes it.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

  std::vector<RectTransform*> _rectChildren;

private:
  Vector2 _totalMin, _totalPreferred, _totalFlexible;
  mutable std::vector<RectTransform*> _signatureScratch;
};

}  // namespace engine
