/*
 * Checks a layout in one pass: each rectangle against the canvas, then against the ones after it,
 * with half a unit of tolerance throughout.
 */
#include "support/layout_check.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

constexpr float kTouching = 0.5f;  // canvas units two edges may share

// With a.max.x at 100, b.min.x at 99.6 still counts as touching, while 99.4 overlaps if the other
// three tests hold too.
bool Overlap(const host::UiRect& a, const host::UiRect& b) {
  return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
         b.min.y < a.max.y - kTouching;
}

bool Inside(const host::UiRect& r, host::Vec2 canvas) {
  return r.min.x >= -kTouching && r.min.y >= -kTouching && r.max.x <= canvas.x + kTouching &&
         r.max.y <= canvas.y + kTouching;
}

}  // namespace

void ExpectOnScreenAndApart(const NamedRects& rects, host::Vec2 canvas, const std::string& where) {
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_TRUE(Inside(rects[i].second, canvas)) << rects[i].first << " off the screen, " << where;
    // Starting at i + 1 reports a pair once and never compares a rectangle with itself.
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(Overlap(rects[i].second, rects[j].second)) << rects[i].first << " covers " << rects[j].first << ", " << where;
    }
  }
}

}  // namespace testing_support
