/*
 * Walks the text once, collecting characters into the current span. A recognised tag closes that
 * span and changes the style for what follows. Opening tags push the previous value on a stack of
 * their own kind and closing tags pop it, so different kinds may cross, as in <b>a<i>b</b>c</i>.
 */
#include "engine/render/detail/RichText.h"

#include <charconv>
#include <optional>

namespace engine::detail {

namespace {

// Matches exactly, in lower case; an unknown name makes the caller keep the tag as text.
std::optional<Color> NamedColor(std::string_view v) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named names[] = {{"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
                                {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
                                {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
                                {"yellow", {1, 1, 0, 1}},        {"orange", {1, 0.647f, 0, 1}},
                                {"purple", {0.5f, 0, 0.5f, 1}},  {"cyan", {0, 1, 1, 1}},
                                {"magenta", {1, 0, 1, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}}};
  for (const auto& n : names) {
    if (n.name == v) return n.color;
  }
  return std::nullopt;
}

std::string_view Unquote(std::string_view v) {
  // Both ends must be the same quote mark; the size check keeps a lone quote from counting as
  // both.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

RichText ParseRichText(std::string_view text, bool rich) {
  RichText out;
  TextSpan current;
  std::vector<bool> boldStack, italicStack;
  // The flag is saved with the colour, so closing the outermost tag returns to having no colour.
  std::vector<std::pair<bool, Color>> colorStack;
  std::vector<float> sizeStack;
  std::vector<int> linkStack;
  // Must run before a style change, since the span takes the style in force at that moment. Empty
  // runs are skipped, so adjacent tags add no spans.
  auto flush = [&] {
    if (!current.text.empty()) out.spans.push_back(current);
    current.text.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (rich && c == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        if (tag == "b") {
          flush();
          // Saves the old value rather than assuming false: in <b>x<b>y</b>z</b>, z is still bold.
          boldStack.push_back(current.bold);
          current.bold = true;
        } else if (tag == "/b" && !boldStack.empty()) {
          flush();
          current.bold = boldStack.back();
          boldStack.pop_back();
        } else if (tag == "i") {
          flush();
          italicStack.push_back(current.italic);
          current.italic = true;
        } else if (tag == "/i" && !italicStack.empty()) {
          flush();
          current.italic = italicStack.back();
          italicStack.pop_back();
        } else if (tag.starts_with("color=")) {
          std::string_view v = Unquote(tag.substr(6));
          std::optional<Color> col = v.starts_with("#") ? Color::FromHex(v) : NamedColor(v);
          if (col) {
            flush();
            colorStack.emplace_back(current.hasColor, current.color);
            current.hasColor = true;
            current.color = *col;
          } else {
            handled = false;
          }
        } else if (tag == "/color" && !colorStack.empty()) {
          flush();
          current.hasColor = colorStack.back().first;
          current.color = colorStack.back().second;
          colorStack.pop_back();
        } else if (tag.starts_with("size=")) {
          std::string_view v = Unquote(tag.substr(5));
          float size = 0;
          auto res = std::from_chars(v.data(), v.data() + v.size(), size);
          // Zero, negative or unreadable sizes leave the tag as text, which keeps 0 free to mean
          // the text's own size.
          if (res.ec == std::errc() && size > 0) {
            flush();
            sizeStack.push_back(current.size);
            current.size = size;
          } else {
            handled = false;
          }
        } else if (tag == "/size" && !sizeStack.empty()) {
          flush();
          current.size = sizeStack.back();
          sizeStack.pop_back();
        } else if (tag.starts_with("link=")) {
          flush();
          linkStack.push_back(current.link);
          out.links.emplace_back(Unquote(tag.substr(5)));
          // Ids are not merged, so two links with the same id get different indices.
          current.link = static_cast<int>(out.links.size()) - 1;
        } else if (tag == "/link" && !linkStack.empty()) {
          flush();
          current.link = linkStack.back();
          linkStack.pop_back();
        } else {
          // Also reached by a closing tag with nothing open.
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // Just the '<' of a rejected tag is taken, and scanning goes on right after it. In "a < b
    // <b>c" the first candidate " b <b" fails, yet the real <b> is still found.
    current.text.push_back(c);
    ++i;
  }
  // Emits the last run; tags left open simply apply to the end.
  flush();
  return out;
}

}  // namespace engine::detail
