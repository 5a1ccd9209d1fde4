/*
 * Turns linear progress t into eased progress, and easing curves into names and back. Evaluate
 * settles the endpoints first and then picks a formula, so the formulas only see t strictly
 * between 0 and 1. Many InOut curves run the In shape at double speed and half height up to t =
 * 0.5 and the Out shape after it. EaseName and ParseEase share one table indexed by the enum's
 * value.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;  // 10% overshoot
// About 2.595: the in-out form has its own, larger overshoot constant.
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;  // amplitude 1, so the phase shift is a quarter period
constexpr float ELASTIC_PERIOD_IN_OUT = 0.45f;
constexpr float BOUNCE_N = 7.5625f;
constexpr float BOUNCE_D = 2.75f;

// Four parabolas of equal steepness with their low points at 0, 0.75, 0.9375 and 0.984375, each
// touching 1 where it meets the next. For t = 0.5 the second applies: 0.5 - 1.5/2.75 is about
// -0.045, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  if (t < 1.0f / BOUNCE_D) return BOUNCE_N * t * t;
  if (t < 2.0f / BOUNCE_D) {
    t -= 1.5f / BOUNCE_D;
    return BOUNCE_N * t * t + 0.75f;
  }
  if (t < 2.5f / BOUNCE_D) {
    t -= 2.25f / BOUNCE_D;
    return BOUNCE_N * t * t + 0.9375f;
  }
  t -= 2.625f / BOUNCE_D;
  return BOUNCE_N * t * t + 0.984375f;
}

// The In, Out and InOut forms of a power curve.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes both halves meet at 0.5. With n = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPow(float t, int n) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

// The position is the enum value, so the order must match Ease: a new curve needs its name at the
// same index and a larger array size.
constexpr std::array<std::string_view, 31> NAMES = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

// NaN fails the first test and gives 0. Between the endpoints the Back and Elastic curves leave
// the 0..1 range.
float Evaluate(Ease ease, float t) {
  // Every curve meets its endpoints exactly, whatever float rounding does inside.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
      return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      // Gives about 0.001 rather than 0 as t nears 0; the early return above supplies the exact
      // start.
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic: {
      // The quarter-period shift puts the sine at -1 when t reaches 1, so the negated product ends
      // on 1.
      const float s = ELASTIC_PERIOD / 4.0f;
      return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * 2.0f * PI / ELASTIC_PERIOD);
    }
    case Ease::OutElastic: {
      const float s = ELASTIC_PERIOD / 4.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * PI / ELASTIC_PERIOD) + 1.0f;
    }
    case Ease::InOutElastic: {
      const float s = ELASTIC_PERIOD_IN_OUT / 4.0f;
      // u runs from -1 to 1. At u = 0 the wave is -1 and both branches give 0.5, so the halves
      // join.
      const float u = 2.0f * t - 1.0f;
      const float wave = std::sin((u - s) * 2.0f * PI / ELASTIC_PERIOD_IN_OUT);
      return u < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * u) * wave
                      : 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
    }
    case Ease::InBack:
      // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088. OutBack mirrors this
      // and reaches about 1.088 there.
      return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      if (u < 1.0f) return u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT) / 2.0f;
      // Shifts the second half to run from -1 to 0, so the cubic ends at 0 and the result at 2 / 2
      // = 1.
      const float v = u - 2.0f;
      return (v * v * ((BACK_IN_OUT + 1.0f) * v + BACK_IN_OUT) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half rescales t to 0..1 for OutBounce: t = 0.25 gives (1 - OutBounce(0.5)) / 2 = (1 -
      // 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is none of the cases; it then behaves as Linear, the same
  // fallback EaseName uses.
  return t;
}

std::string_view EaseName(Ease ease) {
  // A negative value would become a huge size_t, so the single upper bound check covers both ends.
  const auto i = static_cast<size_t>(ease);
  return i < NAMES.size() ? NAMES[i] : std::string_view{"Linear"};
}

// The match is exact and case-sensitive, so "linear" gives nullopt and the caller chooses the
// fallback.
std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (NAMES[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
