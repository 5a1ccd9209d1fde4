// What the tool manager asks of its screen's tool bars: hide them while a finger draws, let
// stickers take touches or not, and place a sticker. The tool-bar controller implements it.
#pragma once
#include "engine/core/Vector3.h"

namespace Merrowind::ArtGames {

class IDrawToolsUI {
public:
  virtual ~IDrawToolsUI() = default;
  /// Shows (true) or hides every tool container.
  virtual void ShowToolbars(bool show) = 0;
  /// Lets the sticker handles receive touches (true only for the eraser and sticker kinds).
  virtual void SetStampsRaycast(bool receiveTouches) = 0;
  /// Places the chosen sticker at a world point of the drawing (depth 0).
  virtual void PlaceStamp(engine::Vector3 worldPoint) = 0;
};

}  // namespace Merrowind::ArtGames
