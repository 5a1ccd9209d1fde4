// Keeps a drawing camera showing the reference width of world on narrow screens, as the canvas
// keeps its reference width there, so one world unit stays 100 canvas units on every shape.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind::ArtGames {

class KeepWorldWidth : public engine::Component {
public:
  /// World units above and below the centre on wide screens.
  float halfHeight = 5.4f;
  /// World units across that always stay in view.
  float width = 19.2f;

protected:
  void LateUpdate() override;
};

}  // namespace Merrowind::ArtGames
