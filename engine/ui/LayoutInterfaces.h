// The interfaces of automatic layout: elements report min/preferred/flexible sizes, controllers
// set sizes and positions, ignorers opt out. LayoutRebuilder runs them in order.
#pragma once

namespace engine {

/// Something with a size wish for layout groups (images, texts, groups, LayoutElement).
/// Sizes are local units; a negative value means "no opinion".
class ILayoutElement {
public:
  virtual ~ILayoutElement() = default;
  /// Called bottom-up before widths are read.
  virtual void CalculateLayoutInputHorizontal() {}
  /// Called bottom-up before heights are read (widths are already set).
  virtual void CalculateLayoutInputVertical() {}
  virtual float GetMinWidth() const { return 0.0f; }
  virtual float GetPreferredWidth() const { return 0.0f; }
  virtual float GetFlexibleWidth() const { return -1.0f; }
  virtual float GetMinHeight() const { return 0.0f; }
  virtual float GetPreferredHeight() const { return 0.0f; }
  virtual float GetFlexibleHeight() const { return -1.0f; }
  /// The element with the highest priority on an object wins.
  virtual int GetLayoutPriority() const { return 0; }
};

/// Something that sets sizes or positions during layout.
class ILayoutController {
public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

/// A controller of its children (layout groups).
class ILayoutGroup : public ILayoutController {};

/// A controller of its own rect (content size fitters); runs before the groups on its object.
class ILayoutSelfController : public ILayoutController {};

/// Lets an object opt out of its parent's layout group.
class ILayoutIgnorer {
public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
