// A quad cut around later opaque cover: every pixel of the quad that the cover leaves is drawn
// by exactly one part, no pixel outside the quad or under the cover is drawn, and the quad's own
// edges stay where they were.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/ui_visible_parts.h"

namespace {

using host::PixelBox;
using host::ViewportRect;

struct PartsCase {
  std::string name;
  glm::vec2 lo, hi;
  std::vector<ViewportRect> covered;
  int minCoveredPixels;
  size_t parts;  // how many pieces
};

// A pixel is drawn by a box when its centre lies inside, the low edges counted in (the
// rasteriser's rule for edges on the left and bottom of a shape).
bool CentreIn(glm::vec2 lo, glm::vec2 hi, int x, int y) {
  const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
  return cx >= lo.x && cx < hi.x && cy >= lo.y && cy < hi.y;
}

bool InRect(const ViewportRect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

const std::vector<PartsCase>& Cases() {
  static const std::vector<PartsCase> cases = {
      {"nothing covered", {0, 0}, {1280, 720}, {}, 1, 1},
      // The results panel: the dim over the screen, the card's cross inside its rounded corners.
      {"the dim around the card", {0, 0}, {1280, 720}, {{354, 110, 572, 500}, {330, 134, 620, 452}}, 1, 8},
      {"a cover off the quad changes nothing", {100, 100}, {300, 200}, {{400, 100, 50, 50}}, 1, 1},
      {"a cover over the whole quad leaves nothing", {100.5f, 100.5f}, {300.5f, 200.5f}, {{90, 90, 300, 200}}, 1, 0},
      {"fractional edges stay put", {100.3f, 99.7f}, {300.6f, 200.2f}, {{150, 120, 60, 40}}, 1, 4},
      {"a cover across one edge", {100.5f, 100.5f}, {300.5f, 200.5f}, {{250, 80, 100, 200}}, 1, 1},
      {"a cover over a corner", {100, 100}, {300, 200}, {{250, 150, 100, 100}}, 1, 2},
      {"two covers side by side", {0, 0}, {400, 100}, {{50, 20, 100, 60}, {150, 20, 100, 60}}, 1, 4},
      {"a small cover is not cut around", {0, 0}, {400, 100}, {{50, 20, 10, 10}}, 1024, 1},
      {"a large enough cover is", {0, 0}, {400, 100}, {{50, 20, 32, 32}}, 1024, 4},
  };
  return cases;
}

TEST(UiVisibleParts, EveryUncoveredPixelOfTheQuadInExactlyOnePart) {
  for (const PartsCase& c : Cases()) {
    const std::vector<PixelBox> parts = host::VisibleParts(c.lo, c.hi, c.covered, c.minCoveredPixels);
    EXPECT_EQ(parts.size(), c.parts) << c.name;
    int wrong = 0;
    const int x0 = static_cast<int>(std::floor(c.lo.x)) - 2, x1 = static_cast<int>(std::ceil(c.hi.x)) + 2;
    const int y0 = static_cast<int>(std::floor(c.lo.y)) - 2, y1 = static_cast<int>(std::ceil(c.hi.y)) + 2;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        bool covered = false;
        for (const ViewportRect& r : c.covered) {
          covered = covered || (InRect(r, x, y) && static_cast<long>(r.width) * r.height >= c.minCoveredPixels);
        }
        const bool shown = CentreIn(c.lo, c.hi, x, y) && !covered;
        int drawnBy = 0;
        for (const PixelBox& p : parts) drawnBy += CentreIn(p.lo, p.hi, x, y);
        wrong += drawnBy != (shown ? 1 : 0);
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
    for (const PixelBox& p : parts) {
      EXPECT_TRUE(p.lo.x >= c.lo.x && p.lo.y >= c.lo.y && p.hi.x <= c.hi.x && p.hi.y <= c.hi.y) << c.name;
    }
  }
}

TEST(UiVisibleParts, AnUncutQuadIsTheQuadToTheBit) {
  const glm::vec2 lo(100.3f, 99.7f), hi(300.6f, 200.2f);
  const std::vector<PixelBox> parts = host::VisibleParts(lo, hi, {{600, 600, 50, 50}});
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].lo, lo);
  EXPECT_EQ(parts[0].hi, hi);
}

}  // namespace
