// A local black fade for one scene: "fadein" ends with the cover gone, "fadeout" ends on a
// black screen and raises OnFadeOutEnd.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Merrowind {

class FadeBlack : public engine::Component {
public:
  static inline FadeBlack* Instance = nullptr;
  static inline engine::Event<> OnFadeOutEnd;
  bool currentValue = false;

  /// true fades the cover away ("fadein"), false fades to black ("fadeout").
  void Turn(bool value);
  /// Called by the event at the end of both animations.
  void EndAnimation();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Animator* _anim = nullptr;
  engine::Image* _backgroundImage = nullptr;
};

}  // namespace Merrowind
