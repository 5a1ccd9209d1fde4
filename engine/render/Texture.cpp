/*
 * Keeps RGBA bytes on the CPU and derives from them, on demand, a GPU texture and premultiplied
 * images for software drawing. A PNG is just measured at load; the accessors go through
 * EnsurePixels, which decodes it at first need. New pixels mark the GPU copy stale and discard the
 * software images, and BeforeChange runs first so that draws already recorded still see the old
 * content. Textures with a GPU copy are listed in Uploaded, so that ReleaseAll can find those of a
 * renderer that goes away.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/SoftwareRaster.h"

namespace engine {

namespace detail {
// Software copies of one texture: the full-size image, the resampled ones, and the sizes asked for
// but not yet worth resampling.
struct SoftCache {
  struct Entry {
    IRect src;
    SoftImage image;
    // Frame number of the latest request; the entry with the smallest one is replaced when the
    // list is full.
    uint64_t lastUse = 0;
  };
  struct Pending {
    IRect src;
    int w, h;
    uint64_t frame;
    // Requests seen in that frame, starting at 1.
    int count;
  };
  SoftImage native;
  bool nativeValid = false;
  // Holds at most MAX_SCALED entries, the capacity reserved at creation, so adding one does not
  // move the others.
  std::vector<Entry> entries;
  std::vector<Pending> pending;
};
}  // namespace detail

namespace {

constexpr size_t MAX_SCALED = 16;
// When this many sizes are waiting, a further one is not remembered and counts as new at its next
// request.
constexpr size_t MAX_PENDING = 32;

bool Same(const detail::IRect& a, const detail::IRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Non-owning pointers; ReleaseNative, which the destructor also calls, takes a texture off the
// list.
std::vector<Texture*>& Uploaded() {
  static std::vector<Texture*> list;
  return list;
}

// Bilinear filtering mixes in the colour of fully transparent neighbours; image tools store those
// as black, which draws dark fringes. Spreading the edge colours outwards two pixels hides that.
void BleedEdges(std::vector<uint8_t>& px, int w, int h) {
  std::vector<uint8_t> known(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < known.size(); ++i) known[i] = px[i * 4 + 3] != 0;
  // Results go to a second map so a pass spreads from pixels known before it began. With one map,
  // a colour would run along the whole row in scan order.
  std::vector<uint8_t> next = known;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y) * w + x;
        if (known[i]) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          int yy = y + dy;
          if (yy < 0 || yy >= h) continue;
          for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w) continue;
            size_t j = static_cast<size_t>(yy) * w + xx;
            if (!known[j]) continue;
            r += px[j * 4];
            g += px[j * 4 + 1];
            b += px[j * 4 + 2];
            ++n;
          }
        }
        // No coloured neighbour yet; the second pass may reach this pixel.
        if (n == 0) continue;
        // Plain average of the known neighbours: reds of 200 and 100 give 150. Alpha stays 0, so
        // the pixel remains invisible.
        px[i * 4] = static_cast<uint8_t>(r / n);
        px[i * 4 + 1] = static_cast<uint8_t>(g / n);
        px[i * 4 + 2] = static_cast<uint8_t>(b / n);
        next[i] = 1;
      }
    }
    known = next;
  }
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : _width(width), _height(height), _name(std::move(name)) {
  static std::atomic<uint64_t> next{0};
  // Atomic, so textures built on different threads still get different ids; the first is 1.
  _id = ++next;
}

Texture::~Texture() {
  // Needed even without a GPU copy: recorded draws may point to the software images, and
  // ReleaseNative returns early when there is no native texture.
  BeforeChange();
  ReleaseNative();
}

void Texture::BeforeChange() {
  if (Renderer* r = _recordedBy) r->OnTextureChanging();  // clears _recordedBy
  // Makes a repeated call harmless, such as the one ReleaseNative makes after the destructor's.
  _recordedBy = nullptr;
}

namespace {

// Width and height from a PNG's header, without decoding it.
bool ReadPngSize(const std::string& file, int& width, int& height) {
  // Enough for the 8-byte signature, the first chunk's length and type (4 each), then width and
  // height (4 each).
  unsigned char h[24];
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  size_t n = std::fread(h, 1, sizeof h, f);
  std::fclose(f);
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A short file or another format such as JPEG ends here, and LoadFile then decodes it at once.
  if (n != sizeof h || std::memcmp(h, signature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
  auto be32 = [](const unsigned char* p) {
    // Big-endian: bytes 0, 0, 1, 44 give 300. The 64-bit cast keeps a top byte of 128 or more from
    // making the value negative.
    return static_cast<int64_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
  };
  int64_t w = be32(h + 16), hh = be32(h + 20);
  if (w <= 0 || hh <= 0 || w > 32768 || hh > 32768) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file) {
  int w = 0, h = 0;
  if (ReadPngSize(file, w, h)) {
    std::shared_ptr<Texture> t(new Texture(w, h, file));
    t->_deferredFile = file;
    return t;
  }
  // The size is unknown until DecodeInto sets it from the decoded surface.
  std::shared_ptr<Texture> t(new Texture(0, 0, file));
  if (!t->DecodeInto(file)) return nullptr;
  return t;
}

void Texture::DecodeDeferred() {
  // The name is taken away before decoding, so EnsurePixels sees nothing deferred and a file that
  // fails is not tried again at every access.
  std::string file = std::move(_deferredFile);
  _deferredFile.clear();
  // Saved because DecodeInto overwrites the size that callers may already have used for layout.
  int w = _width, h = _height;
  if (!DecodeInto(file)) {
    _pixels.clear();
    return;
  }
  if (_width != w || _height != h) Log::Warning("Image '" + file + "' changed size while the app ran");
}

bool Texture::DecodeInto(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log::Warning("Cannot load image '" + file + "': " + IMG_GetError());
    return false;
  }
  // RGBA32 means the bytes R, G, B, A in memory order on any CPU, which is the layout of _pixels.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("Cannot convert image '" + file + "': " + SDL_GetError());
    return false;
  }
  _width = rgba->w;
  _height = rgba->h;
  _pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Copied by rows because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(_pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  ScanTransparency();
  // Spreading changes colours but not alpha, so the flag found just before stays right.
  if (_hasTransparency) BleedEdges(_pixels, _width, _height);
  _stale = true;
  return true;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string name) {
  if (width < 1 || height < 1) {
    Log::Warning("Cannot make a texture of " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels");
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture(width, height, std::move(name)));
  t->_pixels.assign(static_cast<size_t>(width) * height * 4, 0);
  // Without source bytes the texture stays transparent black.
  if (rgba) std::memcpy(t->_pixels.data(), rgba, t->_pixels.size());
  t->ScanTransparency();
  return t;
}

void Texture::ScanTransparency() {
  _hasTransparency = false;
  for (size_t i = 3; i < _pixels.size(); i += 4) {
    if (_pixels[i] != 255) {
      _hasTransparency = true;
      return;
    }
  }
}

uint8_t Texture::GetAlpha(int x, int y) const {
  // Comes before the bounds check because decoding can change the size.
  EnsurePixels();
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  if (_pixels.empty()) return 255;
  // Rows are stored from the top: at height 10, y = 0 reads row 9.
  int row = _height - 1 - y;
  return _pixels[(static_cast<size_t>(row) * _width + x) * 4 + 3];
}

Color32 Texture::GetPixel(int x, int y) const {
  EnsurePixels();
  if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return {0, 0, 0, 0};
  int row = _height - 1 - y;
  const uint8_t* p = _pixels.data() + (static_cast<size_t>(row) * _width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixels(const uint8_t* rgba) {
  // A decode still pending would leave _pixels empty here, and would later overwrite the new
  // pixels.
  EnsurePixels();
  if (_pixels.empty() || !rgba) return;
  // Has to precede the copy and the reset of _soft, as recorded draws still refer to the old
  // images.
  BeforeChange();
  ++_version;
  std::memcpy(_pixels.data(), rgba, _pixels.size());
  ScanTransparency();
  _stale = true;
  _soft.reset();
}

// Builds the premultiplied image once; the pointer holds until SetPixels or the texture's end.
const detail::SoftImage* Texture::GetSoftImage() {
  EnsurePixels();
  if (_pixels.empty()) return nullptr;
  if (!_soft) {
    _soft = std::make_unique<detail::SoftCache>();
    _soft->entries.reserve(MAX_SCALED);  // recorded draws hold pointers to these images
  }
  if (!_soft->nativeValid) {
    detail::SoftwareRaster::Premultiply(_pixels.data(), _width, _height, _soft->native);
    _soft->nativeValid = true;
  }
  return &_soft->native;
}

// Looks for a finished copy, then for an earlier request. A size first asked for in frame 10
// returns nullptr and is noted; asked for again in frame 11, or a second time within frame 10, it
// is resampled and returned. A null result tells the caller to draw from the native image.
const detail::SoftImage* Texture::GetSoftScaled(const detail::IRect& src, int dw, int dh, uint64_t frame) {
  const detail::SoftImage* native = GetSoftImage();
  if (!native || dw <= 0 || dh <= 0) return nullptr;
  detail::SoftCache& c = *_soft;
  for (auto& e : c.entries) {
    if (e.image.w == dw && e.image.h == dh && Same(e.src, src)) {
      e.lastUse = frame;
      return &e.image;
    }
  }
  // Keeps requests from this frame and the one before: in frame 12, one from frame 10 is dropped
  // and one from 11 stays.
  std::erase_if(c.pending, [frame](const auto& p) { return p.frame + 1 < frame; });
  auto it = std::find_if(c.pending.begin(), c.pending.end(),
                         [&](const auto& p) { return p.w == dw && p.h == dh && Same(p.src, src); });
  if (it == c.pending.end()) {
    if (c.pending.size() < MAX_PENDING) c.pending.push_back({src, dw, dh, frame, 1});
    return nullptr;
  }
  // Asked for in an earlier frame, or twice in this one (tiles): worth a filtered copy.
  if (it->frame == frame && ++it->count < 2) return nullptr;
  c.pending.erase(it);
  detail::SoftCache::Entry* slot = nullptr;
  if (c.entries.size() < MAX_SCALED) {
    slot = &c.entries.emplace_back();
  } else {
    BeforeChange();  // an image a recorded draw points to may be overwritten
    slot = &*std::min_element(c.entries.begin(), c.entries.end(),
                              [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
  }
  slot->src = src;
  slot->lastUse = frame;
  detail::SoftwareRaster::Resample(*native, src, dw, dh, slot->image);
  return &slot->image;
}

void Texture::SetFilterMode(FilterMode mode) {
  if (mode == _filter) return;
  // Recorded draws were meant to use the old filter, so they go first.
  BeforeChange();
  _filter = mode;
  if (_native)
    SDL_SetTextureScaleMode(_native, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

SDL_Texture* Texture::GetNative(Renderer& renderer) {
  EnsurePixels();
  if (_pixels.empty()) return nullptr;  // a file that failed to decode draws nothing
  // An SDL texture works just with the SDL renderer that created it, so a change of renderer means
  // a new one.
  if (_native && _owner != &renderer) ReleaseNative();
  if (!_native) {
    _native = SDL_CreateTexture(renderer.GetNative(), renderer.GetTextureFormat(), SDL_TEXTUREACCESS_STATIC,
                                _width, _height);
    if (!_native) {
      Log::Warning("Cannot create a texture for '" + _name + "': " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureScaleMode(_native,
                            _filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    _owner = &renderer;
    _stale = true;
    Track();
  }
  if (_stale) {
    // Buffer size and pitch take the renderer's format to be four bytes per pixel.
    std::vector<uint8_t> converted(_pixels.size());
    SDL_ConvertPixels(_width, _height, SDL_PIXELFORMAT_RGBA32, _pixels.data(), _width * 4,
                      renderer.GetTextureFormat(), converted.data(), _width * 4);
    SDL_UpdateTexture(_native, nullptr, converted.data(), _width * 4);
    _stale = false;
  }
  return _native;
}

void Texture::Track() { Uploaded().push_back(this); }

void Texture::ReleaseNative() {
  if (!_native) return;
  BeforeChange();
  SDL_DestroyTexture(_native);
  _native = nullptr;
  _owner = nullptr;
  // The CPU pixels remain, so the next GetNative can create and fill a new texture.
  _stale = true;
  std::erase(Uploaded(), this);
}

void Texture::ReleaseAll(const Renderer* renderer) {
  // A copy, because ReleaseNative erases from the list while this loop runs.
  std::vector<Texture*> list = Uploaded();
  for (Texture* t : list) {
    if (t->_owner == renderer) t->ReleaseNative();
  }
}

}  // namespace engine
