// The values one learning game teaches and the one of the current stage, with the draw of a
// stage's candidates and the shuffle of the question order. Every comparison uses the value's text.
#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Merrowind::Learning {

template <class T>
class TypeToLearn {
public:
  /// The value of the current stage.
  T currentValue{};
  /// Every value taught, in the current question order.
  std::vector<T> allValues;

  virtual ~TypeToLearn() = default;

  /// The text form of a value: the button labels, the answer box, the clip names and the test use it.
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else {
      return std::to_string(value);
    }
  }

  /// Fills randoms with amount different texts drawn from allValues, the current value's once.
  virtual void GenerateRandomValues(int amount, std::vector<std::string>& randoms) {
    randoms = {};
    if (amount < 0 || allValues.empty()) return;
    // Drawing until amount different texts exist would never end with fewer distinct values.
    std::set<std::string> distinct;
    for (const T& v : allValues) distinct.insert(Text(v));
    const size_t wanted = std::min(static_cast<size_t>(amount), distinct.size());
    while (randoms.size() < wanted) {
      std::string text = Text(allValues[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allValues.size())))]);
      if (std::find(randoms.begin(), randoms.end(), text) == randoms.end()) randoms.push_back(std::move(text));
    }
    const std::string current = Text(currentValue);
    if (wanted > 0 && std::find(randoms.begin(), randoms.end(), current) == randoms.end()) {
      randoms[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wanted)))] = current;
    }
  }

  /// Forward Fisher-Yates over allValues.
  void ShuffleOrder() {
    const int count = static_cast<int>(allValues.size());
    for (int i = 0; i < count; ++i) {
      const int j = engine::Random::Range(i, count);
      std::swap(allValues[static_cast<size_t>(i)], allValues[static_cast<size_t>(j)]);
    }
  }
};

}  // namespace Merrowind::Learning
