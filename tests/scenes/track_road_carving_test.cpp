#include "scenes/track/road_carving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using host::Vec2;

// Level ground at 0 with a round road 100 m across, raised 5 m on a bank.
class RoadCarvingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<Vec2> circle;
    for (int k = 0; k < 24; ++k) {
      const float a = 2.0f * host::math::kPi * static_cast<float>(k) / 24.0f;
      circle.push_back({100.0f * std::sin(a), 100.0f * std::cos(a)});
    }
    line_ = std::make_unique<scenes::Centreline>(circle, 1.0f);
    line_->SetHeights(std::vector<float>(line_->samples().size(), kRoadHeight));
    scenes::CarveRoad(ground_, *line_, road_);
  }

  // Ground height on the line due east of the middle, `fromCentre` metres outside the road's centre.
  float Outside(float fromCentre) const { return ground_.Sample(100.0f + fromCentre, 0.0f); }

  static constexpr float kRoadHeight = 5.0f;
  scenes::RoadConfig road_;
  scenes::HeightGrid ground_{201, 1.5f, {-150.0f, -150.0f}};
  std::unique_ptr<scenes::Centreline> line_;
};

TEST_F(RoadCarvingTest, FlatStripReachesOneCellPastTheEdge) {
  EXPECT_FLOAT_EQ(scenes::FlatHalfWidth(road_, 1.5f), 6.0f + 1.5f * std::sqrt(2.0f));
}

TEST_F(RoadCarvingTest, RoadIsAtItsHeightAcrossTheWidth) {
  for (float offset : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) EXPECT_NEAR(Outside(offset), kRoadHeight, 1e-3f) << offset;
}

TEST_F(RoadCarvingTest, ShoulderFallsSteadilyBackToTheGround) {
  const float flat = scenes::FlatHalfWidth(road_, ground_.spacing());
  const float bank = std::clamp(kRoadHeight / road_.bankSlope, road_.shoulderWidth, road_.maxShoulderWidth);
  float previous = kRoadHeight;
  for (float d = flat; d <= flat + bank + 3.0f; d += 0.5f) {
    const float h = Outside(d);
    EXPECT_LE(h, previous + 1e-4f) << d;
    // Steepest where the smooth blend is steepest: 1.5 x the average bank.
    EXPECT_LE((previous - h) / 0.5f, 1.5f * road_.bankSlope + 0.05f) << d;
    previous = h;
  }
  EXPECT_NEAR(Outside(flat + bank + 3.0f), 0.0f, 1e-4f);
}

TEST_F(RoadCarvingTest, GroundFarFromTheRoadIsUntouched) {
  EXPECT_EQ(ground_.At(100, 100), 0.0f);      // the middle of the circle
  EXPECT_EQ(ground_.Sample(145.0f, 145.0f), 0.0f);  // a corner of the world
}

}  // namespace
