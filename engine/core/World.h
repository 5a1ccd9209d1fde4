// The runtime that owns every object and drives a frame: hooks in order, delayed calls,
// routines, deferred destruction and scene loads. Modules plug in as per-phase systems.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

/// Where a system runs within a frame.
enum class Phase {
  Input,        ///< before anything else: poll input, deliver pointer events
  FixedStep,    ///< after the components' FixedUpdate, once per fixed step (physics)
  PostUpdate,   ///< after Update, routines and Invoke (tweens, animators)
  PostLate,     ///< after LateUpdate (layout)
  Render,       ///< draw the frame
  PostRender,   ///< after end-of-frame routines (present, screenshots)
};

/// A function that builds the objects of a scene (or of a template) under parent.
using SceneBuilder = std::function<void()>;
/// A template: builds an object subtree under parent and returns its root.
using Prefab = std::function<GameObject*(Transform* parent)>;

class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this run (one at a time).
  static World* Current() { return _current; }

  /// Runs one frame of dtSeconds real time.
  void Step(float dtSeconds);
  /// Calls OnApplicationQuit on every live component.
  void Quit();

  /// Adds a per-frame system; returns an id for RemoveSystem.
  int AddSystem(Phase phase, std::function<void()> fn);
  void RemoveSystem(int id);

  // Scenes.
  /// Makes a scene loadable by name.
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> RegisteredScenes();
  /// Replaces the active scene at the end of this frame (persistent objects stay).
  void LoadScene(const std::string& name);
  /// Replaces the active scene now; only for boot and tests, never from inside a hook.
  void LoadSceneNow(const std::string& name);
  Scene& GetActiveScene() { return *_activeScene; }
  Scene& GetPersistentScene() { return *_persistentScene; }
  /// Raised after a scene has been built and its objects awoken, with its name.
  Event<const std::string&> SceneLoaded;

  /// Moves the root of go into the scene that survives loads.
  void DontDestroyOnLoad(GameObject* go);
  /// Destroys obj (a GameObject or a Component) at the end of the frame, or after delay seconds.
  void Destroy(Object* obj, float delaySeconds = 0.0f);
  /// Builds a template inside a construction scope and returns its root.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

  /// Finds an object by a path of names from a root ("Canvas/Popup/Ok"), inactive ones too.
  GameObject* Find(std::string_view path) const;
  /// Every live root object, persistent ones first.
  std::vector<GameObject*> GetRoots() const;
  std::vector<GameObject*> GetRoots(const Scene& scene) const;
  /// Every live object with this tag.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  /// Every live component of type T on active objects (enabled or not).
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  /// While a construction scope is open, Awake/OnEnable wait until it closes, so authored
  /// fields set after AddComponent are in place when Awake runs.
  void BeginConstruction() { ++_buildDepth; }
  void EndConstruction();

  // Used by GameObject, Component and Transform.
  void OnObjectCreated(std::unique_ptr<GameObject> go);
  void OnComponentAdded(Component* c);
  void OnActiveChanged(GameObject* go);
  void OnEnabledChanged(Component* c);
  void OnParentChanged(GameObject* go);
  uint64_t AddInvoke(Component* owner, std::function<void()> fn, float delay, float rate, bool repeat);
  void CancelInvokes(Component* owner);
  bool HasInvokes(const Component* owner) const;
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle h);
  void StopRoutines(Component* owner);
  void SetRoutineWait(RoutineState* state, WaitSpec request);
  size_t RoutineCount() const;
  /// The flag that turns true when the routine has ended (nullptr if unknown).
  std::shared_ptr<bool> FinishedFlag(RoutineHandle h) const;

private:
  struct Invocation {
    uint64_t id;
    Component* owner;
    std::function<void()> fn;
    double at;
    float rate;
    bool repeat;
    bool dead = false;
  };
  struct PendingDestroy {
    Object* obj;
    double at;  // unscaled time
  };
  struct System {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  void RunSystems(Phase phase);
  void Refresh(GameObject* go, bool recurse);
  void RefreshComponent(Component* c, bool objectActive);
  void RunStarts();
  void RunInvokes();
  void ResumeRoutines(bool endOfFrame);
  void Resume(RoutineState* s);
  void FlushDestroys();
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  void MarkDestroying(GameObject* go);
  void Collect();
  void UnloadActiveScene();

  static inline World* _current = nullptr;
  static std::map<std::string, SceneBuilder>& Registry();

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _components;
  std::unordered_set<const void*> _freed;
  std::vector<Component*> _startQueue;
  std::vector<GameObject*> _pendingRefresh;
  std::vector<PendingDestroy> _destroyQueue;
  std::vector<Invocation> _invokes;
  std::vector<std::unique_ptr<RoutineState>> _routines;
  std::vector<System> _systems;
  std::unique_ptr<Scene> _activeScene;
  std::unique_ptr<Scene> _persistentScene;
  std::string _pendingScene;
  bool _hasPendingScene = false;
  int _buildDepth = 0;
  int _nextSystemId = 1;
  uint64_t _nextInvokeId = 1;
  uint64_t _nextRoutineId = 1;
  double _fixedAccumulator = 0.0;
  bool _quitting = false;
};

/// Shorthand for World::Current()->Destroy.
void Destroy(Object* obj, float delaySeconds = 0.0f);
/// Shorthand for World::Current()->Instantiate.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// Shorthand for World::Current()->DontDestroyOnLoad.
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> out;
  for (Component* c : _components) {
    if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroying() && c->GetGameObject()->IsActiveInHierarchy()) {
      out.push_back(t);
    }
  }
  return out;
}

}  // namespace engine
