/*
 * Runs one tween's clock: delay, loops, completion, restart and kill. Goto does the main work,
 * turning an absolute time into a loop index and progress, passing them to the virtual ApplyLoop
 * and firing callbacks along the way. Start values are captured once the delay has passed, and
 * ResetFresh makes that happen again. Callbacks can re-enter, so each Goto takes a new serial, and
 * an older call stops when it finds itself superseded.
 */
#include "engine/tween/detail/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Tween::SetDelay(float seconds) {
  if (!_captured) _delay = std::max(0.0f, seconds);  // a started tween has used its delay
}

void Tween::SetLoops(int loops, LoopType type) {
  _loops = loops < 0 ? -1 : std::max(1, loops);
  _loopType = type;
}

void Tween::SetTarget(Object* target) {
  _target = target;
  _targetLife = target ? target->GetLiveness() : nullptr;
}

// A child dies with its parent, however deep the nesting.
bool Tween::IsKilled() const { return _killed || (_parent && _parent->IsKilled()); }

bool Tween::IsPlaying() const {
  if (IsKilled() || _complete) return false;
  if (_parent) return _captured && _parent->IsPlaying();
  return !_paused;
}

int Tween::EffectiveLoops() const {
  // Treating zero length as a single loop lets even an endless tween of no duration finish.
  if (LoopDuration() <= 0.0f) return 1;
  if (_loops < 0 && _parent) return 1;
  return _loops;
}

double Tween::TotalTime() const {
  const int loops = EffectiveLoops();
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: 0.5 s of delay and three 1 s loops give 3.5.
  return static_cast<double>(_delay) + static_cast<double>(LoopDuration()) * loops;
}

int Tween::LoopsDoneAt(double playSeconds) const {
  const int loops = EffectiveLoops();
  const double d = LoopDuration();
  if (d <= 0.0) return loops;
  // The cap keeps the cast to int in range when an endless tween has run for very long.
  const double n = std::min(std::floor(playSeconds / d), 1e9);
  return loops > 0 ? std::min(static_cast<int>(n), loops) : static_cast<int>(n);
}

int Tween::CompletedLoops() const { return LoopsDoneAt(std::max(0.0, _time - _delay)); }

float Tween::Elapsed(bool includeLoops) const {
  const double play = std::max(0.0, _time - _delay);
  const double d = LoopDuration();
  if (includeLoops || d <= 0.0) return static_cast<float>(play);
  const int loops = EffectiveLoops();
  int loop = LoopsDoneAt(play);
  // At the very end of three 1 s loops this picks loop 2, so the result is 1 and not 0.
  if (loops > 0) loop = std::min(loop, loops - 1);
  return static_cast<float>(play - loop * d);
}

float Tween::EaseAt(float t) const { return _curve ? _curve(t) : Evaluate(_ease, t); }

bool Tween::Fire(const Callback& cb, uint64_t serial) const {
  if (cb) {
    Callback copy = cb;  // the callback may replace itself through a handle
    copy();
  }
  return !Superseded(serial);
}

void Tween::Goto(double seconds) {
  auto self = shared_from_this();  // callbacks may drop the last owner
  const uint64_t serial = ++_serial;
  const double to = std::clamp(seconds, 0.0, TotalTime());
  const double from = _time;
  // An uncaptured tween must go on even at time 0, or one without a delay would not start there.
  if (_captured && to == from) return;
  _time = to;
  if (!_captured) {
    if (to < _delay) return;
    _captured = true;
    StartValues();
    if (Superseded(serial)) return;
    // ResetFresh leaves this flag set, so capturing again for a later loop does not repeat
    // OnStart.
    if (!_startFired) {
      _startFired = true;
      if (!Fire(_onStart, serial)) return;
    }
  }

  const double d = LoopDuration();
  const int loops = EffectiveLoops();
  const double play = std::max(0.0, to - _delay);
  const int done = LoopsDoneAt(play);

  if (to < from) {
    // Going back (restart, rewind, a sequence replaying): show the spot, fire no step events.
    _complete = false;
    if (d <= 0.0 || play <= 0.0) {
      ApplyLoop(0, 0.0f);
    } else {
      const int loop = loops > 0 ? std::min(done, loops - 1) : done;
      ApplyLoop(loop, static_cast<float>((play - loop * d) / d));
    }
    if (Superseded(serial)) return;
    Fire(_onUpdate, serial);
    return;
  }

  if (to < _delay) return;  // restarted and waiting out the delay again
  const bool finished = loops > 0 && done >= loops;
  const int prevDone = LoopsDoneAt(std::max(0.0, from - _delay));
  // Every loop end crossed on the way gets its step event; the last one waits for OnUpdate.
  const int lastBoundary = finished ? loops - 1 : done;
  // With three 1 s loops, going from 0.5 to 2.5 ends loops 0 and 1 here, then shows loop 2
  // halfway. Each loop is shown at its end before its step event, and BeginLoop prepares the next
  // one afterwards.
  for (int k = prevDone; k < lastBoundary; ++k) {
    ApplyLoop(k, 1.0f);
    if (Superseded(serial)) return;
    if (!Fire(_onStepComplete, serial)) return;
    BeginLoop(k + 1);
    if (Superseded(serial)) return;
  }
  if (finished) {
    // The general formula would give loop 3 at progress 0 for three finished loops, so the end is
    // set directly.
    ApplyLoop(loops - 1, 1.0f);
  } else {
    ApplyLoop(done, static_cast<float>((play - done * d) / d));
  }
  if (Superseded(serial)) return;
  if (!Fire(_onUpdate, serial)) return;
  if (finished && !_complete) {
    _complete = true;
    if (!Fire(_onStepComplete, serial)) return;
    Fire(_onComplete, serial);
  }
}

void Tween::Restart(bool paused) {
  if (IsKilled() || IsNested()) return;
  auto self = shared_from_this();
  // Shows the start values again without a new capture. This can run OnUpdate, which may kill the
  // tween, hence the check that follows.
  if (_captured) Goto(0.0);
  if (IsKilled()) return;
  _time = 0.0;
  _complete = false;
  _paused = paused;
  ResetLoopState();
}

void Tween::Complete() {
  // An endless tween has no end to jump to, so it is left running.
  if (IsKilled() || IsNested() || _complete || EffectiveLoops() < 0) return;
  auto self = shared_from_this();
  if (HasDeadTarget()) {
    Kill(false);
    return;
  }
  Goto(TotalTime());
  if (_complete && _autoKill && !IsKilled()) Kill(false);
}

void Tween::Kill(bool complete) {
  if (IsKilled() || IsNested()) return;
  auto self = shared_from_this();
  if (complete) Complete();
  // Complete may already have killed an auto-kill tween; going on would run OnKill twice.
  if (IsKilled()) return;
  _killed = true;
  if (_onKill) {
    Callback cb = _onKill;
    cb();
  }
}

void Tween::AdoptInto(Tween* parent) {
  _parent = parent;
  // From here on the parent's pause state decides, so the child's own must not linger.
  _paused = false;
  ResetFresh();
}

void Tween::ResetFresh() {
  _time = 0.0;
  _captured = false;
  _complete = false;
}

}  // namespace engine
