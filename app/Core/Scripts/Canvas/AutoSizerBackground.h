// Widens a background to its root canvas when the canvas is wider than the background.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace Merrowind {

class AutoSizerBackground : public engine::Component {
public:
  void ResizeBackground();

protected:
  void Start() override;

private:
  engine::RectTransform* _backgroundRectTransform = nullptr;
};

}  // namespace Merrowind
