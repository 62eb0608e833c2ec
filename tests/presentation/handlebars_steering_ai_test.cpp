/*
 * Checks that opponents' handlebars turn according to one steering value shared by all AI drivers,
 * the static CarAIControl::steer. Drivers write it in the physics step and each bar reads it in
 * the frame step, so every bar shows whatever was written last. The wanted turn is 25 degrees
 * times that value, and a frame of 0.1 s at speed 10 closes the whole gap, which lets the tests
 * compare exact angles after one frame.
 */
#include "presentation/handlebars_steering_ai.h"

#include <gtest/gtest.h>

#include <vector>

#include "described_fields.h"
#include "host/input/input.h"
#include "pose_expectations.h"
#include "support/rider_rig_fixture.h"
#include "support/test_engine.h"
#include "vehicle/car_ai_control.h"

namespace presentation {
namespace {

using presentation_test::LocalYaw;

// Stands in for an AI driver: publishes its own steering in every physics step, as drivers do.
class PublishingDriver final : public host::Component {
  DL_COMPONENT(PublishingDriver)
 public:
  explicit PublishingDriver(float steering) : steering_(steering) {}
  void FixedUpdate() override { vehicle::CarAIControl::steer = steering_; }

 private:
  float steering_;
};

class HandlebarsSteeringAITest : public ::testing::Test {
 protected:
  // The value is static and would otherwise carry over from one test into the next.
  void SetUp() override { vehicle::CarAIControl::steer = 0.0f; }
  void TearDown() override { vehicle::CarAIControl::steer = 0.0f; }

  // Opponents with their handlebars, each given a driver that publishes `steering[i]`, if any.
  void LoadOpponents(const std::string& sceneName, const std::vector<float>& steering, int count) {
    // The old pointers belong to the scene that the load replaces.
    bars.clear();
    host.Load(sceneName, [&](host::Scene& scene) {
      for (int i = 0; i < count; ++i) {
        host::Transform& chassis = scene.CreateObject("Opponent" + std::to_string(i)).transform();
        chassis.SetPosition({4.0f * static_cast<float>(i), 0, 0});
        auto rig = testing_support::BuildHandlebar(scene, chassis, {0, 1, 0.5f}, 0.3f);
        rig.handlebar->gameObject().AddComponent<HandlebarsSteeringAI>();
        // Opponents beyond the end of the list get no driver; with an empty list the test sets the
        // shared value itself and nothing overwrites it.
        if (i < static_cast<int>(steering.size())) chassis.gameObject().AddComponent<PublishingDriver>(steering[i]);
        bars.push_back(rig.handlebar);
      }
    });
  }

  testing_support::TestEngine host;
  std::vector<host::Transform*> bars;
};

TEST_F(HandlebarsSteeringAITest, EveryOpponentShowsThePublishedSteering) {
  LoadOpponents("Level", {}, 4);
  vehicle::CarAIControl::steer = 0.6f;
  host.Frames(1, 0.1f);
  for (host::Transform* bar : bars) EXPECT_NEAR(LocalYaw(*bar), 15.0f, 1e-3f);
}

TEST_F(HandlebarsSteeringAITest, OpponentsSteeringOppositeWaysBothShowTheLastPublisher) {
  // The second driver publishes after the first in every physics step, so its value is the one
  // read in the frame step.
  LoadOpponents("Level", {-0.8f, 0.4f}, 2);
  // One frame runs the physics steps first and then the bars. Both end at 0.4 * 25 = 10 degrees,
  // although the first driver's own -0.8 would give -20.
  host.Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(vehicle::CarAIControl::steer, 0.4f);
  EXPECT_NEAR(LocalYaw(*bars[0]), 10.0f, 1e-3f);
  EXPECT_NEAR(LocalYaw(*bars[1]), 10.0f, 1e-3f);
}

TEST_F(HandlebarsSteeringAITest, StraightUntilADriverPublishesAndTheValueOutlivesASceneLoad) {
  LoadOpponents("Level", {}, 2);
  host.Frames(30);
  for (host::Transform* bar : bars) EXPECT_NEAR(LocalYaw(*bar), 0.0f, 1e-5f);

  vehicle::CarAIControl::steer = -0.5f;  // the last value of the previous race
  LoadOpponents("Level again", {}, 2);
  host.Frames(1, 0.1f);
  for (host::Transform* bar : bars) EXPECT_NEAR(LocalYaw(*bar), -12.5f, 1e-3f);
}

TEST_F(HandlebarsSteeringAITest, IgnoresThePlayersAxis) {
  LoadOpponents("Level", {}, 1);
  // Full player input would ask for 25 degrees if these bars read the axis.
  host::Input::HoldAxis("Horizontal", 1.0f, 1000.0f);
  host.Frames(10);
  EXPECT_NEAR(LocalYaw(*bars[0]), 0.0f, 1e-5f);
}

TEST_F(HandlebarsSteeringAITest, DescribesItsFields) {
  LoadOpponents("Level", {}, 1);
  host.Frames(1);
  const auto fields =
      presentation_test::DescribedFields(host.scene(), "Opponent0/SteeringHead/Handlebar", "HandlebarsSteeringAI");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields.at("angle"), 25.0);
  EXPECT_EQ(fields.at("speed"), 10.0);
  // The identity rotation, in x, y, z, w order, because no steering was published.
  EXPECT_EQ(fields.at("steerAngle"), (nlohmann::json{0.0, 0.0, 0.0, 1.0}));
}

}  // namespace
}  // namespace presentation
