/*
 * Stores one property's keyframes in time order and evaluates them at a given time. Key keeps the
 * list sorted, and Sample depends on that order for its binary search of the segment around the
 * time. The segment's left key chooses how to blend, each channel is computed separately, and
 * Tangent supplies the slopes at both ends of a smooth segment.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* ToString(Interpolation interpolation) {
  switch (interpolation) {
    case Interpolation::Constant:
      return "constant";
    case Interpolation::Smooth:
      return "smooth";
    default:
      return "linear";
  }
}

AnimationTrack& AnimationTrack::Key(float time, AnimValue value, Interpolation interpolation) {
  // The first key added fixes the track's type. Converting later ones lets Sample read the same
  // channels from both ends of a segment.
  if (!_keys.empty()) value = value.ConvertTo(GetValueType());
  // upper_bound places the new key behind those with an equal time, so insertion order survives.
  auto at = std::upper_bound(_keys.begin(), _keys.end(), time,
                             [](float t, const Keyframe& k) { return t < k.Time; });
  _keys.insert(at, Keyframe{time, std::move(value), interpolation});
  return *this;
}

// Slope (units per second) at key i: flat at the ends and at local extremes so the curve eases in
// and out; elsewhere the neighbours' chord, limited so the segment stays monotone (no overshoot).
float AnimationTrack::Tangent(size_t i, int channel) const {
  if (i == 0 || i + 1 >= _keys.size()) return 0.0f;
  const Keyframe& a = _keys[i - 1];
  const Keyframe& b = _keys[i];
  const Keyframe& c = _keys[i + 1];
  const float h0 = b.Time - a.Time;
  const float h1 = c.Time - b.Time;
  if (h0 <= 0.0f || h1 <= 0.0f) return 0.0f;
  const float va = a.Value.GetChannel(channel), vb = b.Value.GetChannel(channel),
              vc = c.Value.GetChannel(channel);
  const float d0 = (vb - va) / h0;
  const float d1 = (vc - vb) / h1;
  if (d0 * d1 <= 0.0f) return 0.0f;
  // With 1 s gaps and slopes of 1 and 10, the chord is 5.5 but the limit is 3, so the result is 3.
  const float m = (vc - va) / (h0 + h1);
  const float limit = 3.0f * std::min(std::fabs(d0), std::fabs(d1));
  return std::clamp(m, -limit, limit);
}

AnimValue AnimationTrack::Sample(float time) const {
  if (_keys.empty()) return AnimValue();
  // These two returns leave a time strictly between the first and last key, so the search below
  // finds a later key, i1 is at least 1 and h is above zero.
  if (time <= _keys.front().Time) return _keys.front().Value;
  if (time >= _keys.back().Time) return _keys.back().Value;
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.Time; });
  const size_t i1 = static_cast<size_t>(next - _keys.begin());
  const size_t i0 = i1 - 1;
  const Keyframe& k0 = _keys[i0];
  const Keyframe& k1 = _keys[i1];
  const AnimValueType type = GetValueType();
  const int channels = AnimValue::ChannelCount(type);
  if (channels == 0 || k0.Interp == Interpolation::Constant) return k0.Value;

  const float h = k1.Time - k0.Time;
  const float u = (time - k0.Time) / h;
  float out[AnimValue::MAX_CHANNELS] = {};
  for (int c = 0; c < channels; ++c) {
    const float v0 = k0.Value.GetChannel(c);
    const float v1 = k1.Value.GetChannel(c);
    if (k0.Interp == Interpolation::Linear) {
      out[c] = v0 + (v1 - v0) * u;
      continue;
    }
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are per second while u runs from 0 to 1 over the segment, hence the factor h.
    out[c] = h00 * v0 + h10 * h * Tangent(i0, c) + h01 * v1 + h11 * h * Tangent(i1, c);
  }
  return AnimValue::FromChannels(type, out);
}

}  // namespace engine
