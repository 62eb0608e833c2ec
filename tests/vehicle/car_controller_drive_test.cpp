#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "host/core/time.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"
#include "vehicle/car_controller.h"

namespace {

using namespace testing_support;

TEST(CarControllerDriveExplore, Accelerate) {
  TestEngine te;
  TestVehicle v;
  te.Load("Drive", [&](host::Scene& s) {
    BuildFlatGround(s);
    v = BuildTestVehicle(s, {.topSpeedMph = getenv("TOP") ? (float)atof(getenv("TOP")) : 60.0f});
  });
  if (getenv("DOWN")) v.car->m_Downforce = atof(getenv("DOWN"));
  if (getenv("HELP")) v.car->m_SteerHelper = atof(getenv("HELP"));
  if (getenv("FAP")) for (auto* w : v.wheels) w->forceAppPointDistance = atof(getenv("FAP"));
  if (getenv("TC")) v.car->m_TractionControl = atof(getenv("TC"));
  for (int i = 0; i < 100; ++i) {
    te.Frames(1, 0.02f);
    auto e = v.root->transform().eulerAngles();
    auto vel = v.velocity();
    if (i % 5 == 0) std::printf("rest t %.2f pos %.4f %.4f %.4f vel %.4f %.4f %.4f eul %.2f %.2f %.2f rpm %.2f ext %.3f\n", i*0.02, v.position().x, v.position().y, v.position().z, vel.x, vel.y, vel.z, e.x, e.y, e.z, v.wheels[0]->rpm(), v.wheels[0]->state().extension);
  }
  v.Drive(0, 1);
  for (int i = 0; i < 1000; ++i) {
    te.Frames(1, 0.02f);
    if (i % 25 == 0) {
      host::WheelHit hit;
      v.wheels[0]->GetGroundHit(hit);
      auto e = v.root->transform().eulerAngles(); std::printf("x %.2f eul %.1f %.1f %.1f ", v.position().x, e.x, e.y, e.z); std::printf("t %.2f mph %.2f gear %d revs %.2f z %.2f y %.3f slip %.3f rpm %.0f load %.0f\n", i * 0.02, v.speedMph(),
                  v.car->m_GearNum, v.car->Revs(), v.position().z, v.position().y, hit.forwardSlip, v.wheels[0]->rpm(),
                  hit.force);
    }
  }
}

}  // namespace

namespace {
using namespace testing_support;

void Print(const char* tag, float t, TestVehicle& v) {
  auto e = v.root->transform().eulerAngles();
  auto p = v.position();
  host::WheelHit hit;
  v.wheels[0]->GetGroundHit(hit);
  std::printf("%s t %.2f mph %.2f pos %.2f %.3f %.2f eul %.1f %.1f %.1f gear %d rpm0 %.0f slipF %.2f slipS %.2f load %.0f brk %.0g\n", tag, t, v.speedMph(), p.x, p.y, p.z,
              e.x, e.y, e.z, v.car->m_GearNum, v.wheels[0]->rpm(), hit.forwardSlip, hit.sidewaysSlip, hit.force, v.wheels[0]->brakeTorque);
}

TEST(CarControllerDriveExplore, BrakeAndTurn) {
  TestEngine te;
  TestVehicle v;
  float top = getenv("TOP") ? atof(getenv("TOP")) : 60.0f;
  te.Load("Drive", [&](host::Scene& s) {
    BuildFlatGround(s);
    v = BuildTestVehicle(s, {.topSpeedMph = top});
  });
  v.Drive(0, 1);
  te.Frames(500, 0.02f);
  Print("cruise", 0, v);
  if (getenv("TURN")) {
    v.Drive(atof(getenv("TURN")), 1);
    for (int i = 0; i < 600; ++i) { te.Frames(1, 0.02f); if (i % 25 == 0) Print("turn", i * 0.02f, v); }
  } else {
    v.Drive(0, 0, -1);
    for (int i = 0; i < 600; ++i) { te.Frames(1, 0.02f); if (i % 25 == 0) Print("brake", i * 0.02f, v); }
  }
}
}  // namespace
