// The interface's commands in batches by shader: any two commands that overlap are drawn in
// list order, and commands of one shader that overlap nothing in between share a draw.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/ui_batches.h"

namespace {

using host::UiPiece;
using host::UiShader;

constexpr UiShader S = UiShader::Shape, G = UiShader::Glyph;

UiPiece Piece(UiShader shader, float x0, float y0, float x1, float y1) { return {shader, {{x0, y0}, {x1, y1}}}; }

struct BatchCase {
  std::string name;
  std::vector<UiPiece> pieces;
  size_t batches;
};

bool Touch(const UiPiece& a, const UiPiece& b) {
  return a.box.lo.x <= b.box.hi.x && b.box.lo.x <= a.box.hi.x && a.box.lo.y <= b.box.hi.y && b.box.lo.y <= a.box.hi.y;
}

const std::vector<BatchCase>& Cases() {
  static const std::vector<BatchCase> cases = {
      {"nothing", {}, 0},
      {"one shader", {Piece(S, 0, 0, 10, 10), Piece(S, 5, 5, 20, 20), Piece(S, 0, 0, 30, 30)}, 1},
      // The results panel: dim, card, title, bar, buttons on the card, their labels; no shape
      // lies over text, so all the shapes go first and all the text after them.
      {"a card with text and buttons",
       {Piece(S, 0, 0, 1280, 720), Piece(S, 330, 110, 950, 610), Piece(G, 500, 500, 780, 560),
        Piece(S, 348, 590, 932, 596), Piece(S, 375, 135, 625, 217), Piece(G, 440, 160, 560, 190),
        Piece(S, 655, 135, 905, 217), Piece(G, 700, 160, 860, 190)},
       2},
      {"text apart from the shapes after it joins the first glyph draw",
       {Piece(S, 0, 0, 100, 100), Piece(G, 10, 10, 50, 50), Piece(S, 200, 0, 300, 100), Piece(G, 210, 10, 250, 50)}, 2},
      {"a shape over text comes after it",
       {Piece(G, 10, 10, 50, 50), Piece(S, 40, 40, 80, 80), Piece(G, 70, 70, 90, 90)}, 3},
      {"boxes sharing only an edge still keep their order",
       {Piece(G, 0, 0, 10, 10), Piece(S, 10, 0, 20, 10), Piece(G, 20, 0, 30, 10)}, 3},
      {"a glyph may move to before a later shape it does not touch",
       {Piece(S, 0, 0, 10, 10), Piece(G, 0, 0, 10, 10), Piece(S, 100, 100, 110, 110), Piece(G, 200, 200, 210, 210)}, 2},
  };
  return cases;
}

TEST(UiBatches, OverlappingCommandsKeepTheirOrder) {
  for (const BatchCase& c : Cases()) {
    const std::vector<host::UiBatch> batches = host::BatchByShader(c.pieces);
    EXPECT_EQ(batches.size(), c.batches) << c.name;
    std::vector<int> position(c.pieces.size(), -1);
    int drawn = 0;
    for (const host::UiBatch& batch : batches) {
      for (size_t i = 0; i < batch.pieces.size(); ++i) {
        const size_t piece = batch.pieces[i];
        ASSERT_LT(piece, c.pieces.size()) << c.name;
        EXPECT_EQ(position[piece], -1) << c.name << ": piece " << piece << " drawn twice";
        EXPECT_EQ(c.pieces[piece].shader, batch.shader) << c.name << ": piece " << piece << " by the wrong shader";
        if (i > 0) {
          EXPECT_LT(batch.pieces[i - 1], piece) << c.name << ": a batch keeps list order";
        }
        position[piece] = drawn++;
      }
    }
    EXPECT_EQ(drawn, static_cast<int>(c.pieces.size())) << c.name;
    for (size_t a = 0; a < c.pieces.size(); ++a) {
      for (size_t b = a + 1; b < c.pieces.size(); ++b) {
        if (Touch(c.pieces[a], c.pieces[b])) {
          EXPECT_LT(position[a], position[b]) << c.name << ": " << a << " must come before " << b;
        }
      }
    }
  }
}

}  // namespace
