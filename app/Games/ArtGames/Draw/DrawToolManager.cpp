/*
 * Turns each frame's touches into strokes or sticker placements. Update picks StrokeStep or
 * StampStep by the static Tool::CurrentToolType. A stroke starts in BeginLine, gains a point per
 * frame in StrokeStep, and ends in FinishLine or DropLine, which pass it to KeepLine or
 * DiscardLine. Its sorting order is taken from DrawingContents at the start, then either recorded
 * in the history or given back. A tool must have been chosen with ChangeToolToType before strokes
 * can begin.
 */
#include "Games/ArtGames/Draw/DrawToolManager.h"

#include "Core/Audio/TriggerSound.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/IDrawToolsUI.h"
#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/Material.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "Games/ArtGames/Draw/ToolConfig.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Merrowind::ArtGames {

using engine::Input;
using engine::TouchPhase;

namespace {

// Offset of the second position of a tap's dot, world units.
constexpr engine::Vector3 DOT_OFFSET{-0.015f, -0.015f, 0.0f};

bool ShowsSomething(const Line& line) {
  // Points that all lie within 0.0001 units of the first count as nothing drawn, however many
  // there are.
  if (line.points.size() < 2) return false;
  for (const auto& p : line.points)
    if (engine::Vector3::Distance(p, line.points.front()) > 1e-4f) return true;
  return false;
}

}  // namespace

void DrawToolManager::Awake() {
  Instance = this;
  // The tool bars are found by interface among this object's own components; if several implement
  // it, the last one wins. The Ref holds the component, and UI() casts it back on each use.
  for (auto* c : gameObject().GetComponents<engine::Component>())
    if (dynamic_cast<IDrawToolsUI*>(c)) _uiManager = c;
  if (auto* world = engine::World::Current()) {
    auto areas = world->FindObjectsOfType<DrawArea>();
    if (!areas.empty()) _drawArea = areas.front();
  }
  _tools.clear();
  // Null entries are skipped, and a later entry of the same type replaces the earlier one.
  for (const auto& data : _dataTools)
    if (data) _tools.insert_or_assign(data->_type, Tool(data->_type, data->_config));
}

void DrawToolManager::Start() { UpdateStampsRaycast(); }

void DrawToolManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // These are static and outlive the screen, so they are reset here to keep the next screen from
  // starting with this one's tool and sticker.
  Tool::CurrentToolType = EnumTools::Crayon;
  Tool::IndexCurrentStamp = 0;
}

IDrawToolsUI* DrawToolManager::UI() const { return dynamic_cast<IDrawToolsUI*>(_uiManager.Get()); }

Tool& DrawToolManager::GetTool(EnumTools type) {
  auto it = _tools.find(type);
  // Adding to a std::map leaves its other elements in place, so _currentTool stays valid when a
  // new kind is added here.
  if (it == _tools.end()) it = _tools.emplace(type, Tool(type, nullptr)).first;
  return it->second;
}

void DrawToolManager::ChangeToolToType(EnumTools type) {
  Tool& tool = GetTool(type);
  if (_currentTool == &tool) return;
  _currentTool = &tool;
  Tool::CurrentToolType = type;
  UpdateStampsRaycast();
}

void DrawToolManager::ChangeToolColor(engine::Color color) {
  if (_currentTool) _currentTool->SetColor(color);
}

void DrawToolManager::SetStampIndex(int index) { Tool::IndexCurrentStamp = index; }

std::shared_ptr<engine::Sprite> DrawToolManager::CurrentStampSprite() const {
  const DrawModuleInstance* module = DrawModuleInstance::Instance;
  auto stamps = module ? module->Stamps() : nullptr;
  const int i = Tool::IndexCurrentStamp;
  // The index is stored unchecked by SetStampIndex, so its range is tested here against the set
  // loaded now.
  if (!stamps || i < 0 || i >= static_cast<int>(stamps->_sprites.size())) return nullptr;
  return stamps->_sprites[static_cast<size_t>(i)];
}

void DrawToolManager::OnEraserStamp(int index) {
  if (StampEraseSound) StampEraseSound->PlaySound();
  DrawingContents* contents = _drawArea ? _drawArea->DrawingContents.Get() : nullptr;
  if (History* history = contents ? contents->GetHistory() : nullptr) history->DeletePointer(index);
}

void DrawToolManager::ShowToolbars(bool show) {
  if (IDrawToolsUI* ui = UI()) ui->ShowToolbars(show);
}

// Lets stickers receive touches only while the eraser or the sticker tool is in use. Start calls
// it too, so the bars match the tool type before the first change of tool.
void DrawToolManager::UpdateStampsRaycast() {
  if (IDrawToolsUI* ui = UI())
    ui->SetStampsRaycast(Tool::CurrentToolType == EnumTools::Borrador ||
                         Tool::CurrentToolType == EnumTools::Sticker);
}

engine::Vector3 DrawToolManager::TouchToWorld(engine::Vector2 screen) const {
  // Without a camera the screen position is used as it is. Depth is then set to 0 either way, so
  // all points lie in one plane.
  engine::Vector3 p = _drawCamera ? _drawCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f})
                                  : engine::Vector3{screen.x, screen.y, 0.0f};
  p.z = 0.0f;
  return p;
}

void DrawToolManager::Update() {
  DrawArea* area = _drawArea.Get();
  if (!area) return;
  if (!area->Interactable()) {
    // The area may have switched off in this frame before the touch's end reached us.
    if (currentLine) FinishLine();
    return;
  }
  if (Tool::CurrentToolType != EnumTools::Sticker && _canUseLines) {
    StrokeStep();
  } else if (Tool::CurrentToolType == EnumTools::Sticker) {
    StampStep();
  }
}

// Advances the stroke by one frame. Exactly one finger draws; with none, or with a second one, the
// stroke ends through DropLine.
void DrawToolManager::StrokeStep() {
  const int count = Input::TouchCount();
  if (count == 1) {
    const engine::Touch touch = Input::GetTouch(0);
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Leaving the area ends the stroke but keeps _isTouching set, so a finger that slides back in
    // starts a new stroke without a fresh Began.
    if (!_drawArea->PointerInDrawArea()) {
      FinishLine();
    } else if (touch.phase == TouchPhase::Began || (_isTouching && !currentLine && !ended)) {
      BeginLine();
    } else if (ended) {
      ShowToolbars(true);
      FinishLine();
      _isTouching = false;
    }
  } else {
    ShowToolbars(true);
    DropLine();
  }
  // A stroke is still current here only if the single-touch branch left one, so touch 0 exists. A
  // stroke begun in this frame gets its first point here.
  if (Line* line = currentLine.Get()) line->AddPoint(TouchToWorld(Input::GetTouch(0).position));
}

void DrawToolManager::StampStep() {
  if (Input::TouchCount() != 1) return;
  // Only the first frame of a touch places a sticker; holding or dragging the finger adds no more.
  if (Input::GetTouch(0).phase != TouchPhase::Began || !_drawArea->PointerInDrawArea()) return;
  engine::Log::Info("Start to Stamp");
  if (IDrawToolsUI* ui = UI()) ui->PlaceStamp(TouchToWorld(Input::GetTouch(0).position));
}

void DrawToolManager::BeginLine() {
  if (!_currentTool || !_linePrefab) return;
  DrawingContents* contents = _drawArea->DrawingContents.Get();
  if (!contents) return;
  // Without this the earlier stroke would lose its only reference here and never reach the
  // history.
  if (currentLine) FinishLine();
  _isTouching = true;
  ShowToolbars(false);
  engine::GameObject* go = engine::Instantiate(_linePrefab, _originalDrawTransform.Get());
  go->SetName("Line");
  Line* line = go->GetComponent<Line>();
  if (!line) {
    engine::Destroy(go);
    return;
  }
  currentLine = line;
  // The entry joins the history only once the stroke is kept (see KeepLine), so a stroke that
  // leaves nothing never discards undone strokes; its order is taken now so it draws on top.
  line->SetSortingOrder(contents->IncreaseSortingOrder());
  const ToolConfig& config = _currentTool->GetConfig();
  if (config.repeatedTexture) {
    line->SetMaterial(Material::PlainUnlit());
    // A repeated texture is drawn without the round caps that the stroke template sets.
    if (line->lineRenderer) line->lineRenderer->numCapVertices = 0;
  } else {
    line->SetMaterial(config.drawMaterial ? config.drawMaterial : Material::PlainUnlit());
  }
  line->SetColor(_currentTool->GetColorGradient());
  line->SetWidth(config.lineThicknessFactor, config.lineThicknessFactor);
  if (line->lineRenderer) line->lineRenderer->textureMode = config.lineTextureMode;
}

// Ends the stroke and decides what remains. With a kept step of 0.1, two points 0.04 apart are a
// tap and two points 0.3 apart are a stroke. A tap survives only if the tool has rounded edges, as
// a dot.
void DrawToolManager::FinishLine() {
  Line* line = currentLine.Get();
  // Cleared before anything else, so every way out leaves no current stroke.
  currentLine.Reset();
  if (!line) return;
  const size_t n = line->points.size();
  // A tap: one point, or two no further apart than a kept step (a resting finger).
  const bool tap = n == 1 || (n == 2 && engine::Vector3::Distance(line->points[0], line->points[1]) <
                                            line->offsetBetweenPoints);
  const bool rounded = _currentTool && _currentTool->GetConfig().roundedEdges;
  if (n == 0 || (tap && !rounded)) {
    DiscardLine(*line);
    return;
  }
  if (tap && line->lineRenderer) {
    // The second position lies about 0.02 units from the first, giving the line a short length for
    // its round caps to show as a dot.
    const engine::Vector3 dot[] = {line->points[0], line->points[0] + DOT_OFFSET};
    line->lineRenderer->SetPositions(dot);
  }
  KeepLine(*line);
}

// Unlike FinishLine it makes no dots: a stroke whose points all coincide is discarded even with a
// rounded tool.
void DrawToolManager::DropLine() {
  _isTouching = false;
  Line* line = currentLine.Get();
  currentLine.Reset();
  if (!line) return;
  if (ShowsSomething(*line))
    KeepLine(*line);
  else
    DiscardLine(*line);
}

// Recording the stroke discards undone entries, as any new history entry does. Only the Line
// component is destroyed, not its object.
void DrawToolManager::KeepLine(Line& line) {
  if (DrawingContents* contents = _drawArea ? _drawArea->DrawingContents.Get() : nullptr)
    contents->AddObjectToHistory(line.GetTransform(), line.sortingOrder);
  // The drawn line stays as plain geometry.
  engine::Destroy(&line);
}

// Gives the order back and destroys the whole object; the history was never told of the stroke, so
// it needs no change.
void DrawToolManager::DiscardLine(Line& line) {
  if (DrawingContents* contents = _drawArea ? _drawArea->DrawingContents.Get() : nullptr)
    contents->ReleaseSortingOrder(line.sortingOrder);
  engine::Destroy(line.GetGameObject());
}

}  // namespace Merrowind::ArtGames
