// Drawing on an SDL renderer the app created: textured quads through 2D affine maps, geometry,
// filled rects, lines, clip rects, render targets and pixel read-back. What to draw is the pipeline's.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;
class RenderTexture;
namespace detail {
class RetainedFrame;
struct DrawCommand;
struct IRect;
}  // namespace detail

/// A region of a texture (src, texture pixels, y up) drawn over a local rect (dst).
struct TexQuad {
  Rect src;
  Rect dst;
};

/// A vertex for DrawGeometry: target pixels (y up), colour, uv 0..1 with v up from the bottom.
struct RenderVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

/// Wraps an SDL_Renderer it does not own. Coordinates are target pixels, origin bottom-left, y up.
/// @warning destroy the Renderer before the SDL_Renderer: it frees the textures it made on it.
class Renderer {
public:
  /// Wraps renderer; textures are made in textureFormat (an SDL_PIXELFORMAT_*, ARGB8888 by default).
  explicit Renderer(SDL_Renderer* renderer, uint32_t textureFormat = 0);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Lets a software renderer draw straight into the surface it renders to (the headless frame):
  /// much faster scaled, tinted and blended blits. Ignored for other renderers or formats.
  void SetSoftwareSurface(SDL_Surface* surface);
  /// True while drawing to the screen goes through the direct software path.
  bool UsesSoftwarePath() const { return _surface && !_target; }
  /// On the direct path, keeps the screen between frames and redraws only where a frame's draws
  /// differ from the last frame's (the surface must keep its pixels, as window surfaces do).
  void SetRetainedFrames(bool retained);
  bool UsesRetainedFrames() const { return _retained != nullptr; }
  /// Screen pixels the last frame redrew (on the retained path; otherwise the whole screen).
  int64_t GetRedrawnPixelCount() const { return _redrawnPixels; }
  /// Draws at once what this frame recorded, as a texture it uses is about to change or go.
  void OnTextureChanging();

  SDL_Renderer* GetNative() const { return _renderer; }
  uint32_t GetTextureFormat() const { return _textureFormat; }
  /// True for SDL's software renderer (drawing then prefers the blit paths).
  bool IsSoftware() const { return _software; }

  /// Width of the current target in pixels.
  int GetWidth() const { return _width; }
  /// Height of the current target in pixels.
  int GetHeight() const { return _height; }
  /// Size of the screen output in pixels, whatever the target.
  void GetOutputSize(int& width, int& height) const;

  /// Draws into target from now on (nullptr = the screen); drops any clip rects.
  void SetTarget(RenderTexture* target);
  RenderTexture* GetTarget() const { return _target; }

  /// Fills the whole target with color, clip rects ignored.
  void Clear(Color color);
  /// Fills a rect of target pixels, blended by the colour's alpha.
  void FillRect(const Rect& rect, Color color);
  /// Fills the local rect mapped into the target by toTarget.
  void FillQuad(const Rect& local, const Affine2D& toTarget, Color color);
  /// Draws a one-pixel line between two target points.
  void DrawLine(Vector2 a, Vector2 b, Color color);
  /// Draws a texture region over a local rect mapped by toTarget, modulated by tint.
  void DrawTexture(Texture& texture, const Rect& src, const Rect& dst, const Affine2D& toTarget, Color tint);
  /// Draws several regions of one texture under one map and tint (9-slices, tiles).
  void DrawQuads(Texture& texture, std::span<const TexQuad> quads, const Affine2D& toTarget, Color tint);
  /// Draws triangles (indices into vertices, three per triangle); texture may be nullptr.
  void DrawGeometry(Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices);

  /// Clips later drawing to rect (target pixels) intersected with the current clip.
  void PushClip(const Rect& rect);
  /// Returns to the clip before the matching PushClip.
  void PopClip();
  /// True while a clip rect is in force.
  bool HasClip() const { return !_clips.empty(); }
  /// The clip in force (the whole target when none).
  Rect GetClip() const;

  /// Everything on the current target as RGBA8 rows from the top.
  PixelBuffer ReadPixels() const;
  /// The pixels of area (target pixels, origin bottom-left, clipped to the target).
  PixelBuffer ReadPixels(const Rect& area) const;

  /// Starts a frame: draw calls are counted anew (the pipeline calls it).
  void BeginFrame();
  /// Finishes pending work (a deferred clear, queued SDL commands) so the target holds the frame.
  void Flush();
  /// Draw calls since BeginFrame.
  int GetDrawCallCount() const { return _drawCalls; }
  /// Frames begun so far.
  uint64_t GetFrame() const { return _frame; }

private:
  void DrawTurned(Texture& texture, const TexQuad& q, const Affine2D& toTarget, Color tint);
  bool AnyQuadVisible(std::span<const TexQuad> quads, const Affine2D& toTarget) const;
  bool PrepareTexture(SDL_Texture* t, const Texture& texture, Color tint, bool forGeometry);
  void ApplyClip();
  void UpdateSize();
  bool DrawAxisAligned(SDL_Texture* t, Texture& texture, const TexQuad& q, const Affine2D& m, Color tint);
  void BeforeSdl();
  void BeforeCustom(bool coversTarget);
  void FlushPendingClear();
  void FlushImmediate();
  bool Recording() const { return _recording && UsesSoftwarePath(); }
  void Record(detail::DrawCommand& c, Texture* texture);
  void StopRecording();
  void ExecuteRecorded(bool whole);
  void Execute(const detail::DrawCommand& c, const detail::IRect& area, bool& sdlPending);
  detail::IRect ClipRect() const;

  SDL_Renderer* _renderer = nullptr;
  uint32_t _textureFormat = 0;
  bool _software = false;
  RenderTexture* _target = nullptr;
  int _width = 0;
  int _height = 0;
  int _drawCalls = 0;
  std::vector<Rect> _clips;
  bool _clipEmpty = false;
  int _clipX = 0, _clipY = 0, _clipW = 0, _clipH = 0;  // the clip in SDL pixels (y down)
  SDL_Surface* _surface = nullptr;
  bool _sdlPending = false;
  bool _clearPending = false;
  Color _clearColor;
  uint64_t _frame = 0;
  std::vector<int> _mapScratch;
  std::vector<SDL_Vertex> _vertexScratch;
  std::vector<int> _indexScratch;
  std::unique_ptr<detail::RetainedFrame> _retained;
  bool _recording = false;  // between BeginFrame and Flush, screen draws are recorded
  std::vector<Texture*> _recordedTextures;
  int64_t _redrawnPixels = 0;
};

}  // namespace engine
