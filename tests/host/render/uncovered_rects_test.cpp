// What the interface leaves of the world, as disjoint rectangles: every pixel of the viewport
// outside the covered ones in exactly one of them, none under the covered ones; covered
// rectangles too small to be worth a cut count as not there.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/uncovered_rects.h"

namespace {

using host::ViewportRect;

struct UncoveredCase {
  std::string name;
  ViewportRect viewport;
  std::vector<ViewportRect> covered;
  size_t expectedRects;  // how many the pixels fall into: bands carried down stay one
  int minCoveredPixels = 1;
};

// A covered rectangle's pixels inside the viewport.
long PixelsInside(const ViewportRect& r, const ViewportRect& viewport) {
  const long w = std::min(r.x + r.width, viewport.x + viewport.width) - std::max(r.x, viewport.x);
  const long h = std::min(r.y + r.height, viewport.y + viewport.height) - std::max(r.y, viewport.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool Inside(const ViewportRect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

class UncoveredRects : public ::testing::TestWithParam<UncoveredCase> {};

TEST_P(UncoveredRects, EveryOpenPixelOnceAndNoCoveredOne) {
  const UncoveredCase& c = GetParam();
  const std::vector<ViewportRect> open = host::UncoveredRects(c.viewport, c.covered, c.minCoveredPixels);
  std::vector<ViewportRect> cut;
  for (const ViewportRect& r : c.covered) {
    if (PixelsInside(r, c.viewport) >= c.minCoveredPixels) cut.push_back(r);
  }
  EXPECT_EQ(open.size(), c.expectedRects) << c.name;
  for (const ViewportRect& r : open) {
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
  }
  int wrong = 0;
  // One pixel beyond the viewport all round: nothing may reach out there.
  for (int y = c.viewport.y - 1; y <= c.viewport.y + c.viewport.height; ++y) {
    for (int x = c.viewport.x - 1; x <= c.viewport.x + c.viewport.width; ++x) {
      bool covered = false;
      for (const ViewportRect& r : cut) covered = covered || Inside(r, x, y);
      const bool shown = Inside(c.viewport, x, y) && !covered;
      int times = 0;
      for (const ViewportRect& r : open) times += Inside(r, x, y) ? 1 : 0;
      if (times != (shown ? 1 : 0)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << c.name;
}

// The results card's rounded outline gives a cross of two rectangles; its buttons lie inside it.
const std::vector<ViewportRect> kCardCross{{330, 134, 620, 452}, {354, 110, 572, 500}};

INSTANTIATE_TEST_SUITE_P(
    Cases, UncoveredRects,
    ::testing::Values(
        UncoveredCase{"nothing covered", {0, 0, 64, 36}, {}, 1},
        UncoveredCase{"all covered", {0, 0, 64, 36}, {{-5, -5, 80, 50}}, 0},
        UncoveredCase{"a card in the middle: below, left, right, above", {0, 0, 64, 36}, {{20, 10, 24, 16}}, 4},
        UncoveredCase{"a band across the whole width", {0, 0, 64, 36}, {{-10, 12, 90, 8}}, 2},
        UncoveredCase{"touching the left and bottom edges", {0, 0, 64, 36}, {{0, 0, 30, 20}}, 2},
        UncoveredCase{"wholly outside the viewport", {0, 0, 64, 36}, {{70, 0, 20, 20}, {0, -30, 64, 10}}, 1},
        UncoveredCase{"overlapping rectangles", {0, 0, 64, 36}, {{10, 10, 20, 10}, {20, 5, 20, 10}}, 6},
        UncoveredCase{"one inside another", {0, 0, 64, 36}, {{10, 10, 40, 20}, {20, 15, 10, 5}}, 4},
        UncoveredCase{"two cards side by side", {0, 0, 64, 36}, {{5, 10, 20, 10}, {35, 10, 20, 10}}, 5},
        UncoveredCase{"a viewport away from the origin", {40, 30, 64, 36}, {{30, 50, 30, 30}}, 2},
        UncoveredCase{"the results card's cross with its buttons", {0, 0, 1280, 720},
                      {kCardCross[0], kCardCross[1], {375, 143, 250, 82}, {655, 143, 250, 82}}, 8},
        UncoveredCase{"small ones left out, the large one cut", {0, 0, 64, 36}, {{2, 2, 4, 4}, {20, 10, 24, 16}, {50, 30, 6, 6}}, 4, 100},
        UncoveredCase{"only small ones: the whole viewport", {0, 0, 64, 36}, {{2, 2, 4, 4}, {50, 30, 6, 6}}, 1, 100},
        UncoveredCase{"small once clipped to the viewport", {0, 0, 64, 36}, {{-30, -30, 34, 34}}, 1, 100},
        UncoveredCase{"exactly the least size is cut", {0, 0, 64, 36}, {{0, 0, 10, 10}}, 2, 100}),
    [](const ::testing::TestParamInfo<UncoveredCase>& param) { return std::to_string(param.index); });

}  // namespace
