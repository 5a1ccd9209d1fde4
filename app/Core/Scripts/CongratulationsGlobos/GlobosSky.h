// Keeps the balloons' scaled sky exactly as wide as its parent, so balloons anchored along it
// spread over the whole screen whatever its shape.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind {

class GlobosSky : public engine::Component {
protected:
  void OnEnable() override;
  void LateUpdate() override;

private:
  void Fit();
};

}  // namespace Merrowind
