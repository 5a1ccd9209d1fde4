#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/detail/Tween.h"

namespace engine {

TweenManager& TweenManager::Main() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Update() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void TweenManager::Update(float dtSeconds, float unscaledDtSeconds) {
  if (_updating) return;  // an update from inside a callback would advance twice
  _updating = true;
  Prune();
  for (auto& t : _pending) {
    if (!t->IsKilled() && !t->IsNested()) _active.push_back(std::move(t));
  }
  _pending.clear();
  // New tweens go to _pending, so _active keeps its size while we walk it.
  for (size_t i = 0, n = _active.size(); i < n; ++i) {
    std::shared_ptr<Tween> t = _active[i];
    if (t->IsKilled() || t->IsNested()) continue;
    if (t->HasDeadTarget()) {
      t->Kill(false);  // silently: no OnComplete, and the dead target is never touched
      continue;
    }
    if (!t->IsPlaying()) continue;
    t->Advance(t->IsUnscaled() ? unscaledDtSeconds : dtSeconds);
    if (t->IsComplete() && t->IsAutoKill()) t->Kill(false);
  }
  Prune();
  _updating = false;
}

int TweenManager::AttachTo(World& world) {
  return world.AddSystem(Phase::PostUpdate, [this] { Update(); });
}

void TweenManager::Clear() {
  if (_updating) {
    // The update loop is walking _active: mark everything and let it prune.
    std::vector<std::shared_ptr<Tween>> all = _active;
    all.insert(all.end(), _pending.begin(), _pending.end());
    for (auto& t : all) {
      t->SetOnKill(nullptr);
      t->Kill(false);
    }
    return;
  }
  // Move out first: a captured object's destructor may call back into this manager.
  auto active = std::move(_active);
  auto pending = std::move(_pending);
  _active.clear();
  _pending.clear();
  active.clear();
  pending.clear();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (tween) _pending.push_back(std::move(tween));
}

void TweenManager::Prune() {
  auto gone = [](const std::shared_ptr<Tween>& t) { return t->IsKilled() || t->IsNested(); };
  std::erase_if(_active, gone);
  std::erase_if(_pending, gone);
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
  // Collect first: kill callbacks may add or kill other tweens.
  std::vector<std::shared_ptr<Tween>> hits;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& t : *list) {
      if (!t->IsKilled() && !t->IsNested() && pred(*t)) hits.push_back(t);
    }
  }
  int killed = 0;
  for (auto& t : hits) {
    if (t->IsKilled()) continue;
    t->Kill(complete);
    ++killed;
  }
  if (!_updating) Prune();
  return killed;
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.Animates(target); }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
  return KillWhere([&id](const Tween& t) { return t.GetId() == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
  KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& t : *list) {
      if (!t->IsKilled() && !t->IsNested() && !t->IsComplete() && t->Animates(target)) return true;
    }
  }
  return false;
}

int TweenManager::PlayingCount() const {
  int n = 0;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& t : *list) n += !t->IsNested() && t->IsPlaying();
  }
  return n;
}

int TweenManager::Count() const {
  int n = 0;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& t : *list) n += !t->IsKilled() && !t->IsNested();
  }
  return n;
}

}  // namespace engine
