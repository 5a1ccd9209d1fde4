// A UI text: SDL_ttf glyphs laid out in the RectTransform (alignment, wrapping, best fit, rich text
// with link regions), rendered at the on-screen pixel size and re-rendered only when something changes.
#pragma once
#include <string>
#include <vector>

#include "engine/render/TextGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

/// A block of text; fontSize and sizes are canvas units.
class Text : public Graphic, public ILayoutElement {
public:
  /// UTF-8, with rich-text tags when supportRichText.
  std::string text;
  /// Resource path ("Fonts/Andika-Regular") or a .ttf file.
  std::string font = "Fonts/Andika-Regular";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  /// Multiplies the distance between lines.
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Shrinks or grows the size within [resizeTextMinSize, resizeTextMaxSize] to fill the rect.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  Text();

  /// The id of the <link> region under screenPoint, or "" (eventCamera null for overlays).
  std::string GetLinkAt(Vector2 screenPoint, const Camera* eventCamera) const;
  /// The link regions of the last layout, in the RectTransform's local units.
  std::vector<TextLinkRegion> GetLinkRegions() const;
  /// The size used by the last layout (differs from fontSize under best fit).
  int GetFontSizeUsed() const { return _mesh.fontSizeUsed; }
  /// Lays out and renders for pixelScale pixels per unit if anything changed.
  void Rebuild(float pixelScale);
  /// The last layout and pixels.
  const TextMesh& GetMesh() const { return _mesh; }
  /// Screen pixels per canvas unit of its canvas (1 outside one).
  float GetCanvasScale() const;
  /// Lays out and renders again at the next draw, and marks the layout around it.
  void SetAllDirty() override;

  float GetPreferredWidth() const override;
  float GetPreferredHeight() const override;
  float GetMinWidth() const override { return 0.0f; }
  float GetMinHeight() const override { return 0.0f; }

protected:
  void OnDraw(const UIDrawContext& ctx, const Affine2D& toTarget, Color tint, bool silhouette) override;

private:
  void FillSettings(TextSettings& settings, float pixelScale) const;

  TextMesh _mesh;
  TextSettings _meshSettings;
  mutable TextSettings _scratch;
  std::string _meshText;
  bool _hasMesh = false;
  float _lastWantedScale = 0.0f;
  int _stableFrames = 0;
  Vector2 Preferred(float wrapWidth) const;
  struct PrefEntry {
    bool valid = false;
    std::string text;
    TextSettings settings;
    float wrap = 0.0f;
    Vector2 size;
  };
  mutable PrefEntry _pref[2];
  mutable int _prefNext = 0;
};

}  // namespace engine
