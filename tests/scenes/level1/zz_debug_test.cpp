#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "host/core/time.h"
#include "host/math/noise.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/track/track_layout.h"
#include "scenes/track/route_survey.h"
#include "support/test_engine.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/waypoint_progress_tracker.h"
TEST(Debug, One) {
  host::math::Random::Shared().Seed(2026);
  scenes::LaunchOptions race; race.sceneMode = "race"; race.vehicle = 1; race.autopilot = true;
  scenes::ApplyLaunchOptions(race);
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Level1", scenes::BuildLevel1Scene);
  engine.Frames(1);
  scene.FindByName("RaceBounds")->SetActive(false);
  const char* name = getenv("VEH") ? getenv("VEH") : "DodgeOpponent";
  for (const char* n : {"Dodge2", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"}) {
    host::SceneObject& v = *scene.FindByName(n);
    v.GetComponent<vehicle::CarAIControl>()->SetEnabled(true);
    v.GetComponent<vehicle::WaypointProgressTracker>()->SetEnabled(true);
  }
  host::SceneObject& v = *scene.FindByName(name);
  auto* car = v.GetComponent<vehicle::CarController>();
  const auto& layout = scenes::Level1Layout();
  static bool once = false;
  if (!once) { once = true; auto survey = scenes::SurveyRoute(layout.centreline);
    std::printf("length %.1f\n", layout.centreline.length());
    for (auto& b : survey.bends) std::printf("bend at %.0f len %.0f turn %.0f minR %.0f\n", b.startDistance, b.length, b.turnDegrees, b.minRadius); }
  for (int i = 0; i < 300; ++i) {
    engine.Frames(30);
    auto p = v.transform().position();
    auto pr = layout.ProjectOnRoad(p.x, p.z);
    std::printf("t %.1f d %.0f lat %.1f mph %.1f gear %d acc %.2f brk %.2f steer %.2f up %.2f\n", host::Time::GameTime(), pr.distance, pr.lateral, car->CurrentSpeed(), car->m_GearNum, car->AccelInput(), car->BrakeInput(), car->CurrentSteerAngle(), v.transform().up().y);
  }
}
