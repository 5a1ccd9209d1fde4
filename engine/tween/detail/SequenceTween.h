// A timeline of tweens, intervals and callbacks played as one tween: the sequence owns its
// items and moves them with one eased playhead. Building it is Sequence's (the handle's) job.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/Tween.h"

namespace engine {

class SequenceTween : public Tween {
public:
  SequenceTween();
  ~SequenceTween() override;

  /// False (with a warning) once the sequence has started or joined another: its timeline is fixed.
  bool CanEdit() const;
  /// Places tween at atSeconds; it plays only as part of this sequence from now on.
  void Insert(float atSeconds, std::shared_ptr<Tween> tween);
  /// Places a callback at atSeconds, before the items already there when first is true.
  void InsertCallback(float atSeconds, Callback cb, bool first = false);
  /// Shifts every item later by seconds.
  void ShiftAll(float seconds);
  /// Makes the timeline at least seconds long.
  void Extend(float seconds);
  /// Seconds where the last added item starts (Join places items there).
  float LastStart() const { return _lastStart; }
  void SetLastStart(float seconds) { _lastStart = seconds; }

  float LoopDuration() const override;
  bool HasDeadTarget() const override;
  bool Animates(const Object* target) const override;
  void ResetFresh() override;

protected:
  void StartValues() override {}
  void ApplyLoop(int loop, float progress) override;
  void BeginLoop(int nextLoop) override;
  void ResetLoopState() override;

private:
  struct Item {
    float start;  // seconds into the sequence
    std::shared_ptr<Tween> tween;
    Callback callback;
    bool fired = false;  // this loop
  };
  void Add(Item item, bool first);
  /// Moves the eased playhead to seconds, stopping at every item edge on the way.
  void MoveHead(float seconds);
  /// Brings every item to the playhead at seconds; false when superseded.
  bool Visit(float seconds, bool forward, uint64_t serial);

  std::vector<Item> _items;  // sorted by start, ties in insertion order
  float _span = 0.0f;        // seconds covered by intervals and callbacks
  float _lastStart = 0.0f;
  float _head = 0.0f;       // eased playhead, seconds into the current loop
  bool _headValid = false;  // false until the first visit of a loop run
  bool _forwardLeg = true;  // false on the backward legs of a yoyo
};

}  // namespace engine
