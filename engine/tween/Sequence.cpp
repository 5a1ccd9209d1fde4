/*
 * Places tweens, gaps and callbacks on a sequence's timeline through a weak handle. Each call asks
 * Editable for a live sequence still open to edits, screens a tween argument with Adoptable, then
 * adds the item at a given time or one read from the sequence, such as its current end or last
 * start. If a check fails, nothing changes and the chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/SequenceTween.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceTween> sequence) : TweenHandle(std::move(sequence)) {}

// Null when the handle is dead, when its tween is not a sequence, or when the timeline is already
// fixed.
std::shared_ptr<SequenceTween> Sequence::Editable() const {
  auto seq = std::dynamic_pointer_cast<SequenceTween>(Lock());
  return seq && seq->CanEdit() ? seq : nullptr;
}

std::shared_ptr<Tween> Sequence::Adoptable(const TweenHandle& t) const {
  auto tween = t.Lock();
  if (!tween) return nullptr;
  if (tween->IsNested()) {
    Log::Warning("Tween: a tween can belong to one sequence only");
    return nullptr;
  }
  // Lock() here is this very sequence, which would otherwise end up owning itself.
  if (tween == Lock()) {
    Log::Warning("Tween: a sequence cannot contain itself");
    return nullptr;
  }
  return tween;
}

Sequence& Sequence::Append(TweenHandle t) {
  if (auto seq = Editable()) {
    if (auto tween = Adoptable(t)) seq->Insert(seq->LoopDuration(), std::move(tween));
  }
  return *this;
}

Sequence& Sequence::Join(TweenHandle t) {
  if (auto seq = Editable()) {
    if (auto tween = Adoptable(t)) seq->Insert(seq->LastStart(), std::move(tween));
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, TweenHandle t) {
  if (auto seq = Editable()) {
    if (auto tween = Adoptable(t)) seq->Insert(atSeconds, std::move(tween));
  }
  return *this;
}

Sequence& Sequence::Prepend(TweenHandle t) {
  if (auto seq = Editable()) {
    if (auto tween = Adoptable(t)) {
      // Must come before TotalTime: an endless tween counts as one loop only once nested, and
      // ShiftAll needs that length.
      tween->AdoptInto(seq.get());  // so its length is measured as it will play
      seq->ShiftAll(static_cast<float>(tween->TotalTime()));
      seq->Insert(0.0f, std::move(tween));
    }
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto seq = Editable()) {
    // With 2 s so far, AppendInterval(1) makes the loop 3 s and the last start 2, so a Join then
    // lands at 2 and an Append at 3.
    const float end = seq->LoopDuration();
    seq->Extend(end + std::max(0.0f, seconds));
    seq->SetLastStart(end);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto seq = Editable()) {
    seq->ShiftAll(std::max(0.0f, seconds));
    seq->SetLastStart(0.0f);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto seq = Editable()) seq->InsertCallback(seq->LoopDuration(), std::move(fn));
  return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
  if (auto seq = Editable()) seq->InsertCallback(seq->LastStart(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (auto seq = Editable()) seq->InsertCallback(atSeconds, std::move(fn));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
  if (auto seq = Editable()) seq->InsertCallback(0.0f, std::move(fn), true);
  return *this;
}

}  // namespace engine
