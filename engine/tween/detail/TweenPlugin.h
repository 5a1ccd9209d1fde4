// What a single tween animates: reads its start when the tween starts and writes the value
// for each eased progress. Timing, loops and callbacks are the Tween's.
#pragma once
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class TweenPlugin {
public:
  virtual ~TweenPlugin() = default;
  /// Reads the start value; relative makes the end an offset, from swaps start and end.
  virtual void Capture(bool relative, bool from) = 0;
  /// Writes the value at eased progress, plus increments whole changes (incremental loops).
  virtual void Apply(float eased, int increments) = 0;
};

namespace detail {

inline Color operator-(const Color& a, const Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

/// A getter/setter pair tweened from its current value to an end value.
template <class T>
class ValuePlugin : public TweenPlugin {
public:
  ValuePlugin(std::function<T()> get, std::function<void(T)> set, T end)
      : _get(std::move(get)), _set(std::move(set)), _endArg(end) {}

  void Capture(bool relative, bool from) override {
    const T current = _get();
    const T end = relative ? current + _endArg : _endArg;
    _start = from ? end : current;
    _change = (from ? current : end) - _start;
  }
  void Apply(float eased, int increments) override {
    _set(_start + _change * (eased + static_cast<float>(increments)));
  }

private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _endArg;
  T _start{};
  T _change{};
};

}  // namespace detail
}  // namespace engine
