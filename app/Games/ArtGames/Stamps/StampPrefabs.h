// Templates of the stickers: the anchor and the handle a placed sticker is made of, the sticker
// layer over a drawing area (wired into its tool manager) and the pop-up stickers panel.
#pragma once
#include <memory>

#include "engine/core/World.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Merrowind::ArtGames {

class DrawModule;
class DrawToolManager;
class StampsPanel;

/// What StampPrefabs::Layer builds.
struct StickerLayer {
  /// The parent of the sticker handles, over the drawing area.
  engine::RectTransform* layer = nullptr;
  /// Its hit-testing is switched by the tool manager (give it to the tool bars as stampsCanvasGroup).
  engine::CanvasGroup* group = nullptr;
};

struct StampPrefabs {
  /// Resource folder of the sticker sounds' trigger configs.
  static constexpr const char* SOUNDS_PATH = "ArtGames/Toolbars/Sounds/";
  /// Buttons of the stickers panel (the largest set has this many stickers).
  static constexpr int PANEL_BUTTONS = 16;

  /// A sticker anchor (a Stamp named "Stamp").
  static engine::GameObject* StampAnchor(engine::Transform* parent);
  /// A sticker handle (a StampHandler with its image, named "StampHandler").
  static engine::GameObject* Handler(engine::Transform* parent);
  /// The sticker layer "StampDrawCanvas" over area (built under area's parent, after it, so it is
  /// drawn and touched above it): clipped to the area; the manager gets the sticker templates, the
  /// layer as the handles' parent and the place and erase sounds.
  static StickerLayer Layer(engine::RectTransform* area, DrawToolManager* manager);
  /// The stickers panel over the whole of canvas, closed; it shows module's sticker set.
  static StampsPanel* Panel(engine::Transform* canvas, std::shared_ptr<DrawModule> module);
};

}  // namespace Merrowind::ArtGames
