/*
 * Runs one autopiloted race on the real Level1 with driving values taken from environment
 * variables, and prints how six vehicles fared. The level is built first, then the overrides are
 * written onto the vehicles' components, and only then are the drivers enabled and handed to the
 * RaceWatch. The loop steps the engine one frame at a time and lets the watch observe after each
 * step; the closing table comes from what the watch gathered. Nothing is asserted, so the printed
 * output is the result.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "host/core/time.h"
#include "host/math/noise.h"
#include "host/physics/rigidbody.h"
#include "race_watch.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/track/track_layout.h"
#include "support/test_engine.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/waypoint_progress_tracker.h"
// An unset variable gives d. One that is set goes through atof, so text that is no number reads as
// 0 rather than as d.
static float Env(const char* n, float d) { const char* v = getenv(n); return v ? atof(v) : d; }
TEST(Debug, Tune) {
  host::math::Random::Shared().Seed((uint64_t)Env("SEED", 2026));
  scenes::LaunchOptions race; race.sceneMode = "race"; race.vehicle = 1; race.autopilot = true;
  scenes::ApplyLaunchOptions(race);
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Level1", scenes::BuildLevel1Scene);
  engine.Frames(1);
  // The bounds are switched off by default; NOFENCE=0 leaves them as the level built them.
  if (Env("NOFENCE", 1)) scene.FindByName("RaceBounds")->SetActive(false);
  const auto& layout = scenes::Level1Layout();
  host::SceneObject& dodge = *scene.FindByName("Dodge");
  // Height above the first slot's point, added again at the last slot, so the move to the back of
  // the grid keeps it even where the slots differ in height.
  const float rh = dodge.transform().position().y - layout.startGrid.front().position.y;
  dodge.transform().SetPositionAndRotation(layout.startGrid.back().position + host::Vec3(0, rh, 0), layout.startGrid.back().rotation());
  dodge.SetActive(true);
  level1_test::RaceWatch watch(layout, 8.0f, 2.0f, 5.0);
  const char* names[] = {"Dodge2", "Dodge", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"};
  for (const char* n : names) {
    host::SceneObject& v = *scene.FindByName(n);
    auto* ai = v.GetComponent<vehicle::CarAIControl>();
    auto* tr = v.GetComponent<vehicle::WaypointProgressTracker>();
    // These overrides are guarded by getenv, so an unset variable keeps the value the level gave;
    // the 0 passed to Env is never used.
    if (getenv("CSF")) ai->m_CautiousSpeedFactor = Env("CSF", 0);
    if (getenv("CMA")) ai->m_CautiousMaxAngle = Env("CMA", 0);
    if (getenv("SS")) ai->m_SteerSensitivity = Env("SS", 0);
    if (getenv("LWD")) ai->m_LateralWanderDistance = Env("LWD", 0);
    if (getenv("BS")) ai->m_BrakeSensitivity = Env("BS", 0);
    if (getenv("CAV")) ai->m_CautiousAngularVelocityFactor = Env("CAV", 0);
    if (getenv("LTO")) tr->SetLookAheadForTargetOffset(Env("LTO", 0));
    if (getenv("LTF")) tr->SetLookAheadForTargetFactor(Env("LTF", 0));
    if (getenv("LSO")) tr->SetLookAheadForSpeedOffset(Env("LSO", 0));
    if (getenv("LSF")) tr->SetLookAheadForSpeedFactor(Env("LSF", 0));
    auto* car = v.GetComponent<vehicle::CarController>();
    if (getenv("HELP")) car->m_SteerHelper = Env("HELP", 0);
    if (getenv("ANGDRAG")) v.GetComponent<host::Rigidbody>()->angularDrag = Env("ANGDRAG", 0);
    if (getenv("AWA")) ai->m_AccelWanderAmount = Env("AWA", 0);
    if (getenv("STEER")) car->m_MaximumSteerAngle = Env("STEER", 0);
    ai->SetEnabled(true); tr->SetEnabled(true);
    watch.Add(n, v);
  }
  const char* trace = getenv("TRACE");
  host::SceneObject* tv = trace ? scene.FindByName(trace) : nullptr;
  int frame = 0;
  // Ends once the watch reports AllFinished(3) or at 600 s of game time, so a stuck vehicle can't
  // keep the loop running for ever.
  while (!watch.AllFinished(3) && host::Time::GameTime() < 600) {
    engine.Frames(1);
    watch.Observe(host::Time::GameTime());
    // With EVERY at 15, lines come after frames 15, 30 and so on.
    if (tv && ++frame % (int)Env("EVERY", 15) == 0) {
      auto p = tv->transform().position(); auto pr = layout.ProjectOnRoad(p.x, p.z);
      auto* car = tv->GetComponent<vehicle::CarController>();
      auto* ai = tv->GetComponent<vehicle::CarAIControl>();
      auto* body = tv->GetComponent<host::Rigidbody>();
      // The avoid column is the time left until AvoidOtherCarTime, so it turns negative once that
      // moment has passed.
      std::printf("T %.2f d %.0f lat %.1f mph %.1f acc %.2f brk %.2f st %.2f avoid %.1f slow %.1f off %.1f yawrate %.2f\n", host::Time::GameTime(), pr.distance, pr.lateral, car->CurrentSpeed(), car->AccelInput(), car->BrakeInput(), car->CurrentSteerAngle(), ai->AvoidOtherCarTime() - host::Time::GameTime(), ai->AvoidOtherCarSlowdown(), ai->AvoidPathOffset(), body->angularVelocity().y);
    }
  }
  double worst = 0, offr = 0;
  for (auto& r : watch.riders()) {
    auto laps = r.LapTimes();
    std::printf("R %-15s", r.name.c_str());
    for (double l : laps) std::printf(" %6.2f", l);
    std::printf(" | dev %5.1f off %4.1f crawl %4.1f\n", r.worstDeviation, r.longestOffRoad, r.longestCrawl);
    worst = std::max(worst, (double)r.worstDeviation); offr = std::max(offr, r.longestOffRoad);
  }
  std::printf("S worst %.1f off %.1f\n", worst, offr);
}
