/*
 * Runs an AnimatorController's state machine for one object. Update works in passes: it fires a
 * newly entered state's events, tries transitions, then moves the playhead up to the next exit
 * time, until the frame's time is spent, and ApplyPose finally writes the sampled values. Event
 * handlers run in the middle of this and may change the state, so Enter bumps _entrySerial and the
 * loops compare it after firing events. Parameter values are this animator's own copies, while
 * _state points into the controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Bounds on one Update: state entries (transition chains, Play from events) and loop passes.
constexpr int MAX_ENTRIES_PER_UPDATE = 32;
constexpr int MAX_STEPS_PER_UPDATE = 256;
constexpr double MAX_LOOPS_PER_UPDATE = 10000.0;
// Lets a playhead placed exactly on an exit time still count as having reached it after the
// rounding of multiplying and dividing by the duration.
constexpr double WINDOW_EPSILON = 1e-6;  // normalised time
// Keeps NextExitStart from returning the point where the playhead already stands, which would be a
// pass without progress.
constexpr double TIME_EPSILON = 1e-9;    // seconds

}  // namespace

// ----- setup -----------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // _state still points into the previous controller here, so Rebind has to follow before anything
  // reads it. Clearing the bound clip makes the next ApplyPose build its bindings anew.
  _controller = std::move(controller);
  _boundClip.reset();
  _bindings.clear();
  Rebind();
}

// Copies the controller's defaults into _params, which also drops triggers that were set. Without
// a controller or a default state, _state stays null and Update does nothing. The pose is applied
// only while active; otherwise OnEnable does it.
void Animator::Rebind() {
  _params.clear();
  _state = nullptr;
  if (!_controller) return;
  for (const AnimatorParameter& p : _controller->GetParameters()) {
    _params[p.Name] = Param{p.Type, p.DefaultBool, p.DefaultFloat, p.DefaultInt};
  }
  if (const AnimatorState* s = _controller->FindState(_controller->GetDefaultState())) {
    Enter(*s, 0.0);
    if (IsActiveAndEnabled()) ApplyPose();
  }
}

void Animator::OnEnable() {
  AnimatorManager::Main().Register(this);
  // _needsReset is set by OnDisable alone, so the first enable keeps a state chosen earlier by
  // SetController or Play and just shows it.
  if (_needsReset && !_keepStateOnDisable) {
    Rebind();
  } else {
    ApplyPose();
  }
  _needsReset = false;
}

void Animator::OnDisable() {
  AnimatorManager::Main().Unregister(this);
  _needsReset = true;
}

void Animator::OnDestroy() { AnimatorManager::Main().Unregister(this); }

// ----- parameters ------------------------------------------------------------------------

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  // insert reports true only for a new key. The prefixes keep different faults about one name
  // apart, so a missing parameter and a wrongly typed one are both reported.
  if (_warned.insert(key).second) Log::Warning(text);
}

// Lookup for the setters: a missing name or a different type gives null and one warning, and the
// caller then changes nothing. The getters use the silent overload below and fall back to false or
// 0.
Animator::Param* Animator::FindParam(const std::string& name, AnimatorParameterType type,
                                     const char* typeName) {
  auto it = _params.find(name);
  if (it == _params.end()) {
    WarnOnce("param:" + name, "Animator on '" + GetName() + "': parameter '" + name + "' does not exist");
    return nullptr;
  }
  if (it->second.type != type) {
    WarnOnce("type:" + name,
             "Animator on '" + GetName() + "': parameter '" + name + "' is not a " + typeName);
    return nullptr;
  }
  return &it->second;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
  auto it = _params.find(name);
  return it == _params.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimatorParameterType::Trigger, "trigger")) p->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimatorParameterType::Trigger, "trigger")) p->b = false;
}

bool Animator::GetTrigger(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimatorParameterType::Trigger && p->b;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = FindParam(name, AnimatorParameterType::Bool, "bool")) p->b = value;
}

bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimatorParameterType::Bool && p->b;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = FindParam(name, AnimatorParameterType::Float, "float")) p->f = value;
}

float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (Param* p = FindParam(name, AnimatorParameterType::Int, "int")) p->i = value;
}

int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}

// ----- states ----------------------------------------------------------------------------

const std::string& Animator::GetCurrentStateName() const {
  static const std::string none;
  return _state ? _state->Name : none;
}

// Falls back to one second without a state, a clip or a positive length, so callers can divide by
// the result.
double Animator::Duration() const {
  const float length = _state ? _state->GetLength() : 0.0f;
  return length > 0.0f ? length : 1.0;
}

float Animator::GetNormalizedTime() const { return _state ? static_cast<float>(_time / Duration()) : 0.0f; }

// An unknown state leaves the current one playing. The pose changes at once, but the events at the
// starting point wait for the next Update.
void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!_controller) {
    Log::Warning("Animator on '" + GetName() + "' has no controller to play '" + stateName + "'");
    return;
  }
  const AnimatorState* s = _controller->FindState(stateName);
  if (!s) {
    Log::Warning("Animator on '" + GetName() + "': state '" + stateName + "' does not exist");
    return;
  }
  Enter(*s, std::max(0.0f, normalizedTime));
  if (IsActiveAndEnabled()) ApplyPose();
}

// _state must be set first, because Duration reads it: 0.5 on a 2 s clip gives a _time of 1.0. The
// serial rises even when the same state is re-entered, which is how Update and FireEvents notice a
// restart from inside a handler.
void Animator::Enter(const AnimatorState& state, double normalizedTime) {
  _state = &state;
  _time = normalizedTime * Duration();
  _entryEventsPending = true;
  ++_entrySerial;
}

bool Animator::Running() const { return !IsDestroying() && IsActiveAndEnabled(); }

// All conditions must hold, and an empty list holds. A missing parameter counts as a failed
// condition and shares its warning key with the setters, so it is reported once.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.Conditions) {
    const Param* p = FindParam(c.Parameter);
    if (!p) {
      WarnOnce("param:" + c.Parameter,
               "Animator on '" + GetName() + "': parameter '" + c.Parameter + "' does not exist");
      return false;
    }
    double v = 0.0;
    switch (p->type) {
      case AnimatorParameterType::Trigger:
      case AnimatorParameterType::Bool:
        v = p->b ? 1.0 : 0.0;
        break;
      case AnimatorParameterType::Float:
        v = p->f;
        break;
      case AnimatorParameterType::Int:
        v = p->i;
        break;
    }
    // Ints and bools compare as whole numbers; floats as they are.
    const double th = p->type == AnimatorParameterType::Float ? c.Threshold : std::round(c.Threshold);
    bool ok = false;
    switch (c.Mode) {
      case AnimatorConditionMode::If:
        ok = v != 0.0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0.0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > th;
        break;
      case AnimatorConditionMode::Less:
        ok = v < th;
        break;
      case AnimatorConditionMode::Equals:
        ok = v == th;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != th;
        break;
    }
    // A trigger ignores the threshold: IfNot asks for it to be clear, and every other mode asks
    // for it to be set.
    if (p->type == AnimatorParameterType::Trigger) ok = c.Mode == AnimatorConditionMode::IfNot ? !p->b : p->b;
    if (!ok) return false;
  }
  return true;
}

// Below 1 the exit window is [exitTime, 1) of every loop; from 1 on it opens once and stays open.
bool Animator::ExitOpen(const AnimatorTransition& t) const {
  const double n = _time / Duration();
  const double e = t.ExitTime;
  // Counts from entry without wrapping, so an exit time of 2.5 opens halfway through the third
  // loop.
  if (e >= 1.0) return n + WINDOW_EPSILON >= e;
  if (e <= 0.0) return true;
  // Only the fraction matters here: with an exit time of 0.75, a playhead at 3.8 is inside the
  // window and one at 4.1 is outside again.
  return n - std::floor(n) + WINDOW_EPSILON >= e;
}

// The earliest time after now and up to maxTime at which a transition whose conditions hold now
// reaches its exit time; maxTime when there is none.
double Animator::NextExitStart(double maxTime) const {
  double best = maxTime;
  const double d = Duration();
  for (const AnimatorTransition& t : _controller->GetTransitions()) {
    // An exit time of 0 or less is open from the start, so there is no later moment to stop at.
    if (!t.HasExitTime || t.ExitTime <= 0.0f) continue;
    if (t.From != _state->Name && t.From != AnimatorController::ANY_STATE) continue;
    if (!ConditionsHold(t)) continue;
    double start;
    if (t.ExitTime >= 1.0f) {
      start = t.ExitTime * d;
    } else {
      // With a 2 s duration, _time 5 and exit time 0.25, k is 2 and the start is 4.5. That has
      // passed, so the next loop's 6.5 is used.
      const double k = std::floor(_time / d);
      start = (k + t.ExitTime) * d;
      if (start <= _time + TIME_EPSILON) start = (k + 1.0 + t.ExitTime) * d;
    }
    if (start > _time + TIME_EPSILON) best = std::min(best, start);
  }
  return best;
}

// "Any State" transitions come first, then the current state's, each in authored order.
bool Animator::TryTransition() {
  if (!_controller || !_state) return false;
  const std::string current = _state->Name;
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : _controller->GetTransitions()) {
      const bool any = t.From == AnimatorController::ANY_STATE;
      // The first pass accepts only "Any State" transitions, the second only those leaving the
      // current state.
      if (pass == 0 ? !any : t.From != current) continue;
      if (any && !t.CanTransitionToSelf && t.To == current) continue;
      if (!t.HasExitTime && t.Conditions.empty()) continue;  // it could never be told when to fire
      // Without this, two states with open transitions to each other would swap back and forth at
      // the same instant.
      if (std::find(_firedThisInstant.begin(), _firedThisInstant.end(), &t) != _firedThisInstant.end())
        continue;
      if (t.HasExitTime && !ExitOpen(t)) continue;
      if (!ConditionsHold(t)) continue;
      const AnimatorState* target = _controller->FindState(t.To);
      if (!target) {
        WarnOnce("state:" + t.To,
                 "Animator on '" + GetName() + "': transition to unknown state '" + t.To + "'");
        continue;
      }
      // Triggers are consumed only here, when the transition is certain to fire. One that fails a
      // check above, or has an unknown target, leaves them set.
      for (const AnimatorCondition& c : t.Conditions) {
        auto it = _params.find(c.Parameter);
        if (it != _params.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
      }
      _firedThisInstant.push_back(&t);
      Enter(*target, 0.0);
      return true;
    }
  }
  return false;
}

// ----- playback --------------------------------------------------------------------------

void Animator::Update(float dtSeconds) {
  // Written as a negated comparison so that a NaN time step is rejected too.
  if (!Running() || !_controller || !_state || !(dtSeconds > 0.0f) || _speed <= 0.0f) return;
  const auto controller = _controller;  // an event may swap the controller; keep this one alive
  double remaining = static_cast<double>(dtSeconds) * _speed;  // animator seconds left this frame
  int entries = 0;
  _firedThisInstant.clear();
  for (int step = 0; step < MAX_STEPS_PER_UPDATE && _state; ++step) {
    // Entry events come before transitions, so a state that is left immediately still fires the
    // events at its starting point. The window is a single instant, which is why its start is
    // included.
    if (_entryEventsPending) {
      _entryEventsPending = false;
      const uint64_t serial = _entrySerial;
      FireEvents(_time, _time, true);
      if (!Running()) return;
      if (_entrySerial != serial && ++entries > MAX_ENTRIES_PER_UPDATE) break;
      if (_entrySerial != serial) continue;  // Play from an event: that state takes over
    }
    // Tried before time moves. A state entered here plays on with whatever is left of the frame.
    if (TryTransition()) {
      if (++entries > MAX_ENTRIES_PER_UPDATE) break;
      continue;
    }
    if (remaining <= 0.0) break;
    const double rate = std::max(0.0f, _state->Speed);
    // A state with speed 0 holds its playhead, but its transitions were already tried above and
    // can still end it.
    if (rate <= 0.0) break;
    // remaining counts animator seconds, and the state's speed turns them into clip seconds: a 0.1
    // s step at animator speed 2 and state speed 1.5 moves the playhead by 0.3.
    const double target = _time + remaining * rate;
    // Stops at the exit time so that the rest of the frame goes to the next state. From 0.9
    // towards 1.1 with an exit at 1.0 and rate 1, the playhead stops at 1.0 and 0.1 s is carried
    // over.
    const double stop = NextExitStart(target);
    const double from = _time;
    const uint64_t serial = _entrySerial;
    FireEvents(from, stop, false);
    if (!Running()) return;
    if (_entrySerial != serial) {
      // A handler entered another state, and Enter has already set _time, so it must not be
      // overwritten below. Only the time up to that event counts as spent.
      remaining -= (_lastEventPos - from) / rate;
      if (++entries > MAX_ENTRIES_PER_UPDATE) break;
      continue;
    }
    // Assigned after the events, so handlers still see the playhead where this pass began.
    _time = stop;
    if (stop >= target) break;  // the frame is used up; what opens now is taken next frame
    remaining -= (stop - from) / rate;
    // Time has moved on, so transitions that already fired may fire again.
    if (stop > from) _firedThisInstant.clear();
  }
  if (Running()) ApplyPose();
}

// Fires the events whose place on the unwrapped playhead lies in (from, to] ([from, to] when
// includeFrom); stops early, with _lastEventPos set, once a handler disables, destroys or
// re-enters this animator.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
  // Holding a reference keeps the clip alive if a handler replaces the state or the controller.
  const std::shared_ptr<AnimationClip> clip = _state->Clip;
  if (!clip || clip->GetEvents().empty()) return true;
  const double length = clip->GetLength();
  const bool loop = _state->IsLooping() && length > 0.0;
  const uint64_t serial = _entrySerial;
  // Loops are walked one by one. For a 2 s looping clip with an event at 0.5, moving from 1.5 to
  // 4.5 visits loops 0 to 2 and fires at 2.5 and 4.5; the one at 0.5 lies behind the playhead.
  const double firstLoop = loop ? std::max(0.0, std::floor(from / length)) : 0.0;
  const double lastLoop = loop ? std::min(std::floor(to / length), firstLoop + MAX_LOOPS_PER_UPDATE) : 0.0;
  for (double k = firstLoop; k <= lastLoop; k += 1.0) {
    const auto& events = clip->GetEvents();
    for (size_t i = 0; i < events.size(); ++i) {
      // An event timed past the clip's end is pulled back to the end, so it still fires.
      const double pos = k * length + std::min<double>(events[i].Time, length);
      if (pos > to || (includeFrom ? pos < from : pos <= from)) continue;
      const AnimationEvent e = events[i];  // a handler may edit the clip
      // Set before the message goes out, because Update uses it to work out the time spent when
      // the handler re-enters a state.
      _lastEventPos = pos;
      if (!GetGameObject()->SendMessage(e.FunctionName, e.Arg)) {
        WarnOnce("event:" + e.FunctionName, "AnimationEvent '" + e.FunctionName + "' has no receiver");
      }
      if (!Running() || _entrySerial != serial) return false;
    }
  }
  return true;
}

void Animator::ApplyPose() {
  if (!_state || !_state->Clip) return;
  const std::shared_ptr<AnimationClip> clip = _state->Clip;
  // Bindings run parallel to the clip's tracks, so a change of clip discards them all.
  if (_boundClip != clip) {
    _boundClip = clip;
    _bindings.assign(clip->GetTracks().size(), Binding{});
  }
  const double length = clip->GetLength();
  // With a length of 2 and _time 5, a looping state samples at 1.0 and a non-looping one holds its
  // end at 2.0.
  const double local =
      _state->IsLooping() && length > 0.0 ? std::fmod(_time, length) : std::min(_time, length);
  const auto& tracks = clip->GetTracks();
  // The second bound keeps the index valid if the clip has gained tracks since it was bound.
  for (size_t i = 0; i < tracks.size() && i < _bindings.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    Binding& b = _bindings[i];
    if (!b.setter) b.setter = AnimationBindings::Find(track.GetProperty());
    if (!b.setter) {
      // The flag sits on the track itself, so animators playing the same clip share a single
      // warning.
      if (!track.WarnedUnbound()) {
        track.MarkWarnedUnbound();
        Log::Warning("AnimationClip '" + clip->GetName() + "': unknown property '" + track.GetProperty() +
                     "' on path '" + track.GetPath() + "'; track skipped");
      }
      continue;
    }
    // The cached target is checked again for each pose and looked up anew once it is gone or being
    // destroyed.
    GameObject* target = b.target.Get();
    if (!target || target->IsDestroying()) {
      // Resolved lazily: children may be built after the animator.
      Transform* t = track.GetPath().empty() ? GetTransform() : GetTransform()->Find(track.GetPath());
      b.target = t ? t->GetGameObject() : nullptr;
      target = b.target.Get();
      // A path that leads nowhere is skipped without a warning and tried again at the next pose.
      if (!target) continue;
    }
    (*b.setter)(target, track.Sample(static_cast<float>(local)));
  }
}

}  // namespace engine
