/*
 * Runs the frame loop and the life cycle of objects, components, routines and scenes. Step fixes
 * the order of hooks and systems, and ends with queued destruction and then a pending scene load.
 * Creation, activation and parent changes funnel into RefreshComponent, which decides when Awake
 * and OnEnable run and queues Start. Destruction works in stages: objects are marked, their hooks
 * run, their addresses go into _freed, and Collect releases the memory. Until then pointers held
 * by running loops stay valid, so those loops test _freed and the destroying flags.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/RoutineState.h"

namespace engine {

std::map<std::string, SceneBuilder>& World::Registry() {
  // A function-local static is built on first use, so scenes can be registered from static
  // initialisers in other source files.
  static std::map<std::string, SceneBuilder> registry;
  return registry;
}

World::World()
    : _activeScene(std::make_unique<Scene>("Untitled")),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")) {
  assert(!_current && "one World at a time");
  _current = this;
  Time::Reset();
}

World::~World() {
  // Tear down as a scene unload would, so OnDisable/OnDestroy still run.
  for (auto& r : _routines) {
    // Finished routines have had their handle cleared, so this destroys suspended frames only.
    if (r->handle) r->handle.destroy();
  }
  _routines.clear();
  std::vector<GameObject*> roots = GetRoots();
  for (GameObject* go : roots) DestroyNow(go);
  Collect();
  _objects.clear();
  // Cleared last, because the hooks run above may still go through World::Current().
  _current = nullptr;
}

// ----- frame -----------------------------------------------------------------------------

void World::Step(float dtSeconds) {
  Time::Advance(dtSeconds);
  RunSystems(Phase::Input);

  _fixedAccumulator += Time::DeltaTime();
  const double fixed = Time::FixedDeltaTime();
  int steps = 0;
  // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The limit
  // of 8 stops a slow frame from demanding ever more steps.
  while (_fixedAccumulator >= fixed && steps < 8) {
    _fixedAccumulator -= fixed;
    ++steps;
    // Run before each fixed step so that Start precedes a component's first FixedUpdate.
    RunStarts();
    // The count is taken up front and elements are read by index: a hook may append components,
    // which can reallocate the vector, and the new ones wait for a later pass.
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = _components[i];
      if (c && c->_enabledActive && c->_started && !c->_destroying) c->FixedUpdate();
    }
    RunSystems(Phase::FixedStep);
  }
  // Reaching the limit drops the backlog, so simulated time falls behind instead of catching up
  // over later frames.
  if (steps == 8) _fixedAccumulator = 0.0;

  RunStarts();
  {
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = _components[i];
      if (c && c->_enabledActive && c->_started && !c->_destroying) c->Update();
    }
  }
  RunInvokes();
  ResumeRoutines(false);
  RunSystems(Phase::PostUpdate);
  {
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = _components[i];
      if (c && c->_enabledActive && c->_started && !c->_destroying) c->LateUpdate();
    }
  }
  RunSystems(Phase::PostLate);
  RunSystems(Phase::Render);
  // This second pass resumes only the routines waiting for the end of the frame.
  ResumeRoutines(true);
  RunSystems(Phase::PostRender);
  FlushDestroys();
  if (_hasPendingScene) {
    // Cleared before loading, so a LoadScene call made during the load stays pending for the next
    // frame.
    _hasPendingScene = false;
    LoadSceneNow(_pendingScene);
  }
}

void World::Quit() {
  if (_quitting) return;
  // Set before the hooks, so a hook that calls Quit again returns at once.
  _quitting = true;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c && c->_awoken && !c->_destroying) c->OnApplicationQuit();
  }
}

int World::AddSystem(Phase phase, std::function<void()> fn) {
  _systems.push_back({_nextSystemId, phase, std::move(fn)});
  return _nextSystemId++;
}

void World::RemoveSystem(int id) {
  std::erase_if(_systems, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(Phase phase) {
  for (size_t i = 0; i < _systems.size(); ++i) {
    if (_systems[i].phase == phase) {
      // The function is copied because a system may add or remove systems, which could move or
      // destroy the stored one while it runs.
      auto fn = _systems[i].fn;
      fn();
    }
  }
}

// ----- scenes ----------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { Registry()[name] = std::move(builder); }

bool World::HasScene(const std::string& name) { return Registry().contains(name); }

std::vector<std::string> World::RegisteredScenes() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Registry()) names.push_back(name);
  return names;
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  // Overwrites an earlier request, so the last valid LoadScene of a frame wins.
  _pendingScene = name;
  _hasPendingScene = true;
}

void World::LoadSceneNow(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  // Must precede the replacement of _activeScene, since the unload finds its roots by comparing
  // against that scene.
  UnloadActiveScene();
  _activeScene = std::make_unique<Scene>(name);
  // Copied so that registering the same name again from inside the builder doesn't destroy the
  // function being run.
  SceneBuilder builder = it->second;
  // The scope holds back Awake until the builder has returned, so hooks see the complete scene.
  BeginConstruction();
  builder();
  EndConstruction();
  SceneLoaded.Raise(name);
}

void World::UnloadActiveScene() {
  std::vector<GameObject*> roots = GetRoots(*_activeScene);
  // All roots are marked before any hook runs, so OnDisable and OnDestroy already see the other
  // roots as going away.
  for (GameObject* go : roots) MarkDestroying(go);
  for (GameObject* go : roots) DestroyNow(go);
  // Has to happen before Collect, which deletes the objects and empties _freed; the queue would
  // otherwise keep dangling pointers.
  std::erase_if(_destroyQueue, [this](const PendingDestroy& p) { return _freed.contains(p.obj); });
  Collect();
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Starts at the root because a tree belongs to one scene: passing a child moves its ancestors
  // and their other descendants too.
  Transform* root = go->GetTransform()->GetRoot();
  std::vector<GameObject*> stack{root->GetGameObject()};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->_scene = _persistentScene.get();
    for (Transform* c : g->GetTransform()->GetChildren()) stack.push_back(c->GetGameObject());
  }
}

std::vector<GameObject*> World::GetRoots() const {
  std::vector<GameObject*> out = GetRoots(*_persistentScene);
  std::vector<GameObject*> active = GetRoots(*_activeScene);
  out.insert(out.end(), active.begin(), active.end());
  return out;
}

std::vector<GameObject*> World::GetRoots(const Scene& scene) const {
  std::vector<GameObject*> out;
  for (const auto& go : _objects) {
    if (go && go->_scene == &scene && !go->GetTransform()->GetParent() && !go->_destroying) {
      out.push_back(go.get());
    }
  }
  return out;
}

GameObject* World::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* root : GetRoots()) {
    if (root->GetName() != rootName) continue;
    if (rest.empty()) return root;
    // When the rest of the path is not under this root, the search goes on to the next root with
    // the same name.
    if (Transform* t = root->GetTransform()->Find(rest)) return t->GetGameObject();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& go : _objects) {
    if (go && !go->_destroying && go->_tag == tag) out.push_back(go.get());
  }
  return out;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
  BeginConstruction();
  GameObject* root = prefab(parent);
  EndConstruction();
  return root;
}

// ----- activation ------------------------------------------------------------------------

void World::EndConstruction() {
  assert(_buildDepth > 0);
  // Only the outermost scope flushes. The depth is then 0, so an Instantiate inside a hook opens
  // and flushes a scope of its own.
  if (--_buildDepth > 0) return;
  // An Awake may build more (a nested Instantiate flushes its own batch); anything queued
  // while this batch runs is taken in the next round.
  while (!_pendingRefresh.empty()) {
    // Moved out because hooks may append to _pendingRefresh while the batch is walked.
    std::vector<GameObject*> batch = std::move(_pendingRefresh);
    _pendingRefresh.clear();
    for (GameObject* go : batch) {
      // An object is queued once per added component, so duplicates are common; they do no harm,
      // since a refresh acts only on a change of state.
      if (!_freed.contains(go) && !go->_destroying) Refresh(go, true);
    }
  }
}

void World::OnObjectCreated(std::unique_ptr<GameObject> go) { _objects.push_back(std::move(go)); }

void World::OnComponentAdded(Component* c) {
  _components.push_back(c);
  if (dynamic_cast<Transform*>(c)) return;  // transforms have no hooks worth running
  if (_buildDepth > 0) {
    _pendingRefresh.push_back(c->GetGameObject());
  } else {
    // Outside a construction scope Awake and OnEnable run right here, before the caller can set
    // any fields.
    RefreshComponent(c, c->GetGameObject()->IsActiveInHierarchy());
  }
}

void World::OnActiveChanged(GameObject* go) {
  if (_buildDepth > 0) {
    _pendingRefresh.push_back(go);
  } else {
    Refresh(go, true);
  }
}

void World::OnEnabledChanged(Component* c) {
  if (_buildDepth > 0) {
    _pendingRefresh.push_back(c->GetGameObject());
  } else {
    RefreshComponent(c, c->GetGameObject()->IsActiveInHierarchy());
  }
}

void World::OnParentChanged(GameObject* go) {
  if (_buildDepth > 0) {
    _pendingRefresh.push_back(go);
  } else {
    Refresh(go, true);
  }
  // Only components on the moved object itself are told, not those of its descendants, and this
  // isn't postponed by a construction scope.
  for (size_t i = 0; i < go->_components.size(); ++i) {
    Component* c = go->_components[i].get();
    if (c->_awoken && !c->_destroying) c->OnTransformParentChanged();
  }
}

void World::Refresh(GameObject* go, bool recurse) {
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < go->_components.size(); ++i) {
    Component* c = go->_components[i].get();
    if (dynamic_cast<Transform*>(c)) continue;
    // The active state is read again for each component, because the hook of an earlier one may
    // have deactivated the object.
    RefreshComponent(c, go->IsActiveInHierarchy() && !go->_destroying);
  }
  if (!recurse) return;
  // Walks a copy, since hooks may reparent or destroy children; those freed meanwhile are skipped.
  std::vector<Transform*> children = go->GetTransform()->GetChildren();
  for (Transform* t : children) {
    if (!_freed.contains(t)) Refresh(t->GetGameObject(), true);
  }
}

// Brings one component in line with its object's state and fires hooks only on a transition, so
// repeated calls are harmless. A disabled component on an active object still gets Awake, while
// OnEnable and Start wait until it is enabled.
void World::RefreshComponent(Component* c, bool objectActive) {
  if (c->_destroying) return;
  if (objectActive && !c->_awoken) {
    // Set before the call so that a refresh triggered from inside Awake doesn't run it twice.
    c->_awoken = true;
    c->Awake();
    if (c->_destroying) return;
    // Awake may have deactivated the object, so the value passed in can be stale.
    objectActive = c->GetGameObject()->IsActiveInHierarchy();
  }
  bool want = objectActive && c->_enabled;
  if (want && !c->_enabledActive) {
    c->_enabledActive = true;
    // Enabling, disabling and enabling again before the next RunStarts leaves one queue entry,
    // thanks to _startQueued.
    if (!c->_started && !c->_startQueued) {
      c->_startQueued = true;
      _startQueue.push_back(c);
    }
    c->OnEnable();
  } else if (!want && c->_enabledActive) {
    c->_enabledActive = false;
    // Disabling ends routines but leaves delayed calls alone; those are cancelled on destruction
    // or through CancelInvokes.
    StopRoutines(c);
    c->OnDisable();
  }
}

void World::RunStarts() {
  // Starts may enable more components; they start in the same pass.
  for (size_t i = 0; i < _startQueue.size(); ++i) {
    Component* c = _startQueue[i];
    if (_freed.contains(c) || c->_destroying) continue;
    if (!c->_enabledActive) {
      c->_startQueued = false;  // queued again when it is next enabled
      continue;
    }
    // Set before Start, so that code reached from within it already sees the component as started.
    c->_started = true;
    c->Start();
  }
  _startQueue.clear();
}

// ----- invokes ---------------------------------------------------------------------------

uint64_t World::AddInvoke(Component* owner, std::function<void()> fn, float delay, float rate, bool repeat) {
  _invokes.push_back({_nextInvokeId, owner, std::move(fn), Time::TimeSinceStart() + delay, rate, repeat});
  return _nextInvokeId++;
}

void World::CancelInvokes(Component* owner) {
  for (auto& inv : _invokes) {
    // Entries are flagged, not erased, because this can be called from a callback while RunInvokes
    // is indexing the vector.
    if (inv.owner == owner) inv.dead = true;
  }
}

bool World::HasInvokes(const Component* owner) const {
  return std::any_of(_invokes.begin(), _invokes.end(),
                     [owner](const Invocation& i) { return i.owner == owner && !i.dead; });
}

void World::RunInvokes() {
  const double now = Time::TimeSinceStart();
  // Calls added by a callback lie beyond this count and wait for the next frame, even with zero
  // delay.
  const size_t n = _invokes.size();
  for (size_t i = 0; i < n; ++i) {
    if (_invokes[i].dead || _invokes[i].at > now + 1e-9) continue;
    if (_invokes[i].owner->_destroying) {
      _invokes[i].dead = true;
      continue;
    }
    // Copied because the callback may add invokes and reallocate the vector.
    auto fn = _invokes[i].fn;
    if (_invokes[i].repeat && _invokes[i].rate > 0) {
      // Advances from the scheduled time, not from now, so repeats don't drift: due at 1.0 with
      // rate 0.5 and run at 1.1, the next is due at 1.5. A late repeat fires once per frame until
      // it has caught up.
      _invokes[i].at += _invokes[i].rate;
    } else {
      // Marked before the callback runs, so HasInvokes no longer counts this call from inside it.
      _invokes[i].dead = true;
    }
    fn();
  }
  std::erase_if(_invokes, [](const Invocation& i) { return i.dead; });
}

// ----- routines --------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  if (!routine.Valid() || owner->_destroying) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = _nextRoutineId++;
  state->owner = owner;
  state->ownerLife = owner->GetLiveness();
  state->handle = routine.Release();
  state->handle.promise().state = state.get();
  RoutineState* s = state.get();
  // Registered before the first resume, so the routine can be found by id while its body runs.
  // Each state has its own allocation, so s stays valid when the vector grows.
  _routines.push_back(std::move(state));
  // The body runs up to its first suspension before StartRoutine returns.
  Resume(s);
  return {s->id};
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineState* ps = parent.promise().state;
  World* w = World::Current();
  // The child starts at once under the parent's owner. The flag is shared, so it outlives the
  // child's state, and it is also set when the child is stopped, which lets the parent go on.
  std::shared_ptr<bool> finished = w->FinishedFlag(w->StartRoutine(ps->owner, std::move(child)));
  if (!finished || *finished) return false;  // the child ended at once: carry on
  w->SetRoutineWait(ps, {WaitSpec::Kind::Until, 0, [finished] { return *finished; }});
  return true;
}

std::shared_ptr<bool> World::FinishedFlag(RoutineHandle h) const {
  for (const auto& r : _routines) {
    if (r->id == h.id) return r->finished;
  }
  return nullptr;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  World::Current()->SetRoutineWait(h.promise().state, std::move(request));
}

void World::SetRoutineWait(RoutineState* s, WaitSpec request) {
  s->wait = std::move(request);
  // Recorded so that ordinary waits last at least until the next frame, even with zero seconds or
  // a condition that already holds.
  s->suspendedFrame = Time::FrameCount();
  if (s->wait.kind == WaitSpec::Kind::Seconds) {
    s->resumeAt = Time::TimeSinceStart() + s->wait.seconds;
  } else if (s->wait.kind == WaitSpec::Kind::SecondsRealtime) {
    s->resumeAt = Time::UnscaledTime() + s->wait.seconds;
  }
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                           [](const auto& r) { return !r->done; }));
}

void World::Resume(RoutineState* s) {
  // While this is set StopRoutine only flags the routine, because a coroutine frame can't be
  // destroyed while it executes.
  s->running = true;
  s->handle.resume();
  s->running = false;
  // Control is back here because the body finished or suspended, so a stop requested during the
  // run can now be carried out.
  if (s->handle.done() || s->stopped) {
    s->handle.destroy();
    s->handle = {};
    s->done = true;
    *s->finished = true;
  }
}

void World::ResumeRoutines(bool endOfFrame) {
  const int frame = Time::FrameCount();
  // Routines started during this pass have already run their first part and are not visited again.
  const size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = _routines[i].get();
    if (s->done || s->running) continue;
    // Liveness is tested first, so the owner isn't dereferenced once it is gone.
    if (!s->ownerLife->alive || s->owner->_destroying) {
      StopRoutine({s->id});
      continue;
    }
    bool ready = false;
    switch (s->wait.kind) {
      case WaitSpec::Kind::EndOfFrame:
        // No frame check here: a wait begun in Update ends the same frame. One begun during the
        // end-of-frame pass waits for the next frame, as each routine is visited once per pass.
        ready = endOfFrame;
        break;
      case WaitSpec::Kind::NextFrame:
        // A routine suspended in frame 10 resumes in frame 11 at the earliest.
        ready = !endOfFrame && frame > s->suspendedFrame;
        break;
      case WaitSpec::Kind::Seconds:
        // The small tolerance keeps rounding in the summed time from costing an extra frame.
        ready = !endOfFrame && frame > s->suspendedFrame && Time::TimeSinceStart() + 1e-9 >= s->resumeAt;
        break;
      case WaitSpec::Kind::SecondsRealtime:
        ready = !endOfFrame && frame > s->suspendedFrame && Time::UnscaledTime() + 1e-9 >= s->resumeAt;
        break;
      case WaitSpec::Kind::Until:
        ready = !endOfFrame && frame > s->suspendedFrame && s->wait.predicate();
        break;
      case WaitSpec::Kind::While:
        ready = !endOfFrame && frame > s->suspendedFrame && !s->wait.predicate();
        break;
    }
    if (ready) Resume(s);
  }
  std::erase_if(_routines, [](const auto& r) { return r->done; });
}

void World::StopRoutine(RoutineHandle h) {
  if (!h) return;
  for (auto& r : _routines) {
    // An unknown or finished id matches nothing, so stopping a routine twice has no effect.
    if (r->id != h.id || r->done) continue;
    r->stopped = true;
    if (!r->running) {  // a running routine is destroyed when it next suspends
      r->handle.destroy();
      r->handle = {};
      r->done = true;
      *r->finished = true;
    }
    return;
  }
}

void World::StopRoutines(Component* owner) {
  for (size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i]->owner == owner && !_routines[i]->done) StopRoutine({_routines[i]->id});
  }
}

// ----- destruction -----------------------------------------------------------------------

void World::Destroy(Object* obj, float delaySeconds) {
  // A delayed request doesn't set the flag, so the same object can be queued more than once;
  // FlushDestroys drops the repeats through _freed.
  if (!obj || obj->_destroying || _freed.contains(obj)) return;
  if (delaySeconds <= 0.0f) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
      // Marking at once hides the subtree from lookups and further updates, while OnDisable and
      // OnDestroy wait for the flush.
      MarkDestroying(go);
    } else {
      if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroying the transform component is not allowed");
        return;
      }
      obj->_destroying = true;
    }
  }
  _destroyQueue.push_back({obj, Time::UnscaledTime() + delaySeconds});
}

void World::MarkDestroying(GameObject* go) {
  go->_destroying = true;
  for (auto& c : go->_components) c->_destroying = true;
  for (Transform* t : go->GetTransform()->GetChildren()) MarkDestroying(t->GetGameObject());
}

void World::FlushDestroys() {
  // Destroying may queue more (OnDestroy destroying others); loop until quiet.
  for (int round = 0; round < 8 && !_destroyQueue.empty(); ++round) {
    const double now = Time::UnscaledTime();
    std::vector<Object*> due;
    std::vector<PendingDestroy> later;
    for (const auto& p : _destroyQueue) {
      if (_freed.contains(p.obj)) continue;
      // An object already marked is due whatever its delay: a 5 second request followed by an
      // immediate one ends this frame.
      if (p.at <= now + 1e-9 || p.obj->_destroying) {
        due.push_back(p.obj);
      } else {
        later.push_back(p);
      }
    }
    _destroyQueue = std::move(later);
    // Only entries with time left remain, so further rounds would find nothing to do.
    if (due.empty()) break;
    for (Object* o : due) {
      if (_freed.contains(o)) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Delayed requests reach this point unmarked, so the subtree is marked before its hooks
        // run.
        MarkDestroying(go);
        DestroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        c->_destroying = true;
        DestroyNow(c);
      }
    }
  }
  // Memory is released once, after all rounds, so hooks can still reach objects destroyed earlier
  // in the flush.
  Collect();
}

void World::DestroyNow(GameObject* go) {
  if (_freed.contains(go)) return;
  // Copied because each child removes itself from the live list when it detaches.
  std::vector<Transform*> children = go->GetTransform()->GetChildren();
  // Disable first (parent before children), then OnDestroy.
  for (auto& c : go->_components) {
    if (c->_enabledActive) {
      c->_enabledActive = false;
      StopRoutines(c.get());
      c->OnDisable();
    }
  }
  // Children finish completely before this object's OnDestroy. For P with child C the order is
  // P.OnDisable, C.OnDisable, C.OnDestroy, P.OnDestroy.
  for (Transform* t : children) DestroyNow(t->GetGameObject());
  for (size_t i = 0; i < go->_components.size(); ++i) {
    Component* c = go->_components[i].get();
    StopRoutines(c);
    CancelInvokes(c);
    // A component that never awoke gets no OnDestroy, which keeps the two hooks paired.
    if (c->_awoken) c->OnDestroy();
    c->GetLiveness()->alive = false;
    _freed.insert(c);
  }
  go->GetTransform()->DetachFromParent();
  go->GetLiveness()->alive = false;
  _freed.insert(go);
}

void World::DestroyNow(Component* c) {
  if (_freed.contains(c)) return;
  if (c->_enabledActive) {
    c->_enabledActive = false;
    StopRoutines(c);
    c->OnDisable();
  }
  StopRoutines(c);
  CancelInvokes(c);
  if (c->_awoken) c->OnDestroy();
  c->GetLiveness()->alive = false;
  // The object still owns the component; Collect removes it from the object's list.
  _freed.insert(c);
}

void World::Collect() {
  if (_freed.empty()) return;
  std::erase_if(_components, [this](Component* c) { return _freed.contains(c); });
  std::erase_if(_startQueue, [this](Component* c) { return _freed.contains(c); });
  std::erase_if(_invokes, [this](const Invocation& i) { return _freed.contains(i.owner); });
  // A routine still running when its owner is freed is not done yet, so its state is kept until it
  // suspends.
  std::erase_if(_routines, [this](const auto& r) { return r->done && _freed.contains(r->owner); });
  // Free lone components first (their objects stay), then whole objects.
  for (auto& go : _objects) {
    // Objects that are freed themselves are skipped here, since erasing them below deletes their
    // components too.
    if (_freed.contains(go.get())) continue;
    std::erase_if(go->_components, [this](const auto& c) { return _freed.contains(c.get()); });
  }
  std::erase_if(_objects, [this](const auto& go) { return _freed.contains(go.get()); });
  // Emptied only after the deletions, and necessarily so: a later allocation may reuse an address
  // and would be mistaken for a freed object.
  _freed.clear();
}

// ----- shorthands ------------------------------------------------------------------------

void Destroy(Object* obj, float delaySeconds) { World::Current()->Destroy(obj, delaySeconds); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  // Like the other shorthands, this dereferences Current() directly, so a World must exist.
  return World::Current()->Instantiate(prefab, parent);
}

void DontDestroyOnLoad(GameObject* go) { World::Current()->DontDestroyOnLoad(go); }

}  // namespace engine
