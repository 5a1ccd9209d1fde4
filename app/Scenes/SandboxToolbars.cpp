// "Sandbox/Toolbars" and "Sandbox/Stickers": a white page on the drawing rig with the real tool
// bars (colours, selectors, eraser, arrows) and the stickers panel, or the sticker bar of the
// decorating screen with the sea set, so both can be scripted and looked at.
#include <algorithm>
#include <memory>
#include <string>

#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/StampType.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "Games/ArtGames/Stamps/StampPrefabs.h"
#include "Games/ArtGames/Stamps/StampsPanel.h"
#include "Games/ArtGames/Toolbars/ToolbarPrefabs.h"
#include "Scenes/AudioPrefabs.h"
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
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {
namespace {

using namespace engine;
using namespace Merrowind::ArtGames;

// The page, world units (100 canvas units each on the reference canvas), and its centre.
constexpr Vector2 PAGE{13.0f, 7.6f};
constexpr Vector2 PAGE_CENTRE{-1.1f, 0.95f};
const Color SURROUND = Color::FromBytes(196, 232, 255);

// The page, the rig with the sticker layer over it, and the module carrying the sticker set.
struct Page {
  DrawingRig rig;
  StickerLayer stickers;
  std::shared_ptr<DrawModule> module;
};

Page BuildPage(Transform* canvas, StampType set) {
  Page page;
  page.rig = DrawPrefabs::Rig(canvas, PAGE * 100.0f, DrawPrefabs::StandardTools(), DrawPrefabs::LinePrefab(false),
                              SURROUND);
  page.rig.camera->gameObject().AddComponent<KeepWorldWidth>();
  static_cast<RectTransform*>(page.rig.area->GetTransform())->SetAnchoredPosition(PAGE_CENTRE * 100.0f);
  Kit::SandboxSheet("PageShadow", {PAGE_CENTRE.x + 0.08f, PAGE_CENTRE.y - 0.12f, 0}, PAGE, Color(0, 0, 0, 0.18f), -20);
  Kit::SandboxSheet("Page", {PAGE_CENTRE.x, PAGE_CENTRE.y, 0}, PAGE, Color::White(), -10);
  page.stickers = StampPrefabs::Layer(static_cast<RectTransform*>(page.rig.area->GetTransform()), page.rig.manager);

  StampsSprites::RegisterReader();
  page.module = std::make_shared<DrawModule>();
  std::string path(DrawModule::STAMP_PATH);
  path.replace(path.find("{0}"), 3, StampTypeName(set));
  page.module->Stamps = Resources::Load<StampsSprites>(path);
  auto* instance = GameObject::Create("DrawModuleInstance")->AddComponent<DrawModuleInstance>();
  instance->_drawModule = page.module;
  return page;
}

void UndoButton(Transform* canvas, DrawingContents* contents, Vector2 pos) {
  Ref<DrawingContents> c = contents;
  Button* undo = Kit::IconButton(canvas, "Undo", "ArtGames/Undo", {0, 1}, pos, 0.8f, [c] {
    if (c && c->GetHistory()) c->GetHistory()->UnDo();
  });
  AudioPrefabs::AddClickSound(undo);
}

void BuildToolbarsSandbox() {
  Transform* c = Kit::Canvas("Canvas", 0)->GetTransform();
  Page page = BuildPage(c, StampType::Drawing);
  const auto tools = DrawPrefabs::StandardTools();
  ToolbarPrefabs::ColourBars(c, page.rig.manager, ToolbarPrefabs::ColourTools(tools), ToolbarPrefabs::EraserOf(tools),
                             page.stickers.group);
  UndoButton(c, page.rig.contents, {110, -290});
  Kit::GameFlow(c, "Sandbox");
  StampsPanel* panel = StampPrefabs::Panel(c, page.module);
  Ref<StampsPanel> p = panel;
  Button* open = Kit::IconButton(c, "Stickers", "ArtGames/Toolbars/StickersButton", {0, 1}, {110, -470}, 1.0f, [p] {
    if (p) p->Open();
  });
  AudioPrefabs::AddClickSound(open);
  // The panel above everything else of the screen.
  panel->GetTransform()->SetAsLastSibling();
}

void BuildStickersSandbox() {
  Transform* c = Kit::Canvas("Canvas", 0)->GetTransform();
  Page page = BuildPage(c, StampType::Sea);
  const auto tools = DrawPrefabs::StandardTools();
  ToolbarPrefabs::StickerBars(c, page.rig.manager, ToolbarPrefabs::EraserOf(tools), page.stickers.group);
  UndoButton(c, page.rig.contents, {110, -290});
  Kit::GameFlow(c, "Sandbox");
}

}  // namespace

PANDELBY_SCENE("Sandbox/Toolbars", BuildToolbarsSandbox);
PANDELBY_SCENE("Sandbox/Stickers", BuildStickersSandbox);

}  // namespace Merrowind
