// The shared state of one tween or sequence: settings, callbacks and the playhead that walks
// delay and loops. Handles point at it; the TweenManager or the owning sequence keeps it alive.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Tween : public std::enable_shared_from_this<Tween> {
public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;

  // Settings (TweenHandle documents them).
  void SetEase(Ease ease) {
    _ease = ease;
    _curve = nullptr;
  }
  void SetEase(std::function<float(float)> curve) { _curve = std::move(curve); }
  void SetDelay(float seconds);
  void SetLoops(int loops, LoopType type);
  void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
  void SetRelative(bool relative) { _relative = relative; }
  void SetFrom() { _from = true; }
  void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
  void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
  void SetId(std::string id) { _id = std::move(id); }
  void SetTarget(Object* target);
  void SetOnStart(Callback cb) { _onStart = std::move(cb); }
  void SetOnUpdate(Callback cb) { _onUpdate = std::move(cb); }
  void SetOnStepComplete(Callback cb) { _onStepComplete = std::move(cb); }
  void SetOnComplete(Callback cb) { _onComplete = std::move(cb); }
  void SetOnKill(Callback cb) { _onKill = std::move(cb); }

  const std::string& GetId() const { return _id; }
  Object* GetTarget() const { return _target; }
  bool IsUnscaled() const { return _unscaled; }
  bool IsAutoKill() const { return _autoKill; }
  /// True once killed, or once the owning sequence was.
  bool IsKilled() const;
  bool IsNested() const { return _parent != nullptr; }
  bool IsPaused() const { return _paused; }
  bool IsComplete() const { return _complete; }
  /// True once the start values have been read (the delay is over).
  bool HasStarted() const { return _captured; }
  bool IsPlaying() const;
  int GetLoops() const { return _loops; }
  int CompletedLoops() const;

  /// Seconds of one loop.
  virtual float LoopDuration() const = 0;
  /// Loops actually played: endless loops count as one inside a sequence, zero-length tweens play once.
  int EffectiveLoops() const;
  /// Seconds from the start (delay included) to the end of the last loop; infinity for endless loops.
  double TotalTime() const;
  /// Seconds of play after the delay, across loops or within the current loop.
  float Elapsed(bool includeLoops) const;
  /// Seconds of delay before the first loop.
  float Delay() const { return _delay; }

  /// Eased progress of this tween's curve at linear progress t.
  float EaseAt(float t) const;

  /// Moves the playhead to seconds (delay included), applying values and firing what it passes.
  void Goto(double seconds);
  /// Advances the playhead by dtSeconds times the speed.
  void Advance(float dtSeconds) { Goto(_time + static_cast<double>(dtSeconds) * _speed); }
  void Pause() { _paused = true; }
  void Play() { _paused = false; }
  /// Back to the start values and the start of the delay; plays unless paused is true.
  void Restart(bool paused);
  /// Jumps to the end, firing what lies between; no effect on endless loops.
  void Complete();
  /// Marks the tween dead and calls OnKill; complete first jumps to the end.
  void Kill(bool complete);

  /// True when this tween's target, or a target inside it, has died.
  virtual bool HasDeadTarget() const { return TargetDead(); }
  /// True when this tween, or a tween inside it, animates target.
  virtual bool Animates(const Object* target) const { return target && _target == target; }

  /// Hands this tween to a sequence, which alone drives it from now on.
  void AdoptInto(Tween* parent);
  /// Forgets the parent (the parent is going away).
  void Orphan() { _parent = nullptr; }
  /// Forgets start values and playhead so the next Goto starts afresh.
  virtual void ResetFresh();

protected:
  /// Reads the start values (the tween starts playing).
  virtual void StartValues() = 0;
  /// Shows loop index loop at linear progress in [0, 1] through it.
  virtual void ApplyLoop(int loop, float progress) = 0;
  /// Called when loop index nextLoop begins after the previous one ended.
  virtual void BeginLoop(int nextLoop) {}
  /// Called by Restart after the playhead went back to zero.
  virtual void ResetLoopState() {}

  bool TargetDead() const { return _targetLife && !_targetLife->alive; }
  bool IsRelative() const { return _relative; }
  bool IsFrom() const { return _from; }
  LoopType GetLoopType() const { return _loopType; }
  /// Runs cb; false when the Goto that fired it should stop (killed or moved again).
  bool Fire(const Callback& cb, uint64_t serial) const;
  bool Superseded(uint64_t serial) const { return _serial != serial || IsKilled(); }

  uint64_t _serial = 0;  // bumped by every Goto, so a nested Goto supersedes an outer one

private:
  int LoopsDoneAt(double playSeconds) const;

  Ease _ease = Ease::OutQuad;
  std::function<float(float)> _curve;
  float _delay = 0.0f;  // seconds
  int _loops = 1;       // -1 = endless
  LoopType _loopType = LoopType::Restart;
  bool _unscaled = false;
  bool _relative = false;
  bool _from = false;
  bool _autoKill = true;
  float _speed = 1.0f;
  std::string _id;
  Object* _target = nullptr;
  std::shared_ptr<Liveness> _targetLife;
  Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

  Tween* _parent = nullptr;  // the owning sequence; it outlives us
  double _time = 0.0;        // seconds, delay included
  bool _captured = false;
  bool _startFired = false;
  bool _complete = false;
  bool _paused = false;
  bool _killed = false;
};

}  // namespace engine
