/*
 * Checks the arithmetic that places rectangles: canvas scale factors, anchors, pivots, offsets and
 * what survives a resize or a change of parent. Scale factors are tested first as plain numbers,
 * then through a whole bench where a canvas is stepped and world corners are compared with screen
 * pixels. The remaining tests mostly work on bare RectTransforms in a World and read values
 * straight after each setter, with no frame in between. New objects are 100 by 100 with a centred
 * pivot, which many expected numbers rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"

using namespace engine;
using engine::test::RT;
using engine::test::UiBench;

namespace {

// Corners 0 and 2 are lower left and upper right, which is enough for a rect that is not rotated.
// The name is streamed so a failure tells which rect was off.
void ExpectCorners(const RectTransform* rt, Vector2 min, Vector2 max, float tol = 0.05f) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, min.x, tol) << rt->GetName();
  EXPECT_NEAR(c[0].y, min.y, tol) << rt->GetName();
  EXPECT_NEAR(c[2].x, max.x, tol) << rt->GetName();
  EXPECT_NEAR(c[2].y, max.y, tol) << rt->GetName();
}

}  // namespace

TEST(CanvasScaler, ScaleFactorFollowsTheScreenSize) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float scale;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // Width and height ratios against 1280x720 are blended as a geometric mean. For 1024x768 they
  // are 0.8 and 1.0667, and the even match gives sqrt(0.8533) = 0.9238, where a plain average
  // would give 0.9333. Match 0 takes the width ratio and 1 the height ratio. Expand takes the
  // smaller ratio and Shrink the larger: 1.5 and 1.875 for 2400x1080.
  const Case cases[] = {
      {M::MatchWidthOrHeight, 0.5f, {1280, 720}, 1.0f},
      {M::MatchWidthOrHeight, 0.5f, {1920, 1080}, 1.5f},
      {M::MatchWidthOrHeight, 0.5f, {1024, 768}, 0.9238f},
      {M::MatchWidthOrHeight, 0.5f, {2400, 1080}, 1.6771f},
      {M::MatchWidthOrHeight, 0.0f, {1024, 768}, 0.8f},
      {M::MatchWidthOrHeight, 1.0f, {2400, 1080}, 1.5f},
      {M::Expand, 0, {2400, 1080}, 1.5f},
      {M::Shrink, 0, {2400, 1080}, 1.875f},
      {M::Expand, 0, {1024, 768}, 0.8f},
  };
  World world;
  GameObject* go = GameObject::Create("S");
  auto* s = go->AddComponent<CanvasScaler>();
  s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s->referenceResolution = {1280, 720};
  for (const Case& c : cases) {
    s->screenMatchMode = c.mode;
    s->matchWidthOrHeight = c.match;
    EXPECT_NEAR(s->ComputeScaleFactor(c.screen), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y;
  }
  // In this mode the screen size plays no part: the fixed factor comes back as it is.
  s->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s->scaleFactor = 2;
  EXPECT_FLOAT_EQ(s->ComputeScaleFactor({1024, 768}), 2.0f);
}

// The same authored layout at four screen sizes: every rect lands where the anchors say.
class LayoutAtScreenSize : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LayoutAtScreenSize, AnchorsPlaceRectsUnderTheScaledCanvas) {
  auto [w, h] = GetParam();
  UiBench bench(w, h);
  Canvas* canvas = bench.MakeCanvas();
  // The canvas takes its scale and size from the screen during a step, so one has to run before
  // the factor is read.
  bench.Step();
  const float s = canvas->GetScaleFactor();
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  // The canvas is measured in its own units, and multiplying by the scale must give back the
  // screen in pixels.
  EXPECT_NEAR(RT(canvas)->GetSize().x * s, W, 0.01f);
  EXPECT_NEAR(RT(canvas)->GetSize().y * s, H, 0.01f);

  Transform* root = canvas->GetTransform();
  RectTransform* background = bench.Make("Background", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The pivot is the upper right corner, so the offset of -20 is the gap to the screen edges. At
  // 1920x1080 the scale is 1.5 and the rect spans x 1740 to 1890 and y 975 to 1050.
  RectTransform* close = bench.Make("Close", root, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50});
  // With anchors stretched across x, a width of -40 means 40 less than the parent, which leaves 20
  // on each side. On y the anchors coincide, so 80 is the real height.
  RectTransform* bar = bench.Make("Bar", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 80});
  RectTransform* centre =
      bench.Make("Centre", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
  // Its anchors cover the left half of the bar. The bar is centred on the screen, so the right
  // edge falls on W / 2 at any scale.
  RectTransform* inner = bench.Make("Inner", bar, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
  bench.Step();

  ExpectCorners(background, {0, 0}, {W, H});
  ExpectCorners(close, {W - 120 * s, H - 70 * s}, {W - 20 * s, H - 20 * s});
  ExpectCorners(bar, {20 * s, 10 * s}, {W - 20 * s, 90 * s});
  ExpectCorners(centre, {W / 2 - 150 * s, H / 2 - 100 * s}, {W / 2 + 150 * s, H / 2 + 100 * s});
  ExpectCorners(inner, {20 * s, 10 * s}, {W / 2, 90 * s});
  // GetRect is in canvas units, unlike the world corners, so the width is divided by the scale.
  EXPECT_NEAR(background->GetRect().width, W / s, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutAtScreenSize,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1024, 768},
                                           std::pair{2400, 1080}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sizes are joined with an x.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(RectTransform, ScreenResizeReflowsStretchedChildren) {
  UiBench bench(1280, 720);
  Canvas* canvas = bench.MakeCanvas();
  RectTransform* panel =
      bench.Make("Panel", canvas->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
  bench.Step();
  EXPECT_NEAR(panel->GetSize().x, 1180, 0.01f);
  Display::SetSize(1920, 720);  // what the app does on resize; the pipeline also follows the renderer
  // Called directly, so the new size reaches the panel without a frame being run. The scale
  // becomes sqrt(1.5 * 1) = 1.2247, and the panel is about 1467.7 wide.
  Canvas::UpdateCanvases();
  EXPECT_NEAR(panel->GetSize().x, 1920 / canvas->GetScaleFactor() - 100, 0.01f);
}

TEST(RectTransform, OffsetsInsetsAndSizes) {
  World world;
  RectTransform* parent = RT(UI::CreateObject("Parent"));
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = RT(UI::CreateObject("Child", parent));
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // Offsets run from the anchored corners, and the upper right ones are negative when they point
  // inwards: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  EXPECT_EQ(rt->GetSize(), Vector2(360, 140));
  EXPECT_EQ(rt->GetOffsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->GetOffsetMax(), Vector2(-30, -40));
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[0]), Vector2(-190, -80));

  // Pinning to an edge moves both y anchors to that edge and replaces the stretch on y. The x
  // anchors stay at 0 and 1, which the last check depends on.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
  EXPECT_EQ(rt->GetAnchorMin().y, 1.0f);
  EXPECT_EQ(rt->GetAnchorMax().y, 1.0f);
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[1].y, 95, 1e-4f);  // 5 below the parent's top (100)
  EXPECT_NEAR(c[0].y, 45, 1e-4f);

  // Under stretched anchors a width of 100 is stored as a difference of -300 from the parent's
  // 400. At 800 the same difference gives 500.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(rt->GetSize().x, 100, 1e-4f);
  parent->SetSizeDelta({800, 200});  // stretch anchors on x: the child grows with its parent
  EXPECT_NEAR(rt->GetSize().x, 500, 1e-4f);
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  World world;
  RectTransform* parent = RT(UI::CreateObject("Parent"));
  RectTransform* rt = RT(UI::CreateObject("Child", parent));
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetAnchoredPosition({-10, -10});
  // The parent's upper right corner is at 50, 50, and the anchored position is measured from
  // there.
  EXPECT_EQ(Vector2(rt->GetLocalPosition()), Vector2(40, 40));
  rt->SetLocalPosition({0, 0, 0});  // as a tween through Transform would
  EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(-50, -50));
  parent->SetSizeDelta({200, 200});  // the anchored position is kept when the parent grows
  // The corner moves to 100, 100 and the offset of -50 is kept, so the local position follows.
  EXPECT_EQ(Vector2(rt->GetLocalPosition()), Vector2(50, 50));
}

TEST(RectTransform, ReparentingKeepsTheAnchoredOrTheWorldPosition) {
  World world;
  RectTransform* a = RT(UI::CreateObject("A"));
  RectTransform* b = RT(UI::CreateObject("B"));
  b->SetSizeDelta({300, 300});
  b->SetLocalPosition({500, 0, 0});
  RectTransform* child = RT(UI::CreateObject("Child", a));
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({10, 10});
  // Without keeping the world position, the same offset now counts from the lower left corner of
  // b, at 350, -150, and the child jumps to 360, -140.
  child->SetParent(b, false);
  EXPECT_EQ(child->GetAnchoredPosition(), Vector2(10, 10));
  EXPECT_EQ(Vector2(child->GetPosition()), Vector2(500 - 150 + 10, -150 + 10));
  Vector3 world0 = child->GetPosition();
  child->SetParent(a, true);
  EXPECT_EQ(Vector2(child->GetPosition()), Vector2(world0));
  // This time the world position stays and the offset is worked out again from a's corner at -50,
  // -50, giving 410, -90.
  EXPECT_EQ(child->GetAnchoredPosition(), Vector2(world0) - Vector2(-50, -50));
}
