/*
 * Forwards handle calls to the tween behind them, once Lock has turned the weak pointer into a
 * shared one. That shared pointer also keeps the tween alive until the call returns, even if a
 * callback makes its owner drop it. Setters return *this whether or not they reached a tween, and
 * queries on a dead handle answer false or zero.
 */
#include "engine/tween/TweenHandle.h"

#include <limits>

#include "engine/tween/detail/Tween.h"

namespace engine {

// Killing only marks a tween, and the manager may hold it until it next prunes, so an unexpired
// pointer is not enough. Testing IsKilled makes the handle dead from the moment of the kill.
std::shared_ptr<Tween> TweenHandle::Lock() const {
  auto t = _tween.lock();
  return t && !t->IsKilled() ? t : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease e) {
  if (auto t = Lock()) t->SetEase(e);
  return *this;
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> curve) {
  if (auto t = Lock()) {
    // Calling an empty std::function throws, so an empty curve is ignored and the current ease
    // stays.
    if (curve) t->SetEase(std::move(curve));
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto t = Lock()) t->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto t = Lock()) t->SetLoops(loops, type);
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (auto t = Lock()) t->SetUnscaled(unscaledTime);
  return *this;
}

TweenHandle& TweenHandle::SetSpeed(float speed) {
  if (auto t = Lock()) t->SetSpeed(speed);
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto t = Lock()) t->SetRelative(relative);
  return *this;
}

TweenHandle& TweenHandle::From() {
  if (auto t = Lock()) t->SetFrom();
  return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (auto t = Lock()) t->SetAutoKill(autoKill);
  return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
  if (auto t = Lock()) t->SetId(std::move(id));
  return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
  if (auto t = Lock()) t->SetTarget(target);
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  if (auto t = Lock()) t->SetOnStart(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (auto t = Lock()) t->SetOnUpdate(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
  if (auto t = Lock()) t->SetOnStepComplete(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto t = Lock()) t->SetOnComplete(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
  if (auto t = Lock()) t->SetOnKill(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::Pause() {
  // A nested tween is driven by its sequence, so it cannot be paused on its own.
  if (auto t = Lock(); t && !t->IsNested()) t->Pause();
  return *this;
}

TweenHandle& TweenHandle::Play() {
  if (auto t = Lock(); t && !t->IsNested()) t->Play();
  return *this;
}

TweenHandle& TweenHandle::Restart() {
  if (auto t = Lock()) t->Restart(false);
  return *this;
}

TweenHandle& TweenHandle::Rewind() {
  // True is the whole difference from Restart: the tween stays paused at the start.
  if (auto t = Lock()) t->Restart(true);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (auto t = Lock()) t->Kill(complete);
}

void TweenHandle::Complete() {
  if (auto t = Lock()) t->Complete();
}

// A finished tween kept by SetAutoKill(false) is still active.
bool TweenHandle::IsActive() const { return Lock() != nullptr; }

bool TweenHandle::IsPlaying() const {
  auto t = Lock();
  return t && t->IsPlaying();
}

// With auto-kill on, the manager kills a tween in the same update that finishes it, and from then
// on this returns false. To see the end, use OnComplete or SetAutoKill(false).
bool TweenHandle::IsComplete() const {
  auto t = Lock();
  return t && t->IsComplete();
}

float TweenHandle::Duration(bool includeLoops) const {
  auto t = Lock();
  if (!t) return 0.0f;
  if (!includeLoops) return t->LoopDuration();
  // A negative count means endless. A 0.5 s loop played 4 times gives 2 s; with -1 loops the
  // result is infinity.
  const int loops = t->EffectiveLoops();
  return loops < 0 ? std::numeric_limits<float>::infinity() : t->LoopDuration() * static_cast<float>(loops);
}

float TweenHandle::Elapsed(bool includeLoops) const {
  auto t = Lock();
  return t ? t->Elapsed(includeLoops) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
  auto t = Lock();
  return t ? t->CompletedLoops() : 0;
}

}  // namespace engine
