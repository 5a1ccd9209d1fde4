// Draws a polyline in the world as a triangle strip: widths along the line, a colour gradient,
// round caps, stretched or tiled texture, sorting like sprites. Where points come from is the caller's.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// A line through a list of points.
class LineRenderer : public Renderable {
public:
  enum class LineTextureMode { Stretch, Tile };
  /// Points closer than this on the target (pixels) are drawn as one.
  static constexpr float MIN_SEGMENT_PIXELS = 1.0f;
  /// How far round caps reach back over their segment's end (pixels), so no seam shows.
  static constexpr float CAP_OVERLAP_PIXELS = 0.75f;

  /// Points are world positions when true, else local to the transform.
  bool useWorldSpace = true;
  /// Joins the last point back to the first.
  bool loop = false;
  /// Width at the first and last point, world units (used when widthCurve is empty).
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  /// Keys (x = position along the line 0..1, y = width in world units), linear between keys.
  std::vector<Vector2> widthCurve;
  /// Multiplies every width.
  float widthMultiplier = 1.0f;
  /// Colour at the first and last point, blended along the length.
  Color startColor = Color::White();
  Color endColor = Color::White();
  /// Extra vertices of each round end cap (0 = square ends).
  int numCapVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  /// Optional picture along the line (u along the length, v across).
  std::shared_ptr<Texture> texture;
  /// While true, Render draws nothing: an owner keeps the line in a cached picture and draws it
  /// with RenderNow when that picture is rebuilt.
  bool cached = false;

  int GetPositionCount() const { return static_cast<int>(_positions.size()); }
  /// Resizes the point list (new points at the origin).
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& GetPositions() const { return _positions; }
  /// Width at a fraction 0..1 of the length, multiplier applied.
  float GetWidthAt(float t) const;

  bool GetWorldBounds(Rect& bounds) const override;
  void Render(Renderer& renderer, const Affine2D& worldToTarget, const Camera& camera) override;
  /// Draws the line whatever `cached` says.
  void RenderNow(Renderer& renderer, const Affine2D& worldToTarget, const Camera& camera);

private:
  void Build(const Affine2D& worldToTarget);

  std::vector<Vector3> _positions;
  std::vector<Vector2> _points;
  std::vector<float> _lengths;
  std::vector<RenderVertex> _vertices;
  std::vector<int> _indices;
  std::vector<int> _order;
};

}  // namespace engine
