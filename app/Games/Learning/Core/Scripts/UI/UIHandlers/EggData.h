// One egg's pictures, from the whole egg (stage 0) to the hatched animal (the last one).
#pragma once
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace Merrowind::Learning {

class EggData {
public:
  EggData() = default;
  explicit EggData(std::vector<std::shared_ptr<engine::Sprite>> sprites) : _sprites(std::move(sprites)) {}

  /// The pictures by egg stage.
  const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() const { return _sprites; }

private:
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
};

}  // namespace Merrowind::Learning
