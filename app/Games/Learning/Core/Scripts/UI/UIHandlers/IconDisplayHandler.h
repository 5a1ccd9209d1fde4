// The numbers game's counting display: as many icons as the number, all in one picture that
// changes each time the icons come back.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace Merrowind::Learning {

class Icon;

class IconDisplayHandler : public engine::Component {
public:
  /// The most icons shown at once.
  static constexpr int MAX_ICONS = 21;

  /// Scene data: the icons in counting order, and the pictures they take in turn.
  std::vector<engine::Ref<Icon>> _icons;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  /// The picture in use.
  int _currentIndex = 0;
  /// How many icons ShowIcons shows.
  int numberAmount = 1;

  /// Shows the first numberAmount icons.
  void ShowIcons();
  /// Hides every icon.
  void HideAll();
  /// numberAmount = n clamped to [1, MAX_ICONS].
  void SetAmount(int n);
  /// The next picture, on every icon.
  void OnNewStage();
  /// Gives every icon the picture in use.
  void ApplyPicture();

protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Merrowind::Learning
