// Seedable random numbers for game code: integers in [low, high) and floats in [low, high].
// One generator for the run, so a --seed makes a run repeatable.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
  /// Restarts the generator from a seed.
  static void Seed(uint64_t seed) { Engine().seed(seed); }
  /// A uniform integer in [low, high); low when the range is empty.
  static int Range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(Engine());
  }
  /// A uniform float in [low, high].
  static float Range(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1.0f))(Engine());
  }
  /// A uniform float in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }

private:
  static std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
  }
};

}  // namespace engine
