// Sequences: a handle that builds a timeline of tweens, intervals and callbacks played as one
// tween with its own ease and loops. Playing it is the manager's; its items belong to it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

/// A handle to a sequence. Items are added before it starts (its first update) and before it
/// joins another sequence; the timeline is fixed from then on. A tween added here leaves the manager: the
/// sequence owns and drives it, honouring its delay, ease and loops. The sequence's ease bends the whole
/// timeline. Callbacks fire once per loop when the playhead reaches them, in time order even
/// when one update jumps past several; on a yoyo's backward legs they do not fire.
class Sequence : public TweenHandle {
public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceTween> sequence);

  /// Adds t after everything so far.
  Sequence& Append(TweenHandle t);
  /// Adds t at the start time of the item added last, so they run side by side.
  Sequence& Join(TweenHandle t);
  /// Adds t at atSeconds from the start of the sequence.
  Sequence& Insert(float atSeconds, TweenHandle t);
  /// Adds t at the start, pushing everything else later by its length.
  Sequence& Prepend(TweenHandle t);
  /// Adds seconds of nothing at the end.
  Sequence& AppendInterval(float seconds);
  /// Adds seconds of nothing at the start, pushing everything else later.
  Sequence& PrependInterval(float seconds);
  /// Adds a callback at the end of everything so far.
  Sequence& AppendCallback(std::function<void()> fn);
  /// Adds a callback at the start time of the item added last.
  Sequence& JoinCallback(std::function<void()> fn);
  /// Adds a callback at atSeconds from the start of the sequence.
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
  /// Adds a callback at the start, before everything else.
  Sequence& PrependCallback(std::function<void()> fn);

  // The handle's setters again, returning Sequence& so building chains on.
  Sequence& SetEase(Ease e) { return Chain(TweenHandle::SetEase(e)); }
  Sequence& SetEase(std::function<float(float)> curve) {
    return Chain(TweenHandle::SetEase(std::move(curve)));
  }
  Sequence& SetDelay(float seconds) { return Chain(TweenHandle::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Chain(TweenHandle::SetLoops(loops, type));
  }
  Sequence& SetUpdate(bool unscaledTime) { return Chain(TweenHandle::SetUpdate(unscaledTime)); }
  Sequence& SetSpeed(float speed) { return Chain(TweenHandle::SetSpeed(speed)); }
  Sequence& SetAutoKill(bool autoKill) { return Chain(TweenHandle::SetAutoKill(autoKill)); }
  Sequence& SetId(std::string id) { return Chain(TweenHandle::SetId(std::move(id))); }
  Sequence& SetTarget(Object* target) { return Chain(TweenHandle::SetTarget(target)); }
  Sequence& OnStart(std::function<void()> fn) { return Chain(TweenHandle::OnStart(std::move(fn))); }
  Sequence& OnUpdate(std::function<void()> fn) { return Chain(TweenHandle::OnUpdate(std::move(fn))); }
  Sequence& OnStepComplete(std::function<void()> fn) {
    return Chain(TweenHandle::OnStepComplete(std::move(fn)));
  }
  Sequence& OnComplete(std::function<void()> fn) { return Chain(TweenHandle::OnComplete(std::move(fn))); }
  Sequence& OnKill(std::function<void()> fn) { return Chain(TweenHandle::OnKill(std::move(fn))); }
  Sequence& Pause() { return Chain(TweenHandle::Pause()); }
  Sequence& Play() { return Chain(TweenHandle::Play()); }
  Sequence& Restart() { return Chain(TweenHandle::Restart()); }
  Sequence& Rewind() { return Chain(TweenHandle::Rewind()); }

private:
  Sequence& Chain(TweenHandle&) { return *this; }
  /// The sequence if it may still be edited, else nullptr.
  std::shared_ptr<SequenceTween> Editable() const;
  /// The tween behind t if it can join a sequence, else nullptr.
  std::shared_ptr<Tween> Adoptable(const TweenHandle& t) const;
};

}  // namespace engine
