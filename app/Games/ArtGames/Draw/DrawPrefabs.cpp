/*
 * Builds the objects of a drawing surface in code: stroke and drip templates, the list of standard
 * tools, and the whole rig. Rig creates the camera and the strokes' parent first, because the tool
 * manager and the baker are then given pointers to both. Touches land on a canvas rectangle while
 * strokes live under a separate world object, so the two hierarchies meet only through the camera
 * and those pointers.
 */
#include "Games/ArtGames/Draw/DrawPrefabs.h"

#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/PaintLine.h"
#include "Games/ArtGames/Draw/StrokeBaker.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

engine::GameObject* DrawPrefabs::Line(engine::Transform* parent, bool paintLines) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Line", parent);
  auto* renderer = go->AddComponent<engine::LineRenderer>();
  renderer->useWorldSpace = true;
  renderer->numCapVertices = CAP_VERTICES;
  // The namespace is needed: inside DrawPrefabs the plain name Line means the member function, not
  // the component class.
  auto* line = go->AddComponent<ArtGames::Line>();
  line->createPaintLines = paintLines;
  // Set whatever paintLines says, so turning createPaintLines on later finds a factory in place.
  line->paintLinePrefab = [](engine::Transform* p) { return DrawPrefabs::PaintLine(p); };
  return go;
}

engine::Prefab DrawPrefabs::LinePrefab(bool paintLines) {
  // paintLines is captured by value because the prefab outlives this call.
  return [paintLines](engine::Transform* parent) { return Line(parent, paintLines); };
}

engine::GameObject* DrawPrefabs::PaintLine(engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("PaintLine", parent);
  auto* renderer = go->AddComponent<engine::LineRenderer>();
  renderer->useWorldSpace = true;
  renderer->numCapVertices = CAP_VERTICES;
  go->AddComponent<ArtGames::PaintLine>();
  return go;
}

std::vector<std::shared_ptr<ToolData>> DrawPrefabs::StandardTools() {
  ToolData::RegisterReader();
  std::vector<std::shared_ptr<ToolData>> tools;
  // A kind whose asset fails to load is skipped, so the list can be shorter than four and a
  // position in it does not identify a kind. DrawToolManager goes by each entry's _type instead.
  for (const char* kind : {"Crayon", "Lapiz", "Pincel", "Borrador"})
    if (auto data = engine::Resources::Load<ToolData>(std::string(TOOLS_PATH) + kind)) tools.push_back(data);
  return tools;
}

DrawingRig DrawPrefabs::Rig(engine::Transform* canvas, engine::Vector2 areaSize,
                            std::vector<std::shared_ptr<ToolData>> tools, engine::Prefab line,
                            engine::Color background, float cameraHalfHeight) {
  DrawingRig rig;
  engine::GameObject* cam = engine::GameObject::Create("DrawCamera");
  cam->SetTag("MainCamera");
  rig.camera = cam->AddComponent<engine::Camera>();
  // This is half the visible height: 5.4 shows 10.8 world units from bottom to top.
  rig.camera->orthographicSize = cameraHalfHeight;
  rig.camera->backgroundColor = background;
  rig.strokes = engine::GameObject::Create("Drawing")->GetTransform();

  engine::GameObject* area = engine::GameObject::CreateWith<engine::RectTransform>("DrawArea", canvas);
  // The cast holds because CreateWith was asked for a RectTransform just above.
  auto* rt = static_cast<engine::RectTransform*>(area->GetTransform());
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(areaSize);
  rt->SetAnchoredPosition({0, 0});
  // Invisible, but it takes the touches that draw.
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  rig.area = area->AddComponent<DrawArea>();
  engine::GameObject* contents = engine::GameObject::CreateWith<engine::RectTransform>("DrawingContents", rt);
  // History goes on before DrawingContents, whose Awake looks for one on the same object and adds
  // its own if it finds none.
  contents->AddComponent<History>();
  rig.contents = contents->AddComponent<DrawingContents>();

  engine::GameObject* tools_ = engine::GameObject::Create("DrawTools");
  rig.manager = tools_->AddComponent<DrawToolManager>();
  // The manager's Awake builds its tools from _dataTools and searches the world for the DrawArea,
  // so it must not run before the rig is filled in.
  rig.manager->_dataTools = std::move(tools);
  rig.manager->_drawCamera = rig.camera;
  rig.manager->_originalDrawTransform = rig.strokes;
  rig.manager->_linePrefab = std::move(line);

  rig.baker = engine::GameObject::Create("StrokeBaker")->AddComponent<StrokeBaker>();
  rig.baker->camera = rig.camera;
  rig.baker->strokes = rig.strokes;
  rig.baker->page = rt;
  return rig;
}

}  // namespace Merrowind::ArtGames
