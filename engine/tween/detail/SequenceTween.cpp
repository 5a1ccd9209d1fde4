/*
 * Plays a sorted list of child tweens and callbacks under one playhead. Tween::Goto works out the
 * loop and progress and calls ApplyLoop, which eases them into a playhead position; MoveHead then
 * walks there edge by edge, and Visit brings each item to that time. The timeline is built before
 * the start, and children take their time from the sequence. Since callbacks can move or kill the
 * sequence midway, the walk checks a serial number and stops once it is out of date.
 */
#include "engine/tween/detail/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SequenceTween::SequenceTween() { SetEase(Ease::Linear); }

SequenceTween::~SequenceTween() {
  // Children hold a raw pointer to this parent and may have other owners, so they are told before
  // it goes away.
  for (Item& item : _items) {
    if (item.tween) item.tween->Orphan();
  }
}

bool SequenceTween::CanEdit() const {
  if (HasStarted() || IsKilled() || IsNested()) {
    Log::Warning("Tween: a sequence cannot change once it has started or joined another");
    return false;
  }
  return true;
}

void SequenceTween::Add(Item item, bool first) {
  // Both searches keep the list sorted and differ on ties: with items at 0, 1 and 1, a new item at
  // 1 goes to index 1 when first is true, otherwise to index 3.
  auto at = first ? std::lower_bound(_items.begin(), _items.end(), item.start,
                                     [](const Item& i, float s) { return i.start < s; })
                  : std::upper_bound(_items.begin(), _items.end(), item.start,
                                     [](float s, const Item& i) { return s < i.start; });
  _lastStart = item.start;
  _items.insert(at, std::move(item));
}

void SequenceTween::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
  atSeconds = std::max(0.0f, atSeconds);
  tween->AdoptInto(this);
  // Covers just the start point; LoopDuration adds the child's length when asked.
  _span = std::max(_span, atSeconds);
  Add({atSeconds, std::move(tween), nullptr}, false);
}

void SequenceTween::InsertCallback(float atSeconds, Callback cb, bool first) {
  atSeconds = std::max(0.0f, atSeconds);
  _span = std::max(_span, atSeconds);
  Add({atSeconds, nullptr, std::move(cb)}, first);
}

void SequenceTween::ShiftAll(float seconds) {
  for (Item& item : _items) item.start += seconds;
  _span += seconds;
  _lastStart += seconds;
}

void SequenceTween::Extend(float seconds) { _span = std::max(_span, seconds); }

float SequenceTween::LoopDuration() const {
  // Children may still change their delay or loops until we start, so measure on demand.
  double end = _span;
  // A child at 0.5 with a 0.25 delay and two 1 s loops ends at 2.75. An endless child counts as
  // one loop once nested, which keeps this finite.
  for (const Item& item : _items) {
    if (item.tween) end = std::max(end, item.start + item.tween->TotalTime());
  }
  return static_cast<float>(end);
}

bool SequenceTween::HasDeadTarget() const {
  if (TargetDead()) return true;
  return std::any_of(_items.begin(), _items.end(),
                     [](const Item& i) { return i.tween && i.tween->HasDeadTarget(); });
}

bool SequenceTween::Animates(const Object* target) const {
  if (Tween::Animates(target)) return true;
  return std::any_of(_items.begin(), _items.end(),
                     [target](const Item& i) { return i.tween && i.tween->Animates(target); });
}

void SequenceTween::ResetFresh() {
  Tween::ResetFresh();
  for (Item& item : _items) {
    item.fired = false;
    if (item.tween) item.tween->ResetFresh();
  }
  _head = 0.0f;
  _headValid = false;
  _forwardLeg = true;
}

void SequenceTween::ApplyLoop(int loop, float progress) {
  const bool backwards = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
  _forwardLeg = !backwards;
  // On a backward leg the ease curve is also read in reverse: progress 0.25 samples it at 0.75.
  const float t = backwards ? 1.0f - progress : progress;
  MoveHead(EaseAt(t) * LoopDuration());
}

void SequenceTween::BeginLoop(int nextLoop) {
  for (Item& item : _items) item.fired = false;
  switch (GetLoopType()) {
    case LoopType::Restart:
      MoveHead(0.0f);  // items go back to their start values
      break;
    case LoopType::Incremental:
      // Each loop carries on from where the last one left the values.
      for (Item& item : _items) {
        // Forgetting the captured start makes each child read its current value when the next loop
        // reaches it.
        if (item.tween) item.tween->ResetFresh();
      }
      _head = 0.0f;
      _headValid = false;
      break;
    case LoopType::Yoyo:
      break;
  }
}

// Restart calls this after Goto(0) has moved a started sequence back, so the children keep their
// captured start values.
void SequenceTween::ResetLoopState() {
  for (Item& item : _items) item.fired = false;
  _forwardLeg = true;
}

void SequenceTween::MoveHead(float seconds) {
  const uint64_t serial = _serial;
  const float from = _head;
  const bool forward = !_headValid || seconds >= from;
  _headValid = true;
  // Stop at every item edge in between, so a long frame plays items in the order time would.
  std::vector<float> stops;
  // Both ends are left out, as the old position was already visited and the target gets its own
  // visit below. Moving from 0.5 to 1.5 over tweens at 0-1 and 1-2 stops at 1, so the first
  // finishes before the second reads its start value.
  auto between = [&](float s) { return forward ? (s > from && s < seconds) : (s < from && s > seconds); };
  for (const Item& item : _items) {
    if (between(item.start)) stops.push_back(item.start);
    if (item.tween) {
      const float end = static_cast<float>(item.start + item.tween->TotalTime());
      if (between(end)) stops.push_back(end);
    }
  }
  if (forward) {
    std::sort(stops.begin(), stops.end());
  } else {
    std::sort(stops.begin(), stops.end(), std::greater<>());
  }
  for (float stop : stops) {
    _head = stop;
    // A newer move may have set the head by now, so leave it untouched.
    if (!Visit(stop, forward, serial)) return;
  }
  _head = seconds;
  Visit(seconds, forward, serial);
}

bool SequenceTween::Visit(float seconds, bool forward, uint64_t serial) {
  const auto n = static_cast<std::ptrdiff_t>(_items.size());
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    // Backwards, earlier items go last so their start values win.
    Item& item = _items[static_cast<size_t>(forward ? k : n - 1 - k)];
    const double local = static_cast<double>(seconds) - item.start;
    if (item.tween) {
      // Goto clamps negative time to 0, which would start a child without a delay too early and
      // capture the wrong start value.
      if (local < 0.0 && !item.tween->HasStarted()) continue;  // not reached yet
      // A stop computed at an item's end lands exactly on it despite float rounding.
      const double total = item.tween->TotalTime();
      item.tween->Goto(std::abs(local - total) < 1e-5 ? total : local);
    } else if (forward && _forwardLeg && !item.fired && local >= 0.0) {
      // Set before the call, so a callback that moves the sequence again does not run twice in
      // this loop.
      item.fired = true;
      if (!Fire(item.callback, serial)) return false;
    }
    if (Superseded(serial)) return false;
  }
  return true;
}

}  // namespace engine
