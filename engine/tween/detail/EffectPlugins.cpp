/*
 * Computes the offsets for punch, shake and jump effects from a progress value, with each offset
 * back at zero when progress reaches 1. A shake takes two steps: a path of random corners is drawn
 * once, then ShakeOffsetAt samples it at each progress value. JumpPlugin needs Capture before
 * Apply, because Apply places the value between the two captured ends.
 */
#include "engine/tween/detail/EffectPlugins.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace engine::detail {

float PunchWave(float t, int swings, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  // The sine makes the half-waves and 1 - t shrinks them: with 2 swings the wave is 0.75 at t =
  // 0.25 and -0.25 at t = 0.75.
  const float wave = std::sin(Mathf::PI * static_cast<float>(swings) * t) * (1.0f - t);
  return wave < 0.0f ? wave * Mathf::Clamp01(elasticity) : wave;
}

int EffectSteps(int vibrato, float durationSeconds) {
  // Ten per second over 0.1 s rounds to 1 and is raised to 2, so a shake has a corner between its
  // zero ends.
  return std::max(2,
                  static_cast<int>(std::lround(static_cast<float>(std::max(1, vibrato)) * durationSeconds)));
}

std::vector<Vector2> ShakePath(int steps, float randomnessDegrees) {
  steps = std::max(2, steps);
  const float spread = Mathf::Clamp(randomnessDegrees, 0.0f, 180.0f);
  std::vector<Vector2> path;
  path.reserve(static_cast<size_t>(steps) + 1);
  path.push_back(Vector2::Zero());
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < steps; ++i) {
    // Strength fades linearly so the last corner is already small.
    const float length = 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps - 1);
    path.push_back(Vector2{std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad)} * length);
    angle += 180.0f + Random::Range(-spread, spread);
  }
  path.push_back(Vector2::Zero());
  return path;
}

std::vector<Vector2> ShakePath1D(int steps, float randomnessDegrees) {
  steps = std::max(2, steps);
  // 90 degrees gives 0.25, so a swing keeps at least three quarters of its faded length.
  const float jitter = Mathf::Clamp(randomnessDegrees, 0.0f, 180.0f) / 360.0f;
  std::vector<Vector2> path;
  path.reserve(static_cast<size_t>(steps) + 1);
  path.push_back(Vector2::Zero());
  float side = Random::Value() < 0.5f ? -1.0f : 1.0f;
  for (int i = 1; i < steps; ++i) {
    const float length = 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps - 1);
    path.push_back(Vector2{side * length * (1.0f - Random::Range(0.0f, jitter)), 0.0f});
    side = -side;
  }
  path.push_back(Vector2::Zero());
  return path;
}

Vector2 ShakeOffsetAt(const std::vector<Vector2>& path, float t) {
  if (path.size() < 2 || t <= 0.0f || t >= 1.0f) return Vector2::Zero();
  const float x = t * static_cast<float>(path.size() - 1);
  // Six points at t = 0.5 give x = 2.5, halfway between points 2 and 3.
  const auto i = static_cast<size_t>(x);
  return Vector2::LerpUnclamped(path[i], path[std::min(i + 1, path.size() - 1)], x - static_cast<float>(i));
}

JumpPlugin::JumpPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                       float jumpPower, int numJumps)
    : _get(std::move(get)),
      _set(std::move(set)),
      _endArg(end),
      _power(jumpPower),
      _jumps(std::max(1, numJumps)) {}

void JumpPlugin::Capture(bool relative, bool from) {
  const Vector3 current = _get();
  const Vector3 end = relative ? current + _endArg : _endArg;
  // Swapping the ends reverses the trip: at 2 with a relative argument of 5, it runs from 7 to 2.
  _start = from ? end : current;
  _end = from ? current : end;
}

void JumpPlugin::Apply(float eased, int increments) {
  const Vector3 change = _end - _start;
  Vector3 p = _start + change * (eased + static_cast<float>(increments));
  // At the exact ends the hop is skipped, so the value lands on the line.
  if (eased > 0.0f && eased < 1.0f) {
    const float hop = eased * static_cast<float>(_jumps);
    const float s = hop - std::floor(hop);
    p.y += _power * 4.0f * s * (1.0f - s);  // a parabola per hop, peaking at jumpPower
  }
  _set(p);
}

}  // namespace engine::detail
