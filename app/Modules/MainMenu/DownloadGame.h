// The promotion of another app of the maker: a random one each visit, opened in the store.
#pragma once
#include <cstdint>
#include <vector>

#include "Modules/MainMenu/GameLink.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Merrowind {

class DownloadGame : public engine::Component {
public:
  static constexpr const char* LASTGAME = "LastGameShowed";

  engine::Ref<engine::Button> buttonDownload;
  engine::Ref<engine::Image> iconImage;
  std::vector<GameLink> games;

  void OpenGameLink();
  /// The app promoted on the latest visit (-1 before the first).
  int GetLastSelected() const;

protected:
  void Awake() override;

private:
  int32_t _selectedIndex = 0;
};

}  // namespace Merrowind
