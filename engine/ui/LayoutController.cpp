/*
 * Keeps a registry that each controller joins on construction and leaves on destruction, and
 * hashes floats for layout signatures.
 */
#include "engine/ui/LayoutController.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<LayoutController*>& All() {
  static std::vector<LayoutController*> all;
  return all;
}
}  // namespace

LayoutController::LayoutController() { All().push_back(this); }

LayoutController::~LayoutController() { std::erase(All(), this); }

const std::vector<LayoutController*>& LayoutController::GetAll() { return All(); }

RectTransform* LayoutController::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

// Hashes the bit pattern, so 0.0 and -0.0 give different hashes. The cast to uint64_t selects the
// integer overload; a bare uint32_t would be ambiguous between the two.
void LayoutController::Mix(uint64_t& h, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  Mix(h, static_cast<uint64_t>(bits));
}

}  // namespace engine
