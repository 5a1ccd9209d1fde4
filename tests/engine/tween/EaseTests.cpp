/*
 * Checks Evaluate, EaseName and ParseEase over the whole run of Ease values. Curves are reached by
 * casting integers to Ease, so the tests lean on the enum's numeric order: Linear first, then
 * groups of In, Out and InOut. One test pins the ends, one compares chosen points with worked
 * numbers, one ties the curves of a family to each other, and the last covers names. SCOPED_TRACE
 * puts the curve's name into a failure message, where a loop index would say little.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Holds while InOutBounce is the last enumerator and the values run from 0 without gaps; a curve
// added after it would go untested.
constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

Ease At(int i) { return static_cast<Ease>(i); }

}  // namespace

TEST(Ease, EveryCurveMeetsItsEndpointsAndApproachesThemContinuously) {
  for (int i = 0; i < EASE_COUNT; ++i) {
    SCOPED_TRACE(std::string(EaseName(At(i))));
    EXPECT_EQ(Evaluate(At(i), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(At(i), 1.0f), 1.0f);
    // Just inside the ends the formulas themselves must be near 0 and 1, not only the clamp.
    EXPECT_NEAR(Evaluate(At(i), 1e-5f), 0.0f, 0.01f);
    EXPECT_NEAR(Evaluate(At(i), 1.0f - 1e-5f), 1.0f, 0.01f);
    EXPECT_EQ(Evaluate(At(i), -2.0f), 0.0f);
    EXPECT_EQ(Evaluate(At(i), 3.0f), 1.0f);
  }
}

TEST(Ease, KnownValuesOfTheStandardFormulas) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
      {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, OutIsTheMirrorOfInAndInOutJoinsTheirHalves) {
  // For each family In, Out, InOut sit in this order after Linear.
  for (int family = 1; family + 2 < EASE_COUNT; family += 3) {
    const Ease in = At(family), out = At(family + 1), inOut = At(family + 2);
    SCOPED_TRACE(std::string(EaseName(in)));
    for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
      EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << t;
    }
    // InOut elastic has a longer period and InOut back a larger overshoot of their own.
    if (in == Ease::InElastic || in == Ease::InBack) continue;
    // InOut plays In at double speed and half height, then Out in the same way: for quad at 0.25
    // that is InQuad(0.5) / 2 = 0.125.
    EXPECT_NEAR(Evaluate(inOut, 0.25f), Evaluate(in, 0.5f) / 2.0f, 1e-4f);
    EXPECT_NEAR(Evaluate(inOut, 0.75f), 0.5f + Evaluate(out, 0.5f) / 2.0f, 1e-4f);
    EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
  }
}

TEST(Ease, NamesRoundTrip) {
  for (int i = 0; i < EASE_COUNT; ++i) EXPECT_EQ(ParseEase(EaseName(At(i))), At(i));
  EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
  // Matching is case-sensitive, and a name that does not match gives an empty optional rather than
  // a default curve.
  EXPECT_FALSE(ParseEase("outback").has_value());
}
