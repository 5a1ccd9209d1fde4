#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Core/Scripts/Canvas/AvailableColors.h"
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/CongratulationsGlobos/Globo.h"
#include "Core/Scripts/CongratulationsGlobos/GlobosPanel.h"
#include "Services/Core/Implementations/Congratulations/CongratulationsImplementation.h"
#include "Services/Core/Implementations/Congratulations/FakeCongratulations.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using namespace Merrowind;
using namespace engine;

namespace {

/// Logs when its object is shown, so tests can see the order things come up in.
class ShownProbe : public Component {
protected:
  void OnEnable() override { Log::Info("shown " + GetName()); }
};

/// A world stepped at 60 frames a second with an in-memory preference store and a log capture.
class CelebrationWorld : public ::testing::Test {
protected:
  CelebrationWorld() {
    PreferenceStore::SetMain(&prefs);
    Log::SetEcho(false);
    Log::BeginCapture();
    // A fixed seed makes the drawn colours and speeds the same on each run, which the comparisons
    // between showings depend on.
    Random::Seed(7);
  }
  // The close event is static and outlives the test, so handlers that capture a test's locals have
  // to be gone before the next one. The store is detached here too, while prefs still exists.
  ~CelebrationWorld() override {
    // One by one: removing several handlers at once is not reliable outside a raise.
    for (auto id : listeners) Congratulations::PanelCloseEvent.Remove(id);
    Log::EndCapture();
    Log::SetEcho(true);
    PreferenceStore::SetMain(nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
  // Passes when the given lines occur in this order, with any others allowed between them. For
  // "shown Globos", something else, "shown Panel", next goes 1, 1, 2 and matches the two lines
  // asked for.
  bool LoggedInOrder(const std::vector<std::string>& lines) const {
    size_t next = 0;
    for (const auto& line : Log::Captured()) {
      if (next < lines.size() && line.text == lines[next]) ++next;
    }
    return next == lines.size();
  }

  PreferenceStore prefs;
  World world;
  std::vector<Event<>::Id> listeners;
};

/// A panel over a balloons layer of `count` balloons in a sky scaled `unit` times.
class Celebration : public CelebrationWorld {
protected:
  explicit Celebration(int count = 6, float unit = 100.0f) {
    world.BeginConstruction();
    layer = GameObject::CreateWith<RectTransform>("Globos");
    layer->AddComponent<ShownProbe>();
    sky = GameObject::CreateWith<RectTransform>("Sky", layer->GetTransform());
    // One unit in the sky is 100 in the world, so a balloon with speed 4 rises 400 a second.
    sky->GetTransform()->SetLocalScale({unit, unit, 1.0f});
    for (int i = 0; i < count; ++i) {
      GameObject* go =
          GameObject::CreateWith<RectTransform>("Globo" + std::to_string(i), sky->GetTransform());
      // Six balloons stand at x from -5 to 5 and y from -2 down to -7. No two share a place, so
      // each has its own start to return to.
      go->GetTransform()->SetLocalPosition({i * 2.0f - 5.0f, -2.0f - i, 0.0f});
      go->AddComponent<Image>();
      globos.push_back(go->AddComponent<Globo>());
    }
    auto palette = std::make_shared<AvailableColors>();
    // The red part grows by 6 with each entry, from 0 to 234, so all 40 colours differ and a new
    // draw can be told from the old one.
    for (int i = 0; i < 40; ++i)
      palette->_colors.push_back(Color::FromBytes(i * 6, 255 - i * 6, (i * 37) % 256));
    layer->AddComponent<GlobosPanel>()->colors = palette;
    // Both objects are switched off before construction ends, so the probes stay quiet until a
    // test shows the panel.
    layer->SetActive(false);
    panelObject = GameObject::CreateWith<RectTransform>("Panel");
    panelObject->AddComponent<ShownProbe>();
    panel = panelObject->AddComponent<Congratulations>();
    panel->GlobosCanvas = layer;
    panelObject->SetActive(false);
    world.EndConstruction();
    Step();
  }

  std::vector<Color> Colours() const {
    std::vector<Color> out;
    for (Globo* g : globos) out.push_back(g->GetComponent<Image>()->color);
    return out;
  }
  std::vector<float> Speeds() const {
    std::vector<float> out;
    for (Globo* g : globos) out.push_back(g->speed);
    return out;
  }

  GameObject* layer = nullptr;
  GameObject* sky = nullptr;
  GameObject* panelObject = nullptr;
  Congratulations* panel = nullptr;
  std::vector<Globo*> globos;
};

}  // namespace

// ----- balloons ---------------------------------------------------------------------------

TEST_F(Celebration, EachShowingRecoloursAndRespeedsEveryBalloonFromItsFirstPlaceEvenPoppedOnes) {
  panel->Show();
  const std::vector<Color> firstColours = Colours();
  const std::vector<float> firstSpeeds = Speeds();
  StepSeconds(1.0f);
  for (Globo* g : globos) EXPECT_GT(g->GetTransform()->GetLocalPosition().y, g->GetInitialPos().y);
  PointerEventData tap;
  // Pops the balloon by calling its handler directly, with no hit test. It stays hidden into the
  // first pass of the loop below, which checks that it comes back.
  globos[2]->OnPointerDown(tap);
  EXPECT_FALSE(globos[2]->gameObject().IsActiveSelf());
  panel->CloseWindows();

  for (int showing = 0; showing < 3; ++showing) {
    panel->Show();
    for (Globo* g : globos) {
      EXPECT_TRUE(g->gameObject().IsActiveInHierarchy()) << g->GetName();
      // Compared before a frame has run, so the match is exact and shows a full reset to the
      // starting place.
      EXPECT_EQ(g->GetTransform()->GetLocalPosition(), g->GetInitialPos()) << g->GetName();
    }
    // Whole lists are compared, so one balloon with a new colour is enough to pass.
    EXPECT_NE(Colours(), firstColours);
    EXPECT_NE(Speeds(), firstSpeeds);
    StepSeconds(0.5f);
    panel->CloseWindows();
  }
}

TEST_F(Celebration, SpeedsAreWholeUnitsFromFourToEightBothIncluded) {
  std::set<float> seen;
  // 100 showings of six balloons give 600 draws, enough to meet all five speeds in practice.
  // Comparing the whole set also rules out 3, 9 and fractions.
  for (int showing = 0; showing < 100; ++showing) {
    panel->Show();
    for (float s : Speeds()) seen.insert(s);
    panel->CloseWindows();
  }
  EXPECT_EQ(seen, (std::set<float>{4.0f, 5.0f, 6.0f, 7.0f, 8.0f}));
}

TEST_F(Celebration, BalloonsRiseStraightUpInTheirLayersUnitsAndKeepGoingPastTheTop) {
  sky->GetTransform()->SetLocalRotation(30.0f);  // a turned layer still lets them rise straight up
  panel->Show();
  std::vector<Vector3> from;
  for (Globo* g : globos) from.push_back(g->GetTransform()->GetPosition());
  Step(30);
  const float unit = sky->GetTransform()->GetLossyScale().y;
  for (size_t i = 0; i < globos.size(); ++i) {
    const Vector3 now = globos[i]->GetTransform()->GetPosition();
    EXPECT_NEAR(now.x, from[i].x, 1e-3f);
    // 30 frames are half a second, so speed 4 at scale 100 gives a rise of 200, with 2 allowed
    // either way.
    EXPECT_NEAR(now.y - from[i].y, globos[i]->speed * 0.5f * unit, unit * 0.02f);
  }
  StepSeconds(10.0f);  // far above any screen: still there, still rising
  for (Globo* g : globos) EXPECT_TRUE(g->gameObject().IsActiveInHierarchy());
}

TEST_F(Celebration, PausedTimeHoldsTheBalloons) {
  panel->Show();
  Step();
  const Vector3 at = globos[0]->GetTransform()->GetPosition();
  Time::SetTimeScale(0.0f);
  Step(20);
  // The time scale is shared by everything, so it has to return to 1 before another test steps a
  // world.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(globos[0]->GetTransform()->GetPosition(), at);
}

// ----- the panel --------------------------------------------------------------------------

TEST_F(Celebration, ShowBringsUpTheBalloonsThenThePanel) {
  panel->Show();
  EXPECT_TRUE(layer->IsActiveSelf());
  EXPECT_TRUE(panelObject->IsActiveSelf());
  EXPECT_TRUE(LoggedInOrder({"shown Globos", "shown Panel"}));
}

TEST_F(Celebration, ClosingHidesBothThenTellsEveryListenerInOrderThenTheScene) {
  std::vector<std::string> calls;
  auto record = [&](const std::string& who) {
    // Marks a caller if the layer or the panel is still active at that moment. The plain names
    // expected below therefore also prove that both were hidden first.
    calls.push_back(who + (layer->IsActiveSelf() || panelObject->IsActiveSelf() ? " while shown" : ""));
  };
  listeners.push_back(Congratulations::PanelCloseEvent.Add([&] { record("first game"); }));
  listeners.push_back(Congratulations::PanelCloseEvent.Add([&] { record("second game"); }));
  panel->closed_panel.Add([&] { record("scene"); });
  panel->Show();
  panel->CloseWindows();
  EXPECT_EQ(calls, (std::vector<std::string>{"first game", "second game", "scene"}));
}

TEST_F(Celebration, ClosingWithNoListenerStillRunsTheScenesCallbacks) {
  // The event is static, so a handler left by an earlier test would make this case pointless.
  ASSERT_TRUE(Congratulations::PanelCloseEvent.Empty());
  int closed = 0;
  panel->closed_panel.Add([&] { ++closed; });
  panel->Show();
  panel->CloseWindows();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panelObject->IsActiveSelf());
}

TEST_F(Celebration, ShowWithDelayBringsUpTheHiddenPanelOnceWhenTheDelayIsOver) {
  // The panel is inactive while it waits, so the delay has to run without its object being active.
  // It is due at 102 frames; the checks come after 96 and 105.
  panel->ShowWithDelay(1.7f);
  StepSeconds(1.6f);
  EXPECT_FALSE(panelObject->IsActiveSelf());
  StepSeconds(0.15f);
  EXPECT_TRUE(panelObject->IsActiveSelf());
  EXPECT_TRUE(layer->IsActiveSelf());
  panel->CloseWindows();
  // Waits well past the delay again to show that it brings the panel up only once.
  StepSeconds(3.0f);
  EXPECT_FALSE(panelObject->IsActiveSelf());
}

// ----- the stand-in and the interface form ------------------------------------------------

TEST_F(CelebrationWorld, TheStandInClosesByItselfAfterExactlyThreeSecondsAndOnlyOnce) {
  world.BeginConstruction();
  GameObject* go = GameObject::Create("Fake");
  auto* fake = go->AddComponent<FakeCongratulations>();
  go->SetActive(false);
  world.EndConstruction();
  int closed = 0;
  fake->closed_panel.Add([&] { ++closed; });
  Step();
  fake->Show();
  EXPECT_TRUE(go->IsActiveSelf());
  Step(179);  // 2.983 s
  EXPECT_TRUE(go->IsActiveSelf());
  EXPECT_EQ(closed, 0);
  Step(2);
  EXPECT_FALSE(go->IsActiveSelf());
  EXPECT_EQ(closed, 1);
  StepSeconds(6.0f);
  EXPECT_EQ(closed, 1);
}

TEST_F(CelebrationWorld, TheStandInCanBeShownLaterWhileHidden) {
  GameObject* go = GameObject::Create("Fake");
  auto* fake = go->AddComponent<FakeCongratulations>();
  go->SetActive(false);
  fake->ShowWithDelay(0.5f);
  StepSeconds(0.4f);
  EXPECT_FALSE(go->IsActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(go->IsActiveSelf());
  // Shown at about 0.5 s and due to close at about 3.5 s; the steps add up to 3.6 s.
  StepSeconds(3.0f);
  EXPECT_FALSE(go->IsActiveSelf());
}

TEST_F(CelebrationWorld, TheInterfaceFormShowsThroughTheSceneAndCallsTheLatestCallbackBack) {
  GameObject* go = GameObject::Create("Game");
  auto* impl = go->AddComponent<CongratulationsImplementation>();
  ICongratulations* congratulations = impl;
  int shown = 0;
  std::vector<std::string> called;
  impl->_showCongratulations.Add([&] { ++shown; });
  congratulations->ShowCongratulations();
  EXPECT_EQ(shown, 1);

  congratulations->SetCallback([&] { called.push_back("first"); });
  // Setting a callback replaces the one before it, so only "second" is called.
  congratulations->SetCallback([&] { called.push_back("second"); });
  congratulations->ShowCongratulationsWithDelay(0.3f);
  // The delay of 0.3 s is 18 frames. This stops at 12, and the next step brings it to 21.
  Step(12);  // 0.2 s
  EXPECT_EQ(shown, 1);
  StepSeconds(0.15f);
  EXPECT_EQ(shown, 2);
  impl->ExecuteCallback();
  EXPECT_EQ(called, std::vector<std::string>{"second"});
}

TEST_F(CelebrationWorld, ExecuteCallbackWithoutACallbackDoesNothing) {
  GameObject* go = GameObject::Create("Game");
  auto* impl = go->AddComponent<CongratulationsImplementation>();
  int shown = 0;
  impl->_showCongratulations.Add([&] { ++shown; });
  impl->ExecuteCallback();
  Step();
  EXPECT_EQ(shown, 0);
  // Doing nothing includes staying quiet: not even a warning may be logged.
  EXPECT_TRUE(Log::Captured().empty());
}
