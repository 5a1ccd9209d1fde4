// Builders of the snapshot parts a drawing screen is composed from: the capture on the drawing
// area, the snapshot and delete buttons, the snapshot panel with its share framing, the delete
// confirmation panel and the page images. Wiring them to the screen's controller is the screen's.
#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Korrin::UI {
class Share;
}

namespace Merrowind {
class PanelAnimation;
class ParentalShare;
}  // namespace Merrowind

namespace Merrowind::ArtGames {

class PaintDrawManager;
class Screenshoot;
class SnapShotPanel;
struct DrawingRig;

/// The snapshot panel's parts; the panel root starts hidden.
struct SnapshotPanelParts {
  SnapShotPanel* panel = nullptr;
  PanelAnimation* animation = nullptr;
  engine::Image* picture = nullptr;
  engine::Button* save = nullptr;
  engine::Button* share = nullptr;
  engine::Button* close = nullptr;
  Korrin::UI::Share* sharer = nullptr;
  ParentalShare* gate = nullptr;
  engine::Camera* frameCamera = nullptr;
};

/// The delete confirmation's parts; the panel root starts hidden.
struct DeletePanelParts {
  PanelAnimation* animation = nullptr;
  engine::Button* accept = nullptr;
  engine::Button* cancel = nullptr;
};

/// The page images of a drawing rig and their manager.
struct PageImagesParts {
  PaintDrawManager* manager = nullptr;
  engine::SpriteRenderer* original = nullptr;
  engine::SpriteRenderer* last = nullptr;
};

struct SnapshotPrefabs {
  /// Pixel size of the share copy's off-screen target (the localised frame picture's size).
  static constexpr int SHARE_TARGET_SIZE = 1080;
  /// Sorting orders of the page images: below every stroke (strokes start at 1).
  static constexpr int ORIGINAL_ORDER = -10;
  static constexpr int LAST_ORDER = -5;

  /// A Screenshoot on host capturing area.
  static Screenshoot* Capture(engine::GameObject* host, engine::RectTransform* area);
  /// The round camera button; a tap captures with the screen's Screenshoot.
  static engine::Button* SnapshotButton(engine::Transform* parent, engine::Vector2 anchor,
                                        engine::Vector2 pos);
  /// The round bin button; a tap shows the delete panel.
  static engine::Button* DeleteButton(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                                      PanelAnimation* deletePanel);
  /// The snapshot panel over canvas (veil, framed picture, save, share and close buttons), its
  /// sharing gate ("ShareGate") and the framing rig of the share copy.
  static SnapshotPanelParts SnapshotPanel(engine::Transform* canvas);
  /// "Erase this drawing?" over canvas; accept calls PaintDrawManager::DeleteDraw, both close it.
  static DeletePanelParts DeletePanel(engine::Transform* canvas);
  /// The page picture and the last saved drawing, pageSize world units around centre, below the
  /// rig's strokes, with the PaintDrawManager that fills them.
  static PageImagesParts PageImages(const DrawingRig& rig, engine::Vector2 pageSize,
                                    engine::Vector3 centre = {});
};

}  // namespace Merrowind::ArtGames
