// One game button of the menu: the game's picture, its title image in the current language,
// and a "new" badge until the game has been started once.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Korrin::Localization {
class LocalizeImage;
}

namespace Merrowind {

struct GameScriptable;

class SelectGameButton : public engine::Component {
public:
  static constexpr const char* GAME_PLAYED = "GamePlayed";

  engine::Image* _btnImage = nullptr;
  engine::Button* _btn = nullptr;
  Korrin::Localization::LocalizeImage* _localizer = nullptr;
  engine::Image* _newImage = nullptr;
  std::string _sceneName;

  engine::Button* Btn() const { return _btn; }
  /// Shows a game: picture, title id, scene, badge.
  void SetData(const GameScriptable& data);
  /// Marks the game as played, so its badge is gone from the next visit on.
  void OnPlayGame();
  void Hide();
  void ShowButton();
  /// Moves the slot to the front of its siblings' order.
  void PutMeFirst();
  void HideBannerOnTheNextGame();
  /// Opens the game through the curtain.
  void ChangeSceneTo();

protected:
  void Awake() override;
};

}  // namespace Merrowind
