// A testing aid: instantiates its templates each time it is enabled.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Merrowind {

class TestInstantiater : public engine::Component {
public:
  std::vector<engine::Prefab> Instantiaters;

protected:
  void OnEnable() override {
    for (const auto& prefab : Instantiaters) engine::Instantiate(prefab);
  }
};

}  // namespace Merrowind
