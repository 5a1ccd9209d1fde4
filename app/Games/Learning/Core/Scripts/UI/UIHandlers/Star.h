// One progress star: its animator lights it ("IsOn") and switches itself off when the lighting
// animation ends, so a lit star stays lit without further work.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind::Learning {

class Star : public engine::Component {
public:
  /// Animator bool of a lit star, and the event its lighting animation ends with.
  static constexpr const char* ON_PARAMETER = "IsOn";
  static constexpr const char* END_EVENT = "OnCompleteAnimation";

  /// Unlit.
  void Reset();
  /// Lit.
  void Complete();
  /// Switches the animator off once the lighting animation has played.
  void OnCompleteAnimation();
  /// True after Complete and until Reset.
  bool IsOn() const { return _on; }

protected:
  void Awake() override;

private:
  void Set(bool on);
  engine::Ref<engine::Animator> _anim;
  bool _on = false;
};

}  // namespace Merrowind::Learning
