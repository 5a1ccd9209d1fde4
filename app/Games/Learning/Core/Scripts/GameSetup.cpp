/*
 * Builds a game's setup from JSON and registers that builder with the resource loader.
 */
#include "Games/Learning/Core/Scripts/GameSetup.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Merrowind::Learning {

std::shared_ptr<GameSetup> GameSetup::FromJson(const nlohmann::json& json) {
  auto setup = std::make_shared<GameSetup>();
  // The default covers an absent key only; a value of the wrong type throws. {"stages": 8} gives 8
  // stages and 4 candidates.
  setup->_stages = json.value("stages", setup->_stages);
  setup->_choisesElement = json.value("choisesElement", setup->_choisesElement);
  return setup;
}

void GameSetup::RegisterReader() {
  static const bool registered = [] {
    engine::Resources::RegisterReader<GameSetup>(&GameSetup::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::Learning
