/*
 * Drives a paging strip of 1280-wide pages by button taps, direct calls and simulated swipes, and
 * checks where the strip comes to rest. The fixture builds the scene, opens a page, then steps a
 * world at 60 frames a second while recording each change of the current page. The same fixture
 * serves a strip that stops and bounces at its ends and one that wraps round. Build has to come
 * first, since the other helpers use the objects it creates; Open follows it in the tests that
 * page through the strip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Scripts/Carrousel/Carrousel.h"
#include "Core/Scripts/Carrousel/CarrouselInfinity.h"
#include "Core/Scripts/Carrousel/CarrouselItem.h"
#include "Core/Scripts/Carrousel/CarrouselPaging.h"
#include "Core/Scripts/Carrousel/CarrouselSlide.h"
#include "Core/Scripts/Carrousel/PointSelector.h"
#include "Core/Scripts/Carrousel/PointSlider.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using namespace Merrowind;
using namespace engine;

namespace {

constexpr float PAGE = 1280.0f;

class Page : public CarrouselItem {};

template <class Kind>
class TestCarrousel : public CarrouselPaging<Kind> {
protected:
  // Centre of page i measured along the strip: 640 for page 0, 1920 for page 1. Build places the
  // pages by the same formula and Home negates it, so the three must change together.
  float PageOffset(int i) const override { return PAGE * static_cast<float>(i) + PAGE / 2.0f; }
};

using Bounded = TestCarrousel<Carrousel<Page>>;
using Wrapping = TestCarrousel<CarrouselInfinity<Page>>;

// Serves as the dot prefab, which is a plain function taking the parent. Both images are filled in
// here because DotOn and the colour test read _onImage without a null check.
GameObject* Dot(Transform* parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>("Dot", parent);
  auto* dot = go->AddComponent<PointSlider>();
  dot->_onImage = GameObject::CreateWith<RectTransform>("On", go->GetTransform())->AddComponent<Image>();
  dot->_offImage = GameObject::CreateWith<RectTransform>("Off", go->GetTransform())->AddComponent<Image>();
  return go;
}

template <class C>
class CarrouselFixture : public ::testing::Test {
protected:
  void Build(int pages) {
    Screen::SetSize(1280, 720);
    // Awake is held back until EndConstruction, so the threshold, the dot prefab, the buttons and
    // the page list must all be set between the two calls.
    world.BeginConstruction();  // fields first, then Awake, as a scene build does
    auto* slideGo = GameObject::CreateWith<RectTransform>("Slide");
    slide = slideGo->AddComponent<CarrouselSlide>();
    slide->threshHold = 100.0f;
    dots = GameObject::CreateWith<RectTransform>("Dots")->AddComponent<PointSelector>();
    dots->_prefab = &Dot;
    prev = GameObject::CreateWith<RectTransform>("Prev")->AddComponent<Button>();
    next = GameObject::CreateWith<RectTransform>("Next")->AddComponent<Button>();
    GameObject* container = GameObject::CreateWith<RectTransform>("Container");
    carrousel = container->AddComponent<C>();
    carrousel->previous = prev;
    carrousel->next = next;
    for (int i = 0; i < pages; ++i) {
      GameObject* go = GameObject::CreateWith<RectTransform>("Page" + std::to_string(i), container->GetTransform());
      auto* rt = static_cast<RectTransform*>(go->GetTransform());
      rt->SetSizeDelta({PAGE, 720.0f});
      rt->SetAnchoredPosition({PAGE * static_cast<float>(i) + PAGE / 2.0f, 0.0f});
      carrousel->Items.push_back(go->AddComponent<Page>());
    }
    world.EndConstruction();
  }
  // The single frame at the end puts the opening page into visited, which is why the expected page
  // lists start with it.
  void Open(int page) {
    carrousel->SetPositionByIndex(page);
    carrousel->InitPoints();
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.Step(1.0f / 60.0f);
      // Looks once a frame and stores a page only when it differs from the last one stored, so
      // resting on a page adds nothing, while coming back to it later adds it again.
      if (visited.empty() || visited.back() != carrousel->CurrentIndex) visited.push_back(carrousel->CurrentIndex);
    }
  }
  // Adding a half rounds to the nearest whole frame: 0.27 s is 16.2 frames and runs 16.
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
  float X() const { return carrousel->GetTransform()->GetLocalPosition().x; }
  // The strip moves opposite to the pages: showing page 1, whose centre is at 1920, puts the
  // container at -1920.
  static float Home(int page) { return -(PAGE * static_cast<float>(page) + PAGE / 2.0f); }
  // Gives the index of the lit dot when exactly one is lit. No dot or several dots lit gives -2,
  // which cannot be mistaken for a page.
  int DotOn() const {
    int on = -1, count = 0;
    for (size_t i = 0; i < dots->Points().size(); ++i) {
      if (dots->Points()[i]->_onImage->GetGameObject()->IsActiveSelf()) {
        on = static_cast<int>(i);
        ++count;
      }
    }
    return count == 1 ? on : -2;
  }
  // The first x begins the drag, the rest are drag moves, and the drag ends at the last one. The
  // list must not be empty. No frame is stepped, so requests raised here all come from the
  // handlers themselves.
  void Drag(const std::vector<float>& xs) {
    PointerEventData e;
    e.position = {xs.front(), 300.0f};
    slide->OnBeginDrag(e);
    for (size_t i = 1; i < xs.size(); ++i) {
      e.position = {xs[i], 300.0f};
      slide->OnDrag(e);
    }
    slide->OnEndDrag(e);
  }

  World world;
  C* carrousel = nullptr;
  CarrouselSlide* slide = nullptr;
  PointSelector* dots = nullptr;
  Button* prev = nullptr;
  Button* next = nullptr;
  std::vector<int> visited;
};

using BoundedCarrousel = CarrouselFixture<Bounded>;
using InfiniteCarrousel = CarrouselFixture<Wrapping>;

}  // namespace

TEST_F(BoundedCarrousel, OnePageHidesBothButtonsAndBouncesEitherWay) {
  Build(1);
  Open(0);
  EXPECT_FALSE(prev->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(next->GetGameObject()->IsActiveSelf());
  for (bool toNext : {true, false}) {
    carrousel->SliderMove(toNext);
    EXPECT_TRUE(carrousel->isMoving);
    StepSeconds(0.27f);
    // Near the middle of the bounce the strip is about half a page away, 640 to the left for next
    // and to the right for previous. The margin of 30 is there because the sample is taken on a
    // whole frame.
    EXPECT_NEAR(X(), Home(0) + (toNext ? -PAGE / 2 : PAGE / 2), 30.0f);
    StepSeconds(0.4f);
    EXPECT_FALSE(carrousel->isMoving);
    EXPECT_FLOAT_EQ(X(), Home(0));
    EXPECT_EQ(carrousel->CurrentIndex, 0);
  }
}

TEST_F(BoundedCarrousel, ButtonsShowOnlyWhereTheyLead) {
  Build(3);
  Open(0);
  EXPECT_FALSE(prev->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(next->GetGameObject()->IsActiveSelf());
  next->onClick.Raise();
  StepSeconds(0.6f);
  EXPECT_TRUE(prev->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(next->GetGameObject()->IsActiveSelf());
  next->onClick.Raise();
  StepSeconds(0.6f);
  EXPECT_TRUE(prev->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(next->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(DotOn(), 2);
  EXPECT_FLOAT_EQ(X(), Home(2));
}

TEST_F(BoundedCarrousel, AMoveIsLinearAndLandsExactlyOnThePage) {
  Build(3);
  Open(0);
  carrousel->ChangePage(true);
  std::vector<float> xs{X()};
  // The limit of 100 samples ends the loop even if the move never finishes.
  while (carrousel->isMoving && xs.size() < 100) {
    Step();
    xs.push_back(X());
  }
  ASSERT_GT(xs.size(), 20u);  // 0.45 s at 60 frames a second
  const float step = xs[1] - xs[0];
  // 0.45 s is 27 frames, so a page of 1280 moves by about 47.4 a frame.
  EXPECT_NEAR(step, -PAGE / 27.0f, 0.5f);
  // Stops before the step that lands on the page, because that one may be cut short to end exactly
  // at Home(1).
  for (size_t i = 1; i + 1 < xs.size() && xs[i + 1] != Home(1); ++i) EXPECT_NEAR(xs[i + 1] - xs[i], step, 0.05f);
  EXPECT_FLOAT_EQ(xs.back(), Home(1));
}

TEST_F(BoundedCarrousel, ThreeTapsDuringAMovePageOneAtATimeToTheLast) {
  Build(5);
  Open(0);
  next->onClick.Raise();
  for (int i = 0; i < 3; ++i) next->onClick.Raise();
  // StackMove is the page the queue is heading for: the first tap starts towards 1 and the three
  // others raise the target to 4.
  EXPECT_EQ(carrousel->StackMove, 4);
  StepSeconds(3.0f);
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(carrousel->CurrentIndex, 4);
  EXPECT_EQ(carrousel->StackMove, 4);
  EXPECT_FLOAT_EQ(X(), Home(4));
  EXPECT_EQ(DotOn(), 4);
}

TEST_F(BoundedCarrousel, TapsPastTheEndStopAtCountThenBounceAndClearTheQueue) {
  Build(3);
  Open(0);
  next->onClick.Raise();
  for (int i = 0; i < 5; ++i) next->onClick.Raise();
  // With pages 0 to 2, a target of 3 lies one past the last page. That extra place is what makes
  // the strip bounce once it has reached page 2, after which the target falls back to 2.
  EXPECT_EQ(carrousel->StackMove, 3);  // Count, not beyond
  StepSeconds(1.2f);
  EXPECT_EQ(carrousel->CurrentIndex, 2);
  EXPECT_TRUE(carrousel->isMoving);  // the bounce at the end
  StepSeconds(1.0f);
  EXPECT_FALSE(carrousel->isMoving);
  EXPECT_EQ(carrousel->StackMove, 2);
  EXPECT_FLOAT_EQ(X(), Home(2));
}

TEST_F(BoundedCarrousel, SwipesDuringAMoveAreDroppedButTapsAreQueued) {
  Build(4);
  Open(1);
  carrousel->SliderMove(true);
  carrousel->SliderMove(true);
  // The second swipe came while the first was still moving, so the target is 2 and not 3. The tap
  // below does count and takes it back to 1.
  EXPECT_EQ(carrousel->StackMove, 2);
  carrousel->ChangePage(false);
  EXPECT_EQ(carrousel->StackMove, 1);
  StepSeconds(2.0f);
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 1}));
}

TEST_F(BoundedCarrousel, SetIndexOutsideThePagesChangesNothing) {
  Build(3);
  Open(1);
  for (int bad : {-1, 3}) {
    carrousel->SetIndex(bad);
    carrousel->SetPositionByIndex(bad);
    EXPECT_EQ(carrousel->CurrentIndex, 1);
    EXPECT_EQ(carrousel->StackMove, 1);
    EXPECT_FLOAT_EQ(X(), Home(1));
  }
  carrousel->SetIndex(2);
  EXPECT_EQ(carrousel->CurrentIndex, 2);
}

TEST_F(InfiniteCarrousel, WrapsBothWaysWithOneSlide) {
  Build(4);
  Open(3);
  carrousel->ChangePage(true);
  EXPECT_EQ(carrousel->CurrentIndex, 0);
  StepSeconds(0.6f);
  // The wanted position is read from the page itself and not from Home, so the check holds even if
  // wrapping has moved the page along the strip.
  EXPECT_FLOAT_EQ(X(), -carrousel->Items[0]->GetRectTransformX());
  carrousel->ChangePage(false);
  EXPECT_EQ(carrousel->CurrentIndex, 3);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(X(), -carrousel->Items[3]->GetRectTransformX());
  EXPECT_EQ(DotOn(), 3);
}

TEST_F(InfiniteCarrousel, AQueuePastTheEndRunsOutAfterTheWrap) {
  Build(3);
  Open(1);
  carrousel->ChangePage(true);  // to 2
  for (int i = 0; i < 4; ++i) carrousel->ChangePage(true);
  // Five requests from page 1 would aim at 6, but the target is held at 3, the page count. That
  // leaves one step after page 2, which wraps to page 0 and ends the queue.
  EXPECT_EQ(carrousel->StackMove, 3);
  StepSeconds(5.0f);
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(carrousel->StackMove, carrousel->CurrentIndex);
  EXPECT_FALSE(carrousel->isMoving);

  carrousel->ChangePage(false);  // to 2, wrapping back
  for (int i = 0; i < 4; ++i) carrousel->ChangePage(false);
  StepSeconds(5.0f);
  EXPECT_EQ(carrousel->StackMove, carrousel->CurrentIndex);
  EXPECT_FALSE(carrousel->isMoving);
}

TEST_F(BoundedCarrousel, ALongDragAsksOncePerThresholdAndATurnReanchors) {
  Build(5);
  Open(0);
  std::vector<bool> requests;
  slide->RequestMoveToEvent.Add([&requests](bool toNext) { requests.push_back(toNext); });
  const float thr = slide->scaleThreshHold;
  ASSERT_FLOAT_EQ(thr, 100.0f);

  // 2.5 thresholds to the left, in small steps: two requests for the next page.
  std::vector<float> xs;
  // Runs from 1000 down to 750, so two whole thresholds are covered and the last 50 ask for
  // nothing.
  for (float x = 1000.0f; x >= 1000.0f - 2.5f * thr; x -= 10.0f) xs.push_back(x);
  Drag(xs);
  EXPECT_EQ(requests, (std::vector<bool>{true, true}));

  // One threshold left, then back right: nothing until a whole threshold is covered that way.
  requests.clear();
  xs.clear();
  for (float x = 1000.0f; x >= 1000.0f - 1.2f * thr; x -= 10.0f) xs.push_back(x);
  const float turn = xs.back();
  for (float x = turn + 10.0f; x <= turn + 0.9f * thr; x += 10.0f) xs.push_back(x);
  Drag(xs);
  EXPECT_EQ(requests, (std::vector<bool>{true}));
  // The drag turns at 880 and now goes on to about 990, past the 980 that a threshold counted from
  // the turn needs. Counted from 900, where the first threshold was covered, it would need 1000
  // and ask for nothing.
  for (float x = turn + 0.9f * thr; x <= turn + 1.1f * thr; x += 10.0f) xs.push_back(x);
  // Drag replays the whole path from 1000, so the request to the left is raised again and belongs
  // in the expected list.
  requests.clear();
  Drag(xs);
  EXPECT_EQ(requests, (std::vector<bool>{true, false}));
}

TEST_F(BoundedCarrousel, AnInactiveSlideIgnoresDrags) {
  Build(3);
  Open(0);
  slide->isActive = false;
  int requests = 0;
  slide->RequestMoveToEvent.Add([&requests](bool) { ++requests; });
  Drag({900, 700, 500, 300});
  EXPECT_EQ(requests, 0);
}

TEST_F(BoundedCarrousel, ASwipeTurnsThePageThroughTheSlide) {
  Build(3);
  Open(0);
  Drag({900, 850, 800, 750});
  // The page index changes during the drag itself, before a frame runs; only the strip's position
  // needs the 0.6 s below.
  EXPECT_EQ(carrousel->CurrentIndex, 1);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(X(), Home(1));
}

TEST_F(BoundedCarrousel, DotsTakeTheColourEntriesInTurn) {
  Build(0);
  auto a = Sprite::Create(nullptr), b = Sprite::Create(nullptr);
  dots->allowDiferentColors = true;
  // The second sprite of an entry goes to the lit image. Three dots over two entries use 0, 1, 0,
  // which gives b, a, b.
  dots->colorSprites = {{a, b}, {b, a}};
  dots->InstantiatePoints(3);
  ASSERT_EQ(dots->Points().size(), 3u);
  EXPECT_EQ(dots->Points()[0]->_onImage->sprite, b);
  EXPECT_EQ(dots->Points()[1]->_onImage->sprite, a);
  EXPECT_EQ(dots->Points()[2]->_onImage->sprite, b);
  for (auto* dot : dots->Points()) EXPECT_FALSE(dot->_onImage->GetGameObject()->IsActiveSelf());
  dots->TurnInIndex(7, true);  // no such dot: nothing happens
}
