// The base of components that lay out UI (layout groups, content size fitters): a registry and
// a signature of everything their layout depends on, so LayoutRebuilder reruns only what changed.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// A component that sets UI sizes or positions during the layout pass.
class LayoutController : public Component {
public:
  LayoutController();
  ~LayoutController() override;

  RectTransform* GetRectTransform() const;
  /// A hash of the inputs of this controller's layout; a change marks it for rebuild.
  virtual uint64_t ComputeLayoutSignature() const = 0;
  /// Every controller alive, in creation order.
  static const std::vector<LayoutController*>& GetAll();

protected:
  /// Mixes v into the hash h.
  static void Mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }
  static void Mix(uint64_t& h, float v);

private:
  friend class LayoutRebuilder;
  uint64_t _lastSignature = 0;
  bool _hasSignature = false;
};

}  // namespace engine
