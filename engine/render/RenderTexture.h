// An off-screen drawing target: cameras draw into it and its pixels can be read back or drawn
// like any texture. Which cameras draw into it is the camera's setting, not the texture's.
#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture the Renderer can draw into; it has no CPU copy.
class RenderTexture : public Texture {
public:
  /// A width x height target, transparent until drawn into; nullptr when a side is below 1.
  static std::shared_ptr<RenderTexture> Create(int width, int height);

  /// The GPU target for this renderer, made (cleared to transparent) on first use.
  SDL_Texture* GetNative(Renderer& renderer) override;
  /// Every pixel as RGBA8 rows from the top (transparent when never drawn into).
  PixelBuffer ReadPixels() const;
  /// The pixels of area (pixels, origin bottom-left, clipped to the texture), rows from the top.
  PixelBuffer ReadPixels(const Rect& area) const;

private:
  RenderTexture(int width, int height);
};

}  // namespace engine
