/*
 * Checks that finished strokes, drawn from one shared picture, look the same as when each line
 * draws itself. The tests draw in the sandbox through its buttons, then render the page twice,
 * with the baker on and with it off, and compare the pixels. Around that they count rebuilds and
 * appends, to show that the picture is redrawn only when a baked stroke changes. Lines in the
 * picture are marked as cached; the stroke under the finger, running drips and strokes above
 * something live that they overlap stay live.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/PaintLine.h"
#include "Games/ArtGames/Draw/StrokeBaker.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RenderPipeline.h"

using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;

namespace {

// Largest channel difference allowed between the baked and the live page: a translucent pixel
// over the background may round differently once through the picture (by 2 at most).
constexpr int TOLERANCE = 2;

struct Difference {
  int max = 0;
  int pixels = 0;  // differing by more than TOLERANCE
};

// Compares the middle of the frame, where the strokes are: the sandbox's buttons at the sides
// animate on their own.
Difference Compare(const PixelBuffer& a, const PixelBuffer& b) {
  Difference d;
  // Frames of different sizes cannot be compared pixel by pixel, so the whole frame counts as
  // different.
  if (a.width != b.width || a.height != b.height) return {255, a.width * a.height};
  // Whole-number arithmetic keeps the bounds exact: in a frame 1280 px wide the columns from 211
  // up to, but not including, 998 are compared.
  const int x0 = a.width * 165 / 1000, x1 = a.width * 78 / 100;
  for (int y = 0; y < a.height; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color32 p = a.At(x, y), q = b.At(x, y);
      const int m =
          std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      // The largest difference is kept even when it is within the tolerance, so a failure message
      // can show how far off the frames are.
      d.max = std::max(d.max, m);
      if (m > TOLERANCE) ++d.pixels;
    }
  return d;
}

class StrokeBakerTest : public ::testing::Test {
protected:
  StrokeBakerTest() {
    host.Start([] { AppStart::LaunchInto("Sandbox/Draw"); });
    host.StepSeconds(0.2f);
    // Both lookups take the first object found, so the sandbox scene has to be running with a
    // baker and contents in it by now.
    baker = host.GetWorld().FindObjectsOfType<StrokeBaker>().front();
    contents = host.GetWorld().FindObjectsOfType<DrawingContents>().front();
  }

  void Stroke(const std::string& tool, int colour, Vector2 from, Vector2 to, float seconds = 0.3f) {
    EXPECT_TRUE(host.TapObject("Canvas/Bars/Tools/" + tool));
    EXPECT_TRUE(host.TapObject("Canvas/Bars/Colors/Color_" + std::to_string(colour)));
    host.Drag(from, to, seconds);
    host.Step();
  }
  // Crossing strokes of every tool, the last ones over the earlier ones.
  void DrawPage() {
    Stroke("Tool_Crayon", 0, {420, 250}, {860, 420});
    Stroke("Tool_Brush", 4, {400, 430}, {880, 260});
    Stroke("Tool_Pencil", 3, {640, 200}, {650, 520});
    Stroke("Tool_Crayon", 2, {450, 330}, {840, 350});
    Stroke("Tool_Eraser", 0, {500, 480}, {780, 300});
  }

  // The next frame as drawn.
  PixelBuffer Frame() {
    // Drawing is forced for this one step, so the pixels read back belong to it and not to an
    // earlier frame.
    host.App().SetDrawEveryFrame(true);
    host.Step();
    host.App().SetDrawEveryFrame(false);
    return host.App().GetRenderer().ReadPixels();
  }
  // The next frame with every line drawing itself.
  PixelBuffer LiveFrame() {
    baker->SetEnabled(false);
    PixelBuffer live = Frame();
    // The baker goes back on at once, so that the rest of the test runs with it as before.
    baker->SetEnabled(true);
    return live;
  }
  // The two frames are taken one step apart, so whatever moves in the compared part of the page
  // would count as a difference. Tests with moving parts have to stop them first.
  void ExpectBakedMatchesLive() {
    PixelBuffer baked = Frame();
    PixelBuffer live = LiveFrame();
    Difference d = Compare(baked, live);
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.max;
  }
  std::vector<LineRenderer*> Lines() { return host.GetWorld().FindObjectsOfType<LineRenderer>(); }
  int CachedCount() {
    auto lines = Lines();
    // The cached flag marks a line that the picture draws, so this should agree with the baker's
    // own count.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](auto* l) { return l->cached; }));
  }

  TestHost host;
  StrokeBaker* baker = nullptr;
  DrawingContents* contents = nullptr;
};

}  // namespace

TEST_F(StrokeBakerTest, FinishedStrokesDrawFromOnePictureThatMatchesLiveDrawing) {
  DrawPage();
  ASSERT_EQ(Lines().size(), 5u);
  EXPECT_EQ(baker->GetBakedCount(), 5);
  EXPECT_EQ(CachedCount(), 5);
  Frame();
  ASSERT_TRUE(baker->GetPicture());
  // Sized to the page (plus its margin), not the screen.
  EXPECT_LT(baker->GetPicture()->GetWidth(), 1280);
  // The picture has one pixel of width for each whole unit of the bake rectangle; a fraction is
  // cut off.
  EXPECT_EQ(baker->GetPicture()->GetWidth(), static_cast<int>(baker->GetBakeRect().width));
  ExpectBakedMatchesLive();
}

TEST_F(StrokeBakerTest, ANewStrokeIsAddedOnTopWithoutARedraw) {
  Stroke("Tool_Brush", 0, {420, 300}, {860, 420});
  Frame();
  // Read after the first frame, so that making the first picture is not counted.
  const int rebuilds = baker->GetRebuildCount(), appends = baker->GetAppendCount();
  Stroke("Tool_Crayon", 4, {400, 430}, {880, 260});
  Frame();
  EXPECT_EQ(baker->GetRebuildCount(), rebuilds);
  // The new stroke lies above everything already baked, so it can be painted onto the picture,
  // with one append and no rebuild.
  EXPECT_EQ(baker->GetAppendCount(), appends + 1);
  ExpectBakedMatchesLive();
}

TEST_F(StrokeBakerTest, TheStrokeUnderTheFingerStaysLive) {
  Stroke("Tool_Crayon", 0, {420, 250}, {860, 420});
  host.App().InjectPointer(Application::PointerAction::Press, 400, 430);
  host.Step();
  for (int i = 1; i <= 12; ++i) {
    // Twelve moves lead from (400, 430) to (880, 262), crossing the baked stroke, so the live line
    // has to appear on top of the picture.
    host.App().InjectPointer(Application::PointerAction::Move, 400.0f + 40.0f * i, 430.0f - 14.0f * i);
    host.Step();
  }
  DrawToolManager* manager = DrawToolManager::Instance;
  ASSERT_TRUE(manager && manager->currentLine);
  LineRenderer* drawing = manager->currentLine->lineRenderer.Get();
  ASSERT_NE(drawing, nullptr);
  EXPECT_GT(drawing->GetPositionCount(), 2);
  EXPECT_FALSE(drawing->cached);
  // Only the first stroke is in the picture while the second is still being drawn.
  EXPECT_EQ(baker->GetBakedCount(), 1);
  ExpectBakedMatchesLive();
  host.App().InjectPointer(Application::PointerAction::Release, 880, 260);
  host.Step(2);
  EXPECT_EQ(baker->GetBakedCount(), 2);
}

struct ChangeCase {
  const char* name;
  // The lines arrive sorted from bottom to top, so l[0] is the lowest stroke of the page and l[4]
  // the highest.
  std::function<void(DrawingContents&, std::vector<LineRenderer*>&)> change;
  // How many of the five strokes remain in the picture. Undoing, hiding or deleting one leaves 4,
  // while raising or recolouring one keeps all 5.
  int bakedAfter;
};

TEST_F(StrokeBakerTest, ChangesToBakedStrokesRedrawThePictureOnceAndItStillMatches) {
  const ChangeCase cases[] = {
      {"undo", [](DrawingContents& c, auto&) { c.GetHistory()->UnDo(); }, 4},
      {"two undos", [](DrawingContents& c, auto&) { c.GetHistory()->UnDo(), c.GetHistory()->UnDo(); }, 3},
      {"delete a middle entry", [](DrawingContents& c, auto&) { c.GetHistory()->DeletePointer(1); }, 4},
      {"bottom stroke raised to the top", [](DrawingContents&, auto& l) { l[0]->sortingOrder = 50; }, 5},
      {"stroke hidden", [](DrawingContents&, auto& l) { l[2]->GetGameObject()->SetActive(false); }, 4},
      {"stroke destroyed", [](DrawingContents&, auto& l) { Destroy(l[3]->GetGameObject()); }, 4},
      {"stroke recoloured", [](DrawingContents&, auto& l) { l[1]->startColor = Color(0.1f, 0.8f, 0.2f); }, 5},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty page, and the step lets the old strokes go before new ones
    // are drawn.
    contents->CleanAll();
    host.Step();
    DrawPage();
    Frame();
    std::vector<LineRenderer*> lines = Lines();
    std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    // Taken after the page has been drawn once, so the difference below belongs to the change
    // alone.
    const int rebuilds = baker->GetRebuildCount();
    c.change(*contents, lines);
    host.Step();
    // Drawing two frames shows that the rebuild happens once and is not repeated. Two undos in the
    // same frame also cost a single rebuild.
    Frame();
    Frame();
    EXPECT_EQ(baker->GetRebuildCount(), rebuilds + 1);
    EXPECT_EQ(baker->GetBakedCount(), c.bakedAfter);
    ExpectBakedMatchesLive();
  }
}

TEST_F(StrokeBakerTest, CleanAllEmptiesAndFreesThePicture) {
  DrawPage();
  Frame();
  ASSERT_TRUE(baker->GetPicture());
  contents->CleanAll();
  host.Step();
  EXPECT_EQ(baker->GetBakedCount(), 0);
  // The picture is given up altogether, not kept as a blank one.
  EXPECT_FALSE(baker->GetPicture());
  ExpectBakedMatchesLive();
}

TEST_F(StrokeBakerTest, SomethingLiveBetweenStrokesKeepsTheStrokesAboveItThatItOverlapsLive) {
  DrawPage();
  std::vector<LineRenderer*> lines = Lines();
  std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  // A picture between the second and third stroke, over the middle of the page.
  const uint8_t green[4] = {30, 160, 60, 200};
  GameObject* sticker = GameObject::Create("Sticker");
  sticker->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  auto* r = sticker->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(Texture::FromPixels(1, 1, green), Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f);
  // The sticker has the same order as the second stroke but counts as lying above it: that stroke
  // may stay in the picture, while the third must be drawn after the sticker.
  r->sortingOrder = lines[1]->sortingOrder;
  host.Step();
  EXPECT_TRUE(lines[0]->cached);
  EXPECT_TRUE(lines[1]->cached);
  EXPECT_FALSE(lines[2]->cached);  // the pencil crosses the middle
  ExpectBakedMatchesLive();
}

TEST_F(StrokeBakerTest, DripsJoinThePictureOnceTheyHaveRun) {
  ASSERT_TRUE(host.TapObject("Canvas/Bars/Drips"));
  // A slow drag of one second leaves time for several drips to start, as they come at least 0.15 s
  // apart.
  Stroke("Tool_Brush", 4, {420, 300}, {860, 330}, 1.0f);
  auto drips = host.GetWorld().FindObjectsOfType<PaintLine>();
  ASSERT_GT(drips.size(), 2u);
  host.StepSeconds(3.0f);
  // Paused, so the running drips stand still while the frames are compared.
  Time::SetTimeScale(0.0f);
  // Frames still pass while time stands still, so the baker can take in finished drips without the
  // others moving on.
  host.Step(120);
  int baked = 0, running = 0;
  for (PaintLine* d : drips) {
    if (d->GetLineRenderer()->cached) {
      ++baked;
      EXPECT_EQ(d->RemainingDistance(), 0.0f);  // finished off exactly where it was going
    } else if (d->RemainingDistance() > 0.0f) {
      ++running;  // (a finished one may wait behind a running one it overlaps)
    }
  }
  // Both kinds have to be present, or the comparison would not cover a page with baked and running
  // drips together.
  EXPECT_GT(baked, 0);
  EXPECT_GT(running, 0);
  ExpectBakedMatchesLive();
  Time::SetTimeScale(1.0f);
  // Long enough for the remaining drips to finish, after which none has a reason to stay live.
  host.StepSeconds(120.0f);
  for (PaintLine* d : drips) EXPECT_TRUE(d->GetLineRenderer()->cached);
  ExpectBakedMatchesLive();
  ASSERT_TRUE(host.TapObject("Canvas/Bars/Drips"));  // the sandbox keeps its setting in a static
}

// A different frame size: the picture follows the page's new place and size.
TEST_F(StrokeBakerTest, AResizedFrameGetsAPictureOfTheNewPageSize) {
  DrawPage();
  Frame();
  const Rect before = baker->GetBakeRect();
  // The frame goes from 16:9 to 4:3, so the page changes its size in pixels and the old picture no
  // longer fits.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends this wrapper's life before the SDL renderer it uses is destroyed below.
    Renderer small(sdl);
    small.SetSoftwareSurface(surface);
    auto draw = [&] {
      RenderPipeline::Main().Render(small);
      return small.ReadPixels();
    };
    draw();  // the app learns the new size
    // The steps let the layout and the picture follow the new size before the baked frame is
    // drawn.
    host.Step(2);
    PixelBuffer baked = draw();
    EXPECT_EQ(baker->GetBakedCount(), 5);
    EXPECT_NE(baker->GetBakeRect().width, before.width);
    EXPECT_EQ(baker->GetPicture()->GetWidth(), static_cast<int>(baker->GetBakeRect().width));
    baker->SetEnabled(false);
    // With the baker off, this step hands the lines back to their own drawing before the live
    // frame is taken.
    host.Step();
    PixelBuffer live = draw();
    baker->SetEnabled(true);
    Difference d = Compare(baked, live);
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.max;
    // When the frames differ and DUMP_DIR is set, both are written there as PNG files to be
    // compared by eye.
    if (getenv("DUMP_DIR") && d.pixels) {
      CpuImage::FromPixels(baked.width, baked.height, baked.rgba)
          ->SavePng(std::string(getenv("DUMP_DIR")) + "/baked.png", false);
      CpuImage::FromPixels(live.width, live.height, live.rgba)
          ->SavePng(std::string(getenv("DUMP_DIR")) + "/live.png", false);
    }
  }
  // The software renderer draws into the surface, so it has to go before the surface is freed.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  host.App().GetRenderer().SetTarget(nullptr);
}
