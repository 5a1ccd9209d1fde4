/*
 * Opens TrueType and OpenType fonts through SDL_ttf and shares them between callers. A request
 * becomes a file name, is looked up in a cache by file, size and style, and is opened only on a
 * miss. Files that could not be found or opened are remembered, so later uncached requests for
 * them return nullptr without a second warning. The cache, the failures and the fallback list are
 * static and shared by the whole process.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace engine {

namespace {

using Key = std::tuple<std::string, int, int>;

std::map<Key, std::shared_ptr<Font>>& Cache() {
  static std::map<Key, std::shared_ptr<Font>> cache;
  return cache;
}
std::set<std::string>& Missing() {
  static std::set<std::string> missing;
  return missing;
}
std::vector<std::string>& Fallbacks() {
  static std::vector<std::string> list;
  return list;
}

bool IsFontFile(std::string_view p) {
  return p.ends_with(".ttf") || p.ends_with(".otf") || p.ends_with(".ttc");
}

std::string ResolveFile(std::string_view path) {
  if (IsFontFile(path)) return path.front() == '/' ? std::string(path) : Assets::Resolve(path, "");
  std::string ttf = Assets::Resolve(path, ".ttf");
  if (Assets::FileExists(ttf)) return ttf;
  std::string otf = Assets::Resolve(path, ".otf");
  return Assets::FileExists(otf) ? otf : ttf;
}

// "Fonts/Andika-Regular.ttf" → "Fonts/Andika-Bold.ttf" and so on, when such a file exists.
std::string StyledSibling(const std::string& file, FontStyle style) {
  // Indexed by FontStyle, so the order has to match the enum.
  static const char* suffix[] = {"-Regular", "-Bold", "-Italic", "-BoldItalic"};
  size_t at = file.rfind("-Regular");
  if (style == FontStyle::Normal || at == std::string::npos) return {};
  // Skips the 8 characters of "-Regular" and keeps what follows them, here usually the extension.
  std::string sibling = file.substr(0, at) + suffix[static_cast<int>(style)] + file.substr(at + 8);
  return Assets::FileExists(sibling) ? sibling : std::string{};
}

}  // namespace

std::shared_ptr<Font> Font::Get(std::string_view path, int pixelSize, FontStyle style) {
  if (pixelSize < 1) pixelSize = 1;
  std::string file = ResolveFile(path);
  Key key{file, pixelSize, static_cast<int>(style)};
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (Missing().contains(file)) return nullptr;
  if (!Assets::FileExists(file)) {
    Missing().insert(file);
    Log::Warning("Missing font '" + std::string(path) + "' (" + file + ")");
    return nullptr;
  }
  // The first font needed starts SDL_ttf. A failure here is not remembered, so the next request
  // tries again.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  std::string sibling = StyledSibling(file, style);
  const std::string& open = sibling.empty() ? file : sibling;
  TTF_Font* f = TTF_OpenFont(open.c_str(), pixelSize);
  if (!f) {
    Missing().insert(file);
    Log::Warning("Cannot open font '" + open + "': " + TTF_GetError());
    return nullptr;
  }
  // A sibling file already has the style in its outlines; a synthetic style on top would embolden
  // or slant it twice.
  if (sibling.empty() && style != FontStyle::Normal) {
    int s = 0;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, s);
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  std::shared_ptr<Font> font(new Font());
  font->_font = f;
  font->_file = open;
  font->_pixelSize = pixelSize;
  font->_ascent = TTF_FontAscent(f);
  // SDL_ttf reports the descent as a negative number, hence the sign change.
  font->_descent = -TTF_FontDescent(f);
  font->_height = TTF_FontHeight(f);
  font->_lineSkip = TTF_FontLineSkip(f);
  cache[key] = font;
  return font;
}

Font::~Font() {
  // The static cache can outlive SDL_ttf, and a font must not be closed after the library has shut
  // down.
  if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

void Font::SetFallbacks(std::vector<std::string> paths) { Fallbacks() = std::move(paths); }

const std::vector<std::string>& Font::GetFallbacks() { return Fallbacks(); }

// Failures are forgotten too, so a file added since then is looked for again.
void Font::ClearCache() {
  Cache().clear();
  Missing().clear();
}

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // SDL_ttf needs a null-terminated string, which a string_view does not promise.
  std::string s(utf8);
  int w = 0, h = 0;
  TTF_SizeUTF8(_font, s.c_str(), &w, &h);
  return w;
}

bool Font::HasGlyph(uint32_t codepoint) const { return TTF_GlyphIsProvided32(_font, codepoint) != 0; }

}  // namespace engine
