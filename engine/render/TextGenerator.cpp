/*
 * Turns a string into a white mask texture, plus a coloured one when a visible run sets a colour.
 * Parsed spans become measured tokens, tokens become lines of pieces, and SDL_ttf renders each
 * visible piece for compositing into one pixel buffer. Best fit repeats the layout at trial sizes
 * before the final one. Layout works in whole pixels with y pointing down; pixelScale converts on
 * the way in and out, and results in local units have y pointing up.
 */
#include "engine/render/TextGenerator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/detail/RichText.h"

namespace engine {

namespace {

using detail::RichText;
using detail::TextSpan;

// Blocks larger than this lose their right and bottom parts, as compositing clips to the buffer.
constexpr int MAX_TEXTURE_SIDE = 8192;

enum class TokenKind { Word, Space, Newline };

// A run of one kind of character in one span and one font. Its width is filled in once the whole
// run is known.
struct Token {
  TokenKind kind;
  int span;
  Font* font;
  std::string text;
  int width;
  bool joinPrev;  // part of the same word as the token before (a font change inside a word)
};

// Neighbouring tokens with the same span and font, spaces included, merged so that one SDL_ttf
// call draws them.
struct Piece {
  int span;
  Font* font;
  std::string text;
  int x;  // pixels from the line start
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;  // without trailing spaces
  int ascent = 0, descent = 0, skip = 0;
  int baseline = 0;  // pixels from the top of the block
};

// Pieces hold raw Font pointers, so they are valid only while the Layout's keep list exists.
struct Layout {
  std::vector<Line> lines;
  int width = 0;
  int height = 0;
  std::vector<std::shared_ptr<Font>> keep;  // fonts used, kept open while the layout lives
};

// Reads one code point at i and moves i past it; i must be below s.size(). The bytes C3 A9 give (3
// << 6) | 0x29 = E9. A byte that can't start a sequence yields U+FFFD and uses up one byte, so the
// caller's loop still advances.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
  size_t start = i++;
  for (int k = 0; k < extra && i < s.size(); ++k, ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
  if (c >= 0x80 && extra == 0) cp = 0xfffd;
  (void)start;
  return cp;
}

// Tags can only add bold or italic; they can't remove what the base style has.
FontStyle StyleOf(FontStyle base, const TextSpan& s) {
  bool bold = s.bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
  bool italic = s.italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
  return bold && italic ? FontStyle::BoldAndItalic
         : bold         ? FontStyle::Bold
         : italic       ? FontStyle::Italic
                        : FontStyle::Normal;
}

int PixelSize(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

// Splits the spans into words, spaces and line breaks, each in the font that has its glyphs.
std::vector<Token> Tokenize(const RichText& rich, const TextSettings& s, int fontSize, Layout& layout) {
  std::vector<Token> tokens;
  // Keeps tagged sizes in proportion while best fit tries other sizes: with a base of 20 and a
  // trial of 10, a size tag of 30 becomes 15.
  const float sizeRatio = s.fontSize > 0 ? static_cast<float>(fontSize) / s.fontSize : 1.0f;
  for (int si = 0; si < static_cast<int>(rich.spans.size()); ++si) {
    const TextSpan& span = rich.spans[si];
    float units = span.size > 0 ? span.size * sizeRatio : static_cast<float>(fontSize);
    int px = PixelSize(units, s.pixelScale);
    FontStyle style = StyleOf(s.fontStyle, span);
    std::shared_ptr<Font> primary = Font::Get(s.font, px, style);
    // A span whose font can't be loaded is left out of the layout.
    if (!primary) continue;
    layout.keep.push_back(primary);
    // Loaded at most once per span, on the first missing glyph, because they depend on this span's
    // pixel size and style.
    std::vector<std::shared_ptr<Font>> fallbacks;
    bool fallbacksLoaded = false;
    const std::string& text = span.text;
    size_t i = 0;
    while (i < text.size()) {
      size_t start = i;
      uint32_t cp = DecodeUtf8(text, i);
      if (cp == '\r') continue;  // "\r\n" line ends break once
      TokenKind kind = cp == '\n'                  ? TokenKind::Newline
                       : (cp == ' ' || cp == '\t') ? TokenKind::Space
                                                   : TokenKind::Word;
      Font* font = primary.get();
      // ASCII skips the glyph test. If no fallback has the character either, the primary font
      // stays.
      if (kind == TokenKind::Word && cp >= 0x80 && !primary->HasGlyph(cp)) {
        if (!fallbacksLoaded) {
          for (const std::string& f : Font::GetFallbacks()) {
            if (auto fb = Font::Get(f, px, style)) fallbacks.push_back(fb);
          }
          fallbacksLoaded = true;
        }
        for (auto& fb : fallbacks) {
          if (fb->HasGlyph(cp)) {
            font = fb.get();
            // The fallbacks list ends with this span while the token keeps a raw pointer, so the
            // layout has to hold the font.
            layout.keep.push_back(fb);
            break;
          }
        }
      }
      std::string_view piece(text.data() + start, i - start);
      Token* last = tokens.empty() ? nullptr : &tokens.back();
      // Newlines never merge, so two in a row produce an empty line.
      bool sameRun =
          last && last->span == si && last->font == font && last->kind == kind && kind != TokenKind::Newline;
      if (sameRun) {
        last->text.append(piece);
      } else {
        // Two word tokens with no space between them are one word, as when only its second half is
        // bold; wrapping must not split them there.
        bool join = kind == TokenKind::Word && last && last->kind == TokenKind::Word;
        tokens.push_back({kind, si, font, std::string(piece), 0, join});
      }
    }
  }
  // Whole runs are measured, not summed characters, so spacing between letters counts.
  for (Token& t : tokens) {
    if (t.kind != TokenKind::Newline) t.width = t.font->MeasureWidth(t.text);
  }
  return tokens;
}

// Appends a token at x and moves x on. Spaces move x too, but only words update line.width, so
// trailing spaces don't shift centred or right-aligned lines.
void AddToLine(Line& line, const Token& t, int& x) {
  if (!line.pieces.empty() && line.pieces.back().span == t.span && line.pieces.back().font == t.font) {
    line.pieces.back().text += t.text;
  } else {
    line.pieces.push_back({t.span, t.font, t.text, x});
  }
  x += t.width;
  if (t.kind == TokenKind::Word) line.width = x;
  line.ascent = std::max(line.ascent, t.font->GetAscent());
  line.descent = std::max(line.descent, t.font->GetDescent());
  line.skip = std::max(line.skip, t.font->GetLineSkip());
}

// Breaks a word wider than the whole line between characters.
void BreakLongWord(std::vector<Line>& lines, const Token& t, int maxWidth, int& x) {
  // Characters are added until the next one would pass the limit. With a limit of 25, x at 0 and
  // letters 10 wide, "abcde" becomes "ab", "cd" and "e". The last part stays open and x ends
  // behind it, so following tokens continue on that line.
  std::string part;
  size_t i = 0;
  while (i < t.text.size()) {
    size_t start = i;
    DecodeUtf8(t.text, i);
    std::string next = part + t.text.substr(start, i - start);
    // The check for an empty part puts at least one character on each line, even one wider than
    // the limit.
    if (!part.empty() && x + t.font->MeasureWidth(next) > maxWidth) {
      Token head = t;
      head.text = part;
      head.width = t.font->MeasureWidth(part);
      AddToLine(lines.back(), head, x);
      lines.emplace_back();
      x = 0;
      part = t.text.substr(start, i - start);
    } else {
      part = std::move(next);
    }
  }
  if (!part.empty()) {
    Token tail = t;
    tail.text = part;
    tail.width = t.font->MeasureWidth(part);
    AddToLine(lines.back(), tail, x);
  }
}

Layout DoLayout(const RichText& rich, const TextSettings& s, int fontSize, float maxWidthUnits) {
  Layout layout;
  std::vector<Token> tokens = Tokenize(rich, s, fontSize, layout);
  const bool wrap = maxWidthUnits > 0;
  const int maxWidth = wrap ? static_cast<int>(std::floor(maxWidthUnits * s.pixelScale + 0.5f)) : 0;
  layout.lines.emplace_back();
  int x = 0;
  bool wrapped = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::Newline) {
      // A blank line takes its height from the newline's own font, so a size tag around it has an
      // effect.
      if (layout.lines.back().pieces.empty()) {
        layout.lines.back().skip = std::max(layout.lines.back().skip, t.font->GetLineSkip());
        layout.lines.back().ascent = std::max(layout.lines.back().ascent, t.font->GetAscent());
        layout.lines.back().descent = std::max(layout.lines.back().descent, t.font->GetDescent());
      }
      layout.lines.emplace_back();
      x = 0;
      wrapped = false;
      continue;
    }
    if (t.kind == TokenKind::Space) {
      // Spaces after an explicit newline are kept as indentation, since wrapped is reset there.
      if (wrapped && layout.lines.back().pieces.empty()) continue;  // no leading spaces after a wrap
      AddToLine(layout.lines.back(), t, x);
      continue;
    }
    // A word: the token and any joined to it.
    size_t end = i + 1;
    // The full width of a word, across font changes, decides whether it moves to the next line.
    int wordWidth = t.width;
    while (end < tokens.size() && tokens[end].joinPrev) wordWidth += tokens[end++].width;
    // Adding a line below can move the vector's contents, so later steps use layout.lines.back()
    // instead of this reference.
    Line& line = layout.lines.back();
    // Without a word already on the line, wrapping would only leave an empty line behind.
    if (wrap && x + wordWidth > maxWidth && line.width > 0) {
      layout.lines.emplace_back();
      x = 0;
      wrapped = true;
    }
    for (size_t k = i; k < end; ++k) {
      // Only a word wider than a full line is broken, and only in those of its tokens that don't
      // fit the space left.
      if (wrap && tokens[k].width > maxWidth - x && wordWidth > maxWidth) {
        BreakLongWord(layout.lines, tokens[k], maxWidth, x);
      } else {
        AddToLine(layout.lines.back(), tokens[k], x);
      }
    }
    // The loop's own increment then lands on the first token after the word.
    i = end - 1;
  }
  // Metrics of lines without glyphs come from the text's own font.
  std::shared_ptr<Font> base =
      Font::Get(s.font, PixelSize(static_cast<float>(fontSize), s.pixelScale), s.fontStyle);
  int y = 0;
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    Line& line = layout.lines[li];
    // A skip of 0 marks a line that got neither a token nor a newline's metrics, such as the one
    // after a final newline.
    if (line.skip == 0 && base) {
      line.ascent = base->GetAscent();
      line.descent = base->GetDescent();
      line.skip = base->GetLineSkip();
    }
    // The first baseline sits one ascent below the top; each later one adds its own line's skip.
    // Ascent 12, skip 16 and spacing 1.5 give 12, 36, 60.
    y = li == 0 ? line.ascent : y + static_cast<int>(std::lround(line.skip * s.lineSpacing));
    line.baseline = y;
    layout.width = std::max(layout.width, line.width);
  }
  layout.height = layout.lines.empty() ? 0 : std::max(0, y + layout.lines.back().descent);
  // Text that produced nothing, such as tags alone, takes no height.
  if (layout.lines.size() == 1 && layout.lines[0].pieces.empty()) layout.height = 0;
  return layout;
}

// DoLayout reads 0 as no wrapping.
float WrapWidth(const TextSettings& s) {
  return s.horizontalOverflow == HorizontalWrapMode::Wrap ? s.size.x : 0.0f;
}

// The half pixel matches the rounding of the wrap width: a rect 10.5 pixels wide wraps at 11, and
// a line of 11 must still count as fitting.
bool Fits(const Layout& l, const TextSettings& s) {
  const float w = s.size.x * s.pixelScale + 0.5f, h = s.size.y * s.pixelScale + 0.5f;
  return l.width <= w && l.height <= h;
}

// Binary search that relies on larger sizes needing more room. From 10 to 40 it tries 25, then 33
// if that fits or 17 if not, so at most five layouts are made. If nothing fits, the smallest size
// is returned. Swapped limits are put in order first.
int ChooseSize(const RichText& rich, const TextSettings& s) {
  if (!s.bestFit) return s.fontSize;
  int lo = std::max(1, std::min(s.bestFitMinSize, s.bestFitMaxSize)),
      hi = std::max(s.bestFitMinSize, s.bestFitMaxSize);
  int best = lo;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (Fits(DoLayout(rich, s, mid, WrapWidth(s)), s)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// Straight-alpha "over" of an ARGB8888 surface onto an RGBA8 buffer.
void Composite(std::vector<uint8_t>& dst, int dw, int dh, SDL_Surface* src, int ox, int oy) {
  for (int y = 0; y < src->h; ++y) {
    int dy = oy + y;
    if (dy < 0 || dy >= dh) continue;
    // The pitch is the row length in bytes and may include padding, so rows are found by bytes,
    // not by width.
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < src->w; ++x) {
      int dx = ox + x;
      if (dx < 0 || dx >= dw) continue;
      uint32_t p = row[x];
      uint32_t sa = p >> 24;
      if (sa == 0) continue;
      uint32_t sr = (p >> 16) & 255, sg = (p >> 8) & 255, sb = p & 255;
      uint8_t* d = dst.data() + (static_cast<size_t>(dy) * dw + dx) * 4;
      uint32_t da = d[3];
      // With nothing underneath, or an opaque source, blending would give the source itself.
      if (da == 0 || sa == 255) {
        d[0] = static_cast<uint8_t>(sr);
        d[1] = static_cast<uint8_t>(sg);
        d[2] = static_cast<uint8_t>(sb);
        d[3] = static_cast<uint8_t>(sa);
        continue;
      }
      // keep is the share of the old pixel that shows through. Source alpha 128 over an opaque
      // pixel gives keep 127 and outA 255; dividing by outA returns the colour to straight alpha.
      uint32_t keep = da * (255 - sa) / 255;
      uint32_t outA = sa + keep;
      d[0] = static_cast<uint8_t>((sr * sa + d[0] * keep) / outA);
      d[1] = static_cast<uint8_t>((sg * sa + d[1] * keep) / outA);
      d[2] = static_cast<uint8_t>((sb * sa + d[2] * keep) / outA);
      d[3] = static_cast<uint8_t>(outA);
    }
  }
}

// The caller owns the returned surface and must free it; nullptr means rendering or conversion
// failed. Composite reads 32-bit ARGB pixels, hence the conversion.
SDL_Surface* RenderPiece(const Piece& p, SDL_Color c) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(p.font->GetNative(), p.text.c_str(), c);
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return converted;
}

// Out-of-range channels are clamped and 0.5 becomes 128. Alpha is fixed at 255, so the colour's
// own alpha doesn't reach the coloured texture.
SDL_Color ToSdl(const Color& c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

}  // namespace

std::string TextGenerator::StripTags(std::string_view text) {
  std::string out;
  for (const TextSpan& s : detail::ParseRichText(text, true).spans) out += s.text;
  return out;
}

// Under best fit the font size is chosen against settings.size; maxWidth affects only the final
// layout.
Vector2 TextGenerator::Measure(std::string_view text, const TextSettings& settings, float maxWidth) {
  if (text.empty() || settings.pixelScale <= 0) return {};
  RichText rich = detail::ParseRichText(text, settings.richText);
  Layout l = DoLayout(rich, settings, ChooseSize(rich, settings), maxWidth);
  return {l.width / settings.pixelScale, l.height / settings.pixelScale};
}

int TextGenerator::BestFitSize(std::string_view text, const TextSettings& settings) {
  RichText rich = detail::ParseRichText(text, settings.richText);
  return ChooseSize(rich, settings);
}

TextMesh TextGenerator::Generate(std::string_view text, const TextSettings& s) {
  TextMesh mesh;
  mesh.fontSizeUsed = s.fontSize;
  if (text.empty() || s.pixelScale <= 0) return mesh;
  RichText rich = detail::ParseRichText(text, s.richText);
  mesh.fontSizeUsed = ChooseSize(rich, s);
  Layout layout = DoLayout(rich, s, mesh.fontSizeUsed, WrapWidth(s));
  const float scale = s.pixelScale;
  const int rectW = static_cast<int>(std::lround(s.size.x * scale));
  const int rectH = static_cast<int>(std::lround(s.size.y * scale));

  // Truncation keeps only the lines that fit entirely.
  size_t lineCount = layout.lines.size();
  int blockHeight = layout.height;
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    lineCount = 0;
    for (const Line& l : layout.lines) {
      // One pixel of overshoot is allowed for rounding. The first line that doesn't fit ends the
      // text, even if a later one is smaller.
      if (l.baseline + l.descent > rectH + 1) break;
      ++lineCount;
    }
    // Measured again so that vertical alignment uses only the lines kept.
    blockHeight = lineCount ? layout.lines[lineCount - 1].baseline + layout.lines[lineCount - 1].descent : 0;
  }
  mesh.lineCount = static_cast<int>(lineCount);
  // Relies on TextAnchor being declared in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives hx
  // 1.0 and 5 / 3 = 1 gives vy 0.5.
  const int anchor = static_cast<int>(s.alignment);
  const float hx = (anchor % 3) * 0.5f, vy = (anchor / 3) * 0.5f;
  // Negative when overflowing text is taller than the rect: a block of 140 centred in 100 starts
  // at -20 and spills equally both ways.
  const int blockTop = static_cast<int>(std::lround((rectH - blockHeight) * vy));

  // Holds surfaces that must be freed by hand, so a return added between filling the list and the
  // last loop would leak them.
  struct Rendered {
    SDL_Surface* mask;
    SDL_Surface* colored;
    int x, y;
    int link;
  };
  std::vector<Rendered> rendered;
  bool anyColor = false;
  for (size_t li = 0; li < lineCount; ++li) {
    const Line& line = layout.lines[li];
    int lineX = static_cast<int>(std::lround((rectW - line.width) * hx));
    for (const Piece& p : line.pieces) {
      const TextSpan& span = rich.spans[static_cast<size_t>(p.span)];
      if (span.hasColor) anyColor = true;
      SDL_Surface* m = RenderPiece(p, {255, 255, 255, 255});
      if (!m) continue;
      // Subtracting each font's own ascent puts mixed sizes on one baseline: at baseline 20,
      // ascents of 18 and 10 start at 2 and 10.
      rendered.push_back(
          {m, nullptr, lineX + p.x, blockTop + line.baseline - p.font->GetAscent(), span.link});
    }
  }
  if (rendered.empty()) return mesh;
  // One coloured run is enough to draw the untagged pieces as well, in s.color.
  if (anyColor) {
    size_t k = 0;
    for (size_t li = 0; li < lineCount; ++li) {
      for (const Piece& p : layout.lines[li].pieces) {
        if (k >= rendered.size()) break;
        const TextSpan& span = rich.spans[static_cast<size_t>(p.span)];
        rendered[k++].colored = RenderPiece(p, ToSdl(span.hasColor ? span.color : s.color));
      }
    }
  }
  // The textures cover only the box around the rendered pieces, not the whole layout rect, and x0,
  // y0 become the buffer's origin.
  int x0 = rendered[0].x, y0 = rendered[0].y, x1 = x0, y1 = y0;
  for (const Rendered& r : rendered) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.mask->w);
    y1 = std::max(y1, r.y + r.mask->h);
  }
  const int w = std::min(x1 - x0, MAX_TEXTURE_SIDE), h = std::min(y1 - y0, MAX_TEXTURE_SIDE);
  if (w > 0 && h > 0) {
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h * 4);
    // Empty pixels are transparent white, not black, so filtered sampling at glyph edges doesn't
    // darken them.
    for (size_t i = 0; i < mask.size(); i += 4) mask[i] = mask[i + 1] = mask[i + 2] = 255, mask[i + 3] = 0;
    std::vector<uint8_t> colored;
    if (anyColor) colored.assign(static_cast<size_t>(w) * h * 4, 0);
    for (const Rendered& r : rendered) {
      Composite(mask, w, h, r.mask, r.x - x0, r.y - y0);
      if (r.colored) Composite(colored, w, h, r.colored, r.x - x0, r.y - y0);
      // Each piece adds its own region, so a link that wraps or changes font appears several times
      // with the same id.
      if (r.link >= 0) {
        // Flips y to the rect's bottom edge: height 100, scale 2, r.y 20 and a mask 30 high put
        // the bottom at 100 - 50 / 2 = 75.
        Rect lr(r.x / scale, s.size.y - (r.y + r.mask->h) / scale, r.mask->w / scale, r.mask->h / scale);
        mesh.links.push_back({rich.links[static_cast<size_t>(r.link)], lr});
      }
    }
    mesh.mask = Texture::FromPixels(w, h, mask.data(), "Text");
    if (anyColor) mesh.colored = Texture::FromPixels(w, h, colored.data(), "Text");
    mesh.bounds = Rect(x0 / scale, s.size.y - (y0 + h) / scale, w / scale, h / scale);
  }
  // Placed outside the size check so the surfaces are released even when no texture was made.
  for (Rendered& r : rendered) {
    SDL_FreeSurface(r.mask);
    if (r.colored) SDL_FreeSurface(r.colored);
  }
  return mesh;
}

}  // namespace engine
