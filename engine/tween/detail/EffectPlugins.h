// Plugins for the shaped effects: punch (a decaying swing about the start), shake (a decaying
// random walk about the start) and jump (hops along a line). Each ends exactly on its rest value.
#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/detail/TweenPlugin.h"

namespace engine::detail {

/// Offset factor of a punch at linear progress t: starts and ends at 0, swings `swings` half-waves,
/// the backward half-waves scaled by elasticity in [0, 1].
float PunchWave(float t, int swings, float elasticity);
/// How many swings or shake steps an effect of vibrato per second makes over durationSeconds.
int EffectSteps(int vibrato, float durationSeconds);
/// The corner offsets of a shake: steps+1 points from zero back to zero, each of length up to 1,
/// turning about half a turn each time plus up to randomnessDegrees either way (engine::Random).
std::vector<Vector2> ShakePath(int steps, float randomnessDegrees);
/// The same for a single value: x swings to alternate sides by up to 1, y stays 0; randomness
/// in degrees (0..180) shortens each swing by up to half at 180.
std::vector<Vector2> ShakePath1D(int steps, float randomnessDegrees);
/// The offset along a shake path at linear progress t.
Vector2 ShakeOffsetAt(const std::vector<Vector2>& path, float t);

/// Punches a value: start + punch * PunchWave.
template <class T>
class PunchPlugin : public TweenPlugin {
public:
  PunchPlugin(std::function<T()> get, std::function<void(T)> set, T punch, int swings, float elasticity)
      : _get(std::move(get)), _set(std::move(set)), _punch(punch), _swings(swings), _elasticity(elasticity) {}
  void Capture(bool, bool) override { _start = _get(); }
  void Apply(float eased, int) override { _set(_start + _punch * PunchWave(eased, _swings, _elasticity)); }

private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _punch;
  int _swings;
  float _elasticity;
  T _start{};
};

/// Shakes a value about its start; a new random path is drawn each time the tween starts.
template <class T>
class ShakePlugin : public TweenPlugin {
public:
  ShakePlugin(std::function<T()> get, std::function<void(T)> set, Vector2 strength, int steps,
              float randomness)
      : _get(std::move(get)),
        _set(std::move(set)),
        _strength(strength),
        _steps(steps),
        _randomness(randomness) {}
  void Capture(bool, bool) override {
    _start = _get();
    _path = std::is_same_v<T, float> ? ShakePath1D(_steps, _randomness) : ShakePath(_steps, _randomness);
  }
  void Apply(float eased, int) override {
    const Vector2 o = ShakeOffsetAt(_path, eased);
    if constexpr (std::is_same_v<T, float>) {
      _set(_start + o.x * _strength.x);
    } else {
      _set(_start + T(Vector2{o.x * _strength.x, o.y * _strength.y}));
    }
  }

private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  Vector2 _strength;
  int _steps;
  float _randomness;
  T _start{};
  std::vector<Vector2> _path;
};

/// Moves along the line to an end point while hopping numJumps times jumpPower high (y up).
class JumpPlugin : public TweenPlugin {
public:
  JumpPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float jumpPower,
             int numJumps);
  void Capture(bool relative, bool from) override;
  void Apply(float eased, int increments) override;

private:
  std::function<Vector3()> _get;
  std::function<void(Vector3)> _set;
  Vector3 _endArg;
  float _power;
  int _jumps;
  Vector3 _start, _end;
};

}  // namespace engine::detail
