/*
 * Lays out a string into a texture, keeps it, and draws it scaled into the rect until the text,
 * settings or pixel scale call for a new one. OnDraw decides when to call Rebuild, which stores
 * the mesh with the text and settings it was made from so that later draws can compare. Preferred
 * sizes are measured separately and cached, without touching the mesh. All these paths fill the
 * shared _scratch settings before reading them, so nothing may rely on its contents across calls.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Re-render when the wanted pixel scale is this far from the rendered one and has held still for
// STABLE_FRAMES frames; while it keeps changing (a scale tween) the last pixels are scaled instead.
constexpr float SCALE_TOLERANCE = 0.02f;
constexpr int STABLE_FRAMES = 2;
}  // namespace

Text::Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

float Text::GetCanvasScale() const {
  Canvas* c = GetCanvas();
  return c ? c->GetScaleFactor() : 1.0f;
}

// The mesh check and the preferred-size cache compare the filled struct, so a setting that affects
// layout must be copied here or changes to it go unnoticed.
void Text::FillSettings(TextSettings& s, float pixelScale) const {
  s.font = font;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.pixelScale = pixelScale;
  s.richText = supportRichText;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.lineSpacing = lineSpacing;
  s.bestFit = resizeTextForBestFit;
  s.bestFitMinSize = resizeTextMinSize;
  s.bestFitMaxSize = resizeTextMaxSize;
  if (RectTransform* rt = GetRectTransform()) s.size = rt->GetSize();
  // The colour is baked only into runs of texts with colour tags; others are tinted when drawn.
  s.color =
      supportRichText && text.find("<color") != std::string::npos ? color.WithAlpha(1.0f) : Color::White();
}

void Text::SetAllDirty() {
  _hasMesh = false;
  for (PrefEntry& e : _pref) e.valid = false;
  Graphic::SetAllDirty();
}

void Text::Rebuild(float pixelScale) {
  if (pixelScale <= 0) return;
  FillSettings(_scratch, pixelScale);
  // The pixel scale is part of the settings, so a call with a new scale gets past this test even
  // when the text is the same.
  if (_hasMesh && _meshText == text && _scratch == _meshSettings) return;
  _mesh = TextGenerator::Generate(text, _scratch);
  _meshSettings = _scratch;
  _meshText = text;
  _hasMesh = true;
}

void Text::OnDraw(const UIDrawContext& ctx, const Affine2D& m, Color tint, bool silhouette) {
  // The square root of the area scale gives one figure for both axes: scaling by 2 and 2, or by 1
  // and 4, gives 2. Rotation doesn't alter it, and fabs covers mirrored matrices.
  const float want = std::sqrt(std::fabs(m.Determinant()));
  if (want <= 1e-6f || text.empty()) return;
  // Silhouette passes reuse the existing mesh, so they neither rebuild it nor advance the
  // stable-frame count.
  if (!silhouette) {
    // Filled in place each frame (no allocation) and compared at the scale already rendered.
    FillSettings(_scratch, _hasMesh ? _meshSettings.pixelScale : want);
    if (!_hasMesh || _meshText != text || !(_scratch == _meshSettings)) {
      Rebuild(want);
      _stableFrames = 0;
    } else if (std::fabs(want / _meshSettings.pixelScale - 1.0f) > SCALE_TOLERANCE) {
      // With pixels rendered at 1.0 and a scale that jumps to 1.5 and stays there, the count goes
      // 0, 1, 2 over three draws and the third rebuilds at 1.5. A step of 0.5% or more between
      // draws resets it.
      _stableFrames = std::fabs(want / _lastWantedScale - 1.0f) < 0.005f ? _stableFrames + 1 : 0;
      if (_stableFrames >= STABLE_FRAMES) {
        Rebuild(want);
        _stableFrames = 0;
      }
    }
    _lastWantedScale = want;
  }
  if (!_mesh.mask) return;
  RectTransform* rt = GetRectTransform();
  Rect rect = rt ? rt->GetRect() : Rect();
  // Mesh bounds start at the rect's lower-left corner, while drawing is relative to the pivot:
  // with rect.x at -50, bounds.x of 10 lands at -40.
  Rect dst(rect.x + _mesh.bounds.x, rect.y + _mesh.bounds.y, _mesh.bounds.width, _mesh.bounds.height);
  Texture* tex = _mesh.mask.get();
  Color useTint = tint;
  if (!silhouette && _mesh.colored) {
    tex = _mesh.colored.get();
    // The coloured texture already holds its colours, so only the tint's alpha applies;
    // silhouettes keep the mask and take the full tint.
    useTint = Color(1, 1, 1, tint.a);
  }
  Rect src(0, 0, static_cast<float>(tex->GetWidth()), static_cast<float>(tex->GetHeight()));
  ctx.renderer->DrawTexture(*tex, src, dst, m, useTint);
}

std::vector<TextLinkRegion> Text::GetLinkRegions() const {
  std::vector<TextLinkRegion> out = _mesh.links;
  RectTransform* rt = GetRectTransform();
  // Link rects get the same shift from corner to pivot as the glyphs, applied to a copy so the
  // mesh stays unshifted.
  Vector2 origin = rt ? rt->GetRect().Min() : Vector2();
  for (auto& l : out) {
    l.rect.x += origin.x;
    l.rect.y += origin.y;
  }
  return out;
}

std::string Text::GetLinkAt(Vector2 screenPoint, const Camera* eventCamera) const {
  // A hit test can come before the first draw, when there are no link regions yet, so the layout
  // is made here at the canvas scale.
  if (!_hasMesh) const_cast<Text*>(this)->Rebuild(GetCanvasScale());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, eventCamera,
                                                                local)) {
    return {};
  }
  for (const auto& l : GetLinkRegions()) {
    if (l.rect.Contains(local)) return l.id;
  }
  return {};
}

Vector2 Text::Preferred(float wrap) const {
  TextSettings& s = _scratch;
  FillSettings(s, GetCanvasScale());
  s.bestFit = false;
  s.size = {};  // the measure depends on the rect only through the wrap width
  for (PrefEntry& e : _pref) {
    if (e.valid && e.wrap == wrap && e.text == text && e.settings == s) return e.size;
  }
  // Two slots, replaced in turn, let a width query and a height query coexist: for a wrapped text
  // in a rect 200 wide they use wrap 0 and 200, and would evict each other from a single slot.
  PrefEntry& slot = _pref[_prefNext];
  _prefNext = (_prefNext + 1) % 2;
  slot.valid = true;
  slot.text = text;
  slot.settings = s;
  slot.wrap = wrap;
  slot.size = TextGenerator::Measure(text, s, wrap);
  return slot.size;
}

float Text::GetPreferredWidth() const { return Preferred(0.0f).x; }

float Text::GetPreferredHeight() const {
  RectTransform* rt = GetRectTransform();
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->GetSize().x : 0.0f;
  return Preferred(wrap).y;
}

}  // namespace engine
