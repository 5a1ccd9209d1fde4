// The base of a paged screen's manager: fills its carousel, and once a tap has started a
// scene change, lets the screen ignore further taps.
#pragma once
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "engine/core/Component.h"

namespace Merrowind {

template <class TCarrousel>
class CarrouselManager : public engine::Component {
public:
  TCarrousel* _carrousel = nullptr;

  /// The screen fills its carousel.
  virtual void InstantiateItems() = 0;
  bool IsChangingScene() const { return _isChangingScene; }
  void OnChangeScene() { _isChangingScene = true; }
  void ChangeToNextScene() {
    if (auto* c = SceneManagerController::Instance) c->ChangeNext();
  }
  void ChangeToBackScene() {
    if (auto* c = SceneManagerController::Instance) c->ChangeBack();
  }

protected:
  bool _isChangingScene = false;
};

}  // namespace Merrowind
