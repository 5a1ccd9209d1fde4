// One picture of an apple colour: the state it shows and the sprite.
#pragma once
#include <memory>

#include "Games/SumaResta/Scripts/AppleS/AppleState.h"
#include "engine/render/Sprite.h"

namespace Merrowind::Pandelby::SumaResta {

struct AppleSprite {
  AppleState id = AppleState::normal;
  std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace Merrowind::Pandelby::SumaResta
