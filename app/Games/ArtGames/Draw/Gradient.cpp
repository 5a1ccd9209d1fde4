/*
 * Evaluates a gradient by sampling colour and alpha separately, since each has its own keys and
 * times. Both go through Sample, which expects keys sorted by time, as SetKeys leaves them.
 */
#include "Games/ArtGames/Draw/Gradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace Merrowind::ArtGames {

using engine::Color;

namespace {

template <class Key, class Get, class Out>
Out Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Get get, Out fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    if (mode == Gradient::Mode::Fixed) return get(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
  }
  return get(keys.back());
}

struct RGB {
  float r, g, b;
  RGB operator+(RGB o) const { return {r + o.r, g + o.g, b + o.b}; }
  RGB operator-(RGB o) const { return {r - o.r, g - o.g, b - o.b}; }
  RGB operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
  // A stable sort keeps keys of equal time in the given order, so two colours at 0.5 make a hard
  // edge.
  std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
  t = engine::Mathf::Clamp01(t);
  RGB rgb = Sample(
      colorKeys, t, mode,
      [](const ColorKey& k) {
        return RGB{k.color.r, k.color.g, k.color.b};
      },
      RGB{1, 1, 1});
  float a = Sample(
      alphaKeys, t, mode, [](const AlphaKey& k) { return k.alpha; }, 1.0f);
  return {rgb.r, rgb.g, rgb.b, a};
}

Gradient Gradient::Solid(Color color, Mode mode) {
  Gradient g;
  g.mode = mode;
  // The colour's own alpha has no effect: the alpha keys make Evaluate return 1.
  g.SetKeys({{color, 0.0f}, {color, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return g;
}

}  // namespace Merrowind::ArtGames
