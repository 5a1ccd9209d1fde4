/*
 * Renders small UI and sprite scenes and checks single pixels of the finished frame. A test builds
 * objects through the UiBench, calls Step to produce a frame, then reads colours back with At and
 * compares them with Near, which takes a tolerance for blending and filtering. Changing a field
 * and stepping again shows that the next frame picks the change up. The tests go from images and
 * masks through sorting, text and outlines to a camera that draws into a texture. Probe points are
 * chosen just inside or outside an edge, so moving a rect means moving its probes too.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::Near;
using engine::test::RT;
using engine::test::SolidTexture;
using engine::test::UiBench;

namespace {

// Equal to the clear colour set by the fixture, so a pixel that matches it was left undrawn.
constexpr Color32 BLACK{0, 0, 0, 255};

// A 1280x720 frame with a canvas at scale 1: canvas units are screen pixels, origin bottom-left.
class Draw : public ::testing::Test {
protected:
  Draw() {
    canvas = bench.MakeCanvas();
    RenderPipeline::Main().clearColor = Color::Black();
  }
  // The zero vectors anchor the rect at the parent's bottom-left corner, so r reads directly as an
  // offset from there and, directly under the canvas, as screen pixels.
  Image* MakeImage(const std::string& name, Transform* parent, Rect r, Color c) {
    RectTransform* rt = bench.Make(name, parent, {0, 0}, {0, 0}, {0, 0}, r.Min(), r.Size());
    Image* img = rt->GetGameObject()->AddComponent<Image>();
    img->color = c;
    return img;
  }
  UiBench bench;
  Canvas* canvas = nullptr;
};

// A 3x3 sprite of 10 px cells: corners red, edges green, centre blue; border 10 px all round.
std::shared_ptr<Sprite> NineSlice() {
  std::vector<uint8_t> px(30 * 30 * 4);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      int cx = x / 10, cy = y / 10;
      // A cell is a corner when neither index is the middle one: (0, 2) is a corner, (1, 0) an
      // edge and (1, 1) the centre. The pattern is symmetric, so it looks the same whichever row
      // comes first.
      bool corner = cx != 1 && cy != 1, centre = cx == 1 && cy == 1;
      // Four bytes per pixel in rows of 30, so pixel (x, y) starts at byte (y * 30 + x) * 4.
      uint8_t* p = px.data() + (y * 30 + x) * 4;
      p[0] = corner ? 255 : 0;
      p[1] = !corner && !centre ? 255 : 0;
      p[2] = centre ? 255 : 0;
      p[3] = 255;
    }
  }
  return Sprite::Create(Texture::FromPixels(30, 30, px.data()), Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100,
                        {10, 10, 10, 10});
}

}  // namespace

TEST_F(Draw, ImageDrawsItsColourAndAlphaInItsRect) {
  Image* img = MakeImage("Img", canvas->GetTransform(), {100, 100, 50, 40}, Color(1, 0, 0, 0.5f));
  img->sprite = Sprite::Create(SolidTexture(8, 8, {255, 255, 255, 255}));
  bench.Step();
  // Half-transparent red over the black clear colour gives 255 * 0.5, about 128, with alpha still
  // full.
  EXPECT_TRUE(Near(bench.At(120, 120), {128, 0, 0, 255}, 3));
  EXPECT_TRUE(Near(bench.At(99, 120), BLACK));
  // The rect covers 100 to 150 across and 100 to 140 up. This probe is just inside the far corner
  // and the next one just outside it.
  EXPECT_TRUE(Near(bench.At(149, 139), {128, 0, 0, 255}, 3));
  EXPECT_TRUE(Near(bench.At(151, 141), BLACK));
  // No sprite: a plain coloured rect.
  img->sprite = nullptr;
  img->color = Color::Green();
  bench.Step();
  EXPECT_TRUE(Near(bench.At(120, 120), {0, 255, 0, 255}));
  // Inactive objects and disabled graphics draw nothing.
  img->SetEnabled(false);
  bench.Step();
  EXPECT_TRUE(Near(bench.At(120, 120), BLACK));
}

TEST_F(Draw, SlicedImageKeepsCornersAndStretchesTheCentre) {
  Image* img = MakeImage("Panel", canvas->GetTransform(), {100, 100, 200, 100}, Color::White());
  img->sprite = NineSlice();
  img->type = Image::Type::Sliced;
  bench.Step(2);
  EXPECT_TRUE(Near(bench.At(104, 104), {255, 0, 0, 255}, 10));  // bottom-left corner, 10 px
  EXPECT_TRUE(Near(bench.At(295, 195), {255, 0, 0, 255}, 10));  // top-right corner
  EXPECT_TRUE(Near(bench.At(200, 104), {0, 255, 0, 255}, 10));  // bottom edge, stretched along
  EXPECT_TRUE(Near(bench.At(104, 150), {0, 255, 0, 255}, 10));  // left edge
  EXPECT_TRUE(Near(bench.At(200, 150), {0, 0, 255, 255}, 10));  // centre
  // Plain scaling would make the left column a third of 200 px wide, about 67 px, and this point
  // green. Slicing keeps it 10 px wide, so x = 115 already lies in the centre.
  EXPECT_TRUE(Near(bench.At(115, 150), {0, 0, 255, 255}, 10));  // the corner did not stretch to 1/3
  // Leaves out the middle cell, so the background shows through there.
  img->fillCenter = false;
  bench.Step();
  EXPECT_TRUE(Near(bench.At(200, 150), BLACK));
}

TEST_F(Draw, FilledImagesShowTheirFraction) {
  Image* img = MakeImage("Bar", canvas->GetTransform(), {0, 0, 200, 100}, Color::White());
  img->sprite = Sprite::Create(SolidTexture(4, 4, {255, 255, 255, 255}));
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Horizontal;
  // A quarter of 200 px is 50 px, so 40 is filled and 60 is not. From the right origin the filled
  // part is 150 to 200, which puts 190 inside and 140 outside.
  img->fillAmount = 0.25f;
  bench.Step();
  EXPECT_TRUE(Near(bench.At(40, 50), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(bench.At(60, 50), BLACK));
  img->fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
  bench.Step();
  EXPECT_TRUE(Near(bench.At(190, 50), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(bench.At(140, 50), BLACK));
  // Radial from the bottom, clockwise, a quarter: the lower-left quarter of the square.
  RT(img)->SetSizeDelta({100, 100});
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillOrigin = static_cast<int>(Image::Origin360::Bottom);
  img->fillClockwise = true;
  bench.Step();
  EXPECT_TRUE(Near(bench.At(20, 20), {255, 255, 255, 255}, 8));
  EXPECT_TRUE(Near(bench.At(80, 20), BLACK, 8));
  EXPECT_TRUE(Near(bench.At(20, 80), BLACK, 8));
  // The sweep goes on clockwise through the upper-left and upper-right quarters. The lower-right
  // one would be filled last and stays empty at 0.75.
  img->fillAmount = 0.75f;
  bench.Step();
  EXPECT_TRUE(Near(bench.At(20, 80), {255, 255, 255, 255}, 8));
  EXPECT_TRUE(Near(bench.At(80, 80), {255, 255, 255, 255}, 8));
  EXPECT_TRUE(Near(bench.At(80, 20), BLACK, 8));
}

TEST_F(Draw, HierarchyOrderCanvasGroupsAndMasks) {
  Image* back = MakeImage("Back", canvas->GetTransform(), {0, 0, 300, 300}, Color::Red());
  Image* front = MakeImage("Front", canvas->GetTransform(), {50, 50, 100, 100}, Color::Green());
  bench.Step();
  EXPECT_TRUE(Near(bench.At(100, 100), {0, 255, 0, 255}));  // later sibling on top
  // Sibling order is draw order: as first sibling Front is drawn before Back and disappears
  // beneath it.
  front->GetTransform()->SetAsFirstSibling();
  bench.Step();
  EXPECT_TRUE(Near(bench.At(100, 100), {255, 0, 0, 255}));
  front->GetTransform()->SetAsLastSibling();

  auto* group = front->GetGameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  bench.Step();
  // Half green over the red of Back gives 128 in both channels. The group's alpha acts on top of
  // the image's own opaque colour.
  EXPECT_TRUE(Near(bench.At(100, 100), {128, 128, 0, 255}, 3));
  group->alpha = 1;

  // A mask on Back clips a child that sticks out of it.
  back->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  // The child spans 250 to 350 and its parent ends at 300, so (280, 280) lies in both and (320,
  // 320) in the child alone.
  Image* child = MakeImage("Child", back->GetTransform(), {250, 250, 100, 100}, Color::Blue());
  bench.Step();
  EXPECT_TRUE(Near(bench.At(280, 280), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(bench.At(320, 320), BLACK));
  EXPECT_TRUE(Near(bench.At(20, 20), BLACK));  // the hidden mask graphic
  Destroy(back->GetComponent<Mask>());
  back->GetGameObject()->AddComponent<RectMask2D>();
  bench.Step();
  // RectMask2D clips the child in the same way but leaves the parent's own image visible, so the
  // red is back where the hidden mask graphic had left black.
  EXPECT_TRUE(Near(bench.At(20, 20), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(bench.At(320, 320), BLACK));
  (void)child;
}

TEST_F(Draw, OverlayCanvasesDrawBySortingOrder) {
  Canvas* top = bench.MakeCanvas("Top");
  top->sortingOrder = 5;
  MakeImage("OnTop", top->GetTransform(), {0, 0, 100, 100}, Color::Blue());
  MakeImage("Below", canvas->GetTransform(), {0, 0, 100, 100}, Color::Red());
  bench.Step();
  EXPECT_TRUE(Near(bench.At(50, 50), {0, 0, 255, 255}));
  // Top was created after the fixture's canvas, so the first check could also pass by creation
  // order. Reversing the order value shows that sortingOrder decides.
  top->sortingOrder = -1;
  bench.Step();
  EXPECT_TRUE(Near(bench.At(50, 50), {255, 0, 0, 255}));
}

TEST_F(Draw, SpritesSortByLayerOrderAndDepthThenCanvases) {
  // The list runs from back to front. It is global state, so the test sets it back to the single
  // Default layer at its end.
  SortingLayers::Set({"Background", "Default", "Front"});
  GameObject* camGo = GameObject::Create("Cam");
  camGo->GetTransform()->SetPosition({0, 0, -10});
  Camera* cam = camGo->AddComponent<Camera>();
  // The size is half the view height: 7.2 units over 720 px. Each 100 px sprite is therefore 1
  // unit wide and covers 590 to 690 across the middle of the frame.
  cam->orthographicSize = 3.6f;  // 100 px per unit at 720
  auto white = Sprite::Create(SolidTexture(100, 100, {255, 255, 255, 255}));
  auto make = [&](const char* name, Color c, const char* layer, int order) {
    auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    sr->sprite = white;
    sr->color = c;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
  };
  SpriteRenderer* a = make("A", Color::Red(), "Default", 1);
  SpriteRenderer* b = make("B", Color::Green(), "Default", 0);
  bench.Step();
  EXPECT_TRUE(Near(bench.At(640, 360), {255, 0, 0, 255}));  // higher order on top
  b->sortingLayerName = "Front";
  bench.Step();
  EXPECT_TRUE(Near(bench.At(640, 360), {0, 255, 0, 255}));  // a later layer beats any order
  b->sortingLayerName = "Default";
  // Level with A again, so that depth alone decides between the two on the next frame.
  b->sortingOrder = 1;
  a->GetTransform()->SetPosition({0, 0, 5});  // same layer and order: the farther one first
  bench.Step();
  EXPECT_TRUE(Near(bench.At(640, 360), {0, 255, 0, 255}));

  // A camera canvas sorts with the sprites by its layer.
  Canvas* camCanvas = bench.MakeCanvas("CamCanvas");
  camCanvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  camCanvas->worldCamera = cam;
  camCanvas->planeDistance = 5;
  camCanvas->sortingLayerName = "Background";
  MakeImage("Sky", camCanvas->GetTransform(), {0, 0, 1280, 720}, Color::Blue());
  bench.Step();
  EXPECT_TRUE(Near(bench.At(640, 360), {0, 255, 0, 255}));
  // This corner is far outside the 100 px sprites, so it shows that the canvas is drawn at all
  // while it lies behind them.
  EXPECT_TRUE(Near(bench.At(10, 10), {0, 0, 255, 255}));
  camCanvas->sortingLayerName = "Front";
  bench.Step();
  EXPECT_TRUE(Near(bench.At(640, 360), {0, 0, 255, 255}));
  SortingLayers::Set({"Default"});
}

TEST_F(Draw, TextIsDrawnCrispAndRenderedOnlyWhenChanged) {
  // A 640x360 reference on a 1280x720 frame doubles each unit, so the label placed at (10, 10)
  // with size 300x100 covers 20 to 620 across and 20 to 220 up in pixels.
  Canvas* big = bench.MakeCanvas("Big", {640, 360}, 0.5f);  // scale factor 2 on this frame
  RectTransform* rt = bench.Make("Label", big->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {300, 100});
  Text* t = rt->GetGameObject()->AddComponent<Text>();
  t->text = "Hello";
  t->fontSize = 30;
  t->color = Color::White();
  bench.Step();
  ASSERT_TRUE(t->GetMesh().mask);
  // Rendered at 2 x 30 px: the texture is as tall as a 60 px line.
  EXPECT_GT(t->GetMesh().mask->GetHeight(), 55);
  bool lit = false;
  // Scans one row through the line of text and stops at the first bright pixel, so the test does
  // not depend on exact glyph shapes.
  for (int x = 20; x < 200 && !lit; x += 2) lit = bench.At(x, 200 - 40).r > 200;
  EXPECT_TRUE(lit);
  const Texture* first = t->GetMesh().mask.get();
  bench.Step(3);
  // Three frames without a change must keep the same texture object; rendering the text again for
  // each frame would replace it.
  EXPECT_EQ(t->GetMesh().mask.get(), first);
  t->color = Color::Red();  // colour alone is a tint: no new texture
  bench.Step();
  EXPECT_EQ(t->GetMesh().mask.get(), first);
  t->text = "Hello!";
  bench.Step();
  EXPECT_NE(t->GetMesh().mask.get(), first);
}

TEST_F(Draw, OutlineDrawsAroundTheText) {
  RectTransform* rt =
      bench.Make("Title", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
  Text* t = rt->GetGameObject()->AddComponent<Text>();
  // A single upright stroke, so the middle row crosses the glyph once and the counts below are
  // easy to reason about.
  t->text = "I";
  t->fontSize = 80;
  t->color = Color::White();
  bench.Step();
  ASSERT_EQ(t->GetMesh().lineCount, 1);
  Rect b = t->GetMesh().bounds;
  // Count lit pixels along the middle row of the glyph with and without an outline.
  auto count = [&](Color32 want) {
    int n = 0;
    // The bounds are relative to the label's rect, which starts at (100, 100), so 100 is added to
    // both axes to get screen pixels.
    int y = static_cast<int>(100 + b.y + b.height / 2);
    // Ten extra pixels on each side leave room for the 3 px outline.
    for (int x = 100 + static_cast<int>(b.x) - 10; x < 100 + static_cast<int>(b.xMax()) + 10; ++x) {
      // The wide tolerance accepts slightly blended pixels, yet it still keeps red and white
      // apart, as they differ by 255 in green and blue.
      n += Near(bench.At(x, y), want, 60) ? 1 : 0;
    }
    return n;
  };
  int white = count({255, 255, 255, 255});
  // Stops the test if the stroke is too thin for the later counts to mean anything.
  ASSERT_GT(white, 3);
  auto* o = rt->GetGameObject()->AddComponent<Outline>();
  o->effectColor = Color::Red();
  o->effectDistance = {3, -3};
  bench.Step();
  // The outline reaches about 3 px to one side, so four red pixels need it on both sides of the
  // stroke.
  EXPECT_GE(count({255, 0, 0, 255}), 4);
  // The outline has to lie behind the glyph: painted over it, it would eat into the white stroke.
  EXPECT_NEAR(count({255, 255, 255, 255}), white, 2);
}

TEST_F(Draw, RawImageShowsItsUvRect) {
  const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};  // red | green
  RectTransform* rt = bench.Make("Photo", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
  RawImage* raw = rt->GetGameObject()->AddComponent<RawImage>();
  raw->texture = Texture::FromPixels(2, 1, px);
  // Selects the right half of the two-pixel texture, which is the green one. Both ends of the 100
  // px rect are probed, so red leaking in at the left would show.
  raw->uvRect = Rect(0.5f, 0, 0.5f, 1);
  bench.Step();
  EXPECT_TRUE(Near(bench.At(10, 50), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(bench.At(90, 50), {0, 255, 0, 255}));
  EXPECT_GT(RenderPipeline::Main().GetDrawCallCount(), 0);
}

TEST_F(Draw, CameraDrawsIntoItsRenderTexture) {
  auto target = RenderTexture::Create(64, 64);
  GameObject* camGo = GameObject::Create("Shot");
  camGo->GetTransform()->SetPosition({0, 0, -10});
  Camera* cam = camGo->AddComponent<Camera>();
  cam->targetTexture = target;
  // 0.64 units of height over 64 px. The 10 px dot at the origin therefore covers about 27 to 37
  // of the target, around the probe at (32, 32).
  cam->orthographicSize = 0.32f;  // 100 px per unit on 64 px
  cam->backgroundColor = Color::Blue();
  auto* sr = GameObject::Create("Dot")->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Create(SolidTexture(10, 10, {255, 0, 0, 255}));  // 0.1 units: 10 px
  bench.Step();
  PixelBuffer px = target->ReadPixels();
  // Ends the test here on a wrong size, before pixels are read at fixed positions.
  ASSERT_EQ(px.width, 64);
  EXPECT_TRUE(Near(px.At(32, 32), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(px.At(2, 2), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(bench.At(32, 32), BLACK));  // nothing of it on the screen
}
