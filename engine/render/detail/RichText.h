// Splits rich text into runs of one style: <b>, <i>, <color=#rrggbb|name>, <size=N>, <link="id">.
// Unknown or malformed tags stay as plain characters.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine::detail {

struct TextSpan {
  std::string text;
  bool bold = false;
  bool italic = false;
  bool hasColor = false;
  Color color;
  float size = 0.0f;  // local units; 0 = the text's own size
  int link = -1;      // index into RichText::links
};

struct RichText {
  std::vector<TextSpan> spans;
  std::vector<std::string> links;
};

/// Parses text; with rich off, the whole text is one plain span.
RichText ParseRichText(std::string_view text, bool rich);

}  // namespace engine::detail
