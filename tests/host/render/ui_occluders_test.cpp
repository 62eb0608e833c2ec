// Which pixels the interface paints over opaquely, so the world under them need not be shaded:
// only whole pixels inside fully opaque quads, their rounded corners left out.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/ui_occluders.h"
#include "host/ui/draw_commands.h"

namespace {

using host::UiDrawCommand;
using host::ViewportRect;

struct OccluderCase {
  std::string name;
  UiDrawCommand command;
  int width, height;  // the frame, canvas 1280 x 720
  std::vector<ViewportRect> expected;
};

UiDrawCommand Quad(glm::vec2 min, glm::vec2 max, float alpha, float radius = 0) {
  return host::QuadCommand({min, max}, {0.2f, 0.25f, 0.3f, alpha}, radius);
}

UiDrawCommand OfKind(UiDrawCommand::Kind kind) {
  UiDrawCommand c = Quad({100, 100}, {400, 300}, 1.0f);
  c.kind = kind;
  c.text = "RESULTS";
  c.from = {100, 100};
  c.to = {400, 300};
  c.thickness = 40;
  return c;
}

bool Same(const std::vector<ViewportRect>& a, const std::vector<ViewportRect>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width || a[i].height != b[i].height) return false;
  }
  return true;
}

std::string Describe(const std::vector<ViewportRect>& rects) {
  std::string out;
  for (const ViewportRect& r : rects) out += "[" + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                                             std::to_string(r.width) + "x" + std::to_string(r.height) + "] ";
  return out;
}

const std::vector<OccluderCase>& Cases() {
  static const std::vector<OccluderCase> cases = {
      {"square opaque quad, canvas scale", Quad({100, 100}, {400, 300}, 1.0f), 1280, 720, {{100, 100, 300, 200}}},
      {"quarter-size frame scales it", Quad({100, 100}, {400, 300}, 1.0f), 320, 180, {{25, 25, 75, 50}}},
      // 100.5 .. 399.5: the pixels 101 .. 398 lie wholly inside, the rims are partly covered.
      {"fractional edges round inwards", Quad({100.5f, 100.5f}, {399.5f, 299.5f}, 1.0f), 1280, 720,
       {{101, 101, 298, 198}}},
      {"rounded quad: the cross inside its corners", Quad({100, 100}, {400, 300}, 1.0f, 20), 1280, 720,
       {{120, 100, 260, 200}, {100, 120, 300, 160}}},
      {"off the frame: clipped to it", Quad({-50, 600}, {200, 800}, 1.0f), 1280, 720, {{0, 600, 200, 120}}},
      {"a card 95 % opaque hides nothing", Quad({100, 100}, {400, 300}, 0.95f), 1280, 720, {}},
      {"nearly opaque is not opaque", Quad({100, 100}, {400, 300}, 0.999f), 1280, 720, {}},
      {"thinner than a pixel", Quad({100.2f, 100}, {100.9f, 300}, 1.0f), 1280, 720, {}},
      {"text covers nothing", OfKind(UiDrawCommand::Kind::Text), 1280, 720, {}},
      {"a line covers nothing", OfKind(UiDrawCommand::Kind::Line), 1280, 720, {}},
      {"a circle covers nothing", OfKind(UiDrawCommand::Kind::Circle), 1280, 720, {}},
  };
  return cases;
}

TEST(UiOccluders, WholePixelsOfOpaqueQuadsOnly) {
  for (const OccluderCase& c : Cases()) {
    host::UiDrawList list;
    list.commands.push_back(c.command);
    const std::vector<ViewportRect> rects = host::OpaqueUiRects(list, 0, 1, c.width, c.height);
    EXPECT_TRUE(Same(rects, c.expected)) << c.name << ": got " << Describe(rects) << " wanted " << Describe(c.expected);
  }
}

// The rounded card's cross: no pixel of it lies where the corner's curve leaves anything uncovered.
TEST(UiOccluders, TheCrossStaysInsideTheRoundedCorners) {
  host::UiDrawList list;
  list.commands.push_back(Quad({330, 110}, {950, 610}, 1.0f, 18));
  for (const ViewportRect& r : host::OpaqueUiRects(list, 0, 1, 1280, 720)) {
    for (int corner = 0; corner < 4; ++corner) {
      const int px = corner & 1 ? r.x + r.width - 1 : r.x, py = corner & 2 ? r.y + r.height - 1 : r.y;
      // The pixel's farthest point from the card's centre, against the rounded outline.
      const float fx = corner & 1 ? px + 1.0f : static_cast<float>(px), fy = corner & 2 ? py + 1.0f : static_cast<float>(py);
      const float qx = std::abs(fx - 640.0f) - 310.0f + 18.0f, qy = std::abs(fy - 360.0f) - 250.0f + 18.0f;
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 18.0f;
      EXPECT_LE(outside, 0.0f) << "pixel " << px << "," << py;
    }
  }
}

TEST(UiOccluders, OnlyTheAskedCommandsCount) {
  host::UiDrawList list;
  list.commands.push_back(Quad({0, 0}, {100, 100}, 1.0f));
  list.commands.push_back(Quad({200, 200}, {300, 300}, 1.0f));
  const std::vector<ViewportRect> rects = host::OpaqueUiRects(list, 1, 2, 1280, 720);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 200);
  EXPECT_TRUE(host::OpaqueUiRects(list, 0, 0, 1280, 720).empty());
}

}  // namespace
