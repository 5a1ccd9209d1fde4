// A fixed single page of game buttons, without a carousel.
#pragma once
#include <memory>
#include <vector>

#include "Core/Scripts/GameSelection/GameScriptable.h"
#include "engine/core/Component.h"

namespace Merrowind {

class SelectGameButton;

class OnePage : public engine::Component {
public:
  std::vector<SelectGameButton*> btns;
  std::vector<std::shared_ptr<GameScriptable>> datas;

  /// Gives slot k game k and shows it; slots beyond the games are left as they are.
  void SetAllData();

protected:
  void Start() override { SetAllData(); }
};

}  // namespace Merrowind
