// The apple colours a heap can have; each colour has its own pictures (an AppleData asset).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Merrowind::Pandelby::SumaResta {

enum class ColorApples : int32_t {
  blue = 0,
  green = 1,
  orange = 2,
};

/// The colour's name as data files spell it ("green", ...), or nothing when unknown.
std::optional<ColorApples> ColorApplesFromName(const std::string& name);

}  // namespace Merrowind::Pandelby::SumaResta
