// Makes a button step through the app's languages: each click moves to the next one.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Korrin::Localization {

/// On a button: a click asks the localisation manager, if there is one, for the next language.
class ButtonChangeLanguage : public engine::Component {
public:
  /// Moves the app to the next language of the list.
  void OnClick();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Ref<engine::Button> _btn;
};

}  // namespace Korrin::Localization
