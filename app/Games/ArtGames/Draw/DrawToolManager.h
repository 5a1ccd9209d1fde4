// The drawing screen's tool set and stroke maker: the tools built from their data, the current
// tool and colour, and each frame's stroke (or sticker) step from the touches over the area.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "Games/ArtGames/Draw/EnumTools.h"
#include "Games/ArtGames/Draw/Tool.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class Camera;
class Sprite;
class Transform;
}  // namespace engine

namespace Merrowind {
class TriggerSound;
}

namespace Merrowind::ArtGames {

class DrawArea;
class IDrawToolsUI;
class Line;
class ToolData;

class DrawToolManager : public engine::Component {
public:
  static inline DrawToolManager* Instance = nullptr;

  // Authored.
  std::vector<std::shared_ptr<ToolData>> _dataTools;
  engine::Ref<engine::Camera> _drawCamera;
  /// The parent of new strokes.
  engine::Ref<engine::Transform> _originalDrawTransform;
  engine::Ref<engine::Transform> _stampsHandlersParent;
  /// The stroke template: a rectangle transform, a LineRenderer and a Line.
  engine::Prefab _linePrefab;
  engine::Prefab _stampPrefab;
  engine::Prefab _stampHandlerPrefab;
  engine::Ref<TriggerSound> StampSound;
  engine::Ref<TriggerSound> StampEraseSound;
  bool _canUseLines = true;

  // Run time.
  /// The stroke being drawn, or none.
  engine::Ref<Line> currentLine;

  /// The current tool (none until the tool bars choose one).
  Tool* CurrentTool() const { return _currentTool; }
  /// The tool of a kind (made with a default config for kinds without data).
  Tool& GetTool(EnumTools type);
  /// Makes the tool of that kind current, unless it already is.
  void ChangeToolToType(EnumTools type);
  /// Sets the current tool's colour.
  void ChangeToolColor(engine::Color color);
  /// Sets the sticker in use.
  void SetStampIndex(int index);
  /// The picture of the sticker in use; none outside the set.
  std::shared_ptr<engine::Sprite> CurrentStampSprite() const;
  /// A sticker asked to be erased: its history entry (index) goes.
  void OnEraserStamp(int index);
  /// Shows or hides the tool bars, when the screen has them.
  void ShowToolbars(bool show);
  bool IsTouching() const { return _isTouching; }
  DrawArea* GetDrawArea() const { return _drawArea.Get(); }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void StrokeStep();
  void StampStep();
  void BeginLine();
  void FinishLine();
  /// Ends the stroke where it is: kept if anything shows, else gone without a trace.
  void DropLine();
  void KeepLine(Line& line);
  void DiscardLine(Line& line);
  void UpdateStampsRaycast();
  engine::Vector3 TouchToWorld(engine::Vector2 screen) const;
  IDrawToolsUI* UI() const;

  std::map<EnumTools, Tool> _tools;
  Tool* _currentTool = nullptr;
  engine::Ref<engine::Component> _uiManager;
  bool _isTouching = false;
  engine::Ref<DrawArea> _drawArea;
};

}  // namespace Merrowind::ArtGames
