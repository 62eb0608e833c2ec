/*
 * Checks a component that keeps the sun object at a set distance from a camera, on the side its
 * light comes from. The fixture makes a camera and a rotated sun and links them; tests move or
 * turn these, run a frame or call the placement directly, and compare the offset between the two.
 * The sun's rotation is an input only: it decides the offset and must not be changed by the
 * placement.
 */
#include "presentation/sun_position.h"

#include <gtest/gtest.h>

#include "described_fields.h"
#include "pose_expectations.h"
#include "support/test_engine.h"

namespace presentation {
namespace {

using presentation_test::ExpectNear;

class SunPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load("Sky", [this](host::Scene& scene) {
      camera = &scene.CreateObject("Main Camera").transform();
      camera->SetPosition({10, 2, -30});
      sunObject = &scene.CreateObject("Sun").transform();
      sunObject->SetRotation(host::math::Euler(50, -30, 0));  // shining down and to the left
      sun = &sunObject->gameObject().AddComponent<SunPosition>();
      sun->cam = &camera->gameObject();
    });
  }
  // Taken relative to the camera, so the expected value does not depend on where the camera has
  // moved.
  host::Vec3 Offset() const { return sunObject->position() - camera->position(); }

  testing_support::TestEngine host;
  host::Transform* camera = nullptr;
  host::Transform* sunObject = nullptr;
  SunPosition* sun = nullptr;
};

TEST_F(SunPositionTest, KeepsTheSameOffsetFromAMovingCamera) {
  // Computed once, before the loop: the sun is not turned, so one offset has to hold for all 30
  // frames. The factor is the default distance of 1000.
  const host::Vec3 expected = -sunObject->forward() * 1000.0f;
  for (int frame = 0; frame < 30; ++frame) {
    camera->Translate({0.5f, 0.0f, 3.0f}, host::Space::World);  // the camera moves before the sun's step
    host.Frames(1);
    ExpectNear(Offset(), expected, 1e-2f);
  }
}

TEST_F(SunPositionTest, SitsOnTheSideItsLightComesFromAndTurningItMovesItAround) {
  host.Frames(1);
  EXPECT_GT(Offset().y, 0.0f);  // light shining down comes from above
  EXPECT_NEAR(host::math::Magnitude(Offset()), 1000.0f, 1e-2f);

  sunObject->SetRotation(host::math::Euler(90, 0, 0));  // straight down: the sun is overhead
  sun->distance = 400;
  host.Frames(1);
  // Pitched by 90 degrees, forward is (0, -1, 0); its opposite times the new distance gives 400
  // straight up. The distance is read again in this frame, not kept from scene start.
  ExpectNear(Offset(), {0, 400, 0}, 1e-2f);
  // Its orientation is left alone.
  EXPECT_LT(presentation_test::DegreesBetween(sunObject->rotation(), host::math::Euler(90, 0, 0)), 1e-4f);
}

TEST_F(SunPositionTest, PlacesItselfAtSceneStartAndOnRequest) {
  host.Frames(1);
  camera->SetPosition({-100, 0, 0});
  // No frame runs between this call and the check, so the new position has to come from the call
  // itself.
  sun->SetSunPosition();
  ExpectNear(Offset(), -sunObject->forward() * 1000.0f, 1e-2f);
}

TEST_F(SunPositionTest, DescribesAllItsFields) {
  host.Frames(1);
  const auto fields = presentation_test::DescribedFields(host.scene(), "Sun", "SunPosition");
  ASSERT_TRUE(fields.is_object());
  // An object reference is described by the object's name, not by its contents.
  EXPECT_EQ(fields.at("cam"), "Main Camera");
  EXPECT_EQ(fields.at("distance"), 1000.0);
}

}  // namespace
}  // namespace presentation
