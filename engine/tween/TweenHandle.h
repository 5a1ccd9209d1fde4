// Handles to tweens: cheap copies that configure and control one tween and read its state.
// The TweenManager (or an owning sequence) keeps the tween itself; a dead handle does nothing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class Tween;

/// A weak handle with fluent setters; every call is a no-op on a dead (killed or unset) handle.
/// Tweens autoplay on the next manager update; add `.Pause()` to start paused.
/// A tween placed in a sequence is driven by the sequence only: its Pause/Play/Restart/Rewind/Kill/
/// Complete do nothing and its own SetUpdate/SetSpeed are ignored, while its ease, delay, loops
/// (endless counts as one) and callbacks still apply inside the sequence.
/// @warning Settings that shape the timeline (delay, From, relative) take effect only before the tween
/// starts.
class TweenHandle {
public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : _tween(std::move(tween)) {}

  /// Uses a Penner curve (tweens default to OutQuad, sequences and punch/shake/jump to Linear).
  TweenHandle& SetEase(Ease e);
  /// Uses a custom curve mapping [0,1] to eased progress.
  TweenHandle& SetEase(std::function<float(float)> curve);
  /// Waits this many seconds before starting (and before reading the start value).
  TweenHandle& SetDelay(float seconds);
  /// Plays loops times (-1 = forever), each loop beginning as type says.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True makes the tween run on unscaled time, ignoring Time::TimeScale.
  TweenHandle& SetUpdate(bool unscaledTime);
  /// Multiplies the time this tween receives (1 = normal speed).
  TweenHandle& SetSpeed(float speed);
  /// Makes the end value an offset from the start value.
  TweenHandle& SetRelative(bool relative = true);
  /// Plays from the end value back to the value found at start.
  TweenHandle& From();
  /// True (default) removes the tween once complete; false keeps it for Restart/Rewind.
  TweenHandle& SetAutoKill(bool autoKill);
  /// Names the tween for Tweens::Kill(id).
  TweenHandle& SetId(std::string id);
  /// Ties the tween to target: it is killed silently (no OnComplete) when target dies.
  TweenHandle& SetTarget(Object* target);
  /// Called the first time the tween starts playing (after its delay).
  TweenHandle& OnStart(std::function<void()> fn);
  /// Called after every update that moved the tween.
  TweenHandle& OnUpdate(std::function<void()> fn);
  /// Called at the end of each loop.
  TweenHandle& OnStepComplete(std::function<void()> fn);
  /// Called once after the last loop (never for endless loops).
  TweenHandle& OnComplete(std::function<void()> fn);
  /// Called when the tween is killed (explicitly, by auto-kill, or because its target died).
  TweenHandle& OnKill(std::function<void()> fn);
  /// Stops advancing the tween.
  TweenHandle& Pause();
  /// Resumes advancing the tween.
  TweenHandle& Play();
  /// Shows the start values and plays again from the start of the delay.
  TweenHandle& Restart();
  /// Shows the start values, goes back to the start of the delay and pauses.
  TweenHandle& Rewind();
  /// Kills the tween; complete=true first jumps to the end and calls OnComplete.
  /// Safe from inside any tween callback, including the tween's own.
  void Kill(bool complete = false);
  /// Jumps to the end, firing what lies in between (sequence callbacks too) and OnComplete;
  /// no effect on endless loops.
  void Complete();

  /// True until the tween is killed.
  bool IsActive() const;
  /// True while active, not paused and not complete (a delay counts as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Seconds of one loop, or of all loops (infinity when endless); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  /// Seconds played after the delay, across all loops or within the current one.
  float Elapsed(bool includeLoops = true) const;
  /// Loops finished so far.
  int CompletedLoops() const;

  /// The tween itself while it is active, else nullptr.
  std::shared_ptr<Tween> Lock() const;
  bool operator==(const TweenHandle& o) const { return Lock() == o.Lock(); }

protected:
  std::weak_ptr<Tween> _tween;
};

}  // namespace engine
