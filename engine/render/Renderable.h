// The base of world-space renderers (sprites, lines): sorting layer and order, bounds for
// culling and a draw call. Sorting them and choosing cameras is the render pipeline's job.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine {

class Camera;
class Renderer;

/// A component drawn by cameras, ordered by sorting layer, then sortingOrder, then depth.
class Renderable : public Component {
public:
  /// Name of a layer in SortingLayers.
  std::string sortingLayerName = "Default";
  /// Order within the layer; higher draws on top.
  int sortingOrder = 0;

  Renderable();
  ~Renderable() override;

  /// Position of sortingLayerName in SortingLayers (cached).
  int GetSortingLayerIndex() const;
  /// Draws with worldToTarget mapping world units to target pixels.
  virtual void Render(Renderer& renderer, const Affine2D& worldToTarget, const Camera& camera) = 0;
  /// The world area drawn; false when unknown (never culled) or empty.
  virtual bool GetWorldBounds(Rect& bounds) const { return false; }
  /// Creation number, the last tie-breaker of sorting.
  uint64_t GetSequence() const { return _sequence; }
  /// Every renderer alive, in creation order (enabled or not).
  static const std::vector<Renderable*>& GetAll();

private:
  uint64_t _sequence;
  mutable std::string _cachedLayerName;
  mutable uint64_t _cachedLayerVersion = 0;
  mutable int _cachedLayerIndex = 0;
};

}  // namespace engine
