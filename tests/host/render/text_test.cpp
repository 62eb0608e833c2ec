/*
 * Measures, decodes and lays out text with the default font and atlas, and compares the results
 * mostly with one another and with the font's own metrics rather than with stored pixel sizes.
 * Font metrics give the expected line heights, and measured sizes give the expected place of a
 * laid-out block, so measuring and layout have to agree on width, height and baseline. Decoding is
 * checked apart from drawing. The tests share no changing state of their own and can run in any
 * order.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/render/font.h"
#include "host/render/glyph_atlas.h"
#include "host/render/renderer.h"
#include "host/render/text_layout.h"
#include "host/render/utf8.h"

namespace {

using host::Renderer;

const host::Font& Font() { return host::Font::Default(); }

TEST(TextMeasure, FontLoadsAndLinesAreTheirSizeHigh) {
  ASSERT_TRUE(Font().valid()) << "DejaVu Sans expected (fonts-dejavu-core)";
  // Size means ascent plus descent together, so at 40 the two must share out exactly 40 units.
  EXPECT_FLOAT_EQ(Font().Ascent(40) + Font().Descent(40), 40.0f);
  EXPECT_FLOAT_EQ(Renderer::MeasureText("Coins", 40).y, Font().LineAdvance(40));
}

TEST(TextMeasure, WidthGrowsWithTextAndScalesWithSize) {
  const float one = Renderer::MeasureText("1", 32).x;
  const float many = Renderer::MeasureText("1000", 32).x;
  EXPECT_GT(one, 0.0f);
  // Four digits equal four times one digit only if neighbouring digits are not kerned either.
  EXPECT_NEAR(many, 4 * one, 0.01f) << "digits share one width";
  EXPECT_NEAR(Renderer::MeasureText("Speed 120", 64).x, 2 * Renderer::MeasureText("Speed 120", 32).x, 0.01f);
  // Empty text still takes up one line in height, with no width.
  EXPECT_EQ(Renderer::MeasureText("", 32), glm::vec2(0, Font().LineAdvance(32)));
}

TEST(TextMeasure, PairsAreKerned) {
  const float apart = Font().Advance('A', 100) + Font().Advance('V', 100);
  EXPECT_LT(Renderer::MeasureText("AV", 100).x, apart);
}

TEST(TextMeasure, LinesStackAndWrapAtTheWidth) {
  const float line = Font().LineAdvance(20);
  EXPECT_FLOAT_EQ(Renderer::MeasureText("first\nsecond\nthird", 20).y, 3 * line);
  const float wide = Renderer::MeasureText("one two three", 20).x;
  // Six tenths of the full width is too narrow for all three words but needs just one break, hence
  // two lines below.
  const glm::vec2 wrapped = Renderer::MeasureText("one two three", 20, wide * 0.6f);
  EXPECT_FLOAT_EQ(wrapped.y, 2 * line);
  EXPECT_LE(wrapped.x, wide * 0.6f);
  EXPECT_FLOAT_EQ(Renderer::MeasureText("one two three", 20, wide).y, line) << "an exact fit stays on one line";
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Utf8Case {
  const char* name;
  std::string text;
  std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

// Each byte of a malformed sequence in these cases becomes one U+FFFD: the cut-off E2 82 gives
// two, and the stray 80 gives one before decoding goes on at 'b'.
TEST_P(Utf8Decode, GivesCodePoints) { EXPECT_EQ(host::DecodeUtf8(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(Utf8Case{"Ascii", "Go!", U"Go!"}, Utf8Case{"TwoBytes", "caf\xC3\xA9", U"caf\u00E9"},
                      Utf8Case{"ThreeBytes", "\xE2\x82\xAC" "5", U"\u20AC5"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x8F\x81", U"\U0001F3C1"},
                      Utf8Case{"StrayContinuation", "a\x80" "b", U"a\uFFFD" "b"},
                      Utf8Case{"Truncated", "a\xE2\x82", U"a\uFFFD\uFFFD"},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TextMeasure, MissingGlyphsMeasureAsQuestionMarks) {
  // The four bytes are one code point, so they must measure as one question mark, not four.
  EXPECT_FLOAT_EQ(Renderer::MeasureText("\xF0\x9F\x8F\x81", 30).x, Renderer::MeasureText("?", 30).x);
}

struct AnchorCase {
  host::TextAnchor anchor;
  float expectLeft;  // 0 left edge, 0.5 centred, 1 right edge (of the free space)
  float expectTop;   // 0 top, 0.5 middle, 1 bottom
};

class TextAlignment : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(TextAlignment, PlacesTheBlockInsideTheRectangle) {
  const host::UiRect rect{{100, 100}, {500, 300}};
  const float size = 40;
  const auto quads = host::LayoutText(Font(), host::GlyphAtlas::Default(), "Hi", size, rect, GetParam().anchor, 1.0f);
  ASSERT_EQ(quads.size(), 2u);
  const glm::vec2 block = Renderer::MeasureText("Hi", size);
  // The pen starts where the anchor puts the block; glyph bearings shift the ink a little.
  const float penLeft = rect.min.x + GetParam().expectLeft * (rect.max.x - rect.min.x - block.x);
  EXPECT_NEAR(quads.front().min.x, penLeft, 6.0f);
  // Y grows upwards, so the top edge is max.y: 0 puts the block's top at 300, and 1 lowers it
  // until the block's bottom rests on 100.
  const float top = rect.max.y - GetParam().expectTop * (rect.max.y - rect.min.y - block.y);
  const float baseline = top - Font().Ascent(size);
  EXPECT_NEAR(quads.front().min.y, baseline, 1.5f) << "'H' sits on the baseline";
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignment,
    ::testing::Values(AnchorCase{host::TextAnchor::UpperLeft, 0, 0}, AnchorCase{host::TextAnchor::UpperCenter, 0.5f, 0},
                      AnchorCase{host::TextAnchor::UpperRight, 1, 0}, AnchorCase{host::TextAnchor::MiddleLeft, 0, 0.5f},
                      AnchorCase{host::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                      AnchorCase{host::TextAnchor::MiddleRight, 1, 0.5f}, AnchorCase{host::TextAnchor::LowerLeft, 0, 1},
                      AnchorCase{host::TextAnchor::LowerCenter, 0.5f, 1}, AnchorCase{host::TextAnchor::LowerRight, 1, 1}));

TEST(GlyphAtlas, BakesTheGameCharactersAtSeveralSizes) {
  const host::GlyphAtlas& atlas = host::GlyphAtlas::Default();
  ASSERT_GT(atlas.width(), 0);
  EXPECT_LT(atlas.BakeSize(atlas.BakeFor(14)), atlas.BakeSize(atlas.BakeFor(60)));
  for (char32_t c : {U'A', U'7', U'\u00E9', U'\u20AC', U'\u2192'}) {
    // The cast makes a failure print the code point as a number.
    EXPECT_TRUE(atlas.Glyph(atlas.BakeFor(20), c).present) << static_cast<uint32_t>(c);
  }
}

}  // namespace
