// The panel's title: the picture of the words in the current language when there is one,
// else our own label, so the panel never shows an empty frame.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Merrowind {

class CongratulationsTitle : public engine::Component {
public:
  /// Scene data: the localised picture and the label shown in its place.
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Text> fallback;

protected:
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

private:
  void Refresh();
};

}  // namespace Merrowind
