// "Sandbox/Draw": a white page with the four drawing tools, a few colours, drips and undo on
// plain buttons, so strokes can be drawn by a script and looked at. The real tool bars are elsewhere.
#include <memory>
#include <vector>

#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/IDrawToolsUI.h"
#include "Games/ArtGames/Screens/KeepWorldWidth.h"
#include "Scenes/Kit/SandboxSheets.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

// The sandbox's stand-in for the tool bars: picks tool and colour, dims the bars while drawing.
class SandboxDrawBar : public Component, public IDrawToolsUI {
public:
  // This and the other references are filled in by BuildDrawSandbox after the component has been
  // added. Methods that use them check for null first, so an unset one only means that nothing is
  // dimmed or marked.
  Ref<CanvasGroup> bars;
  Ref<RectTransform> toolRing;
  Ref<RectTransform> colorRing;
  // The position in this list is the tool index: entry i must be the button that calls
  // PickTool(i), or the ring would land on the wrong tool.
  std::vector<Ref<RectTransform>> toolButtons;
  std::vector<Ref<RectTransform>> colorButtons;

  // Only the alpha changes, so the bars stay active and faintly visible during a stroke.
  void ShowToolbars(bool show) override {
    if (bars) bars->alpha = show ? 1.0f : 0.35f;
  }
  void SetStampsRaycast(bool) override {}
  void PlaceStamp(Vector3) override { Log::Info("Stamp"); }

  // Selects a tool by its button index. An index outside 0 to 3, or a missing manager, leaves
  // tool, colour and ring as they were.
  void PickTool(int index) {
    // The order must match toolIcons and toolNames in BuildDrawSandbox, and the limit of 4 below
    // must match the number of entries.
    static constexpr EnumTools KINDS[] = {EnumTools::Crayon, EnumTools::Lapiz, EnumTools::Pincel,
                                          EnumTools::Borrador};
    if (!DrawToolManager::Instance || index < 0 || index >= 4) return;
    DrawToolManager::Instance->ChangeToolToType(KINDS[index]);
    // The chosen colour is sent again after each change of tool, so the new tool draws with the
    // colour that the ring shows.
    DrawToolManager::Instance->ChangeToolColor(Kit::SandboxPalette()[static_cast<size_t>(_color)]);
    Mark(toolRing, toolButtons, index);
  }
  void PickColor(int index) {
    // Stored before the manager is checked, so a colour picked while there is none is still used
    // by the next PickTool.
    _color = index;
    if (DrawToolManager::Instance)
      DrawToolManager::Instance->ChangeToolColor(Kit::SandboxPalette()[static_cast<size_t>(index)]);
    Mark(colorRing, colorButtons, index);
  }

protected:
  void Start() override {
    PickColor(0);
    PickTool(0);
  }

private:
  // Copies the button's anchored position to the ring. This lines up only because ring and buttons
  // share a parent and the same centre anchor. The index must not be negative; one past the end of
  // the list is ignored.
  static void Mark(Ref<RectTransform>& ring, std::vector<Ref<RectTransform>>& buttons, int index) {
    if (!ring || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(index)]) return;
    ring->SetAnchoredPosition(buttons[static_cast<size_t>(index)]->GetAnchoredPosition());
  }
  int _color = 0;
};

void BuildDrawSandbox() {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  // The page is 12 by 8.3 world units, so the drawing area is 1200 by 830 canvas units.
  DrawingRig rig = DrawPrefabs::Rig(c, PAGE * 100.0f, DrawPrefabs::StandardTools(),
                                    DrawPrefabs::LinePrefab(false), SURROUND);
  rig.camera->gameObject().AddComponent<KeepWorldWidth>();
  // Sorting order -20 puts the shadow behind the page at -10; the offset lets it show at the right
  // and bottom edges.
  Kit::SandboxSheet("PageShadow", {0.08f, -0.12f, 0}, PAGE, Color(0, 0, 0, 0.18f), -20);
  Kit::SandboxSheet("Page", {0, 0, 0}, PAGE, Color::White(), -10);

  // The button callbacks below hold this as a plain pointer, so the component has to live as long
  // as the buttons.
  auto* bar = rig.manager->gameObject().AddComponent<SandboxDrawBar>();
  RectTransform* bars = Kit::Stretch(Kit::Node(c, "Bars"));
  bar->bars = bars->GetGameObject()->AddComponent<CanvasGroup>();

  // Tools down the left, colours down the right.
  RectTransform* tools = Kit::Node(bars, "Tools", {0, 0.5f}, {170, 0}, {240, 800});
  bar->toolRing = static_cast<RectTransform*>(
      Kit::Picture(tools, "Ring", "ArtGames/Ring", {0.5f, 0.5f}, {0, 0}, 1.0f)->GetTransform());
  const char* toolIcons[] = {"ArtGames/Crayon", "ArtGames/Pencil", "ArtGames/Brush", "ArtGames/Eraser"};
  const char* toolNames[] = {"Tool_Crayon", "Tool_Pencil", "Tool_Brush", "Tool_Eraser"};
  for (int i = 0; i < 4; ++i) {
    // The four buttons sit 180 units apart, at heights 270, 90, -90 and -270.
    Button* b = Kit::IconButton(tools, toolNames[i], toolIcons[i], {0.5f, 0.5f}, {0, 270.0f - 180.0f * i},
                                0.85f, [bar, i] { bar->PickTool(i); });
    bar->toolButtons.push_back(static_cast<RectTransform*>(b->GetTransform()));
  }
  RectTransform* colours = Kit::Node(bars, "Colors", {1, 0.5f}, {-180, 0}, {260, 800});
  bar->colorRing = static_cast<RectTransform*>(
      Kit::Picture(colours, "Ring", "ArtGames/Ring", {0.5f, 0.5f}, {0, 0}, 0.72f)->GetTransform());
  for (int i = 0; i < static_cast<int>(Kit::SandboxPalette().size()); ++i) {
    // Even indices go left and odd ones right, and the integer division gives the row: i = 5 is in
    // the right column, row 2, at height 280 - 280 = 0.
    Vector2 pos{i % 2 == 0 ? -62.0f : 62.0f, 280.0f - 140.0f * static_cast<float>(i / 2)};
    Button* b = Kit::IconButton(colours, "Color_" + std::to_string(i), "ArtGames/Swatch", {0.5f, 0.5f}, pos,
                                0.85f, [bar, i] { bar->PickColor(i); });
    // All swatches use one picture, so the tint is what tells the colours apart.
    b->GetGameObject()->GetComponent<Image>()->color = Kit::SandboxPalette()[static_cast<size_t>(i)];
    bar->colorButtons.push_back(static_cast<RectTransform*>(b->GetTransform()));
  }

  Ref<DrawingContents> contents = rig.contents;
  Kit::IconButton(bars, "Undo", "ArtGames/Undo", {1, 0}, {-110, 110}, 0.8f, [contents] {
    if (contents && contents->GetHistory()) contents->GetHistory()->UnDo();
  });
  Ref<DrawToolManager> manager = rig.manager;
  Kit::IconButton(bars, "Drips", "ArtGames/Drips", {0, 0}, {110, 110}, 0.8f, [manager] {
    static bool drips = false;
    drips = !drips;
    if (manager) manager->_linePrefab = DrawPrefabs::LinePrefab(drips);
    Log::Info(drips ? "Drips on" : "Drips off");
  });
  Kit::GameFlow(c, "Sandbox");
}

}  // namespace

PANDELBY_SCENE("Sandbox/Draw", BuildDrawSandbox);

}  // namespace Merrowind
