// The two drawing screens: colouring ("PintarDraw", a gallery page with crayon, pencil, brush,
// eraser and stickers) and decorating ("DecorarDraw", a background dressed with stickers). Both
// keep the page left of the tool column and above the strip, with undo, delete and the snapshot.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scripts/Canvas/CanvasReference.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Gallery/GalleryData.h"
#include "Games/ArtGames/Screens/DecorarDrawUi.h"
#include "Games/ArtGames/Screens/KeepWorldWidth.h"
#include "Games/ArtGames/Screens/PaintDrawUI.h"
#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"
#include "Games/ArtGames/Snapshot/SnapshotPrefabs.h"
#include "Games/ArtGames/Stamps/StampsPanel.h"
#include "Games/ArtGames/Stamps/StampPrefabs.h"
#include "Games/ArtGames/Toolbars/ToolbarPrefabs.h"
#include "Games/ArtGames/Toolbars/ToolsContainer.h"
#include "Scenes/AudioPrefabs.h"
#include "Services/UI/AppInfo.h"
#include "Services/UI/Share.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {
namespace {

using namespace engine;
using namespace Merrowind::ArtGames;

/// The page keeps the pictures' 13:9 shape between the left buttons and the tool column (x, canvas
/// units from the centre) and between the strip and the top edge (from the bottom and the top).
constexpr float PAGE_ASPECT = 1300.0f / 900.0f;
constexpr float PAGE_LEFT = -765.0f, PAGE_RIGHT = 695.0f;
constexpr float PAGE_BOTTOM = 270.0f, PAGE_TOP = 20.0f;

struct PageRect {
  Vector2 size;
  Vector2 centre;
};

// Wide screens keep the reference height, so the room is above the strip; taller ones keep the
// reference width and the page grows into their extra height until the width stops it.
PageRect PageLayout() {
  const float w = static_cast<float>(Screen::GetWidth()), h = static_cast<float>(Screen::GetHeight());
  const float canvasHeight =
      (w > 0 && h > 0 && w / h <= 1.7f) ? std::max(Kit::REFERENCE.y, Kit::REFERENCE.x * h / w) : Kit::REFERENCE.y;
  const float roomHeight = canvasHeight - PAGE_BOTTOM - PAGE_TOP;
  const float roomWidth = PAGE_RIGHT - PAGE_LEFT;
  Vector2 size{roomHeight * PAGE_ASPECT, roomHeight};
  if (size.x > roomWidth) size = {roomWidth, roomWidth / PAGE_ASPECT};
  const float bottom = -canvasHeight / 2.0f + PAGE_BOTTOM;
  const float top = canvasHeight / 2.0f - PAGE_TOP;
  return {size, {(PAGE_LEFT + PAGE_RIGHT) / 2.0f, (bottom + top) / 2.0f}};
}
const Color SURROUND = Color::FromBytes(255, 236, 204);
/// The left column of round buttons, from the top (the back button takes the first place).
constexpr float COLUMN_X = 110.0f;
constexpr float COLUMN_TOP = -270.0f;
constexpr float COLUMN_STEP = -160.0f;

Vector2 ColumnSlot(int i) { return {COLUMN_X, COLUMN_TOP + COLUMN_STEP * static_cast<float>(i)}; }

// A page opened straight from the command line has no gallery choice: the free-drawing gallery's
// first page stands in, so the screen is never blank.
void EnsurePicture(DrawModule& module, CategoryIds fallback) {
  if (module.Draw) return;
  GalleryData::RegisterReader();
  auto gallery = Resources::Load<GalleryData>("Galleries/" + std::string(CategoryIdsName(fallback)) + "Gallery");
  if (gallery && !gallery->Draws.empty()) {
    module.Draw = gallery->Draws.front();
  } else {
    Log::Warning("No picture to draw on");
  }
}

struct DrawScreen {
  Transform* canvas = nullptr;
  RectTransform* safeArea = nullptr;
  DrawingRig rig;
  StickerLayer stickers;
};

// Canvas, surround, drawing rig at the page's place, the page images, the sticker layer, the
// module instance and the scene flow with its back button.
DrawScreen Frame(const std::shared_ptr<DrawModule>& module, const std::string& gameName,
                 const std::string& backScene) {
  DrawScreen s;
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  canvasObject->AddComponent<CanvasReference>();
  s.canvas = canvasObject->GetTransform();

  GameObject* instance = GameObject::Create("DrawModuleInstance");
  instance->AddComponent<DrawModuleInstance>()->_drawModule = module;

  const PageRect page = PageLayout();
  s.rig = DrawPrefabs::Rig(s.canvas, page.size, DrawPrefabs::StandardTools(), DrawPrefabs::LinePrefab(false),
                           SURROUND);
  auto* areaRect = static_cast<RectTransform*>(s.rig.area->GetTransform());
  areaRect->SetAnchoredPosition(page.centre);
  s.rig.camera->GetGameObject()->AddComponent<KeepWorldWidth>();
  // One world unit is 100 canvas units on every screen shape (the camera keeps the width).
  SnapshotPrefabs::PageImages(s.rig, page.size / 100.0f, {page.centre.x / 100.0f, page.centre.y / 100.0f, 0});
  s.stickers = StampPrefabs::Layer(areaRect, s.rig.manager);

  s.safeArea = Kit::Stretch(Kit::Node(s.canvas, "SafeArea"));
  s.safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = s.safeArea;
  SceneManagerController* scenes = Kit::GameFlow(s.safeArea, gameName);
  scenes->_backScene = backScene;
  return s;
}

// The buttons and panels both screens share, wired into their controller.
void Common(DrawScreen& s, DrawUI* ui, const std::shared_ptr<DrawModule>& module, const ToolbarParts& bars,
            int undoSlot, int deleteSlot) {
  ui->_drawModule = module;
  // The contents find their history when they wake, after this builder; take it from the object.
  ui->_history = s.rig.contents->GetGameObject()->GetComponent<History>();
  ui->_screenshoot = SnapshotPrefabs::Capture(ui->GetGameObject(), static_cast<RectTransform*>(s.rig.area->GetTransform()));
  ui->_undoBtn = Kit::IconButton(s.safeArea, "Undo", "ArtGames/UndoButton", {0, 1}, ColumnSlot(undoSlot), 0.85f, {});
  AudioPrefabs::AddClickSound(ui->_undoBtn.Get());

  DeletePanelParts deletion = SnapshotPrefabs::DeletePanel(s.canvas);
  ui->_deletePanel = deletion.animation;
  ui->_deleteBtn = SnapshotPrefabs::DeleteButton(s.safeArea, {0, 1}, ColumnSlot(deleteSlot), nullptr);
  ui->_snapShot = SnapshotPrefabs::SnapshotButton(s.safeArea, {1, 1}, {-110, -100});
  SnapshotPanelParts snapshot = SnapshotPrefabs::SnapshotPanel(s.canvas);
  ui->_snapShotPanel = snapshot.panel;
  // The shared picture carries the app's store page with it.
  if (snapshot.sharer)
    snapshot.sharer->Link = "https://play.google.com/store/apps/details?id=" + Korrin::UI::AppInfo::Main()->PackageId();
  ui->_eraserBtn = bars.eraserButton;
  if (bars.stripContainer) ui->hideables.push_back(bars.stripContainer);
  if (bars.sideContainer) ui->hideables.push_back(bars.sideContainer);
}

void BuildColouring() {
  auto module = DrawModule::ForMode("Paint");
  EnsurePicture(*module, CategoryIds::Free);
  module->LoadStamps();
  DrawScreen s = Frame(module, "Pintar", "PintarGallery");

  const auto tools = DrawPrefabs::StandardTools();
  ToolbarParts bars = ToolbarPrefabs::ColourBars(s.canvas, s.rig.manager, ToolbarPrefabs::ColourTools(tools),
                                                 ToolbarPrefabs::EraserOf(tools), s.stickers.group);
  // Room for the snapshot button above the tool column.
  if (bars.sideContainer) {
    auto* side = static_cast<RectTransform*>(bars.sideContainer->GetTransform());
    side->SetAnchoredPosition(side->GetAnchoredPosition() + Vector2{0, -60});
  }

  auto* ui = GameObject::Create("DrawUI")->AddComponent<PaintDrawUI>();
  Common(s, ui, module, bars, 0, 3);
  ui->_changeToolBtn = Kit::IconButton(s.safeArea, "ChangeTool", "ArtGames/ChangeTool", {0, 1}, ColumnSlot(1), 0.85f, {});
  AudioPrefabs::AddClickSound(ui->_changeToolBtn.Get());
  ui->_stampBtn = Kit::IconButton(s.safeArea, "Stickers", std::string(ToolbarPrefabs::ART) + "StickersButton", {0, 1},
                                  ColumnSlot(2), 0.85f, {});
  AudioPrefabs::AddClickSound(ui->_stampBtn.Get());
  ui->_stampPanel = StampPrefabs::Panel(s.canvas, module);
}

void BuildDecorating() {
  auto module = DrawModule::ForMode("Decorar");
  EnsurePicture(*module, CategoryIds::Decoring);
  module->LoadStamps();
  DrawScreen s = Frame(module, "Decorar", "Decorar");

  const auto tools = DrawPrefabs::StandardTools();
  ToolbarParts bars =
      ToolbarPrefabs::StickerBars(s.canvas, s.rig.manager, ToolbarPrefabs::EraserOf(tools), s.stickers.group);
  auto* ui = GameObject::Create("DrawUI")->AddComponent<DecorarDrawUi>();
  Common(s, ui, module, bars, 0, 1);
}

}  // namespace

PANDELBY_SCENE("PintarDraw", BuildColouring);
PANDELBY_SCENE("DecorarDraw", BuildDecorating);

}  // namespace Merrowind
