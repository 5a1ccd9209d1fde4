// Builders of the drawing screens' tool bars: the colour bars (crayon, pencil and brush strips,
// the selectors column, the eraser and the paging arrows) and the sticker bar of the decorating
// screen, each inside hideable containers, wired to a tool manager. Screens place and compose them.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace Merrowind {
class ToggleButton;
}

namespace Merrowind::ArtGames {

class DrawToolManager;
class DrawToolManagerUI;
class ToolData;
class ToolsContainer;

/// The parts a bar builder made.
struct ToolbarParts {
  /// The controller, on the tool manager's object.
  DrawToolManagerUI* ui = nullptr;
  /// The container of the strip and its arrows, along the bottom edge.
  ToolsContainer* stripContainer = nullptr;
  /// The container along the right edge: the selectors (colour bars) and the eraser.
  ToolsContainer* sideContainer = nullptr;
  /// The view the strips page inside.
  engine::RectTransform* stripView = nullptr;
  /// The column the selectors are made in (colour bars only).
  engine::RectTransform* selectorColumn = nullptr;
  engine::Button* eraserButton = nullptr;
  ToggleButton* eraserToggle = nullptr;
  engine::Button* previousArrow = nullptr;
  engine::Button* nextArrow = nullptr;
};

struct ToolbarPrefabs {
  /// Resource folder of the bars' pictures.
  static constexpr const char* ART = "ArtGames/Toolbars/";
  /// Height of the strip container, canvas units (the bars take this much of the bottom edge).
  static constexpr float STRIP_HEIGHT = 250.0f;
  /// Width of the side container, canvas units (the bars take this much of the right edge).
  static constexpr float SIDE_WIDTH = 250.0f;

  /// The colour bars in canvas, on manager's object: one strip per tool of colourTools (their
  /// kinds' pictures from this folder), the app's palette, eraser as the eraser's data; the
  /// sticker handles' group is stamps (may be null).
  static ToolbarParts ColourBars(engine::Transform* canvas, DrawToolManager* manager,
                                 std::vector<std::shared_ptr<ToolData>> colourTools,
                                 std::shared_ptr<ToolData> eraser, engine::CanvasGroup* stamps);
  /// The sticker bar in canvas: one strip of the drawing module's stickers, and the eraser.
  static ToolbarParts StickerBars(engine::Transform* canvas, DrawToolManager* manager,
                                  std::shared_ptr<ToolData> eraser, engine::CanvasGroup* stamps);
  /// Copies of the crayon, pencil and brush of tools with this folder's bar pictures (others left out).
  static std::vector<std::shared_ptr<ToolData>> ColourTools(const std::vector<std::shared_ptr<ToolData>>& tools);
  /// The eraser of tools (the Borrador entry), or none.
  static std::shared_ptr<ToolData> EraserOf(const std::vector<std::shared_ptr<ToolData>>& tools);
  /// The sticker tool's data: the card behind each sticker button.
  static std::shared_ptr<ToolData> StickerTool();

  /// A colour button: tinted back, outline on top, on a Button.
  static engine::GameObject* ColourButton(engine::Transform* parent);
  /// A sticker button: a card with the sticker on it.
  static engine::GameObject* StickerButton(engine::Transform* parent);
  /// A strip: a ToolsBar with its ToolBarSlider, left-aligned in its view.
  static engine::GameObject* Strip(engine::Transform* parent, float spacing);
  /// A tool selector: tinted back, outline on top, on a Button.
  static engine::GameObject* Selector(engine::Transform* parent);
};

}  // namespace Merrowind::ArtGames
