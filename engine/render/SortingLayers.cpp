/*
 * Holds one program-wide list of layer names and a counter that rises when the list is set or
 * extended, so an index from IndexOf can be cached until the counter moves.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string> g_names{"Default"};
uint64_t g_version = 1;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (names.empty()) names.push_back("Default");
  g_names = std::move(names);
  ++g_version;
}

void SortingLayers::Add(const std::string& name) {
  if (std::find(g_names.begin(), g_names.end(), name) != g_names.end()) return;
  g_names.push_back(name);
  ++g_version;
}

const std::vector<std::string>& SortingLayers::GetNames() { return g_names; }

int SortingLayers::IndexOf(std::string_view name) {
  for (size_t i = 0; i < g_names.size(); ++i) {
    if (g_names[i] == name) return static_cast<int>(i);
  }
  // An unknown name takes the position of "Default": with {"Back", "Default"}, "Foo" gives 1.
  for (size_t i = 0; i < g_names.size(); ++i) {
    if (g_names[i] == "Default") return static_cast<int>(i);
  }
  return 0;
}

uint64_t SortingLayers::GetVersion() { return g_version; }

}  // namespace engine
