// Drawable pixels: loaded from an image file or made from RGBA bytes. A CPU copy stays for alpha
// hit tests and re-uploads; the Renderer makes the GPU copy on first draw. Caching is TextureCache's.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

struct SDL_Texture;

namespace engine {

class Renderer;
namespace detail {
struct SoftImage;
struct IRect;
struct SoftCache;
}  // namespace detail

/// An image the Renderer can draw. Pixel coordinates in this API have y up from the bottom-left.
class Texture {
public:
  enum class FilterMode { Point, Bilinear };

  /// Loads an image file (PNG, JPEG) as RGBA; nullptr with a logged warning when it cannot.
  /// A PNG is only measured here and decoded when its pixels are first needed, so a scene's
  /// art that is not on screen yet costs nothing at start.
  static std::shared_ptr<Texture> LoadFile(const std::string& file);
  /// A texture over width x height RGBA8 pixels given as rows from the top.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba,
                                             std::string name = {});

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  const std::string& GetName() const { return _name; }
  /// True when some pixel is not fully opaque (such textures are drawn blended).
  bool HasTransparency() const {
    EnsurePixels();
    return _hasTransparency;
  }
  /// True once the pixels are in memory (always, except for a PNG not drawn or read yet).
  bool IsDecoded() const { return _deferredFile.empty(); }
  /// Alpha 0..255 at pixel (x, y), y up from the bottom; 0 outside, 255 without a CPU copy.
  uint8_t GetAlpha(int x, int y) const;
  /// The colour at pixel (x, y), y up from the bottom; transparent outside.
  Color32 GetPixel(int x, int y) const;
  /// The CPU copy: RGBA8 rows from the top (empty for render textures).
  const std::vector<uint8_t>& GetPixels() const {
    EnsurePixels();
    return _pixels;
  }
  /// Replaces every pixel (RGBA8 rows from the top, same size); uploaded again at the next draw.
  void SetPixels(const uint8_t* rgba);
  /// How the texture is sampled when drawn scaled.
  FilterMode GetFilterMode() const { return _filter; }
  void SetFilterMode(FilterMode mode);

  /// The GPU texture for this renderer, made or refreshed on demand (nullptr on failure).
  virtual SDL_Texture* GetNative(Renderer& renderer);
  /// Drops the GPU copies made for renderer (called by the Renderer as it goes away).
  static void ReleaseAll(const Renderer* renderer);
  /// A number no other texture of this run has.
  uint64_t GetId() const { return _id; }
  /// Counts changes of the pixels (SetPixels).
  uint64_t GetVersion() const { return _version; }
  /// Marks the texture as used by draws renderer has recorded but not drawn yet (nullptr: none).
  void SetRecordedBy(Renderer* renderer) { _recordedBy = renderer; }

  /// The premultiplied CPU image the software path draws from (nullptr without a CPU copy).
  const detail::SoftImage* GetSoftImage();
  /// A premultiplied copy of region src resampled to dw x dh, made once the same size has been
  /// asked for twice (nullptr until then: sizes that change every frame are drawn unfiltered).
  const detail::SoftImage* GetSoftScaled(const detail::IRect& src, int dw, int dh, uint64_t frame);

protected:
  Texture(int width, int height, std::string name);
  void ReleaseNative();
  /// Lets a renderer that recorded draws with this texture draw them before it changes.
  void BeforeChange();
  void Track();

  int _width = 0;
  int _height = 0;
  std::string _name;
  std::vector<uint8_t> _pixels;  // RGBA8, rows from the top
  bool _hasTransparency = true;
  FilterMode _filter = FilterMode::Bilinear;
  SDL_Texture* _native = nullptr;
  Renderer* _owner = nullptr;
  bool _stale = true;  // pixels changed since the upload
  std::unique_ptr<detail::SoftCache> _soft;

private:
  void ScanTransparency();
  /// Decodes a deferred file now; the texture stays empty (and draws nothing) if that fails.
  void EnsurePixels() const {
    if (!_deferredFile.empty()) const_cast<Texture*>(this)->DecodeDeferred();
  }
  void DecodeDeferred();
  bool DecodeInto(const std::string& file);

  std::string _deferredFile;  // a measured PNG whose pixels are not read yet
  uint64_t _id = 0;
  uint64_t _version = 0;
  Renderer* _recordedBy = nullptr;
};

}  // namespace engine
