// Lays out and rasterises text with SDL_ttf: rich-text runs (<b>, <i>, <color>, <size>, <link>),
// wrapping, alignment, truncation, line spacing and best fit, at a real pixel scale. Components own it.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// Everything that decides how a text looks; equal settings give equal pixels.
struct TextSettings {
  std::string font = "Fonts/Andika-Regular";
  /// Size in local units (canvas units for UI text).
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  /// Pixels per local unit on the target; glyphs are rendered at fontSize * pixelScale.
  float pixelScale = 1.0f;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Multiplies the distance between baselines.
  float lineSpacing = 1.0f;
  /// Picks the largest size in [bestFitMinSize, bestFitMaxSize] that fits the rect.
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  /// The rect the text is laid out in, local units.
  Vector2 size;
  /// Colour of runs without a <color> tag, baked into the coloured texture only.
  Color color = Color::White();
  bool operator==(const TextSettings&) const = default;
};

/// A <link="id"> region; rect in local units from the layout rect's bottom-left corner.
struct TextLinkRegion {
  std::string id;
  Rect rect;
};

/// The result of laying out and rasterising a text.
struct TextMesh {
  /// Every glyph in white (alpha = coverage), for tinting and effects; nullptr for empty text.
  std::shared_ptr<Texture> mask;
  /// Glyphs in their own colours, made only when some run has a <color> tag.
  std::shared_ptr<Texture> colored;
  /// Where the textures go, local units from the layout rect's bottom-left corner.
  Rect bounds;
  std::vector<TextLinkRegion> links;
  /// The font size used (differs from fontSize under best fit).
  int fontSizeUsed = 0;
  int lineCount = 0;
};

/// Text layout and rasterising.
class TextGenerator {
public:
  /// Lays text out in settings.size and renders it.
  static TextMesh Generate(std::string_view text, const TextSettings& settings);
  /// Size in local units the text needs when wrapped at maxWidth units (no wrapping when <= 0).
  static Vector2 Measure(std::string_view text, const TextSettings& settings, float maxWidth);
  /// The font size best fit would choose for these settings.
  static int BestFitSize(std::string_view text, const TextSettings& settings);
  /// The text without its rich-text tags.
  static std::string StripTags(std::string_view text);
};

}  // namespace engine
