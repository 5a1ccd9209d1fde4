// "Sandbox/Snapshot": the drawing sandbox's page with the camera button, the snapshot panel and
// the delete button, so capturing, saving, sharing and deleting can be tried and scripted. The
// real drawing screens compose the same parts with their tool bars.
#include <memory>
#include <vector>

#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/IDrawToolsUI.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"
#include "Games/ArtGames/Snapshot/SnapshotPrefabs.h"
#include "Games/ArtGames/Screens/KeepWorldWidth.h"
#include "Scenes/Kit/SandboxSheets.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {
namespace {

using namespace engine;
using namespace Merrowind::ArtGames;

// The page, world units (100 canvas units each on the reference canvas).
constexpr Vector2 PAGE{12.0f, 8.3f};
const Color SURROUND = Color::FromBytes(196, 232, 255);

// The sandbox's stand-in for a drawing screen's controller: picks tool and colour, hides the
// bars while a capture runs and shows the capture in the panel when it ends.
class SandboxSnapshotBar : public Component, public IDrawToolsUI {
public:
  // Filled in by BuildSnapshotSandbox, like the other references here. It points to a separate
  // object that holds the visible bars, not to the object this component sits on.
  Ref<CanvasGroup> bars;
  Ref<SnapShotPanel> panel;
  Ref<RectTransform> colorRing;
  // Entry i belongs to the swatch that calls PickColor(i); the ring is placed by that index.
  std::vector<Ref<RectTransform>> colorButtons;

  // Strokes only dim the bars, while a capture switches their whole object off in OnCaptureStart.
  void ShowToolbars(bool show) override {
    if (bars) bars->alpha = show ? 1.0f : 0.35f;
  }
  void SetStampsRaycast(bool) override {}
  void PlaceStamp(Vector3) override {}

  // Takes the tool kind itself instead of an index, as this scene has no ring around its tools.
  // The colour is sent again after the change so that the new tool draws with the current one.
  void PickTool(EnumTools kind) {
    if (!DrawToolManager::Instance) return;
    DrawToolManager::Instance->ChangeToolToType(kind);
    DrawToolManager::Instance->ChangeToolColor(Kit::SandboxPalette()[static_cast<size_t>(_color)]);
  }
  // Remembers the index even without a manager, so a later PickTool can apply it. The index must
  // be a valid palette position, because the palette lookup does not check it.
  void PickColor(int index) {
    _color = index;
    if (DrawToolManager::Instance)
      DrawToolManager::Instance->ChangeToolColor(Kit::SandboxPalette()[static_cast<size_t>(index)]);
    if (colorRing && index < static_cast<int>(colorButtons.size()) &&
        colorButtons[static_cast<size_t>(index)])
      colorRing->SetAnchoredPosition(colorButtons[static_cast<size_t>(index)]->GetAnchoredPosition());
  }

protected:
  // The scene begins with the first palette colour on the Pincel tool.
  void Start() override {
    PickColor(0);
    PickTool(EnumTools::Pincel);
  }
  void OnEnable() override {
    // These events are static and do not belong to this component, so each subscription made here
    // is undone in OnDisable. Without that, a capture after the scene has gone would still call
    // this object.
    Screenshoot::CaptureStartEvent.Add(this, &SandboxSnapshotBar::OnCaptureStart);
    Screenshoot::CaptureEndsEvent.Add(this, &SandboxSnapshotBar::OnCaptureEnds);
  }
  void OnDisable() override {
    Screenshoot::CaptureStartEvent.RemoveAll(this);
    Screenshoot::CaptureEndsEvent.RemoveAll(this);
  }

private:
  // Takes the bars off the screen for the length of the capture. The end handler must bring them
  // back, since nothing else here does.
  void OnCaptureStart() {
    if (bars) bars->GetGameObject()->SetActive(false);
  }
  void OnCaptureEnds() {
    // The bars return before any check below, so they come back even when there is no picture to
    // show.
    if (bars) bars->GetGameObject()->SetActive(true);
    const auto& module = DrawModuleInstance::Instance ? DrawModuleInstance::Instance->DrawModule() : nullptr;
    // Needs the panel, the current module, its drawing and a saved picture. If one of them is
    // missing, the panel is left unopened.
    if (!panel || !module || !module->Draw || !module->Draw->SavedSprite) return;
    // The picture is set before the panel is shown, so it does not open with an earlier capture.
    panel->SetImage(module->Draw->SavedSprite);
    if (panel->AnimationPanel()) panel->AnimationPanel()->ShowPanel();
  }
  int _color = 0;
};

std::shared_ptr<Sprite> WhitePage() {
  // Built on the first call and then shared, so the shadow and the page data use one sprite, also
  // when the scene is loaded again.
  static std::shared_ptr<Sprite> sprite = [] {
    const uint8_t white[4] = {255, 255, 255, 255};
    return Sprite::Create(Texture::FromPixels(1, 1, white, "SnapshotPage"), Rect(0, 0, 1, 1), {0.5f, 0.5f},
                          1.0f);
  }();
  return sprite;
}

// The sandbox's own page, kept for the run like a gallery's pictures.
std::shared_ptr<DrawModule> SandboxModule() {
  auto module = DrawModule::ForMode("Sandbox");
  // Filled only when the module has no drawing yet. One that is already there is kept, together
  // with its saved picture.
  if (!module->Draw) {
    module->Draw = std::make_shared<DrawData>();
    module->Draw->Id = "SandboxPage";
    module->Draw->Category = CategoryIds::Free;
    module->Draw->Sprite = WhitePage();
  }
  return module;
}

void BuildSnapshotSandbox() {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  DrawingRig rig = DrawPrefabs::Rig(c, PAGE * 100.0f, DrawPrefabs::StandardTools(),
                                    DrawPrefabs::LinePrefab(false), SURROUND);
  rig.camera->gameObject().AddComponent<KeepWorldWidth>();
  GameObject* shadow = GameObject::Create("PageShadow");
  shadow->GetTransform()->SetPosition({0.08f, -0.12f, 0});
  // The sprite is a single white pixel, so the scale alone gives the shadow its 12 by 8.3 size.
  shadow->GetTransform()->SetLocalScale({PAGE.x, PAGE.y, 1});
  auto* shadowRenderer = shadow->AddComponent<SpriteRenderer>();
  shadowRenderer->sprite = WhitePage();
  shadowRenderer->color = Color(0, 0, 0, 0.18f);
  shadowRenderer->sortingOrder = -20;

  GameObject* screen = GameObject::Create("DrawScreen");
  // OnCaptureEnds finds the saved picture through this instance, so it must carry the module
  // before a capture ends.
  screen->AddComponent<DrawModuleInstance>()->_drawModule = SandboxModule();
  SnapshotPrefabs::Capture(screen, static_cast<RectTransform*>(rig.area->GetTransform()));
  SnapshotPrefabs::PageImages(rig, PAGE);

  // Placed on the manager's object and not under the bars: switching the bars off must not disable
  // this component, or OnDisable would drop the subscription and the end of the capture would go
  // unheard.
  auto* bar = rig.manager->gameObject().AddComponent<SandboxSnapshotBar>();
  RectTransform* bars = Kit::Stretch(Kit::Node(c, "Bars"));
  bar->bars = bars->GetGameObject()->AddComponent<CanvasGroup>();

  RectTransform* tools = Kit::Node(bars, "Tools", {0, 0.5f}, {170, 0}, {240, 800});
  const char* toolIcons[] = {"ArtGames/Crayon", "ArtGames/Pencil", "ArtGames/Brush", "ArtGames/Eraser"};
  const char* toolNames[] = {"Tool_Crayon", "Tool_Pencil", "Tool_Brush", "Tool_Eraser"};
  // Runs parallel to toolIcons and toolNames; change the order in all three together.
  const EnumTools kinds[] = {EnumTools::Crayon, EnumTools::Lapiz, EnumTools::Pincel, EnumTools::Borrador};
  for (int i = 0; i < 4; ++i) {
    const EnumTools kind = kinds[i];
    Kit::IconButton(tools, toolNames[i], toolIcons[i], {0.5f, 0.5f}, {0, 270.0f - 180.0f * i}, 0.85f,
                    [bar, kind] { bar->PickTool(kind); });
  }
  RectTransform* colours = Kit::Node(bars, "Colors", {1, 0.5f}, {-180, 20}, {260, 640});
  bar->colorRing = static_cast<RectTransform*>(
      Kit::Picture(colours, "Ring", "ArtGames/Ring", {0.5f, 0.5f}, {0, 0}, 0.72f)->GetTransform());
  // Four rows of two leave room for the snapshot button below.
  for (int i = 0; i < 8; ++i) {
    // Two columns, with rows at 210, 70, -70 and -210. For example, i = 7 is in the right column,
    // row 3, at 210 - 420 = -210.
    Vector2 pos{i % 2 == 0 ? -62.0f : 62.0f, 210.0f - 140.0f * static_cast<float>(i / 2)};
    Button* b = Kit::IconButton(colours, "Color_" + std::to_string(i), "ArtGames/Swatch", {0.5f, 0.5f}, pos,
                                0.85f, [bar, i] { bar->PickColor(i); });
    // The loop runs to a fixed eight, so the palette must hold at least that many colours.
    b->GetGameObject()->GetComponent<Image>()->color = Kit::SandboxPalette()[static_cast<size_t>(i)];
    bar->colorButtons.push_back(static_cast<RectTransform*>(b->GetTransform()));
  }

  // Captured as a Ref, which the callback tests before use, in case the contents are gone when
  // undo is pressed.
  Ref<DrawingContents> contents = rig.contents;
  Kit::IconButton(bars, "Undo", "ArtGames/Undo", {1, 0}, {-110, 110}, 0.8f, [contents] {
    if (contents && contents->GetHistory()) contents->GetHistory()->UnDo();
  });
  SnapshotPrefabs::SnapshotButton(bars, {1, 1}, {-120, -120});

  // Both panels hang from the canvas and not from the bars, so dimming or hiding the bars does not
  // touch them. This one comes before its button, which needs the panel's animation.
  DeletePanelParts erase = SnapshotPrefabs::DeletePanel(c);
  SnapshotPrefabs::DeleteButton(bars, {0, 0}, {120, 110}, erase.animation);
  SnapshotPanelParts snap = SnapshotPrefabs::SnapshotPanel(c);
  // Until this is set, a finished capture only brings the bars back.
  bar->panel = snap.panel;
  Kit::GameFlow(c, "Sandbox");
}

}  // namespace

PANDELBY_SCENE("Sandbox/Snapshot", BuildSnapshotSandbox);

}  // namespace Merrowind
