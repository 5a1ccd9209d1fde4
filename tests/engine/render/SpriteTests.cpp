/*
 * Follows a picture from disk to screen: it is loaded with its sidecar through a cache, cut into
 * quads, placed by a camera and drawn, and the drawn pixels are read back. Tests that need files
 * write them through TempAssets before loading. The sprite cache outlives a single test, so the
 * cache tests clear it before they load. The camera tests share a fixture that sets the display to
 * 800 x 600, which the expected points of the round trip are worked out from.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using engine::test::Near;
using engine::test::SoftwareFrame;
using engine::test::SolidTexture;
using engine::test::TempAssets;

TEST(SpriteCache, LoadsThePictureAndItsSidecarOnce) {
  TempAssets assets;
  assets.WritePng("UI/Panel", 40, 20, {10, 20, 30, 255});
  assets.WriteText("UI/Panel.sprite.json", R"({"pivot":[0,1],"border":[1,2,3,4],"ppu":50})");
  SpriteCache::Clear();
  auto s = Sprite::Load("UI/Panel");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetRect(), Rect(0, 0, 40, 20));
  EXPECT_EQ(s->GetPivot(), Vector2(0, 1));
  EXPECT_FLOAT_EQ(s->GetPixelsPerUnit(), 50.0f);
  // The sidecar lists left, top, right, bottom.
  EXPECT_EQ(s->GetBorder(), (SpriteBorder{1, 4, 3, 2}));
  // Pivot (0, 1) is the top left corner, so the sprite hangs below its origin: 40 / 50 = 0.8 units
  // wide and 20 / 50 = 0.4 high, starting at y = -0.4.
  EXPECT_EQ(s->GetBounds(), Rect(0, -0.4f, 0.8f, 0.4f));
  // The same pointer, not just an equal sprite: the second load must come from the cache.
  EXPECT_EQ(Sprite::Load("UI/Panel").get(), s.get());
  EXPECT_EQ(s->GetTexture()->GetPixel(3, 3), (Color32{10, 20, 30, 255}));
  SpriteCache::Clear();
}

TEST(SpriteCache, MissingPictureWarnsOnceAndGivesNull) {
  TempAssets assets;
  SpriteCache::Clear();
  Log::BeginCapture();
  EXPECT_EQ(Sprite::Load("UI/Nothing"), nullptr);
  EXPECT_EQ(Sprite::Load("UI/Nothing"), nullptr);
  auto lines = Log::EndCapture();
  // One line for two loads: the miss is remembered too, so a sprite asked for again and again does
  // not flood the log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_NE(lines[0].text.find("UI/Nothing"), std::string::npos);
}

TEST(SpriteCache, DamagedSidecarKeepsDefaults) {
  TempAssets assets;
  assets.WritePng("Bad", 4, 4, {1, 1, 1, 255});
  // The text stops after "ppu":, so it does not parse as a whole, and the pivot holds a string as
  // well. The picture must still load, with a centred pivot and 100 pixels per unit.
  assets.WriteText("Bad.sprite.json", R"({"pivot":["x",1],"ppu":)");
  SpriteCache::Clear();
  Log::BeginCapture();
  auto s = Sprite::Load("Bad");
  Log::EndCapture();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetPivot(), Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(s->GetPixelsPerUnit(), 100.0f);
  SpriteCache::Clear();
}

TEST(SpriteMesh, SlicedKeepsBordersAndStretchesTheMiddle) {
  auto s = Sprite::Create(SolidTexture(30, 30, {255, 255, 255, 255}), Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100,
                          {10, 10, 10, 10});
  std::vector<TexQuad> q;
  SpriteMesh::Sliced(*s, Rect(0, 0, 100, 50), 1.0f, true, q);
  // Three rows of three. The quads come row by row, so index 0 is the first corner, 4 the centre
  // and 8 the opposite corner.
  ASSERT_EQ(q.size(), 9u);
  EXPECT_EQ(q[0].src, Rect(0, 0, 10, 10));
  EXPECT_EQ(q[0].dst, Rect(0, 0, 10, 10));
  EXPECT_EQ(q[4].src, Rect(10, 10, 10, 10));
  // What the fixed borders leave over: 100 - 10 - 10 = 80 wide and 50 - 10 - 10 = 30 high.
  EXPECT_EQ(q[4].dst, Rect(10, 10, 80, 30));
  EXPECT_EQ(q[8].dst, Rect(90, 40, 10, 10));
  // Too small for the borders: they shrink in proportion.
  q.clear();
  SpriteMesh::Sliced(*s, Rect(0, 0, 10, 50), 1.0f, false, q);
  EXPECT_EQ(q.size(), 6u);  // no centre, no zero-width middle column
  // The side borders want 10 + 10 = 20 of a width of 10, so each is halved to 5. The height of 50
  // has room for both, so that border stays 10.
  EXPECT_EQ(q[0].dst, Rect(0, 0, 5, 10));
}

TEST(SpriteMesh, TiledRepeatsFromTheBottomLeftAndCropsTheRest) {
  auto s = Sprite::Create(SolidTexture(10, 10, {255, 255, 255, 255}));
  std::vector<TexQuad> q;
  SpriteMesh::Tiled(*s, Rect(0, 0, 25, 10), 1.0f, true, q);
  // A width of 25 holds two whole tiles of 10 and a rest of 5. The last quad takes only 5 pixels
  // of the source, so the pattern is cut off and not squeezed.
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[2].dst, Rect(20, 0, 5, 10));
  EXPECT_EQ(q[2].src, Rect(0, 0, 5, 10));
}

class CameraTest : public ::testing::Test {
protected:
  void SetUp() override { Display::SetSize(800, 600); }
  World world;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  struct Case {
    Vector3 position;
    float size;
    Rect viewport;
    Vector2 world;
    Vector2 screen;
  };
  // orthographicSize is half the height of the view. Size 5 shows 10 units on 600 pixels, 60
  // pixels a unit, so world (0, 5) lies 300 above the centre, at 600. In the fourth case the
  // viewport is the right half, 400 to 800, with its centre at 600. In the last, 300 pixels show 2
  // units, 150 a unit, so y = -1 falls from the centre at 150 to 0.
  const Case cases[] = {
      {{0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0}, {400, 300}},
      {{0, 0, -10}, 5, {0, 0, 1, 1}, {0, 5}, {400, 600}},
      {{2, 1, -10}, 5, {0, 0, 1, 1}, {2 + 400.0f / 60.0f, 1}, {800, 300}},
      {{0, 0, -10}, 10, {0.5f, 0, 0.5f, 1}, {0, 0}, {600, 300}},
      {{0, 0, -10}, 1, {0, 0, 1, 0.5f}, {0, -1}, {400, 0}},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Cam");
    go->GetTransform()->SetPosition(c.position);
    Camera* cam = go->AddComponent<Camera>();
    cam->orthographicSize = c.size;
    cam->rect = c.viewport;
    Vector3 s = cam->WorldToScreenPoint(Vector3(c.world.x, c.world.y, 0));
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    // z is the distance from the camera: it stands at -10 and the point at 0. The way back needs
    // the same 10 to land on the plane z = 0 again.
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    Vector3 w = cam->ScreenToWorldPoint(Vector3(c.screen.x, c.screen.y, 10));
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    EXPECT_NEAR(w.z, 0.0f, 1e-4f);
    world.Destroy(go);
    world.Step(0.01f);
  }
}

// An untagged camera serves as long as there is no tagged one. The tag wins although its camera
// came later, and it stops counting once its object is inactive.
TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
  GameObject* a = GameObject::Create("A");
  Camera* ca = a->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), ca);
  GameObject* b = GameObject::Create("B");
  b->SetTag("MainCamera");
  Camera* cb = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), cb);
  b->SetActive(false);
  EXPECT_EQ(Camera::Main(), ca);
}

TEST_F(CameraTest, SpriteRendererDrawsFlippedAndSliced) {
  SoftwareFrame frame(100, 100);
  GameObject* camGo = GameObject::Create("Cam");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 0.5f;  // one world unit fills the frame: 100 px per unit
  // A 2x1 picture, red then green; pivot centre; 2 px per unit → 1 x 0.5 units.
  const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
  auto sprite = Sprite::Create(Texture::FromPixels(2, 1, px), Rect(0, 0, 2, 1), {0.5f, 0.5f}, 2.0f);
  GameObject* go = GameObject::Create("S");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  Renderer& r = *frame.renderer;
  r.BeginFrame();
  r.Clear(Color::Black());
  sr->Render(r, cam->GetWorldToScreenMatrix(), *cam);
  // At 100 pixels a unit the sprite covers x 0 to 100 and y 25 to 75, so (50, 90) stays black. The
  // tolerance of 60 leaves room for the blend between two texels stretched this far.
  EXPECT_TRUE(Near(frame.At(10, 50), {255, 0, 0, 255}, 60));
  EXPECT_TRUE(Near(frame.At(90, 50), {0, 255, 0, 255}, 60));
  EXPECT_TRUE(Near(frame.At(50, 90), {0, 0, 0, 255}));
  sr->flipX = true;
  r.Clear(Color::Black());
  sr->Render(r, cam->GetWorldToScreenMatrix(), *cam);
  EXPECT_TRUE(Near(frame.At(10, 50), {0, 255, 0, 255}, 60));
  // Sliced over a size: the drawn area follows size, not the sprite.
  sr->flipX = false;
  sr->drawMode = SpriteRenderer::DrawMode::Sliced;
  sr->size = {0.2f, 0.2f};
  r.Clear(Color::Black());
  sr->Render(r, cam->GetWorldToScreenMatrix(), *cam);
  // 0.2 units are 20 pixels around the centre, 40 to 60. Pixel 65 would be covered if the sprite's
  // own width of one unit still counted.
  EXPECT_FALSE(Near(frame.At(50, 50), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(65, 50), {0, 0, 0, 255}));
  Rect bounds;
  ASSERT_TRUE(sr->GetWorldBounds(bounds));
  EXPECT_NEAR(bounds.width, 0.2f, 1e-5f);
}

TEST(Texture, APictureIsMeasuredAtLoadAndDecodedOnlyWhenDrawnOnScreen) {
  TempAssets assets;
  assets.WritePng("Far", 30, 10, {200, 0, 0, 255});
  assets.WritePng("Near", 30, 10, {0, 0, 200, 255});
  SoftwareFrame frame(100, 50);
  auto far = Texture::LoadFile(Assets::Resolve("Far", ".png"));
  auto near = Texture::LoadFile(Assets::Resolve("Near", ".png"));
  ASSERT_TRUE(far && near);
  EXPECT_EQ(far->GetWidth(), 30);
  EXPECT_EQ(far->GetHeight(), 10);
  EXPECT_FALSE(far->IsDecoded());
  const Rect whole(0, 0, 30, 10);
  // One entirely off the frame, one on it.
  frame.renderer->DrawTexture(*far, whole, whole, Affine2D::TRS({500, 10}, 0, {1, 1}), Color::White());
  frame.renderer->DrawTexture(*near, whole, whole, Affine2D::TRS({10, 10}, 0, {1, 1}), Color::White());
  frame.renderer->Flush();
  // Checked after Flush, when both draws have been carried out. The far picture starts at x = 500
  // on a frame 100 wide, so none of its pixels were needed.
  EXPECT_FALSE(far->IsDecoded());
  EXPECT_TRUE(near->IsDecoded());
  EXPECT_TRUE(Near(frame.At(15, 15), {0, 0, 200, 255}));
  // Reading its pixels decodes it as well.
  EXPECT_EQ(far->GetPixel(2, 2), (Color32{200, 0, 0, 255}));
  EXPECT_TRUE(far->IsDecoded());
}

TEST(Texture, ADamagedPictureFoundOnlyAtDrawTimeDrawsNothing) {
  TempAssets assets;
  assets.WritePng("Broken", 8, 8, {0, 200, 0, 255});
  std::string file = Assets::Resolve("Broken", ".png");
  auto t = Texture::LoadFile(file);
  ASSERT_TRUE(t);
  // This has to come after LoadFile, which must see a whole file. A PNG's signature and header
  // chunk end at byte 33, so 40 bytes still give the size but no picture data.
  std::filesystem::resize_file(file, 40);  // the header survives, the pixels do not
  SoftwareFrame frame(20, 20);
  frame.renderer->Clear(Color::Black());
  // Capture starts only here, so a line found below comes from the drawing and not from the load.
  Log::BeginCapture();
  frame.renderer->DrawTexture(*t, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8), Affine2D::Identity(), Color::White());
  frame.renderer->Flush();
  auto lines = Log::EndCapture();
  EXPECT_TRUE(Near(frame.At(4, 4), {0, 0, 0, 255}));
  EXPECT_FALSE(lines.empty());
}
