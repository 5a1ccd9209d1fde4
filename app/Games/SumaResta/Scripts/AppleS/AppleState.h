// The states an apple of the adding game goes through, and the colours its heaps come in.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Merrowind::Pandelby::SumaResta {

enum class AppleState : int32_t {
  normal = 0,
  bited = 1,
  eated = 2,
  empty = 3,
};

/// The state's name as data files spell it ("normal", "eated", ...), or nothing when unknown.
std::optional<AppleState> AppleStateFromName(const std::string& name);

}  // namespace Merrowind::Pandelby::SumaResta
