// Bikes thrown at Level1's fences at full throttle and top speed (a slow bike, the base one and a
// fully upgraded one), at 10, 30 and 60 degrees, into either fence: the bike never ends up on the
// far side, is never turned over, and after a glancing hit runs on along the fence.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "host/physics/rigidbody.h"
#include "race/grid_hold.h"
#include "track_and_vehicles_fixture.h"
#include "vehicle/car_controller.h"
#include "vehicle/wall_scrape.h"

namespace {

using host::Vec3;
namespace math = host::math;

// Holds the throttle wide open and the bars straight, every physics step.
class FullThrottle final : public host::Component {
  DL_COMPONENT(FullThrottle)
 public:
  void FixedUpdate() override {
    if (auto* car = gameObject().GetComponent<vehicle::CarController>()) car->Move(0.0f, 1.0f, 1.0f, 0.0f);
  }
};

struct FenceHit {
  float angle;     ///< degrees between the bike's heading and the road
  float topSpeed;  ///< km/h: the base bike's cap and the fully upgraded one's
  float side;      ///< +1 the right-hand fence, -1 the left-hand one
};

std::string Name(const ::testing::TestParamInfo<FenceHit>& info) {
  const FenceHit& h = info.param;
  return std::to_string(static_cast<int>(h.angle)) + "deg_" + std::to_string(static_cast<int>(h.topSpeed)) + "kph_" +
         (h.side > 0 ? "right" : "left");
}

constexpr float kStretch = 120.0f;        // metres along the road: the long straight after the grid
constexpr float kFenceLateral = 7.5f;     // the fences stand 1.5 m outside the 12 m road
constexpr float kRunSeconds = 3.0f;       // at most, to reach the fence
constexpr float kAfterHit = 1.5f;         // seconds watched after the first touch
constexpr float kDeflected = 0.5f;        // seconds after the first touch the bike runs along the fence

class FenceHitTest : public level1_test::TrackAndVehicles, public ::testing::WithParamInterface<FenceHit> {
 protected:
  // Dodge2 is put on the road heading `angle` degrees off the road toward one fence, already at
  // its top speed.
  host::SceneObject& Launch(const FenceHit& hit) {
    host::SceneObject& bike = Find("Dodge2");
    auto* car = bike.GetComponent<vehicle::CarController>();
    car->m_Topspeed = hit.topSpeed;
    // Up to 40 m of run-up along the heading, starting no nearer than 3.5 m to the other fence.
    const float lateral = hit.side * std::max(-4.0f, kFenceLateral - 40.0f * std::sin(hit.angle * math::kDeg2Rad));
    const scenes::CentrelineSample s = layout().centreline.At(kStretch);
    const Vec3 heading = math::AngleAxis(hit.side * hit.angle, math::kUp) * s.forward;
    const float rideHeight = bike.transform().position().y - layout().startGrid.front().position.y;
    bike.transform().SetPositionAndRotation(s.position + s.right * lateral + Vec3(0, rideHeight, 0),
                                            math::LookRotation(heading));
    auto* body = bike.GetComponent<host::Rigidbody>();
    body->SetVelocity(heading * (hit.topSpeed / 3.6f));
    body->SetAngularVelocity({0, 0, 0});
    bike.GetComponent<race::GridHold>()->SetEnabled(false);  // released, as at the start
    bike.AddComponent<FullThrottle>();
    return bike;
  }

  // Signed metres from the centreline, positive on the side of the fence aimed at.
  float Lateral(const host::SceneObject& bike, float side) const {
    const Vec3 p = bike.transform().position();
    return side * layout().ProjectOnRoad(p.x, p.z).lateral;
  }
};

TEST_P(FenceHitTest, TheFenceHoldsAndTheBikeRunsOnAlongItUpright) {
  const FenceHit hit = GetParam();
  host::SceneObject& bike = Launch(hit);
  const auto& scrape = *bike.GetComponent<vehicle::WallScrape>();
  float widest = -100.0f;
  float lowestUp = 1.0f;
  float hitAt = -1.0f;
  float speed = 0.0f;    // km/h, kDeflected after the first touch
  float offRoad = 0.0f;  // degrees between the direction of travel and the road's then
  for (float t = 0.0f; t < kRunSeconds && (hitAt < 0.0f || t < hitAt + kAfterHit); t += 1.0f / 60.0f) {
    engine_.Frames(1);
    widest = std::max(widest, Lateral(bike, hit.side));
    lowestUp = std::min(lowestUp, bike.transform().up().y);
    if (hitAt < 0.0f && scrape.scrapes() > 0) hitAt = t;
    if (hitAt >= 0.0f && speed == 0.0f && t >= hitAt + kDeflected) {
      const Vec3 velocity = bike.GetComponent<host::Rigidbody>()->velocity();
      speed = math::Magnitude(velocity) * 3.6f;
      const Vec3 p = bike.transform().position();
      offRoad = math::Angle(math::ProjectOnPlane(velocity, math::kUp),
                            layout().centreline.At(layout().ProjectOnRoad(p.x, p.z).distance).forward);
    }
  }
  ASSERT_GE(hitAt, 0.0f) << "never reached the fence";
  const bool flipped = lowestUp < 0.0f;
  std::printf("fence hit %2.0f deg at %5.1f km/h, %s: widest %.2f m (fence %.2f), lowest up %.2f, flipped %s; "
              "%.1f s later %5.1f km/h, %4.1f deg off the road\n",
              hit.angle, hit.topSpeed, hit.side > 0 ? "right" : "left ", widest, kFenceLateral, lowestUp,
              flipped ? "yes" : "no", kDeflected, speed, offRoad);
  EXPECT_LT(widest, kFenceLateral) << "went through the fence";
  EXPECT_FALSE(flipped) << "the hit turned the bike over";
  EXPECT_GT(bike.transform().up().y, 0.7f) << "not back on its wheels";
  if (hit.angle <= 30.0f) {
    // Deflected: running on along the road with most of its speed, leaving the fence at less than
    // half the angle it came in at, not stopped or bounced back across the road.
    EXPECT_LT(offRoad, 0.5f * hit.angle);
    EXPECT_GT(speed, 0.6f * hit.topSpeed);
  }
}

std::vector<FenceHit> AllHits() {
  std::vector<FenceHit> hits;
  for (float angle : {10.0f, 30.0f, 60.0f}) {
    for (float topSpeed : {120.0f, 182.5f, 260.0f}) {
      for (float side : {1.0f, -1.0f}) hits.push_back({angle, topSpeed, side});
    }
  }
  return hits;
}

INSTANTIATE_TEST_SUITE_P(AnglesSpeedsAndSides, FenceHitTest, ::testing::ValuesIn(AllHits()), Name);

}  // namespace
