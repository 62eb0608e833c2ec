// The visible wheels: on every step of a drawn run they sit where the wheel colliders put them;
// an undrawn run leaves them be until a dump asks for the scene, and then they are placed.
#include "vehicle/wheel_mesh_poses.h"

#include <gtest/gtest.h>

#include "host/core/frame_output.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/physics/wheel_collider.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_controller.h"

namespace {

using host::Vec3;

struct RestoreDrawn {
  ~RestoreDrawn() { host::FrameOutput::SetDrawn(true); }
};

// How far the farthest visible wheel is from where its collider says it is (position in metres
// plus rotation as one minus the quaternions' agreement).
float WorstMismatch(const testing_support::TestVehicle& v) {
  float worst = 0.0f;
  for (size_t i = 0; i < 4; ++i) {
    Vec3 position;
    host::Quat rotation;
    v.wheels[i]->GetWorldPose(position, rotation);
    const host::Transform& mesh = v.meshes[i]->transform();
    worst = std::max(worst, glm::distance(position, mesh.position()));
    worst = std::max(worst, 1.0f - std::abs(glm::dot(rotation, mesh.rotation())));
  }
  return worst;
}

class WheelMeshPosesTest : public ::testing::TestWithParam<bool> {};

TEST_P(WheelMeshPosesTest, WheelsFollowTheCollidersInDrawnFramesAndOnADump) {
  const bool drawn = GetParam();
  RestoreDrawn restore;
  host::FrameOutput::SetDrawn(drawn);
  testing_support::TestEngine engine;
  testing_support::TestVehicle v;
  host::Scene& scene = engine.Load("Wheels", [&](host::Scene& s) {
    testing_support::BuildFlatGround(s);
    v = testing_support::BuildTestVehicle(s);
  });
  v.Drive(0.6f, 1.0f);
  engine.Frames(250, 0.02f);  // five seconds of a turning, accelerating bike: the wheels spin and steer
  ASSERT_GT(v.speedMph(), 5.0f);
  // A drawn step places the wheels at its start, from the collider pose the step before left.
  if (drawn) {
    EXPECT_LT(WorstMismatch(v), 0.5f);
  } else {
    EXPECT_GT(WorstMismatch(v), 0.6f) << "an undrawn run should not have moved the visible wheels";
  }
  scene.CatchUpPresentation();
  if (!drawn) {
    EXPECT_LT(WorstMismatch(v), 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, WheelMeshPosesTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Drawn" : "Undrawn"; });

}  // namespace
