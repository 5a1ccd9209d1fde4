// Templates of the drawing engine: the stroke and the paint drip, and the four standard tools
// loaded from their data assets. Screens put them into their tool manager.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/World.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Merrowind::ArtGames {

class DrawArea;
class DrawToolManager;
class DrawingContents;
class StrokeBaker;
class ToolData;

/// The parts of a drawing surface that Rig builds.
struct DrawingRig {
  engine::Camera* camera = nullptr;
  DrawArea* area = nullptr;
  DrawingContents* contents = nullptr;
  /// The parent of strokes (a world object).
  engine::Transform* strokes = nullptr;
  DrawToolManager* manager = nullptr;
  /// Keeps the finished strokes in one picture of the area.
  StrokeBaker* baker = nullptr;
};

struct DrawPrefabs {
  /// Extra vertices of a stroke's round caps.
  static constexpr int CAP_VERTICES = 8;
  /// Resource folder of the tool data assets.
  static constexpr const char* TOOLS_PATH = "ArtGames/Tools/";

  /// A stroke: a rectangle-transform object with a LineRenderer and a Line (drips when asked).
  static engine::GameObject* Line(engine::Transform* parent, bool paintLines);
  /// The stroke template as a prefab.
  static engine::Prefab LinePrefab(bool paintLines = false);
  /// A paint drip: a LineRenderer with round caps and a PaintLine.
  static engine::GameObject* PaintLine(engine::Transform* parent);
  /// Crayon, pencil, brush and eraser, in that order, from "ArtGames/Tools/<kind>".
  static std::vector<std::shared_ptr<ToolData>> StandardTools();
  /// A drawing surface: a camera showing `cameraHalfHeight` world units above and below its
  /// centre, a transparent touch area of areaSize canvas units at the centre of canvas with its
  /// contents and history, a world parent for strokes, a tool manager with tools and line, and
  /// a baker that draws the finished strokes as one picture.
  /// Build it inside a scene so the parts wake together.
  static DrawingRig Rig(engine::Transform* canvas, engine::Vector2 areaSize,
                        std::vector<std::shared_ptr<ToolData>> tools, engine::Prefab line,
                        engine::Color background = engine::Color::White(), float cameraHalfHeight = 5.4f);
};

}  // namespace Merrowind::ArtGames
