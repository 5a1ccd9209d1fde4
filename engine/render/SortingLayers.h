// The global ordered list of sorting layer names ("Default" first unless set otherwise): world
// renderers and camera canvases sort by layer position first. Sorting itself is the pipeline's.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Ordered sorting layer names; a later layer draws above an earlier one.
class SortingLayers {
public:
  /// Replaces the list (an empty list means just "Default").
  static void Set(std::vector<std::string> names);
  /// Appends a layer at the top if it is not there yet.
  static void Add(const std::string& name);
  static const std::vector<std::string>& GetNames();
  /// Position of a layer in the list; unknown names sort as "Default" (or 0 without it).
  static int IndexOf(std::string_view name);
  /// Bumped whenever the list changes, so renderers can cache their index.
  static uint64_t GetVersion();
};

}  // namespace engine
