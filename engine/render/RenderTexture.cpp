/*
 * Implements a texture that lives only on the renderer's side. The SDL target is created on the
 * first GetNative call and again if a different Renderer asks; reading pixels never creates it.
 * Both methods that switch SDL's render target put the previous one back, so they can be called in
 * the middle of drawing.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, "RenderTexture") {
  // Makes draws of this texture blend instead of copy, since undrawn areas are transparent.
  _hasTransparency = true;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Cannot make a render texture of " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

SDL_Texture* RenderTexture::GetNative(Renderer& renderer) {
  // An SDL texture belongs to the renderer that made it, so another renderer needs its own, which
  // starts out empty.
  if (_native && _owner != &renderer) ReleaseNative();
  if (_native) return _native;
  SDL_Renderer* r = renderer.GetNative();
  _native = SDL_CreateTexture(r, renderer.GetTextureFormat(), SDL_TEXTUREACCESS_TARGET, _width, _height);
  if (!_native) {
    Log::Warning(std::string("Cannot create a render texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(_native, _filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  _owner = &renderer;
  _stale = false;
  Track();
  // SDL leaves the contents of a new target undefined, so it is cleared before use.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, _native);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetRenderTarget(r, previous);
  return _native;
}

PixelBuffer RenderTexture::ReadPixels() const {
  return ReadPixels(Rect(0, 0, float(_width), float(_height)));
}

PixelBuffer RenderTexture::ReadPixels(const Rect& area) const {
  int x0 = 0, y0 = 0;
  PixelBuffer out = PixelBuffer::ForArea(area, _width, _height, x0, y0);
  const int y1 = y0 + out.height;
  // Without a native texture the zeroed buffer is returned, which reads as transparent.
  if (out.IsEmpty() || !_native || !_owner) return out;
  SDL_Renderer* r = _owner->GetNative();
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, _native);
  // SDL counts rows from the top: in a texture 100 high, an area from y 10 to 30 starts at row 70.
  SDL_Rect src{x0, _height - y1, out.width, out.height};
  SDL_RenderReadPixels(r, &src, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4);
  SDL_SetRenderTarget(r, previous);
  return out;
}

}  // namespace engine
