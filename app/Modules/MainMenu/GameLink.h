// Another app of the maker, as the promotion shows it.
#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Merrowind {

struct GameLink {
  std::shared_ptr<engine::Sprite> icon;
  std::string packageNameId;
};

}  // namespace Merrowind
