/*
 * Enters each renderable in the shared instance list for its lifetime and caches where its sorting
 * layer stands.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/core/InstanceList.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderable::Renderable() : _sequence(InstanceList<Renderable>::NextSequence()) {
  InstanceList<Renderable>::Add(this);
}

Renderable::~Renderable() { InstanceList<Renderable>::Remove(this); }

const std::vector<Renderable*>& Renderable::GetAll() { return InstanceList<Renderable>::All(); }

// Looks the layer up again only when its name or the SortingLayers version has changed, so sorting
// can call this often.
int Renderable::GetSortingLayerIndex() const {
  if (_cachedLayerVersion != SortingLayers::GetVersion() || _cachedLayerName != sortingLayerName) {
    _cachedLayerName = sortingLayerName;
    _cachedLayerVersion = SortingLayers::GetVersion();
    _cachedLayerIndex = SortingLayers::IndexOf(sortingLayerName);
  }
  return _cachedLayerIndex;
}

}  // namespace engine
