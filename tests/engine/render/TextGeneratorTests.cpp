/*
 * Lays out and rasterises text with a real font and checks wrapping, overflow, best fit, alignment
 * and rich text. Since glyph sizes depend on the font, the expected values are mostly taken from
 * other measurements or from the font's line skip, with a tolerance of a few units for rounding. A
 * test builds its settings through the fixture, changes the fields it is about, and passes them to
 * Measure for a size or to Generate for a finished mesh.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextGenerator.h"

using namespace engine;
using engine::test::ANDIKA;
using engine::test::TempAssets;

namespace {

class TextGen : public ::testing::Test {
protected:
  TextSettings Settings(Vector2 size, int fontSize = 20) {
    TextSettings s;
    s.fontSize = fontSize;
    s.size = size;
    return s;
  }
  int LineSkip(int px) { return Font::Get("Fonts/Andika-Regular", px)->GetLineSkip(); }
  TempAssets assets;
};

}  // namespace

TEST_F(TextGen, FontResolvesUnderTheAssetRootAndAsAFile) {
  auto a = Font::Get("Fonts/Andika-Regular", 20);
  auto b = Font::Get(ANDIKA, 20);
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(a->MeasureWidth("Hello"), b->MeasureWidth("Hello"));
  // One path and size share one font object. The size is part of the key, as the wider text at 40
  // below shows.
  EXPECT_EQ(Font::Get("Fonts/Andika-Regular", 20).get(), a.get());
  EXPECT_GT(Font::Get("Fonts/Andika-Regular", 40)->MeasureWidth("Hello"), a->MeasureWidth("Hello"));
}

TEST_F(TextGen, MeasureIsInLocalUnitsWhateverThePixelScale) {
  TextSettings s = Settings({1000, 100});
  Vector2 one = TextGenerator::Measure("Hello world", s, 0);
  s.pixelScale = 2.0f;
  Vector2 two = TextGenerator::Measure("Hello world", s, 0);
  EXPECT_GT(one.x, 50);
  // At pixelScale 2 the glyphs are made twice as large and the result is divided back. Glyph
  // widths round differently at the two sizes, hence the tolerance.
  EXPECT_NEAR(two.x, one.x, 2.0f);
  EXPECT_NEAR(two.y, one.y, 2.0f);
}

TEST_F(TextGen, WrapsAtWordsAndBreaksWordsLongerThanALine) {
  TextSettings s = Settings({0, 0});
  // A width limit of 0 means no wrapping, so this is the natural width of the line.
  float wordsOnOneLine = TextGenerator::Measure("one two", s, 0).x;
  Vector2 oneLine = TextGenerator::Measure("one two three", s, 0);
  // The 2 units of slack let "one two" fit despite rounding, but not "three", which moves to a
  // second line and adds one line skip.
  Vector2 wrapped = TextGenerator::Measure("one two three", s, wordsOnOneLine + 2);
  EXPECT_NEAR(wrapped.x, wordsOnOneLine, 1.0f);
  EXPECT_NEAR(wrapped.y - oneLine.y, LineSkip(20), 1.0f);
  Vector2 longWord = TextGenerator::Measure("abcdefghijklmnopqrstuvwxyz", s, 60);
  EXPECT_LE(longWord.x, 60.0f);
  // The word has no place to wrap, so it must be broken between letters: 26 of them at size 20
  // need at least three lines of 60.
  EXPECT_GE(longWord.y, 3 * LineSkip(20) - 2);
  // Explicit line breaks count too.
  EXPECT_NEAR(TextGenerator::Measure("a\nb\nc", s, 0).y - TextGenerator::Measure("a", s, 0).y,
              2 * LineSkip(20), 1);
}

TEST_F(TextGen, TruncateDropsLinesThatDoNotFit) {
  TextSettings s = Settings({400, 0});
  s.size.y = static_cast<float>(2 * LineSkip(20));  // room for two lines, not three
  TextMesh m = TextGenerator::Generate("a\nb\nc", s);
  EXPECT_EQ(m.lineCount, 2);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(TextGenerator::Generate("a\nb\nc", s).lineCount, 3);
}

TEST_F(TextGen, BestFitPicksTheLargestSizeThatFits) {
  TextSettings s = Settings({120, 60}, 20);
  s.bestFit = true;
  s.bestFitMinSize = 8;
  s.bestFitMaxSize = 80;
  const char* text = "A rather long sentence for a small box";
  int size = TextGenerator::BestFitSize(text, s);
  EXPECT_GT(size, 8);
  EXPECT_LT(size, 80);
  // Best fit is turned off in the copy, so that Measure uses exactly the size given instead of
  // choosing one again.
  TextSettings fixed = s;
  fixed.bestFit = false;
  fixed.fontSize = size;
  Vector2 fits = TextGenerator::Measure(text, fixed, s.size.x);
  EXPECT_LE(fits.y, s.size.y + 0.5f);
  fixed.fontSize = size + 1;
  Vector2 bigger = TextGenerator::Measure(text, fixed, s.size.x);
  // One size more must fail, either in height or because a single word has grown wider than the
  // box. Together with the check above this pins the result to the largest size that fits.
  EXPECT_TRUE(bigger.y > s.size.y + 0.5f || bigger.x > s.size.x + 0.5f);
  EXPECT_EQ(TextGenerator::Generate(text, s).fontSizeUsed, size);
}

TEST_F(TextGen, AlignmentPlacesTheTextInsideTheRect) {
  TextSettings s = Settings({300, 100});
  s.alignment = TextAnchor::UpperLeft;
  TextMesh ul = TextGenerator::Generate("Hi", s);
  ASSERT_TRUE(ul.mask);
  EXPECT_NEAR(ul.bounds.x, 0, 2);
  // y points up in the text's rectangle: upper text touches 100 and lower text touches 0.
  EXPECT_NEAR(ul.bounds.yMax(), 100, 2);
  s.alignment = TextAnchor::LowerRight;
  TextMesh lr = TextGenerator::Generate("Hi", s);
  EXPECT_NEAR(lr.bounds.xMax(), 300, 3);
  EXPECT_NEAR(lr.bounds.y, 0, 2);
  s.alignment = TextAnchor::MiddleCenter;
  TextMesh mc = TextGenerator::Generate("Hi", s);
  EXPECT_NEAR(mc.bounds.Center().x, 150, 2);
  EXPECT_NEAR(mc.bounds.Center().y, 50, 3);
  // Pixels are made at the real scale: twice the scale, twice the texture.
  s.pixelScale = 2;
  TextMesh big = TextGenerator::Generate("Hi", s);
  EXPECT_NEAR(big.mask->GetWidth(), 2 * mc.mask->GetWidth(), 2);
  // The scale changes only the number of pixels; the bounds stay in local units.
  EXPECT_NEAR(big.bounds.width, mc.bounds.width, 1);
}

TEST_F(TextGen, RichTextStylesColoursAndLinks) {
  // Known tags vanish, while an unknown one such as <oops> is kept as text.
  EXPECT_EQ(TextGenerator::StripTags("<b>Big</b> <color=#ff0000>red</color> <size=30>x</size> <oops>"),
            "Big red x <oops>");
  TextSettings s = Settings({400, 100});
  TextMesh plain = TextGenerator::Generate("plain", s);
  EXPECT_TRUE(plain.mask);
  // Text in one colour gives only a mask. A picture with baked colours is made when the text mixes
  // them.
  EXPECT_FALSE(plain.colored);
  TextMesh mixed = TextGenerator::Generate("<link=\"help\">Help</link> and <color=#ff0000>red</color>", s);
  ASSERT_TRUE(mixed.colored);
  ASSERT_EQ(mixed.links.size(), 1u);
  EXPECT_EQ(mixed.links[0].id, "help");
  EXPECT_NEAR(mixed.links[0].rect.x, 0, 2);
  EXPECT_GT(mixed.links[0].rect.width, 20);
  EXPECT_LT(mixed.links[0].rect.xMax(), mixed.bounds.xMax() - 40);
  // The red run is baked red, the rest in the text colour (white here).
  bool sawRed = false;
  const auto& px = mixed.colored->GetPixels();
  // Four bytes a pixel, red first and alpha last. Only fully opaque pixels count, and white text
  // cannot match because its green is 255.
  for (size_t i = 0; i < px.size(); i += 4) {
    if (px[i + 3] == 255 && px[i] == 255 && px[i + 1] == 0) sawRed = true;
  }
  EXPECT_TRUE(sawRed);
  // Rich text off: tags are characters.
  s.richText = false;
  EXPECT_GT(TextGenerator::Measure("<b>x</b>", s, 0).x, TextGenerator::Measure("x", s, 0).x * 3);
}

TEST_F(TextGen, EmptyTextMakesNothing) {
  TextMesh m = TextGenerator::Generate("", Settings({100, 100}));
  // Callers get no texture at all for empty text, so they must test the mask before using it.
  EXPECT_FALSE(m.mask);
  EXPECT_EQ(TextGenerator::Measure("", Settings({100, 100}), 0), Vector2());
}
