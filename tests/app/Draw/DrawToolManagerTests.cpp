/*
 * Plays finger input into a small drawing scene and checks what the tool manager makes of it. Each
 * test calls Open first, which stores the setup, launches the registered scene and fetches the
 * manager, contents, history and recording tool bars. Pointer events then go through the host one
 * step at a time, and the tests read the results from the history pool, the sorting counter, the
 * line renderers and the recorded bar calls. The tool state and the scene setup are static, so
 * Open sets both again, and the last test checks that the tool state is reset when the scene goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/IDrawToolsUI.h"
#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/ToolConfig.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;

namespace {

// Records what the tool manager asks of the tool bars.
class RecordingBars : public Component, public IDrawToolsUI {
public:
  // One entry is added per call, in call order, so a test can check both how often the bars were
  // told something and what they were told last.
  std::vector<bool> shown;
  std::vector<bool> stampsRaycast;
  std::vector<Vector3> stamps;
  void ShowToolbars(bool show) override { shown.push_back(show); }
  void SetStampsRaycast(bool on) override { stampsRaycast.push_back(on); }
  void PlaceStamp(Vector3 p) override { stamps.push_back(p); }
};

// How the next test scene is made.
struct SceneSetup {
  bool roundedEdges = true;
  bool repeatedTexture = false;
  bool bareLine = false;  // a stroke template without a renderer
};
// BuildScene takes no arguments, so the setup reaches it through this global. It has to be set
// before the scene launches; a later change has no effect on tools already made.
SceneSetup g_setup;

std::shared_ptr<ToolData> Data(EnumTools type) {
  auto d = std::make_shared<ToolData>();
  d->_type = type;
  d->_config = std::make_shared<ToolConfig>();
  // This becomes the stroke width as it stands: the first test expects a startWidth of 0.3.
  d->_config->lineThicknessFactor = 0.3f;
  d->_config->roundedEdges = g_setup.roundedEdges;
  d->_config->repeatedTexture = g_setup.repeatedTexture;
  d->_config->ColorGradient = Gradient::Solid(Color::White());
  return d;
}

// The object has a Line but no LineRenderer. Such a line ignores the points it is given, which
// makes it a way to get a stroke that ends with no points at all.
GameObject* BareLine(Transform* parent) {
  GameObject* go = GameObject::Create("Line", parent);
  go->AddComponent<Line>();
  return go;
}

void BuildScene() {
  Transform* c = Kit::Canvas("Canvas", 0)->GetTransform();
  // 1200 x 830 canvas units = 800 x 553 px at 1280 x 720, centred.
  DrawingRig rig = DrawPrefabs::Rig(c, {1200, 830}, {Data(EnumTools::Crayon), Data(EnumTools::Borrador)},
                                    g_setup.bareLine ? engine::Prefab(BareLine) : DrawPrefabs::LinePrefab());
  // The recorder sits on the manager's own object, which is where Open looks it up with
  // GetComponent.
  rig.manager->gameObject().AddComponent<RecordingBars>();
}

// The comma expression runs the registration during static initialisation and then yields true, so
// the scene name is known before a test launches it.
const bool g_registered = (World::RegisterScene("Test/Draw", BuildScene), true);

class DrawScene : public ::testing::Test {
protected:
  void Open(SceneSetup setup = {}) {
    // This must come before Start, because the scene is built from g_setup during the launch.
    g_setup = setup;
    host = std::make_unique<TestHost>();
    host->Start([] { AppStart::LaunchInto("Test/Draw"); });
    manager = DrawToolManager::Instance;
    ASSERT_NE(manager, nullptr);
    // The current tool type and stamp index are static, so the starting tool and colour are chosen
    // explicitly. These calls may already leave entries in the recorder; a test that counts calls
    // clears it first.
    manager->ChangeToolToType(EnumTools::Crayon);
    manager->ChangeToolColor(Color::Red());
    contents = manager->GetDrawArea()->DrawingContents.Get();
    history = contents->GetHistory();
    bars = manager->GetComponent<RecordingBars>();
  }
  /// A stroke across the middle of the page.
  void Stroke(float y = 360) { host->Drag({450, y}, {830, y + 40}, 0.3f); }
  // Finds only strokes on active objects. An undone stroke is therefore missing here while it
  // still has its entry in the history pool.
  std::vector<LineRenderer*> Strokes() { return host->GetWorld().FindObjectsOfType<LineRenderer>(); }
  // Each event gets a step of its own, so a press and a move are handled in separate frames. The
  // id tells the fingers apart.
  void Finger(Application::PointerAction a, float x, float y, int id) {
    host->App().InjectPointer(a, x, y, id);
    host->Step();
  }

  // The host owns the world that the raw pointers below lead into, so they must not be used after
  // host.reset().
  std::unique_ptr<TestHost> host;
  DrawToolManager* manager = nullptr;
  DrawingContents* contents = nullptr;
  History* history = nullptr;
  RecordingBars* bars = nullptr;
};

}  // namespace

TEST_F(DrawScene, ADragDrawsAStrokeAboveTheEarlierOnes) {
  Open();
  Stroke(300);
  Stroke(420);
  auto strokes = Strokes();
  ASSERT_EQ(strokes.size(), 2u);
  ASSERT_EQ(history->pool.size(), 2u);
  // The pointer is the index of the last entry in effect: 1 with two strokes, and -1 when none is
  // left.
  EXPECT_EQ(history->Pointer(), 1);
  EXPECT_EQ(history->pool[0].sortingOrder, 1);
  EXPECT_EQ(history->pool[1].sortingOrder, 2);
  // The counter holds the last order handed out. It starts at 0 and goes up before use, so the
  // first stroke gets 1 and the second gets 2.
  EXPECT_EQ(contents->currentSortingOrder, 2);
  for (LineRenderer* r : strokes) {
    EXPECT_GT(r->GetPositionCount(), 5);
    EXPECT_EQ(r->startColor, Color::Red());
    EXPECT_FLOAT_EQ(r->startWidth, 0.3f);
    EXPECT_EQ(r->GetGameObject()->GetName(), "Line");
    EXPECT_EQ(r->GetComponent<Line>(), nullptr);  // finished strokes are plain geometry
  }
  EXPECT_EQ(manager->currentLine.Get(), nullptr);
  // The bars hide while the finger draws and come back when it lifts.
  ASSERT_GE(bars->shown.size(), 2u);
  EXPECT_FALSE(bars->shown.front());
  EXPECT_TRUE(bars->shown.back());
}

TEST_F(DrawScene, StrokePointsAreWhereTheFingerWasInTheWorld) {
  Open();
  Stroke(360);
  LineRenderer* r = Strokes().at(0);
  // (450, 360) and (830, 400) px; 720 px show 10.8 world units about the centre.
  const float unit = 720.0f / 10.8f;
  // One unit is 720 / 10.8 = 66.67 px, so x = 450 lies 190 px left of the centre, at -2.85 units.
  EXPECT_NEAR(r->GetPosition(0).x, (450 - 640) / unit, 0.02f);
  EXPECT_NEAR(r->GetPosition(0).y, 0.0f, 0.02f);
  const Vector3 last = r->GetPosition(r->GetPositionCount() - 1);
  EXPECT_NEAR(last.x, (830 - 640) / unit, 0.02f);
  // Pixel y grows downwards and world y upwards, so ending 40 px below the centre gives -0.6
  // units.
  EXPECT_NEAR(last.y, -40 / unit, 0.02f);
}

TEST_F(DrawScene, ATapWithARoundedToolLeavesADot) {
  Open();
  host->Tap(640, 360);
  auto strokes = Strokes();
  ASSERT_EQ(strokes.size(), 1u);
  // A single point shows nothing, so the tap has to leave a second one. It lies 0.015 units to the
  // left of the first and 0.015 below it, and the rounded ends make the short piece a dot.
  ASSERT_EQ(strokes[0]->GetPositionCount(), 2);
  const Vector3 a = strokes[0]->GetPosition(0), b = strokes[0]->GetPosition(1);
  EXPECT_NEAR(b.x - a.x, -0.015f, 1e-5f);
  EXPECT_NEAR(b.y - a.y, -0.015f, 1e-5f);
  EXPECT_EQ(history->pool.size(), 1u);
}

TEST_F(DrawScene, ATapWithASquareToolLeavesNothingAndKeepsUndoneStrokes) {
  Open({.roundedEdges = false});
  Stroke();
  history->UnDo();
  ASSERT_EQ(history->pool.size(), 1u);
  // A Ref tests false once its object is destroyed, so it can tell a hidden stroke from a
  // destroyed one.
  Ref<GameObject> undone = history->pool[0].transform->GetGameObject();
  host->Tap(640, 360);
  // One more step lets a destruction requested during the tap take effect before the check.
  host->Step();
  EXPECT_TRUE(undone) << "the tap destroyed an undone stroke";
  // The undone stroke stays in the pool beyond the pointer, hence a size of 1 with a pointer of
  // -1.
  EXPECT_EQ(history->pool.size(), 1u);
  EXPECT_EQ(history->Pointer(), -1);
  // Still the order of the first stroke: the tap that left nothing used up no number.
  EXPECT_EQ(contents->currentSortingOrder, 1);
  EXPECT_TRUE(Strokes().empty());  // nothing shows: the undone stroke is hidden, the tap left nothing
}

TEST_F(DrawScene, AStrokeWithoutPointsLeavesHistoryAndOrderAsBefore) {
  Open({.bareLine = true});
  host->Drag({450, 360}, {830, 360}, 0.2f);
  host->Step();
  EXPECT_TRUE(history->pool.empty());
  EXPECT_EQ(history->Pointer(), -1);
  EXPECT_EQ(contents->currentSortingOrder, 0);
  // The Line object itself must be gone too, not just its history entry.
  EXPECT_EQ(host->GetWorld().FindObjectsOfType<Line>().size(), 0u);
}

TEST_F(DrawScene, SlidingOutEndsTheStrokeAndComingBackStartsAnother) {
  Open();
  host->App().InjectPointer(Application::PointerAction::Press, 600, 360);
  host->Step();
  for (float x = 600; x >= 100; x -= 25) {  // out past the left edge of the area (240 px)
    host->App().InjectPointer(Application::PointerAction::Move, x, 360);
    host->Step();
  }
  // The finger is still down here, so it was leaving the area that ended the stroke. With steps of
  // 25 px, x = 250 is the last position inside and 225 the first one outside.
  EXPECT_EQ(manager->currentLine.Get(), nullptr);
  EXPECT_EQ(history->pool.size(), 1u);
  for (float x = 100; x <= 600; x += 25) {
    host->App().InjectPointer(Application::PointerAction::Move, x, 400);
    host->Step();
  }
  // No new press was sent: moving back over the edge, at x = 250, is enough to begin the second
  // stroke.
  EXPECT_NE(manager->currentLine.Get(), nullptr);
  host->App().InjectPointer(Application::PointerAction::Release, 600, 400);
  host->Step();
  EXPECT_EQ(history->pool.size(), 2u);
  EXPECT_EQ(Strokes().size(), 2u);
}

TEST_F(DrawScene, ASecondFingerEndsTheStrokeWhereItIsAndShowsTheBars) {
  Open();
  Finger(Application::PointerAction::Press, 450, 300, 0);
  for (float x = 450; x <= 700; x += 25) Finger(Application::PointerAction::Move, x, 300, 0);
  ASSERT_NE(manager->currentLine.Get(), nullptr);
  // The bars have been called before, so the count is taken here to prove that the second finger
  // causes a fresh call.
  const size_t shownBefore = bars->shown.size();
  Finger(Application::PointerAction::Press, 800, 500, 1);
  EXPECT_EQ(manager->currentLine.Get(), nullptr);
  ASSERT_GT(bars->shown.size(), shownBefore);
  EXPECT_TRUE(bars->shown.back());
  // The first finger goes on moving after its stroke has ended. This must not begin another one,
  // although it is still inside the area.
  Finger(Application::PointerAction::Move, 760, 300, 0);
  Finger(Application::PointerAction::Release, 800, 500, 1);
  Finger(Application::PointerAction::Release, 760, 300, 0);
  ASSERT_EQ(history->pool.size(), 1u);  // kept as it was, and nothing more drawn
  EXPECT_EQ(Strokes().size(), 1u);
  history->UnDo();
  EXPECT_TRUE(Strokes().empty());
}

TEST_F(DrawScene, AStrokeDroppedBeforeItShowsLeavesNoEntryForUndo) {
  Open();
  Stroke(300);
  Finger(Application::PointerAction::Press, 640, 400, 0);  // begun: one point, nothing shows
  Finger(Application::PointerAction::Press, 800, 500, 1);
  Finger(Application::PointerAction::Release, 800, 500, 1);
  Finger(Application::PointerAction::Release, 640, 400, 0);
  EXPECT_EQ(history->pool.size(), 1u);
  // The dropped stroke gives no gap in the numbering: the counter still stands at the one visible
  // stroke.
  EXPECT_EQ(contents->currentSortingOrder, 1);
  history->UnDo();  // one undo takes away the visible stroke
  EXPECT_TRUE(Strokes().empty());
}

TEST_F(DrawScene, ThreeStrokesThreeUndosThenANewStrokeDiscardsThem) {
  Open();
  for (float y : {250.0f, 350.0f, 450.0f}) Stroke(y);
  std::vector<Ref<GameObject>> old;
  for (auto* r : Strokes()) old.push_back(r->GetGameObject());
  ASSERT_EQ(old.size(), 3u);
  for (int i = 0; i < 3; ++i) history->UnDo();
  EXPECT_TRUE(Strokes().empty());
  Stroke(300);
  host->Step();
  for (auto& o : old) EXPECT_FALSE(o);
  EXPECT_EQ(Strokes().size(), 1u);
  EXPECT_EQ(history->pool.size(), 1u);
  // Undoing does not hand orders back. The three old strokes took 1 to 3, so the new one gets 4
  // even though it is alone in the pool.
  EXPECT_EQ(history->pool[0].sortingOrder, 4);
}

TEST_F(DrawScene, RepeatedTextureToolsDrawPlainSquareEndedStrokes) {
  Open({.repeatedTexture = true});
  Stroke();
  LineRenderer* r = Strokes().at(0);
  // The setup leaves roundedEdges true, so the missing caps come from repeatedTexture, which takes
  // precedence.
  EXPECT_EQ(r->numCapVertices, 0);
  EXPECT_EQ(r->texture, nullptr);
}

TEST_F(DrawScene, ToolChangesSetTheKindAndTheStickersHitTesting) {
  Open();
  // Drops the calls made while the scene opened, so that the comparison below covers just the
  // changes in this test.
  bars->stampsRaycast.clear();
  manager->ChangeToolToType(EnumTools::Borrador);
  manager->ChangeToolToType(EnumTools::Borrador);  // already current: nothing
  manager->ChangeToolToType(EnumTools::Sticker);
  manager->ChangeToolToType(EnumTools::Crayon);
  // Four requests give three calls: on for Borrador, nothing for its repeat, on for Sticker and
  // off again for Crayon.
  EXPECT_EQ(bars->stampsRaycast, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Crayon);
  // The crayon kept its colour; the eraser paints with its own gradient whatever it is given.
  EXPECT_EQ(manager->CurrentTool()->GetColor(), Color::Red());
  manager->ChangeToolToType(EnumTools::Borrador);
  manager->ChangeToolColor(Color::Blue());
  // White is the gradient that Data put into the tool's config; the blue given above must not
  // replace it.
  EXPECT_EQ(manager->CurrentTool()->GetColorGradient().Evaluate(0.5f), Color::White());
}

TEST_F(DrawScene, StickerKindPlacesOnATouchInsteadOfDrawing) {
  Open();
  manager->ChangeToolToType(EnumTools::Sticker);
  host->Tap(640, 360);
  EXPECT_TRUE(host->Logged("Start to Stamp"));
  ASSERT_EQ(bars->stamps.size(), 1u);
  // Pixel 640 is the middle of a 1280 px frame, which is x = 0 in the world.
  EXPECT_NEAR(bars->stamps[0].x, 0.0f, 0.02f);
  EXPECT_TRUE(Strokes().empty());
  EXPECT_EQ(manager->CurrentStampSprite(), nullptr);  // no sticker set on this page
}

TEST_F(DrawScene, LeavingTheScreenResetsTheSharedToolState) {
  Open();
  manager->ChangeToolToType(EnumTools::Borrador);
  manager->SetStampIndex(3);
  EXPECT_EQ(Tool::IndexCurrentStamp, 3);
  // Destroys the scene and its objects. From here on the fixture's pointers are stale, so only
  // static members are read.
  host.reset();
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Crayon);
  EXPECT_EQ(Tool::IndexCurrentStamp, 0);
  EXPECT_EQ(DrawToolManager::Instance, nullptr);
}
