/*
 * Holds a list of colours and hands out random picks, mostly as indices into that list. Palettes
 * come from JSON through the reader registered at the end, which runs during static
 * initialisation, before any load by path needs it.
 */
#include "Core/Scripts/Canvas/AvailableColors.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace Merrowind {

int AvailableColors::GetRandomColorIndex() const {
  // The upper bound is exclusive: five colours give 0 to 4. An empty palette has no valid index,
  // so RandomColor checks for that first.
  return engine::Random::Range(0, static_cast<int>(_colors.size()));
}

engine::Color AvailableColors::RandomColor() const {
  if (_colors.empty()) return engine::Color::White();
  return _colors[static_cast<size_t>(GetRandomColorIndex())];
}

std::vector<int> AvailableColors::GetRandomColorsWithoutRepeat(int amount) const {
  std::vector<int> out;
  if (amount <= 0 || amount > static_cast<int>(_colors.size())) return out;
  // Draws again on a repeat. The loop can finish only because amount is at most the palette size,
  // and repeats grow more frequent as amount nears it.
  while (static_cast<int>(out.size()) < amount) {
    int i = GetRandomColorIndex();
    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
  }
  return out;
}

std::vector<int> AvailableColors::GetRandomColorsWithoutRepeatExcludingList(int amount,
                                                                           const std::vector<int>& excludes) const {
  std::vector<int> out;
  const int count = static_cast<int>(_colors.size());
  if (amount <= 0 || amount > count) return out;
  std::vector<int> candidates;
  for (int i = 0; i < count; ++i) {
    if (std::find(excludes.begin(), excludes.end(), i) == excludes.end()) candidates.push_back(i);
  }
  for (int n = 0; n < amount; ++n) {
    // The preferred colours have run out, so refill with those not yet picked. With 5 colours,
    // excludes {0, 1} and amount 4, the first three picks use up 2, 3 and 4, then the refill
    // offers 0 and 1 for the fourth.
    if (candidates.empty()) {
      for (int i = 0; i < count; ++i) {
        if (std::find(out.begin(), out.end(), i) == out.end()) candidates.push_back(i);
      }
    }
    int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    out.push_back(candidates[static_cast<size_t>(pick)]);
    // Removing the pick keeps the results distinct without redrawing.
    candidates.erase(candidates.begin() + pick);
  }
  return out;
}

std::shared_ptr<AvailableColors> AvailableColors::FromJson(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("colors") || !j["colors"].is_array()) return nullptr;
  auto palette = std::make_shared<AvailableColors>();
  for (const auto& c : j["colors"]) {
    if (c.is_string()) {
      auto parsed = engine::Color::FromHex(c.get<std::string>());
      // One bad entry rejects the whole palette, so indices cannot shift because of a skipped
      // colour.
      if (!parsed) return nullptr;
      palette->_colors.push_back(*parsed);
    } else if (c.is_array() && (c.size() == 3 || c.size() == 4)) {
      for (const auto& v : c) {
        if (!v.is_number()) return nullptr;
      }
      // Three numbers mean an opaque colour: alpha defaults to 1.
      palette->_colors.emplace_back(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                    c.size() == 4 ? c[3].get<float>() : 1.0f);
    } else {
      return nullptr;
    }
  }
  return palette;
}

namespace {
// Palettes load by path like any data asset: Resources::Load<AvailableColors>("...").
const bool g_readerRegistered = (engine::Resources::RegisterReader<AvailableColors>(&AvailableColors::FromJson), true);
}  // namespace

}  // namespace Merrowind
