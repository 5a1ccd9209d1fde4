/*
 * Pins down the order in which a world calls component hooks as objects are built, activated,
 * stepped, destroyed and carried across scene loads. Probe components append "label.Hook" to one
 * shared log, and the tests compare that log after a load, an activation or a Step. The fixture
 * empties the log before each test, and many tests clear it again after their set-up so that only
 * the hooks under study remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
public:
  std::string label = "?";
  // May be set after MakeProbe returns, because Start does not run before the next Step.
  bool destroySelfInStart = false;

protected:
  void Awake() override { g_calls.push_back(label + ".Awake"); }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override {
    g_calls.push_back(label + ".Start");
    if (destroySelfInStart) Destroy(GetGameObject());
  }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// The label is also the object's name, so Find("local") and the log entry "local.OnDestroy" speak
// of the same object.
Probe* MakeProbe(const std::string& label, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(label, parent);
  Probe* p = go->AddComponent<Probe>();
  p->label = label;  // an authored field: must be in place before Awake in a built scene
  return p;
}

class HookOrder : public ::testing::Test {
protected:
  void SetUp() override { g_calls.clear(); }
  World world;
};

}  // namespace

TEST_F(HookOrder, SceneObjectsAwakeAndEnableBeforeAnyStart) {
  World::RegisterScene("HookScene", [] {
    MakeProbe("a");
    Probe* b = MakeProbe("b");
    MakeProbe("c", b->GetTransform());
  });
  // The logged names show that Awake waits until MakeProbe has filled in the label; an earlier
  // Awake would log "?.Awake".
  world.LoadSceneNow("HookScene");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                               "c.OnEnable"}));
  g_calls.clear();
  world.Step(1 / 60.0f);
  // A Step finishes one hook for all three probes before it begins the next, whereas waking takes
  // Awake and OnEnable together, object by object.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                                               "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(HookOrder, InactiveObjectAwakesOnlyWhenFirstActivated) {
  // Hooks are held back between BeginConstruction and EndConstruction, which leaves time to
  // deactivate the object before its Awake could run.
  world.BeginConstruction();
  Probe* p = MakeProbe("p");
  p->GetGameObject()->SetActive(false);
  world.EndConstruction();
  world.Step(0.016f);
  EXPECT_TRUE(g_calls.empty());
  p->GetGameObject()->SetActive(true);
  // Both hooks run inside SetActive itself, with no Step in between.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  p->GetGameObject()->SetActive(false);
  EXPECT_EQ(g_calls.back(), "p.OnDisable");
}

TEST_F(HookOrder, DisabledParentDisablesChildren) {
  Probe* parent = MakeProbe("parent");
  Probe* child = MakeProbe("child", parent->GetTransform());
  g_calls.clear();
  parent->GetGameObject()->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
  EXPECT_FALSE(child->IsActiveAndEnabled());
  // The child's own flag stays true; only its state in the hierarchy follows the parent, so
  // reactivating the parent needs no change to the child.
  EXPECT_TRUE(child->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(child->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(HookOrder, DestroyIsDeferredToTheEndOfTheFrameAndNullsRefs) {
  Probe* p = MakeProbe("p");
  Ref<Probe> ref = p;
  Ref<GameObject> goRef = p->GetGameObject();
  // This frame gets Start out of the way, so the log cleared below holds nothing but what follows
  // Destroy.
  world.Step(0.016f);
  g_calls.clear();
  Destroy(p->GetGameObject());
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(p->IsDestroying());
  world.Step(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(ref.Get(), nullptr);
  // It was marked before this frame, so no Update ran; only the tear-down hooks.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(HookOrder, DestroyInStartSkipsUpdateAndRemovesChildren) {
  Probe* p = MakeProbe("p");
  p->destroySelfInStart = true;
  // Held as a Ref because it is tested after the object is gone; a raw pointer would dangle there.
  Ref<Probe> child = MakeProbe("kid", p->GetTransform());
  g_calls.clear();
  world.Step(0.016f);
  EXPECT_FALSE(child);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "p.Update"), 0);
  EXPECT_EQ(world.GetRoots().size(), 0u);
}

TEST_F(HookOrder, SceneLoadKeepsPersistentObjectsAndDestroysTheRest) {
  World::RegisterScene("First", [] {
    Probe* keeper = MakeProbe("keeper");
    DontDestroyOnLoad(keeper->GetGameObject());
    MakeProbe("local");
  });
  World::RegisterScene("Second", [] { MakeProbe("next"); });
  world.LoadSceneNow("First");
  Ref<GameObject> keeper = world.Find("keeper");
  Ref<GameObject> local = world.Find("local");
  // Lets the first scene run its Start hooks before the log is cleared, so the entries below come
  // from the frame that changes scenes.
  world.Step(0.016f);
  g_calls.clear();
  world.LoadScene("Second");
  EXPECT_TRUE(local);  // loads wait for the end of the frame
  world.Step(0.016f);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(local);
  EXPECT_EQ(world.GetActiveScene().GetName(), "Second");
  // The old scene goes before the new one is created.
  auto destroyed = std::find(g_calls.begin(), g_calls.end(), "local.OnDestroy");
  auto created = std::find(g_calls.begin(), g_calls.end(), "next.Awake");
  // Both entries must be found before their positions are compared, since a missing one would give
  // the end iterator and make the order meaningless.
  ASSERT_NE(destroyed, g_calls.end());
  ASSERT_NE(created, g_calls.end());
  EXPECT_LT(destroyed, created);
}

TEST_F(HookOrder, UnknownSceneIsLoggedAndIgnored) {
  Log::BeginCapture();
  world.LoadScene("Nowhere");
  world.Step(0.016f);
  auto lines = Log::EndCapture();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
}

TEST_F(HookOrder, FindWalksPathsIncludingInactive) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B", a->GetTransform());
  b->GetGameObject()->SetActive(false);
  MakeProbe("C", b->GetTransform());
  // B is inactive, yet the path still leads through it to C.
  EXPECT_EQ(world.Find("A/B/C")->GetName(), "C");
  EXPECT_EQ(world.Find("A/X"), nullptr);
  EXPECT_EQ(a->GetComponentInChildren<Probe>(false), a);
  // C is active itself but sits under the inactive B, so with false only A counts; with true all
  // three do.
  EXPECT_EQ(a->GetComponentsInChildren<Probe>(false).size(), 1u);
  EXPECT_EQ(a->GetComponentsInChildren<Probe>(true).size(), 3u);
}

namespace {
// Like a splash that instantiates its managers from Awake while the scene is being built.
class Spawner : public Component {
protected:
  // The two log entries bracket the Instantiate call, so whatever is logged between them ran
  // before that call returned.
  void Awake() override {
    g_calls.push_back("spawner.Awake");
    World::Current()->Instantiate([](Transform*) { return MakeProbe("manager")->GetGameObject(); });
    g_calls.push_back("spawner.AwakeDone");
  }
};
}  // namespace

TEST_F(HookOrder, AnInstantiateFromAwakeDuringASceneBuildWakesItsObjectsAtOnce) {
  World::RegisterScene("Spawning", [] {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    MakeProbe("later");
  });
  world.LoadSceneNow("Spawning");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"spawner.Awake", "manager.Awake", "manager.OnEnable",
                                               "spawner.AwakeDone", "later.Awake", "later.OnEnable"}));
  g_calls.clear();
  world.Step(0.016f);
  // Exactly one Start each: waking an object in the middle of a build must neither lose its Start
  // nor queue it twice.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "manager.Start"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "later.Start"), 1);
}
