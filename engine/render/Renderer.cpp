/*
 * Draws fills, lines, textured quads and triangles to the window or a RenderTexture, taking
 * coordinates with y up and converting them to SDL's y down. A draw takes one of three routes:
 * recorded as a command for a retained frame, written straight into the software surface, or
 * passed to SDL. Recorded commands are replayed by Flush, only where the frame changed, or in full
 * by StopRecording when something cannot be recorded. Direct writes and SDL's queued draws reach
 * the same pixels, so the pending flags for SDL work and for a deferred clear keep them in call
 * order.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/RetainedFrame.h"
#include "engine/render/detail/SoftwareRaster.h"

namespace engine {

using detail::DrawCommand;
using detail::IRect;
using detail::SoftwareRaster;
using detail::Tint8;

namespace {

constexpr float AXIS_EPSILON = 1e-5f;

// Rounds to nearest, so 0.5 becomes 128. An alpha below about 0.002 becomes 0, which the draw
// methods treat as invisible.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Tint8 ToTint(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// True for scaling, mirroring and moving. A quarter turn does not count, because its scale sits in
// b and c, so it takes the route for turned quads.
bool IsAxisAligned(const Affine2D& m) {
  return std::fabs(m.b) < AXIS_EPSILON && std::fabs(m.c) < AXIS_EPSILON;
}

// Hashes the raw bytes of v, so T should have no padding: stray bytes there would make equal
// commands look different.
template <class T>
void Mix(uint64_t& h, const T& v) {
  h = detail::HashBytes(h, &v, sizeof v);
}

// Rects that do not overlap give a width or height of 0, never a negative one, so callers test the
// size to see whether anything is left.
IRect Intersect(const IRect& a, const IRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rounds both edges of a span so neighbouring quads (9-slices, tiles) meet without gaps; a span
// within half a pixel of the source size keeps that size so 1:1 drawing stays sharp.
void SnapSpan(float lo, float hi, int sourceSize, int& start, int& size) {
  start = static_cast<int>(std::lround(lo));
  // For a 32 pixel source, 10.4 to 42.7 spans 32.3 and becomes start 10, size 32. A span from 10.4
  // to 30.6 is stretched anyway and becomes 10 to 31, where a neighbour starting at 30.6 also
  // begins.
  if (std::fabs((hi - lo) - static_cast<float>(sourceSize)) < 0.5f) {
    size = sourceSize;
  } else {
    size = static_cast<int>(std::lround(hi)) - start;
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, uint32_t textureFormat)
    : _renderer(renderer),
      _textureFormat(textureFormat ? textureFormat : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888)) {
  SDL_RendererInfo info;
  // Direct writes to a surface make sense only with SDL's software renderer; SetSoftwareSurface
  // checks this flag.
  if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0) {
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  UpdateSize();
}

// Textures must stop pointing at this renderer before it goes, and the render target is reset
// before the textures made for it are released. The SDL_Renderer itself is not destroyed here.
Renderer::~Renderer() {
  for (Texture* t : _recordedTextures) t->SetRecordedBy(nullptr);
  if (_renderer && _target) SDL_SetRenderTarget(_renderer, nullptr);
  Texture::ReleaseAll(this);
}

// Work still pending belongs to the old surface, so it is finished first. The new surface is used
// only with the software renderer, a supported format and exactly the output size; otherwise
// _surface stays null and drawing goes through SDL.
void Renderer::SetSoftwareSurface(SDL_Surface* surface) {
  Flush();
  _surface = nullptr;
  if (_retained) _retained->Invalidate();
  int w = 0, h = 0;
  GetOutputSize(w, h);
  if (_software && SoftwareRaster::Supports(surface) && surface->w == w && surface->h == h)
    _surface = surface;
}

void Renderer::GetOutputSize(int& width, int& height) const {
  width = height = 0;
  if (_renderer) SDL_GetRendererOutputSize(_renderer, &width, &height);
}

void Renderer::UpdateSize() {
  if (_target) {
    _width = _target->GetWidth();
    _height = _target->GetHeight();
  } else {
    GetOutputSize(_width, _height);
    // A surface of another size no longer matches the output, so it is dropped until
    // SetSoftwareSurface supplies a new one.
    if (_surface && (_surface->w != _width || _surface->h != _height)) _surface = nullptr;
  }
  // Without pushed clips the clip is the whole target and has to follow its size. Pushed clips
  // keep their own rect.
  if (_clips.empty()) {
    _clipX = _clipY = 0;
    _clipW = _width;
    _clipH = _height;
  }
}

void Renderer::SetRetainedFrames(bool retained) {
  // Pending commands live inside _retained, so they are drawn before it can be destroyed.
  Flush();
  if (retained && !_retained) _retained = std::make_unique<detail::RetainedFrame>();
  if (!retained) _retained.reset();
}

// Finishes what is left of the previous frame, then starts recording if retained frames are on and
// there is a surface to compare against. The redrawn pixel count starts as the full target and is
// replaced when a recorded frame is executed.
void Renderer::BeginFrame() {
  Flush();
  ++_frame;
  _drawCalls = 0;
  _redrawnPixels = static_cast<int64_t>(_width) * _height;
  if (_retained && _surface) {
    _retained->Begin();
    _recording = true;
  }
}

// A recorded frame belongs to the window. While a RenderTexture is the target it stays pending,
// and only the immediate work is finished.
void Renderer::Flush() {
  if (_recording && !_target) ExecuteRecorded(false);
  FlushImmediate();
}

// A deferred clear and queued SDL draws are never pending together: Clear flushes SDL before
// deferring, and BeforeSdl writes the clear before queueing.
void Renderer::FlushImmediate() {
  FlushPendingClear();
  if (_sdlPending) SDL_RenderFlush(_renderer);
  _sdlPending = false;
}

IRect Renderer::ClipRect() const { return {_clipX, _clipY, _clipW, _clipH}; }

// Completes a command whose own fields the caller has already hashed. Clip, kind and the texture's
// id, version and filter go into the hash too, so a changed picture or clip makes an otherwise
// equal command differ from last frame's. Bounds are cut to what can be visible.
void Renderer::Record(DrawCommand& c, Texture* texture) {
  c.clip = Intersect(ClipRect(), {0, 0, _width, _height});
  c.bounds = Intersect(c.bounds, c.clip);
  Mix(c.hash, c.kind);
  Mix(c.hash, c.clip);
  if (texture) {
    Mix(c.hash, texture->GetId());
    Mix(c.hash, texture->GetVersion());
    Mix(c.hash, texture->GetFilterMode());
    // Each texture is registered once, however many commands use it, and is released again when
    // the frame is executed.
    if (std::find(_recordedTextures.begin(), _recordedTextures.end(), texture) == _recordedTextures.end()) {
      _recordedTextures.push_back(texture);
      texture->SetRecordedBy(this);
    }
  }
  _retained->commands.push_back(c);
}

// Commands hold pointers to texture images rather than copies, so everything recorded so far has
// to be drawn before those images change.
void Renderer::OnTextureChanging() { StopRecording(); }

void Renderer::StopRecording() {
  if (!_recording) return;
  // Draws the recorded part in full, so later draws can go on top of it immediately and in the
  // right order.
  ExecuteRecorded(true);
  _retained->Invalidate();  // the rest of this frame is drawn at once, unrecorded
}

// Ends recording and replays the commands. With whole set the entire surface is redrawn; otherwise
// only the rects that ComputeDirty reports. Commands replay in recorded order within each rect,
// because later ones may blend over earlier ones.
void Renderer::ExecuteRecorded(bool whole) {
  _recording = false;
  for (Texture* t : _recordedTextures) t->SetRecordedBy(nullptr);
  _recordedTextures.clear();
  if (!_surface) return;
  std::vector<IRect> dirty;
  if (whole) {
    dirty.push_back({0, 0, _surface->w, _surface->h});
  } else {
    _retained->ComputeDirty(_surface, dirty);
  }
  const auto& cmds = _retained->commands;
  bool sdlPending = false;
  _redrawnPixels = 0;
  for (const IRect& d : dirty) {
    _redrawnPixels += static_cast<int64_t>(d.w) * d.h;
    // Whatever lies under the last draw that paints all of d opaquely cannot show.
    size_t start = 0;
    // Searches from the top down. If command 7 of 10 is the last to fill d opaquely, replay starts
    // at 7 and the commands before it are skipped for this rect. Without such a command it starts
    // at 0.
    for (size_t i = cmds.size(); i-- > 0;) {
      const IRect in = Intersect(cmds[i].bounds, d);
      if (cmds[i].CoversOpaque() && in.w == d.w && in.h == d.h) {
        start = i;
        break;
      }
    }
    for (size_t i = start; i < cmds.size(); ++i) {
      const IRect in = Intersect(cmds[i].bounds, d);
      if (in.w > 0 && in.h > 0) Execute(cmds[i], d, sdlPending);
    }
  }
  if (sdlPending) SDL_RenderFlush(_renderer);
  // Replayed lines and geometry leave their own clip set in SDL, so the current one is put back.
  ApplyClip();
  _retained->Commit(_surface);
}

void Renderer::Execute(const DrawCommand& c, const IRect& area, bool& sdlPending) {
  const IRect clip = Intersect(c.clip, area);
  // SDL only queues lines and geometry, while the other kinds write pixels at once. Without this
  // flush an earlier queued draw would land on top of a later direct one.
  if (!c.NeedsWhole() && sdlPending) {
    SDL_RenderFlush(_renderer);
    sdlPending = false;
  }
  switch (c.kind) {
    case DrawCommand::Kind::Clear: {
      SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
      SDL_FillRect(_surface, &r, SDL_MapRGBA(_surface->format, c.tint.r, c.tint.g, c.tint.b, c.tint.a));
      break;
    }
    case DrawCommand::Kind::Fill:
      SoftwareRaster::Fill(_surface, c.dst, clip, c.tint);
      break;
    case DrawCommand::Kind::Blit:
      SoftwareRaster::Blit(_surface, *c.image, c.sx, c.sy, c.dst, clip, c.flipX, c.flipY, c.tint, c.opaque);
      break;
    case DrawCommand::Kind::BlitNearest:
      SoftwareRaster::BlitNearest(_surface, *c.image, c.src, c.dst, clip, c.flipX, c.flipY, c.tint, _mapScratch);
      break;
    case DrawCommand::Kind::BlitAffine:
      SoftwareRaster::BlitAffine(_surface, *c.image, c.src, c.map, c.dst, c.clip, c.tint);
      break;
    case DrawCommand::Kind::Geometry:
    case DrawCommand::Kind::Line: {
      // Drawn whole, under the clip it was recorded with, so SDL rasterises it as it always would.
      SDL_Rect r{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
      SDL_RenderSetClipRect(_renderer, &r);
      if (c.kind == DrawCommand::Kind::Line) {
        SDL_SetRenderDrawBlendMode(_renderer, c.blend);
        SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(c.tint.r), static_cast<Uint8>(c.tint.g),
                               static_cast<Uint8>(c.tint.b), static_cast<Uint8>(c.tint.a));
        SDL_RenderDrawLineF(_renderer, c.a.x, c.a.y, c.b.x, c.b.y);
      } else {
        if (c.texture) {
          // Colour is already in the vertices. Tint left on the texture by an earlier copy would
          // multiply into it, so it is reset to neutral.
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
          SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        } else {
          SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(_renderer, c.texture, _retained->vertices.data() + c.firstVertex, c.vertexCount,
                           _retained->indices.data() + c.firstIndex, c.indexCount);
      }
      sdlPending = true;
      break;
    }
  }
}

void Renderer::FlushPendingClear() {
  if (!_clearPending) return;
  _clearPending = false;
  SDL_Color c = ToSdl(_clearColor);
  SDL_FillRect(_surface, nullptr, SDL_MapRGBA(_surface->format, c.r, c.g, c.b, c.a));
}

// Has to run before a draw is handed to SDL. On the software path it writes any deferred clear
// first, so that the clear cannot erase the draw, and notes that SDL now has queued work.
void Renderer::BeforeSdl() {
  if (!UsesSoftwarePath()) return;
  if (_retained) _retained->Invalidate();  // drawn outside a recorded frame
  FlushPendingClear();
  _sdlPending = true;
}

// Has to run before pixels are written straight to the surface. Pass coversTarget only when the
// draw will replace every pixel opaquely, as a deferred clear may then be dropped.
void Renderer::BeforeCustom(bool coversTarget) {
  if (_retained) _retained->Invalidate();  // drawn outside a recorded frame
  if (_clearPending) {
    // A draw as large as the target still leaves pixels untouched when a clip cuts it, so the
    // clear is needed then.
    const bool clipWhole = _clipX <= 0 && _clipY <= 0 && _clipX + _clipW >= _width && _clipY + _clipH >= _height;
    if (coversTarget && clipWhole) {
      _clearPending = false;  // everything is about to be overwritten
    } else {
      FlushPendingClear();
    }
  }
  // Earlier SDL draws must reach the surface before the direct write that follows.
  if (_sdlPending) SDL_RenderFlush(_renderer);
  _sdlPending = false;
}

// Null selects the window, and so does a target whose native texture cannot be made. Pushed clips
// are dropped on every call, even for the same target, and UpdateSize then resets the clip to the
// new size. A recorded window frame is left pending.
void Renderer::SetTarget(RenderTexture* target) {
  SDL_Texture* native = target ? target->GetNative(*this) : nullptr;
  if (target && !native) target = nullptr;
  if (target != _target) FlushImmediate();  // a deferred clear belongs to the target it was asked for
  _target = target;
  // Switching targets is costly in SDL's software renderer even to the same target.
  if (SDL_GetRenderTarget(_renderer) != native) SDL_SetRenderTarget(_renderer, native);
  if (!_clips.empty()) {
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
  }
  _clipEmpty = false;
  UpdateSize();
}

void Renderer::Clear(Color color) {
  UpdateSize();
  ++_drawCalls;
  if (Recording()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.bounds = {0, 0, _width, _height};
    const SDL_Color sc = ToSdl(color);
    c.tint = {sc.r, sc.g, sc.b, sc.a};
    Mix(c.hash, c.tint);
    const IRect clip = ClipRect();
    // Record takes the clip from these fields, so they are widened for this one call and then
    // restored. SDL's own clip is not touched.
    _clipX = _clipY = 0;  // a clear ignores clip rects
    _clipW = _width;
    _clipH = _height;
    Record(c, nullptr);
    _clipX = clip.x;
    _clipY = clip.y;
    _clipW = clip.w;
    _clipH = clip.h;
    return;
  }
  // SDL draws queued earlier are flushed now, since afterwards they would paint over the clear. A
  // second Clear before anything is drawn just replaces the colour.
  if (UsesSoftwarePath()) {
    if (_retained) _retained->Invalidate();
    // Deferred: a full-screen opaque picture drawn first makes the clear unnecessary.
    if (_sdlPending) SDL_RenderFlush(_renderer);
    _sdlPending = false;
    _clearPending = true;
    _clearColor = color;
    return;
  }
  SDL_Color c = ToSdl(color);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(_renderer);
  // Puts back the clip that was removed for the clear.
  ApplyClip();
}

void Renderer::FillRect(const Rect& rect, Color color) {
  if (_clipEmpty || color.a <= 0.0f) return;
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  // Edges are rounded rather than the size, so rects that share an edge meet without a gap. On a
  // target 100 high, y 10 to 30 becomes top 70 and height 20.
  int x = static_cast<int>(std::lround(rect.x));
  int top = static_cast<int>(std::lround(_height - rect.yMax()));
  SDL_Rect r{x, top, static_cast<int>(std::lround(rect.xMax())) - x,
             static_cast<int>(std::lround(_height - rect.y)) - top};
  if (r.w <= 0 || r.h <= 0) return;
  ++_drawCalls;
  if (Recording()) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Fill;
    cmd.dst = {r.x, r.y, r.w, r.h};
    cmd.bounds = cmd.dst;
    cmd.tint = ToTint(color);
    // Lets a replay skip whatever lies under this fill.
    cmd.opaque = c.a == 255;
    Mix(cmd.hash, cmd.dst);
    Mix(cmd.hash, cmd.tint);
    Record(cmd, nullptr);
    return;
  }
  if (UsesSoftwarePath()) {
    bool covers = c.a == 255 && r.x <= 0 && r.y <= 0 && r.x + r.w >= _width && r.y + r.h >= _height;
    BeforeCustom(covers);
    SoftwareRaster::Fill(_surface, {r.x, r.y, r.w, r.h}, {_clipX, _clipY, _clipW, _clipH}, ToTint(color));
    return;
  }
  // An opaque fill overwrites, so blending is switched off for it.
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(_renderer, &r);
}

void Renderer::FillQuad(const Rect& local, const Affine2D& m, Color color) {
  if (_clipEmpty || color.a <= 0.0f) return;
  if (IsAxisAligned(m)) {
    // A negative scale swaps the corners, so minimum and maximum are sorted out before the rect is
    // built.
    Vector2 p0 = m.MultiplyPoint(local.Min()), p1 = m.MultiplyPoint(local.Max());
    FillRect(
        Rect::MinMax(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)),
        color);
    return;
  }
  // A turned or skewed rect is no longer a rect on the target, so it is drawn as two triangles
  // sharing the diagonal from corner 0 to corner 2.
  RenderVertex v[4] = {{m.MultiplyPoint({local.x, local.y}), color, {}},
                       {m.MultiplyPoint({local.xMax(), local.y}), color, {}},
                       {m.MultiplyPoint({local.xMax(), local.yMax()}), color, {}},
                       {m.MultiplyPoint({local.x, local.yMax()}), color, {}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(nullptr, v, idx);
}

void Renderer::DrawLine(Vector2 a, Vector2 b, Color color) {
  if (_clipEmpty) return;
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  if (Recording()) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Line;
    cmd.blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    cmd.tint = {c.r, c.g, c.b, c.a};
    cmd.a = {a.x, _height - a.y};
    cmd.b = {b.x, _height - b.y};
    // Leaves a margin around the end points for pixels the rasteriser touches beside them. From x
    // 10.2 to 20.7 the bounds start at 9 and are 14 wide, covering pixels 9 to 22.
    const int x0 = static_cast<int>(std::floor(std::min(cmd.a.x, cmd.b.x))) - 1;
    const int y0 = static_cast<int>(std::floor(std::min(cmd.a.y, cmd.b.y))) - 1;
    cmd.bounds = {x0, y0, static_cast<int>(std::ceil(std::max(cmd.a.x, cmd.b.x))) + 2 - x0,
                  static_cast<int>(std::ceil(std::max(cmd.a.y, cmd.b.y))) + 2 - y0};
    Mix(cmd.hash, cmd.tint);
    Mix(cmd.hash, cmd.a);
    Mix(cmd.hash, cmd.b);
    Record(cmd, nullptr);
    ++_drawCalls;
    return;
  }
  BeforeSdl();
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLineF(_renderer, a.x, _height - a.y, b.x, _height - b.y);
  ++_drawCalls;
}

// Sets the tint and blend state that stays on the SDL texture until changed, so it runs before
// each use. Returns false when the tint's alpha rounds to 0 and nothing needs drawing.
bool Renderer::PrepareTexture(SDL_Texture* t, const Texture& texture, Color tint, bool forGeometry) {
  SDL_Color c = ToSdl(tint);
  if (c.a == 0) return false;
  // Geometry carries its tint in the vertex colours. The texture's own modulation is set to
  // neutral, or the tint would be applied twice.
  if (forGeometry) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // Opaque pictures skip blending entirely: the software renderer then copies rows.
    bool opaque = c.a == 255 && !texture.HasTransparency();
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  return true;
}

void Renderer::DrawTexture(Texture& texture, const Rect& src, const Rect& dst, const Affine2D& toTarget,
                           Color tint) {
  TexQuad q{src, dst};
  DrawQuads(texture, std::span<const TexQuad>(&q, 1), toTarget, tint);
}

// Draws one quad whose matrix only scales, mirrors and moves. A null t means writing straight into
// the software surface; otherwise SDL copies from t. Returns false when nothing is drawn because
// the quad is empty, off the target or has no image.
bool Renderer::DrawAxisAligned(SDL_Texture* t, Texture& texture, const TexQuad& q, const Affine2D& m,
                               Color tint) {
  const int texH = texture.GetHeight();
  int sx = static_cast<int>(std::lround(q.src.x));
  int sw = static_cast<int>(std::lround(q.src.xMax())) - sx;
  // Source rects count y from the bottom and images from the top: in a picture 64 high, y 0 to 16
  // is rows 48 to 63.
  int sy = static_cast<int>(std::lround(texH - q.src.yMax()));
  int sh = static_cast<int>(std::lround(texH - q.src.y)) - sy;
  if (sw <= 0 || sh <= 0) return false;
  // b and c are left out, which is right only because DrawQuads has checked IsAxisAligned.
  float x0 = m.a * q.dst.x + m.tx, x1 = m.a * q.dst.xMax() + m.tx;
  float y0 = m.d * q.dst.y + m.ty, y1 = m.d * q.dst.yMax() + m.ty;
  bool flipX = false, flipY = false;
  // A negative scale reverses the span. It is put in order and the mirroring is remembered as a
  // flip.
  if (x1 < x0) {
    std::swap(x0, x1);
    flipX = true;
  }
  if (y1 < y0) {
    std::swap(y0, y1);
    flipY = true;
  }
  SDL_Rect d;
  SnapSpan(x0, x1, sw, d.x, d.w);
  SnapSpan(_height - y1, _height - y0, sh, d.y, d.h);
  if (d.w <= 0 || d.h <= 0) return false;
  if (d.x >= _width || d.y >= _height || d.x + d.w <= 0 || d.y + d.h <= 0) return false;
  ++_drawCalls;
  if (t == nullptr) {
    // The software path: straight into the frame surface.
    const detail::SoftImage* native = texture.GetSoftImage();
    if (!native) return false;
    Tint8 tint8 = ToTint(tint);
    bool opaque = !texture.HasTransparency() && tint8.a == 255;
    IRect dst{d.x, d.y, d.w, d.h};
    if (Recording()) {
      DrawCommand c;
      c.dst = dst;
      c.bounds = dst;
      c.flipX = flipX;
      c.flipY = flipY;
      c.tint = tint8;
      // Three cases by size: equal sizes copy pixels one to one, a filtered copy of the right size
      // is used if the texture supplies one, and otherwise the source is sampled by nearest pixel.
      if (sw == d.w && sh == d.h) {
        c.kind = DrawCommand::Kind::Blit;
        c.image = native;
        c.sx = sx;
        c.sy = sy;
      } else if (const detail::SoftImage* scaled = texture.GetSoftScaled({sx, sy, sw, sh}, d.w, d.h, _frame)) {
        c.kind = DrawCommand::Kind::Blit;
        c.image = scaled;
        Mix(c.hash, 1);  // the filtered copy, which differs from drawing the source
      } else {
        c.kind = DrawCommand::Kind::BlitNearest;
        c.image = native;
        c.src = {sx, sy, sw, sh};
      }
      // Only a plain copy without tint or transparency is marked as hiding what lies under it.
      c.opaque = c.kind == DrawCommand::Kind::Blit && opaque && tint8.IsWhite();
      Mix(c.hash, c.sx);
      Mix(c.hash, c.sy);
      // A scaled copy stores no source position in the command, so the source rect is hashed here;
      // otherwise two different parts scaled to the same place would look equal.
      Mix(c.hash, IRect{sx, sy, sw, sh});
      Mix(c.hash, c.dst);
      Mix(c.hash, c.tint);
      Mix(c.hash, c.flipX);
      Mix(c.hash, c.flipY);
      Record(c, &texture);
      return true;
    }
    // Unlike the opaque flag passed to Blit, this allows a colour tint, since a tinted opaque
    // picture still replaces every pixel.
    bool covers = opaque && d.x <= 0 && d.y <= 0 && d.x + d.w >= _width && d.y + d.h >= _height;
    BeforeCustom(covers);
    IRect clip{_clipX, _clipY, _clipW, _clipH};
    if (sw == d.w && sh == d.h) {
      SoftwareRaster::Blit(_surface, *native, sx, sy, dst, clip, flipX, flipY, tint8,
                           opaque && tint8.IsWhite());
    } else if (const detail::SoftImage* scaled = texture.GetSoftScaled({sx, sy, sw, sh}, d.w, d.h, _frame)) {
      SoftwareRaster::Blit(_surface, *scaled, 0, 0, dst, clip, flipX, flipY, tint8,
                           opaque && tint8.IsWhite());
    } else {
      SoftwareRaster::BlitNearest(_surface, *native, {sx, sy, sw, sh}, dst, clip, flipX, flipY, tint8,
                                  _mapScratch);
    }
    return true;
  }
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_Rect s{sx, sy, sw, sh};
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(_renderer, t, &s, &d);
  } else {
    // Plain SDL_RenderCopy cannot mirror, so flipped quads need the extended call, here with no
    // rotation.
    SDL_RenderCopyEx(_renderer, t, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  return true;
}

// Draws a rotated or skewed quad on the software path. It builds the map from surface pixels back
// to image pixels, so that the rasteriser can look up a source position for the pixels inside the
// bounds.
void Renderer::DrawTurned(Texture& texture, const TexQuad& q, const Affine2D& m, Color tint) {
  const detail::SoftImage* native = texture.GetSoftImage();
  // The scale below divides by the quad's size, so an empty quad has to stop here.
  if (!native || q.dst.width == 0 || q.dst.height == 0) return;
  const float texH = static_cast<float>(texture.GetHeight());
  const float H = static_cast<float>(_height);
  // Surface pixel (y down) → target (y up) → local → texel (y up) → image pixel (y down).
  const Affine2D surfaceToTarget{1, 0, 0, -1, 0, H};
  // Texels per local unit: a source 32 wide drawn 2 units wide gives 16, so a point half a unit in
  // lies 8 texels from the source's left edge.
  const float kx = q.src.width / q.dst.width, ky = q.src.height / q.dst.height;
  const Affine2D localToTexel{kx, 0, 0, ky, q.src.x - q.dst.x * kx, q.src.y - q.dst.y * ky};
  const Affine2D texelToImage{1, 0, 0, -1, 0, texH};
  // Applied from right to left. With a target 100 high, surface pixel (10, 30) first becomes
  // target point (10, 70), then goes through the inverse of m to local units, and from there to
  // the image.
  const Affine2D toImage = texelToImage * localToTexel * m.Inverse() * surfaceToTarget;
  const float map[6] = {toImage.a, toImage.b, toImage.c, toImage.d, toImage.tx, toImage.ty};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vector2 c : {Vector2{q.dst.x, q.dst.y}, Vector2{q.dst.xMax(), q.dst.y}, Vector2{q.dst.xMax(), q.dst.yMax()},
                    Vector2{q.dst.x, q.dst.yMax()}}) {
    Vector2 p = m.MultiplyPoint(c);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, H - p.y);
    y1 = std::max(y1, H - p.y);
  }
  // One extra pixel on each side covers pixels that the turned edges only partly touch. Parts
  // beyond the target or clip are cut off later.
  detail::IRect bounds{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
  bounds.w = static_cast<int>(std::ceil(x1)) + 1 - bounds.x;
  bounds.h = static_cast<int>(std::ceil(y1)) + 1 - bounds.y;
  const int sx = static_cast<int>(std::lround(q.src.x));
  const int sy = static_cast<int>(std::lround(texH - q.src.yMax()));
  const detail::IRect src{sx, sy, static_cast<int>(std::lround(q.src.xMax())) - sx,
                          static_cast<int>(std::lround(texH - q.src.y)) - sy};
  ++_drawCalls;
  if (Recording()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::BlitAffine;
    c.image = native;
    c.src = src;
    std::copy(map, map + 6, c.map);
    c.dst = bounds;
    c.bounds = bounds;
    c.tint = ToTint(tint);
    Mix(c.hash, c.src);
    Mix(c.hash, c.map);
    Mix(c.hash, c.dst);
    Mix(c.hash, c.tint);
    Record(c, &texture);
    return;
  }
  BeforeCustom(false);
  detail::SoftwareRaster::BlitAffine(_surface, *native, src, map, bounds, {_clipX, _clipY, _clipW, _clipH},
                                     ToTint(tint));
}

// Tests the box around each quad's transformed corners against the clip. A turned quad can pass
// although only its box overlaps, which costs a draw but loses nothing.
bool Renderer::AnyQuadVisible(std::span<const TexQuad> quads, const Affine2D& m) const {
  const Rect clip = GetClip();
  for (const TexQuad& q : quads) {
    const Vector2 c[4] = {m.MultiplyPoint({q.dst.x, q.dst.y}), m.MultiplyPoint({q.dst.xMax(), q.dst.y}),
                          m.MultiplyPoint({q.dst.xMax(), q.dst.yMax()}), m.MultiplyPoint({q.dst.x, q.dst.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    if (x1 > clip.x && x0 < clip.xMax() && y1 > clip.y && y0 < clip.yMax()) return true;
  }
  return false;
}

void Renderer::DrawQuads(Texture& texture, std::span<const TexQuad> quads, const Affine2D& m, Color tint) {
  if (_clipEmpty || quads.empty() || ToByte(tint.a) == 0) return;
  if (!AnyQuadVisible(quads, m)) return;  // off-screen art is never decoded or uploaded
  const bool axis = IsAxisAligned(m);
  // Textures with pixels in memory are drawn by the software rasteriser. Those without, such as
  // render textures, have to go through SDL below.
  if (UsesSoftwarePath() && !texture.GetPixels().empty()) {
    for (const TexQuad& q : quads) {
      if (axis) {
        DrawAxisAligned(nullptr, texture, q, m, tint);
      } else {
        DrawTurned(texture, q, m, tint);
      }
    }
    return;
  }
  if (Recording()) StopRecording();  // a render texture may change before the frame is drawn
  BeforeSdl();
  // Called only once something is known to be visible, as it may have to create the SDL texture.
  SDL_Texture* t = texture.GetNative(*this);
  if (!t) return;
  if (axis) {
    if (!PrepareTexture(t, texture, tint, false)) return;
    for (const TexQuad& q : quads) DrawAxisAligned(t, texture, q, m, tint);
    return;
  }
  if (!PrepareTexture(t, texture, tint, true)) return;
  // Turns texels into the 0 to 1 range SDL expects, with v turned over. In a texture 64 high,
  // source y 0 to 16 gives v 1 to 0.75.
  const float iw = 1.0f / texture.GetWidth(), ih = 1.0f / texture.GetHeight();
  SDL_Color c = ToSdl(tint);
  _vertexScratch.clear();
  _indexScratch.clear();
  for (const TexQuad& q : quads) {
    // Indices count from the quad's own first vertex, so all quads fit into one SDL call and count
    // as one draw call.
    int base = static_cast<int>(_vertexScratch.size());
    const Vector2 corners[4] = {
        {q.dst.x, q.dst.y}, {q.dst.xMax(), q.dst.y}, {q.dst.xMax(), q.dst.yMax()}, {q.dst.x, q.dst.yMax()}};
    const Vector2 uvs[4] = {{q.src.x * iw, q.src.y * ih},
                            {q.src.xMax() * iw, q.src.y * ih},
                            {q.src.xMax() * iw, q.src.yMax() * ih},
                            {q.src.x * iw, q.src.yMax() * ih}};
    for (int i = 0; i < 4; ++i) {
      Vector2 p = m.MultiplyPoint(corners[i]);
      SDL_Vertex v;
      v.position = {p.x, _height - p.y};
      v.color = c;
      v.tex_coord = {uvs[i].x, 1.0f - uvs[i].y};
      _vertexScratch.push_back(v);
    }
    for (int k : {0, 1, 2, 0, 2, 3}) _indexScratch.push_back(base + k);
  }
  SDL_RenderGeometry(_renderer, t, _vertexScratch.data(), static_cast<int>(_vertexScratch.size()),
                     _indexScratch.data(), static_cast<int>(_indexScratch.size()));
  ++_drawCalls;
}

// Takes triangles in target pixels with y up and texture coordinates with v up, and converts both
// for SDL. Vertices carry their colours, so there is no separate tint.
void Renderer::DrawGeometry(Texture* texture, std::span<const RenderVertex> vertices,
                            std::span<const int> indices) {
  if (_clipEmpty || vertices.empty() || indices.size() < 3) return;
  // Stopping here makes the next test false, so the draw goes on along the immediate route, after
  // everything recorded before it.
  if (Recording() && texture && texture->GetPixels().empty()) StopRecording();  // a render texture
  if (Recording()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    if (texture) {
      c.texture = texture->GetNative(*this);
      if (!c.texture) return;
    }
    auto& vs = _retained->vertices;
    auto& is = _retained->indices;
    // Stored as offsets, because the shared vectors may move in memory as later commands are
    // added. The indices stay relative to firstVertex: index 0 of a command that starts at vertex
    // 4 means vertex 4.
    c.firstVertex = static_cast<int>(vs.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(is.size());
    c.indexCount = static_cast<int>(indices.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const RenderVertex& rv : vertices) {
      SDL_Vertex v;
      v.position = {rv.position.x, _height - rv.position.y};
      v.color = ToSdl(rv.color);
      v.tex_coord = {rv.uv.x, 1.0f - rv.uv.y};
      vs.push_back(v);
      x0 = std::min(x0, v.position.x);
      y0 = std::min(y0, v.position.y);
      x1 = std::max(x1, v.position.x);
      y1 = std::max(y1, v.position.y);
    }
    is.insert(is.end(), indices.begin(), indices.end());
    // The outer edges are limited to 1e8 either way, within the range of int, because converting a
    // larger float to int is undefined. The margin is the same as for lines.
    const int bx = static_cast<int>(std::floor(std::max(x0, -1e8f))) - 1;
    const int by = static_cast<int>(std::floor(std::max(y0, -1e8f))) - 1;
    c.bounds = {bx, by, static_cast<int>(std::ceil(std::min(x1, 1e8f))) + 2 - bx,
                static_cast<int>(std::ceil(std::min(y1, 1e8f))) + 2 - by};
    // Hashes the converted vertices and the indices, so a shift in position, colour or texture
    // coordinates shows up when frames are compared.
    c.hash = detail::HashBytes(c.hash, vs.data() + c.firstVertex, sizeof(SDL_Vertex) * vertices.size());
    c.hash = detail::HashBytes(c.hash, indices.data(), sizeof(int) * indices.size());
    Record(c, texture);
    ++_drawCalls;
    return;
  }
  BeforeSdl();
  SDL_Texture* t = nullptr;
  if (texture) {
    t = texture->GetNative(*this);
    if (!t) return;
    // The result can be ignored: white is opaque, so this only sets the texture's state.
    PrepareTexture(t, *texture, Color::White(), true);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  }
  _vertexScratch.clear();
  for (const RenderVertex& rv : vertices) {
    SDL_Vertex v;
    v.position = {rv.position.x, _height - rv.position.y};
    v.color = ToSdl(rv.color);
    v.tex_coord = {rv.uv.x, 1.0f - rv.uv.y};
    _vertexScratch.push_back(v);
  }
  SDL_RenderGeometry(_renderer, t, _vertexScratch.data(), static_cast<int>(_vertexScratch.size()),
                     indices.data(), static_cast<int>(indices.size()));
  ++_drawCalls;
}

// Cuts the new rect to the one below it on the stack, so a nested clip can only shrink the visible
// area. Pair each call with PopClip.
void Renderer::PushClip(const Rect& rect) {
  Rect r = _clips.empty() ? rect : Rect::Intersect(_clips.back(), rect);
  _clips.push_back(r);
  ApplyClip();
}

// Popping an empty stack only applies the full-target clip again.
void Renderer::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
  ApplyClip();
}

Rect Renderer::GetClip() const {
  Rect whole(0, 0, static_cast<float>(_width), static_cast<float>(_height));
  return _clips.empty() ? whole : Rect::Intersect(_clips.back(), whole);
}

// Keeps the integer clip used by the software path in step with SDL's clip. Has to run whenever
// the top of the stack changes.
void Renderer::ApplyClip() {
  if (_clips.empty()) {
    _clipEmpty = false;
    _clipX = _clipY = 0;
    _clipW = _width;
    _clipH = _height;
    // Clip changes draw nothing: queued in order with SDL's draws, they need no flush here.
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const Rect& c = _clips.back();
  int x0 = static_cast<int>(std::lround(c.x));
  int x1 = static_cast<int>(std::lround(c.xMax()));
  int top = static_cast<int>(std::lround(_height - c.yMax()));
  int bottom = static_cast<int>(std::lround(_height - c.y));
  SDL_Rect r{x0, top, x1 - x0, bottom - top};
  _clipX = r.x;
  _clipY = r.y;
  _clipW = r.w;
  _clipH = r.h;
  _clipEmpty = r.w <= 0 || r.h <= 0;
  // An empty clip is not passed to SDL, which keeps its previous one. The draw methods return
  // early on _clipEmpty instead.
  if (!_clipEmpty) SDL_RenderSetClipRect(_renderer, &r);
}

PixelBuffer Renderer::ReadPixels() const {
  return ReadPixels(Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)));
}

PixelBuffer Renderer::ReadPixels(const Rect& area) const {
  // Recorded, deferred and queued draws must be in the pixels before they are read. The cast is
  // needed because flushing changes internal state, though not the picture the caller asked for.
  const_cast<Renderer*>(this)->Flush();
  int x0 = 0, y0 = 0;
  PixelBuffer out = PixelBuffer::ForArea(area, _width, _height, x0, y0);
  const int y1 = y0 + out.height;
  if (out.IsEmpty()) return out;
  // Turns the area over for SDL's top-down rows: on a target 100 high, y 10 to 30 starts at row
  // 70.
  SDL_Rect src{x0, _height - y1, out.width, out.height};
  SDL_RenderReadPixels(_renderer, &src, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4);
  return out;
}

}  // namespace engine
