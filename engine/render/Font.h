// TrueType fonts through SDL_ttf, opened once per (file, pixel size, style) and shared, with a
// fallback list for characters the main font lacks. Laying out text is TextGenerator's job.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// One font file opened at one pixel size and style.
class Font {
public:
  /// The font at a resource path ("Fonts/Andika-Regular" → <root>/Fonts/Andika-Regular.ttf) or a
  /// .ttf/.otf file path, at pixelSize; cached. Bold/italic use "-Bold"/"-Italic" sibling files
  /// when they exist, else SDL_ttf's synthetic styles. nullptr with one warning when missing.
  static std::shared_ptr<Font> Get(std::string_view path, int pixelSize, FontStyle style = FontStyle::Normal);
  /// Fonts tried in order for characters the main font lacks (resource paths or files).
  static void SetFallbacks(std::vector<std::string> paths);
  static const std::vector<std::string>& GetFallbacks();
  /// Closes every cached font (those in use stay open until released).
  static void ClearCache();

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  TTF_Font* GetNative() const { return _font; }
  /// The size asked for, pixels.
  int GetPixelSize() const { return _pixelSize; }
  /// Pixels from the baseline to the top of the tallest glyph.
  int GetAscent() const { return _ascent; }
  /// Pixels from the baseline down to the lowest glyph (positive).
  int GetDescent() const { return _descent; }
  /// Ascent plus descent, pixels.
  int GetHeight() const { return _height; }
  /// Recommended distance between baselines, pixels.
  int GetLineSkip() const { return _lineSkip; }
  /// Width of a UTF-8 string drawn in this font, pixels.
  int MeasureWidth(std::string_view utf8) const;
  /// True when the font has a glyph for the code point.
  bool HasGlyph(uint32_t codepoint) const;
  /// The file this font was opened from.
  const std::string& GetFile() const { return _file; }

private:
  Font() = default;
  TTF_Font* _font = nullptr;
  std::string _file;
  int _pixelSize = 0;
  int _ascent = 0, _descent = 0, _height = 0, _lineSkip = 0;
};

}  // namespace engine
