/*
 * Hands timers, coroutines and enable changes to the current World, with the component itself as
 * the owner, and keeps only the named operations here. A World must be current for those calls,
 * and the component must be attached to an object before its transform or name is asked for.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::GetName() const { return _gameObject->GetName(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does not notify the World.
  if (_enabled == enabled) return;
  _enabled = enabled;
  World::Current()->OnEnabledChanged(this);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
  // The rate of 0 is a filler, as false marks a call that does not repeat.
  World::Current()->AddInvoke(this, std::move(fn), delaySeconds, 0.0f, false);
}

void Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds) {
  World::Current()->AddInvoke(this, std::move(fn), delaySeconds, rateSeconds, true);
}

void Component::CancelInvoke() { World::Current()->CancelInvokes(this); }

bool Component::IsInvoking() const { return World::Current()->HasInvokes(this); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  return World::Current()->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { World::Current()->StopRoutine(handle); }

void Component::StopAllCoroutines() { World::Current()->StopRoutines(this); }

void Component::RegisterOperation(const std::string& name, std::function<void(const MessageArg&)> fn) {
  // Registering a name again replaces the earlier function.
  _operations[name] = std::move(fn);
}

bool Component::CallOperation(const std::string& name, const MessageArg& arg) const {
  auto it = _operations.find(name);
  if (it == _operations.end()) return false;
  // Running the copy keeps the function alive if its map entry is replaced meanwhile.
  auto fn = it->second;  // the operation may re-register itself
  fn(arg);
  return true;
}

}  // namespace engine
