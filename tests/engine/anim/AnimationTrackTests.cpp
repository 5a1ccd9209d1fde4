/*
 * Checks the values an AnimationTrack gives between, at and beyond its keys. A table of cases is
 * built into tracks, sampled once each and compared channel by channel. A second test sweeps an
 * uneven smooth curve and holds every sample between the two keys around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

using namespace engine;

namespace {

struct SampleCase {
  const char* what;
  std::vector<Keyframe> keys;
  float time;
  AnimValue expected;
};

AnimationTrack Build(const std::vector<Keyframe>& keys) {
  AnimationTrack t("", "test");
  for (const auto& k : keys) t.Key(k.Time, k.Value, k.Interp);
  return t;
}

void ExpectNear(const AnimValue& got, const AnimValue& want, const char* what) {
  // A failed ASSERT leaves this helper but not its caller, so the remaining cases still run.
  ASSERT_EQ(got.GetType(), want.GetType()) << what;
  // A kind without channels is compared whole, as the loop below would check nothing for it.
  if (AnimValue::ChannelCount(want.GetType()) == 0) {
    EXPECT_TRUE(got == want) << what;
    return;
  }
  for (int c = 0; c < AnimValue::ChannelCount(want.GetType()); ++c) {
    EXPECT_NEAR(got.GetChannel(c), want.GetChannel(c), 1e-4f) << what << " channel " << c;
  }
}

constexpr auto L = Interpolation::Linear;
constexpr auto C = Interpolation::Constant;
constexpr auto S = Interpolation::Smooth;

}  // namespace

TEST(AnimationTrack, SamplesEachInterpolation) {
  // Smooth is flat at the outer keys, so two keys at 0.25 give 10 * (3 * 0.0625 - 2 * 0.015625) =
  // 1.5625. With keys 0, 10, 20 the middle slope is 10, and at 1.5 the curve gives 5 + 1.25 + 10 =
  // 16.25.
  const std::vector<SampleCase> cases = {
      {"linear midway", {{0, 0.0f, L}, {1, 10.0f, L}}, 0.25f, 2.5f},
      {"before the first key", {{0.5f, 3.0f, L}, {1, 10.0f, L}}, 0.0f, 3.0f},
      {"after the last key", {{0, 0.0f, L}, {1, 10.0f, L}}, 5.0f, 10.0f},
      {"constant holds until the next key", {{0, 0.0f, C}, {1, 10.0f, L}}, 0.999f, 0.0f},
      {"constant reaches the next key on time", {{0, 0.0f, C}, {1, 10.0f, L}}, 1.0f, 10.0f},
      {"smooth between two keys eases (smoothstep)", {{0, 0.0f, S}, {1, 10.0f, S}}, 0.25f, 1.5625f},
      {"smooth uses the neighbours' slope inside",
       {{0, 0.0f, S}, {1, 10.0f, S}, {2, 20.0f, S}},
       1.5f,
       16.25f},
      {"smooth is flat at a peak", {{0, 0.0f, S}, {1, 10.0f, S}, {2, 0.0f, S}}, 0.5f, 5.0f},
      {"segment follows the earlier key", {{0, 0.0f, L}, {1, 10.0f, C}, {2, 20.0f, L}}, 1.5f, 10.0f},
      {"equal times make a jump", {{0, 0.0f, L}, {1, 1.0f, L}, {1, 5.0f, L}, {2, 5.0f, L}}, 1.0f, 5.0f},
      {"vector3 per channel",
       {{0, Vector3{0, 0, 0}, L}, {2, Vector3{2, 4, 6}, L}},
       0.5f,
       Vector3{0.5f, 1, 1.5f}},
      {"color per channel",
       {{0, Color{0, 0, 0, 0}, L}, {1, Color{1, 1, 1, 1}, L}},
       0.5f,
       Color{.5f, .5f, .5f, .5f}},
      {"bool always steps", {{0, false, L}, {1, true, L}}, 0.9f, false},
      {"string always steps", {{0, "a.png", S}, {1, "b.png", L}}, 1.0f, "b.png"},
      {"keys convert to the track's kind", {{0, Vector3{1, 1, 1}, L}, {1, 3.0f, L}}, 0.5f, Vector3{2, 2, 2}},
  };
  for (const auto& c : cases) ExpectNear(Build(c.keys).Sample(c.time), c.expected, c.what);
}

TEST(AnimationTrack, SmoothNeverOvershootsItsKeys) {
  AnimationTrack t =
      Build({{0, 0.0f, S}, {0.2f, 10.0f, S}, {1.0f, 10.5f, S}, {1.1f, -4.0f, S}, {2, -4.0f, S}});
  // Bounds for each segment, the smaller and larger of its two key values: 10.5 down to -4 gives
  // low -4 and high 10.5.
  const float low[] = {0.0f, 10.0f, -4.0f, -4.0f};
  const float high[] = {10.0f, 10.5f, 10.5f, -4.0f};
  // One entry more than there are segments, since the loop reads starts[seg + 1].
  const float starts[] = {0.0f, 0.2f, 1.0f, 1.1f, 2.0f};
  for (int seg = 0; seg < 4; ++seg) {
    for (int i = 0; i <= 50; ++i) {
      const float time = starts[seg] + (starts[seg + 1] - starts[seg]) * static_cast<float>(i) / 50.0f;
      const float v = t.Sample(time).AsFloat();
      EXPECT_GE(v, low[seg] - 1e-4f) << "at " << time;
      EXPECT_LE(v, high[seg] + 1e-4f) << "at " << time;
    }
  }
}
