// The game menu's carousel: pages 1280 units apart, with a background layer that slides in
// step with them, and a slide from the last page back to the first for the swipe tutorial.
#pragma once
#include "Core/Scripts/Carrousel/Carrousel.h"
#include "Core/Scripts/Carrousel/CarrouselPaging.h"
#include "Core/Scripts/GameSelection/CarrouselGamesItem.h"

namespace engine {
class RectTransform;
}

namespace Merrowind {

class CarrouselGames : public CarrouselPaging<Carrousel<CarrouselGamesItem>> {
public:
  /// Page pitch and the first page's pivot, canvas units.
  static constexpr float PAGE_WIDTH = 1280.0f;
  static constexpr float FIRST_PAGE_X = 640.0f;

  /// Seconds for the slide back to the first page.
  float TimeToGoInitial = 1.2f;
  engine::Transform* _backgroundTransform = nullptr;
  engine::RectTransform* _backgroundRt = nullptr;

  /// Pages back to the first one and slides there over TimeToGoInitial.
  void ChangeToinitial();
  void StartMoveToInitial(engine::Vector3 target);

protected:
  float PageOffset(int i) const override { return PAGE_WIDTH * static_cast<float>(i) + FIRST_PAGE_X; }
  void OnPlaced(int i) override;
  void OnMoveBegin(engine::Vector3 target) override;
  void OnMoveStep(float k) override;

private:
  engine::Vector3 _backgroundStart;
  engine::Vector3 _moveTarget;
};

}  // namespace Merrowind
