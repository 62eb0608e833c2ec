/*
 * Tests the camera helpers directly, without a GameManager: choosing a scene's main camera,
 * limiting the draw distance of one layer, and seating the tour camera on an opponent. Each test
 * starts with a scene that has no camera and adds its own through AddCamera.
 */
#include "race/level_camera.h"

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "presentation/smooth_follow_advanced.h"
#include "support/test_engine.h"

namespace race {
namespace {

class LevelCameraTest : public ::testing::Test {
 protected:
  host::Camera& AddCamera(const char* name, const char* tag = "Untagged") {
    host::SceneObject& object = scene.CreateObject(name);
    object.SetTag(tag);
    return object.AddComponent<host::Camera>();
  }

  testing_support::TestEngine engine;
  // Loaded from `engine`, which must therefore stay declared above it.
  host::Scene& scene = engine.Load("Cameras");
};

TEST_F(LevelCameraTest, TheMainCameraIsTheEnabledOneTaggedSoElseTheFirstEnabled) {
  EXPECT_EQ(MainCameraOf(scene), nullptr);
  // Created first and tagged, so a search that ignored the enabled state would return it.
  host::Camera& off = AddCamera("Off", "MainCamera");
  off.SetEnabled(false);
  host::Camera& first = AddCamera("First");
  AddCamera("Second");
  EXPECT_EQ(MainCameraOf(scene), &first) << "a disabled tagged camera does not count";
  // Created last, so it can win only by its tag and not by order.
  host::Camera& tagged = AddCamera("Tagged", "MainCamera");
  EXPECT_EQ(MainCameraOf(scene), &tagged);
}

TEST_F(LevelCameraTest, OnlyTheCulledLayerGetsADistance) {
  host::Camera& camera = AddCamera("Main");
  // Starts from non-zero values to show that the other layers are reset to 0 and not merely left
  // alone.
  camera.layerCullDistances.fill(5.0f);
  CullLayerBeyond(camera, 10, 80.0f);
  for (int layer = 0; layer < host::Camera::kLayerCount; ++layer) {
    EXPECT_FLOAT_EQ(camera.layerCullDistances[static_cast<size_t>(layer)], layer == 10 ? 80.0f : 0.0f) << layer;
  }
  CullLayerBeyond(camera, host::Camera::kLayerCount, 80.0f);  // no such layer: everything to the far plane
  for (float distance : camera.layerCullDistances) EXPECT_FLOAT_EQ(distance, 0.0f);
}

TEST_F(LevelCameraTest, TheTourCameraSitsOnItsOpponentAndKeepsItsWorldOrientation) {
  host::Camera& camera = AddCamera("Main");
  camera.transform().SetRotation(host::math::Euler(10.0f, 30.0f, 0.0f));
  const host::Quat before = camera.transform().rotation();
  host::SceneObject& opponent = scene.CreateObject("DodgeOpponent4");
  opponent.transform().SetPosition({100.0f, 0.0f, 50.0f});
  // The quarter turn matters: keeping the camera's world orientation under this parent needs a
  // different local rotation.
  opponent.transform().SetRotation(host::math::Euler(0.0f, 90.0f, 0.0f));
  const TourLens lens;
  UseTourLens(camera, lens);
  RideOn(camera, opponent, lens);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.2f);
  EXPECT_EQ(camera.transform().parent(), &opponent.transform());
  EXPECT_LT(host::math::Distance(camera.transform().localPosition(), lens.seat), 1e-5f);
  EXPECT_LT(host::math::Angle(camera.transform().rotation(), before), 0.01f);
  opponent.transform().SetPosition({0.0f, 0.0f, 0.0f});
  // The seat is 2.75 up and 0.1 back in the opponent's own axes, so the expected point includes
  // its turn.
  EXPECT_LT(host::math::Distance(camera.transform().position(), opponent.transform().TransformPoint(lens.seat)), 1e-4f)
      << "it moves with the opponent";
}

}  // namespace
}  // namespace race
