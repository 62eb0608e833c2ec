// scratch: try rig changes (deleted after use)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <gtest/gtest.h>
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/math/noise.h"
#include "level1_presentation_fixture.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"

namespace level1_presentation_test {
namespace {
// One rig variant to try. shoulderZ and headZ are added to the positions the level built, while
// upper and fore replace the forearm's and hand's local positions outright.
struct Change { const char* name; float shoulderZ, upper, fore, headZ, neckZ; };
class Scratch : public Level1Presentation, public ::testing::WithParamInterface<Change> {};
TEST_P(Scratch, Try) {
  const Change c = GetParam();
  host::math::Random::Shared().Seed(7);
  scenes::LaunchOptions options; options.rules = "race"; options.sceneMode = "race"; options.vehicle = 1; options.autopilot = true;
  scenes::ApplyLaunchOptions(options);
  engine.Load("Level1", scenes::BuildLevel1Scene);
  for (host::SceneObject* v : RacingVehicles()) {
    host::Transform* head = v->transform().Find("SteeringHead");
    // Moving the steering head carries along whatever hangs below it, the handlebar included.
    head->SetLocalPosition(head->localPosition() + host::Vec3(0, 0, c.headZ));
    for (presentation::IKControl* ik : v->GetComponentsInChildren<presentation::IKControl>(true)) {
      host::Transform& up = ik->transform();
      up.SetLocalPosition(up.localPosition() + host::Vec3(0, 0, c.shoulderZ));
      ik->forearm->SetLocalPosition({c.upper, 0, 0});
      ik->hand->SetLocalPosition({c.fore, 0, 0});
    }
  }
  engine.Frames(1);
  const auto arms = RacingArms();
  float worst = 0, minElbowOut = 1, maxReach = 0, worstTurn = 0; host::Vec3 worstElbow{}, worstShoulder{}; std::string worstName;
  while (host::Time::GameTime() < 77) {
    // One sweep takes 3 s. The sine is scaled by 1.4 and cut off at 1, so the bars are held at
    // full lock for about half of the time: at 0.75 s the value would be 1.4 and becomes 1.
    const double ph = 2 * 3.14159265 * host::Time::GameTime() / 3.0;
    host::Input::HoldAxis("Horizontal", static_cast<float>(std::clamp(1.4 * std::sin(ph), -1.0, 1.0)), 0.1f);
    engine.Frames(1);
    for (const RiderArm& a : arms) {
      worst = std::max(worst, a.WristToGrip());
      // Elbow and shoulder are taken in the vehicle's own space, so its heading and lean do not
      // affect the comparison.
      const host::Vec3 e = a.vehicle->transform().InverseTransformPoint(a.ik->forearm->position());
      const host::Vec3 s = a.vehicle->transform().InverseTransformPoint(a.ik->transform().position());
      // Absolute values let left and right arms share one measure. An elbow at -0.15 with its
      // shoulder at -0.20 gives -0.05: it has bent inward, towards the body.
      if (std::fabs(e.x) - std::fabs(s.x) < minElbowOut) { minElbowOut = std::fabs(e.x) - std::fabs(s.x); worstElbow = e; worstShoulder = s; worstName = a.Name(); worstTurn = HandlebarTurn(*a.vehicle); }
      // Shoulder-to-grip distance as a share of the arm's length; near 1 the arm is almost
      // straight, and above 1 the grip is out of reach.
      maxReach = std::max(maxReach, host::math::Distance(a.ik->transform().position(), a.ik->target->position()) / a.ik->armLength);
    }
  }
  // The results are only printed, for comparing the variants by eye; no limit is checked.
  std::printf("  inward elbow %s: elbow (%.3f %.3f %.3f) shoulder (%.3f %.3f %.3f) bars %.1f\n", worstName.c_str(), worstElbow.x, worstElbow.y, worstElbow.z, worstShoulder.x, worstShoulder.y, worstShoulder.z, worstTurn);
  std::printf("%s: worst %.2f mm, elbow out of shoulder min %.3f m, max reach %.1f%%\n", c.name, worst * 1000, minElbowOut, maxReach * 100);
}
// The first row is the baseline, and the others lengthen the arms, shift the shoulders or pull the
// steering head back.
INSTANTIATE_TEST_SUITE_P(R, Scratch, ::testing::Values(
  Change{"as is", 0, 0.33f, 0.31f, 0, 0},
  Change{"arms 0.36+0.34", 0, 0.36f, 0.34f, 0, 0},
  Change{"arms 0.35+0.33", 0, 0.35f, 0.33f, 0, 0},
  Change{"shoulders +0.08", 0.08f, 0.33f, 0.31f, 0, 0},
  Change{"shoulders +0.06", 0.06f, 0.33f, 0.31f, 0, 0},
  Change{"head -0.06", 0, 0.33f, 0.31f, -0.06f, 0},
  Change{"shoulders +0.05 arms 0.34+0.32", 0.05f, 0.34f, 0.32f, 0, 0}));
}
}
