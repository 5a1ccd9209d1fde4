#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<Renderable*>& All() {
  static std::vector<Renderable*> all;
  return all;
}
uint64_t g_sequence = 0;
}  // namespace

Renderable::Renderable() : _sequence(++g_sequence) { All().push_back(this); }

Renderable::~Renderable() { std::erase(All(), this); }

const std::vector<Renderable*>& Renderable::GetAll() { return All(); }

int Renderable::GetSortingLayerIndex() const {
  if (_cachedLayerVersion != SortingLayers::GetVersion() || _cachedLayerName != sortingLayerName) {
    _cachedLayerName = sortingLayerName;
    _cachedLayerVersion = SortingLayers::GetVersion();
    _cachedLayerIndex = SortingLayers::IndexOf(sortingLayerName);
  }
  return _cachedLayerIndex;
}

}  // namespace engine
