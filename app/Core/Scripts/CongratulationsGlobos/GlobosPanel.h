// The balloons layer of the celebration: each time it is shown, every balloon gets a fresh
// colour from the palette and comes back, popped ones included. It also plays the pops.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Merrowind {

class AvailableColors;
class Globo;

class GlobosPanel : public engine::Component {
public:
  /// Every balloon below this object, gathered when it is created.
  std::vector<engine::Ref<Globo>> globos;
  /// Scene data: the palette the balloons are tinted from.
  std::shared_ptr<AvailableColors> colors;
  /// Scene data: what plays the pop of a tapped balloon, and the pop itself (both optional).
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> popClip;

  /// Plays the pop sound when sound effects are on.
  void PlayPop();

protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Merrowind
