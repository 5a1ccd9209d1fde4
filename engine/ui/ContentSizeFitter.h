// Sizes its own UI object to its content's min or preferred size (a text, a layout group) along
// either axis. It runs in the layout pass before the groups on the same object.
#pragma once
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

/// Fits the RectTransform to its content.
class ContentSizeFitter : public LayoutController, public ILayoutSelfController {
public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  uint64_t ComputeLayoutSignature() const override;

private:
  void Fit(int axis);
};

}  // namespace engine
