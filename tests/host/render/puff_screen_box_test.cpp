// A puff's screen box holds every pixel its billboard can touch, with little to spare, whichever
// way the billboard is turned; a billboard reaching behind the eye may touch any pixel.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/puff_screen_box.h"
#include "support/test_engine.h"

namespace {

struct BoxCase {
  std::string name;
  glm::vec3 centre;
  float half;
  bool facesEye;  // turned towards the eye, as with billboardsFaceCameraPosition, else the view's plane
};

class PuffScreenBoxCases : public ::testing::TestWithParam<BoxCase> {
 protected:
  host::View MakeTestView() {
    host::Scene& scene = engine_.Load("boxes");
    host::SceneObject& eye = scene.CreateObject("Camera");
    eye.transform().SetPosition({1, 2, -3});
    auto& camera = eye.AddComponent<host::Camera>();
    return host::MakeView(camera, 640, 360);
  }
  testing_support::TestEngine engine_;
};

glm::vec2 Pixel(const host::View& view, glm::vec3 p) {
  const glm::vec4 clip = view.viewProjection * glm::vec4(p, 1.0f);
  return {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(view.viewport.width),
          (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(view.viewport.height)};
}

TEST_P(PuffScreenBoxCases, HoldsTheBillboardTightly) {
  const BoxCase& c = GetParam();
  const host::View view = MakeTestView();
  glm::vec3 right = view.right, up = view.up;
  if (c.facesEye) {
    const glm::vec3 forward = glm::normalize(c.centre - view.position);
    right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    up = glm::cross(forward, right);
  }
  const host::ViewportRect box = host::PuffScreenBox(view, c.centre, right, up, c.half);
  // Points all over the billboard's square, edges included, that land on the screen land inside
  // the box; the box is at most two pixels wider each way than the square's own extent, clipped
  // to a pixel round the screen.
  const glm::vec2 screen(static_cast<float>(view.viewport.width), static_cast<float>(view.viewport.height));
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 40; ++j) {
      const float s = -1.0f + i / 20.0f, t = -1.0f + j / 20.0f;
      const glm::vec2 p = Pixel(view, c.centre + right * (s * c.half) + up * (t * c.half));
      lo = glm::min(lo, glm::max(p, glm::vec2(-1.0f)));
      hi = glm::max(hi, glm::min(p, screen + 1.0f));
      if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) continue;
      EXPECT_TRUE(p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height)
          << c.name << " point " << s << ", " << t;
    }
  }
  EXPECT_GE(static_cast<float>(box.x), lo.x - 2.5f) << c.name;
  EXPECT_LE(static_cast<float>(box.x + box.width), hi.x + 2.5f) << c.name;
  EXPECT_GE(static_cast<float>(box.y), lo.y - 2.5f) << c.name;
  EXPECT_LE(static_cast<float>(box.y + box.height), hi.y + 2.5f) << c.name;
}

// The camera stands at (1, 2, -3) looking along +z.
INSTANTIATE_TEST_SUITE_P(Puffs, PuffScreenBoxCases,
                         ::testing::Values(BoxCase{"ahead", {1, 2, 7}, 0.8f, false},
                                           BoxCase{"off to the side", {4, 1, 5}, 1.5f, false},
                                           BoxCase{"turned to the eye, off to the side", {4, 1, 5}, 1.5f, true},
                                           BoxCase{"turned to the eye, below", {1.5f, -1, 2}, 0.6f, true},
                                           BoxCase{"close and big", {1, 2, -1}, 1.5f, false},
                                           BoxCase{"far and small", {-20, 5, 120}, 0.5f, false}),
                         [](const ::testing::TestParamInfo<BoxCase>& param) { return std::to_string(param.index); });

TEST(PuffScreenBox, ABillboardReachingBehindTheEyeMayTouchAnyPixel) {
  testing_support::TestEngine engine;
  host::SceneObject& eye = engine.Load("behind").CreateObject("Camera");
  const host::View view = host::MakeView(eye.AddComponent<host::Camera>(), 640, 360);
  // The camera at the origin looks along +z. A billboard in the view's plane just behind it:
  // no corner projects to anything meaningful.
  const host::ViewportRect behind = host::PuffScreenBox(view, {0, 0, -0.5f}, view.right, view.up, 2.0f);
  EXPECT_EQ(behind.x, view.viewport.x);
  EXPECT_EQ(behind.y, view.viewport.y);
  EXPECT_EQ(behind.width, view.viewport.width);
  EXPECT_EQ(behind.height, view.viewport.height);
  // A billboard beside the eye turned sideways, its near corners behind the eye's plane and its
  // far ones ahead of it.
  const glm::vec3 right(0, 0, 1), up(0, 1, 0);
  const host::ViewportRect across = host::PuffScreenBox(view, {1.0f, 0, 0.2f}, right, up, 2.0f);
  EXPECT_EQ(across.width, view.viewport.width);
  EXPECT_EQ(across.height, view.viewport.height);
}

TEST(PuffScreenBox, OverlapsMeansASharedPixel) {
  const host::ViewportRect a{10, 10, 20, 20};
  EXPECT_TRUE(host::Overlaps(a, {29, 29, 5, 5}));
  EXPECT_FALSE(host::Overlaps(a, {30, 10, 5, 5})) << "touching edges share no pixel";
  EXPECT_FALSE(host::Overlaps(a, {10, 30, 5, 5}));
  EXPECT_TRUE(host::Overlaps(a, {0, 0, 100, 100})) << "one inside the other";
  EXPECT_FALSE(host::Overlaps(a, {0, 0, 10, 100}));
}

}  // namespace
