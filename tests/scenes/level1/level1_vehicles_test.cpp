// The six quad bikes of Level1 as the vehicles part sets them on the grid.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/effects/wheel_effects.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "presentation/handlebars_steering.h"
#include "presentation/handlebars_steering_ai.h"
#include "presentation/ik_control.h"
#include "scenes/level1/autopilot.h"
#include "track_and_vehicles_fixture.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_circuit.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

using host::Vec3;
using level1_test::TrackAndVehicles;

// One row for each bike object: the tag it must carry, its index into `layout().startGrid`,
// whether it is active after loading, and whether it belongs to the player or is an opponent.
struct VehicleCase {
  const char* name;
  const char* tag;
  int slot;
  bool shown;
  bool player;
};

// Both player bikes share slot 0, with Dodge2 active and Dodge hidden. The order matters: the
// references test pairs `refs_.opponents[i]` with row i + 2, so the two player rows must stay
// first and the opponents must follow in number order.
const std::vector<VehicleCase> kGrid{
    {"Dodge2", "pick", 0, true, true},          {"Dodge", "pick", 0, false, true},
    {"DodgeOpponent", "enemy1", 1, true, false}, {"DodgeOpponent2", "enemy2", 2, true, false},
    {"DodgeOpponent3", "enemy3", 3, true, false}, {"DodgeOpponent4", "enemy4", 4, true, false},
};

TEST_F(TrackAndVehicles, SixBikesStandOnTheirGridSlots) {
  for (const VehicleCase& c : kGrid) {
    SCOPED_TRACE(c.name);
    host::SceneObject& v = Find(c.name);
    EXPECT_EQ(v.tag(), c.tag);
    EXPECT_EQ(v.activeSelf(), c.shown);
    const scenes::RouteStation& slot = layout().startGrid[static_cast<size_t>(c.slot)];
    const Vec3 at = v.transform().position();
    EXPECT_NEAR(at.x, slot.position.x, 1e-3f);
    EXPECT_NEAR(at.z, slot.position.z, 1e-3f);
    // Only x and z must match the slot to a millimetre. The bike's origin must be strictly higher
    // than the slot's own point, so height has no upper limit here.
    EXPECT_GT(at.y, slot.position.y);
    EXPECT_LT(host::math::Angle(v.transform().forward(), slot.forward), 0.5f);
  }
}

// In free ride the opponents are hidden but still ranked where they stand: they wait in the
// paddock, farther from the finish than a finishing player can be at the last ranking pass
// (2 seconds at the fastest top speed, 260 km/h, is 145 m).
class TrackAndVehiclesInFreeRide : public TrackAndVehicles {
 protected:
  // Set in the constructor because the base `SetUp` copies `freeRide_` into the game manager and
  // builds the scene before the test body runs; a change made in the body would come too late.
  TrackAndVehiclesInFreeRide() { freeRide_ = true; }
};

TEST_F(TrackAndVehiclesInFreeRide, TheOpponentsWaitInThePaddockFarFromTheFinish) {
  // Kilometres per hour divided by 3.6 gives metres per second: 260 / 3.6 is about 72.2, and two
  // seconds of that is about 144.4 m.
  constexpr float kFarthestFinishingPlayer = 2.0f * 260.0f / 3.6f;
  for (const VehicleCase& c : kGrid) {
    SCOPED_TRACE(c.name);
    const Vec3 at = Find(c.name).transform().position();
    const scenes::RouteStation& slot = layout().startGrid[static_cast<size_t>(c.slot)];
    if (c.player) {
      EXPECT_NEAR(at.x, slot.position.x, 1e-3f);  // the player's bikes stay on the pole
      EXPECT_NEAR(at.z, slot.position.z, 1e-3f);
      continue;
    }
    // Twice that reach is demanded, about 289 m in a straight line, so a small move of the paddock
    // or the finish does not upset the ranking.
    EXPECT_GT(host::math::Distance(at, layout().finish.position), 2.0f * kFarthestFinishingPlayer);
    EXPECT_GT(at.y, layout().terrain.HeightAt(at.x, at.z)) << "stands on the ground, not in it";
    EXPECT_GT(layout().RoadDistanceAt(at.x, at.z), 20.0f) << "off the road";
  }
}

// Pointers that later lines dereference are checked with ASSERT, which ends the whole test at the
// first bike lacking one; plain value checks use EXPECT, so the remaining bikes are still
// examined.
TEST_F(TrackAndVehicles, EveryBikeHasItsDriveModelWheelsAndSwitchedOffDrivers) {
  for (const VehicleCase& c : kGrid) {
    SCOPED_TRACE(c.name);
    host::SceneObject& v = Find(c.name);
    ASSERT_NE(v.GetComponent<host::Rigidbody>(), nullptr);
    const auto* car = v.GetComponent<vehicle::CarController>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->m_SpeedType, vehicle::SpeedType::KPH);
    // In km/h around the player's base 182.5: the opponents' paces differ by a few per cent.
    EXPECT_GT(car->m_Topspeed, 170.0f);
    // Together the two bounds allow roughly 7 per cent below 182.5 and 10 per cent above it.
    EXPECT_LT(car->m_Topspeed, 200.0f);
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(car->m_WheelColliders[i]);
      ASSERT_TRUE(car->m_WheelEffects[i]);
      ASSERT_TRUE(car->m_WheelMeshes[i]);
      // Compares addresses, not contents: the effect must sit on the very object that holds the
      // collider with the same index, so the two arrays cannot be shuffled against each other.
      EXPECT_EQ(&car->m_WheelEffects[i]->gameObject(), &car->m_WheelColliders[i]->gameObject());
      EXPECT_TRUE(car->m_WheelEffects[i]->skidParticles);
      EXPECT_TRUE(car->m_WheelColliders[i]->transform().IsChildOf(v.transform()));
      EXPECT_NE(car->m_WheelMeshes[i]->GetComponent<host::MeshRenderer>(), nullptr);
    }
    // Front wheels first, left before right.
    EXPECT_GT(car->m_WheelColliders[0]->transform().localPosition().z, car->m_WheelColliders[2]->transform().localPosition().z);
    EXPECT_LT(car->m_WheelColliders[0]->transform().localPosition().x, car->m_WheelColliders[1]->transform().localPosition().x);

    // Both kinds of driver start disabled. The rescue tests rely on this when they enable one of
    // them to choose who rides.
    EXPECT_FALSE(v.GetComponent<vehicle::CarUserControl>()->enabled());
    const auto* ai = v.GetComponent<vehicle::CarAIControl>();
    const auto* tracker = v.GetComponent<vehicle::WaypointProgressTracker>();
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(tracker->enabled());
    // The driving flag and target are already set while the component is disabled, so handing a
    // bike to the computer takes no more than enabling the driver and its tracker.
    EXPECT_TRUE(ai->m_Driving);
    EXPECT_TRUE(ai->m_Target);
    EXPECT_TRUE(ai->m_Target == tracker->target) << "the driver aims at the tracker's target";
    EXPECT_EQ(tracker->circuit(), refs_.circuit.Get());
  }
}

TEST_F(TrackAndVehicles, HandlebarsFollowThePlayerOrTheComputer) {
  for (const VehicleCase& c : kGrid) {
    SCOPED_TRACE(c.name);
    host::Transform& bar = *Find(c.name).transform().Find("SteeringHead/Handlebar");
    // Comparing presence with the flag checks both directions: a player's bike must have the first
    // component and lack the second, and an opponent's the reverse.
    EXPECT_EQ(bar.gameObject().GetComponent<presentation::HandlebarsSteering>() != nullptr, c.player);
    EXPECT_EQ(bar.gameObject().GetComponent<presentation::HandlebarsSteeringAI>() != nullptr, !c.player);
  }
}

TEST_F(TrackAndVehicles, BothArmsOfEveryRiderReachForTheirOwnGrips) {
  for (const VehicleCase& c : kGrid) {
    SCOPED_TRACE(c.name);
    host::SceneObject& v = Find(c.name);
    const auto arms = v.GetComponentsInChildren<presentation::IKControl>(true);
    ASSERT_EQ(arms.size(), 2u);
    // Collects target addresses. Two arms reaching for the same grip would leave one entry, and
    // the size check after the loop would fail.
    std::set<const host::Transform*> grips;
    for (const presentation::IKControl* arm : arms) {
      ASSERT_TRUE(arm->target);
      EXPECT_TRUE(arm->target->IsChildOf(v.transform()));
      EXPECT_TRUE(arm->forearm && arm->hand);
      grips.insert(arm->target.Get());
    }
    EXPECT_EQ(grips.size(), 2u);
  }
}

TEST_F(TrackAndVehicles, CameraTargetsRideAboveTheirPlayerBikes) {
  ASSERT_TRUE(refs_.dodgeCamTarget && refs_.dodgeCamTarget2);
  EXPECT_EQ(refs_.dodgeCamTarget->name(), "DodgeCamTarget");
  EXPECT_EQ(refs_.dodgeCamTarget2->name(), "DodgeCamTarget2");
  // The numbering crosses over: the first camera target belongs to Dodge2 and the second to Dodge.
  // Pairing them by the digit in the name would put the camera on the wrong bike.
  EXPECT_EQ(refs_.dodgeCamTarget->transform().parent(), &Find("Dodge2").transform());
  EXPECT_EQ(refs_.dodgeCamTarget2->transform().parent(), &Find("Dodge").transform());
  EXPECT_GT(refs_.dodgeCamTarget->transform().localPosition().y, 1.0f);
}

TEST_F(TrackAndVehicles, BodiesTakeThePaintsAndEveryBikeLooksItsOwn) {
  ASSERT_TRUE(refs_.car1body);
  ASSERT_EQ(refs_.car2body.size(), 3u);
  ASSERT_TRUE(refs_.materialCar1[0] && refs_.materialCar1[1] && refs_.materialCar2[0] && refs_.materialCar2[1]);
  // The same crossing holds for bodies: `car1body` is part of Dodge2, and the three pieces of
  // `car2body` are parts of Dodge.
  EXPECT_TRUE(refs_.car1body->transform().IsChildOf(Find("Dodge2").transform()));
  // Compares material pointers, so an equal-looking copy would not pass. Index 0 is the paint worn
  // after loading.
  EXPECT_EQ(refs_.car1body->GetComponent<host::MeshRenderer>()->sharedMaterial(), refs_.materialCar1[0]);
  for (const auto& part : refs_.car2body) {
    EXPECT_TRUE(part->transform().IsChildOf(Find("Dodge").transform()));
    EXPECT_EQ(part->GetComponent<host::MeshRenderer>()->sharedMaterial(), refs_.materialCar2[0]);
  }
  for (const auto& paints : {refs_.materialCar1, refs_.materialCar2}) {
    // Distance between the two RGBA values. Reds of 1.0 and 0.9 with all else equal are only 0.1
    // apart and would count as the same paint.
    EXPECT_GT(glm::length(paints[0]->color - paints[1]->color), 0.2f) << "paint 1 and paint 2 differ";
  }
  // The opponents' bodies: four colours, none a player's free paint.
  std::vector<glm::vec4> seen{refs_.materialCar1[0]->color, refs_.materialCar2[0]->color};
  // The list grows as the loop runs, so each opponent is compared with both player paints and
  // every opponent before it; the fourth is checked against five colours.
  for (const auto& opponent : refs_.opponents) {
    const host::Material* paint = opponent->transform().Find("Body")->gameObject().GetComponent<host::MeshRenderer>()->sharedMaterial();
    for (const glm::vec4& other : seen) EXPECT_GT(glm::length(paint->color - other), 0.2f) << opponent->name();
    seen.push_back(paint->color);
  }
}

TEST_F(TrackAndVehicles, AllOfThisPartsReferencesAreFilled) {
  EXPECT_TRUE(refs_.environment && refs_.raceBounds && refs_.circuit);
  EXPECT_TRUE(refs_.dodge && refs_.dodge2);
  EXPECT_EQ(refs_.dodge->name(), "Dodge");
  EXPECT_EQ(refs_.dodge2->name(), "Dodge2");
  // Opponent 0 must be row 2 of the grid table, DodgeOpponent, and so on up to row 5.
  for (size_t i = 0; i < refs_.opponents.size(); ++i) {
    ASSERT_TRUE(refs_.opponents[i]);
    EXPECT_EQ(refs_.opponents[i]->name(), kGrid[i + 2].name);
  }
}

TEST_F(TrackAndVehicles, AMainCameraLooksUpTheGridFromBehind) {
  host::SceneObject& view = Find("Main Camera");
  EXPECT_EQ(view.tag(), "MainCamera");
  ASSERT_NE(view.GetComponent<host::Camera>(), nullptr);
  const scenes::RouteStation& pole = layout().startGrid.front();
  // Points from the camera to the first slot; the angle between this and the camera's forward
  // direction tells whether the pole is in view.
  const Vec3 towardsPole = pole.position - view.transform().position();
  EXPECT_LT(host::math::Angle(view.transform().forward(), towardsPole), 20.0f);
  // A negative dot product puts the camera behind the last slot along the pole's heading. With
  // forward (0, 0, 1), the last slot at z = -10 and the camera at z = -15, the result is -5.
  EXPECT_LT(host::math::Dot(view.transform().position() - layout().startGrid.back().position, pole.forward), 0.0f);
}

// The fixture never asks for the option, so this pins down the default build.
TEST_F(TrackAndVehicles, WithoutTheAutopilotOptionNoBikeHasOne) {
  for (const VehicleCase& c : kGrid) EXPECT_EQ(Find(c.name).GetComponent<scenes::Autopilot>(), nullptr) << c.name;
}

}  // namespace
