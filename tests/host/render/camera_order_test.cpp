/*
 * Checks which cameras of a scene are drawn and in what order. A camera is left out when a later
 * one clears the colour of the whole screen, since nothing of its picture would remain. Lower
 * depth is drawn first, and disabled cameras neither draw nor hide others.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/renderer.h"
#include "support/test_engine.h"

namespace {

using host::Camera;
using host::CameraClearFlags;

struct LaterCamera {
  const char* what;
  CameraClearFlags clear;
  glm::vec4 rect;
  bool earlierDrawn;
};

class CameraOrder : public ::testing::TestWithParam<LaterCamera> {};

// The main camera under a later one: drawn only when some of its picture can still be seen.
TEST_P(CameraOrder, SkipsOnlyCamerasThatALaterOneDrawsOverEntirely) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("cameras");
  auto& main = scene.CreateObject("Main").AddComponent<Camera>();
  auto& later = scene.CreateObject("Later").AddComponent<Camera>();
  // Puts this camera after the main one, whose depth stays at the default.
  later.depth = 1.0f;
  later.clearFlags = GetParam().clear;
  later.rect = GetParam().rect;

  const std::vector<const Camera*> drawn = host::CamerasInDrawOrder(scene);
  if (GetParam().earlierDrawn) {
    EXPECT_EQ(drawn, (std::vector<const Camera*>{&main, &later}));
  } else {
    EXPECT_EQ(drawn, (std::vector<const Camera*>{&later}));
  }
}

// Hiding takes both a clear that repaints the colour and a rectangle that covers the full screen;
// each of the last three rows lacks one of them.
INSTANTIATE_TEST_SUITE_P(
    LaterCameras, CameraOrder,
    ::testing::Values(LaterCamera{"sky over the whole screen", CameraClearFlags::Skybox, {0, 0, 1, 1}, false},
                      LaterCamera{"colour over the whole screen", CameraClearFlags::SolidColor, {0, 0, 1, 1}, false},
                      LaterCamera{"only the depth cleared", CameraClearFlags::Depth, {0, 0, 1, 1}, true},
                      LaterCamera{"nothing cleared", CameraClearFlags::Nothing, {0, 0, 1, 1}, true},
                      LaterCamera{"a corner of the screen", CameraClearFlags::Skybox, {0.7f, 0.7f, 0.3f, 0.3f}, true}),
    [](const ::testing::TestParamInfo<LaterCamera>& param) {
      // Test names may hold only letters, digits and underscores.
      std::string name = param.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(CameraOrderDepth, DisabledCamerasDoNotHideOthersAndDepthDecidesTheOrder) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("cameras");
  auto& high = scene.CreateObject("High").AddComponent<Camera>();
  high.depth = 2.0f;
  high.rect = {0.5f, 0, 0.5f, 1};
  auto& low = scene.CreateObject("Low").AddComponent<Camera>();
  low.rect = {0, 0, 0.5f, 1};
  auto& off = scene.CreateObject("Off").AddComponent<Camera>();
  off.depth = 5.0f;
  // With the highest depth and a full-screen default rectangle, this camera would hide both others
  // if it counted. High is created before Low, so the expected order comes from depth and not from
  // creation.
  off.SetEnabled(false);
  EXPECT_EQ(host::CamerasInDrawOrder(scene), (std::vector<const Camera*>{&low, &high}));
}

}  // namespace
