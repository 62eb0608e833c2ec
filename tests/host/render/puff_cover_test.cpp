#include "host/render/puff_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace {

// The game's tyre dust (colour and peak alpha of the skid smoke) over the ground it is seen on.
constexpr glm::vec3 kDust{0.78f, 0.70f, 0.56f};
constexpr float kDustAlpha = 0.45f;

// Alpha of one puff's fragment as the game draws it: a quick fade in and a long fade out over
// its life, times the round soft edge of the billboard at `radius` (0 centre, 1 rim).
float PuffFragmentAlpha(float lifeFraction, float radius) {
  const float life = std::min(lifeFraction * 10.0f, 1.0f) * (1.0f - lifeFraction);
  const float edge = std::max(1.0f - radius * radius, 0.0f);
  return kDustAlpha * life * edge * edge;
}

float Quantise(float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

// One source-over blend into an 8-bit target: colour and alpha arrive as 8-bit values, the
// result is rounded per channel. Channels in steps (0..255).
glm::vec3 Blend8(glm::vec3 target, glm::vec3 source, float alpha) {
  const float a = Quantise(alpha) / 255.0f;
  glm::vec3 out;
  for (int c = 0; c < 3; ++c) out[c] = std::round(Quantise(source[c]) * a + target[c] * (1.0f - a));
  return out;
}

// Distance in steps of `p` from the straight line through ground and dust colour.
float OffLine(glm::vec3 p, glm::vec3 ground, glm::vec3 dust) {
  const glm::vec3 dir = glm::normalize(dust - ground);
  const glm::vec3 d = p - ground;
  return glm::length(d - dir * glm::dot(d, dir));
}

struct CloudResult {
  float worstOffLine = 0.0f;  ///< steps
  float meanCover = 0.0f;     ///< mean share of the way from ground to dust, 8-bit frame
  float meanCoverExact = 0.0f;  ///< the same with exact blending of the true alphas
};

// `layers` puffs at random ages, each crossing the pixel at a random distance from its centre of
// at least `innerRadius` (near 1: the cloud's thin rim), blended over `ground` on many pixels the
// way the particle pass draws them.
template <typename DrawnAlpha>
CloudResult BlendCloud(glm::vec3 ground, int layers, float innerRadius, DrawnAlpha drawn) {
  std::mt19937 random(13);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const glm::vec3 groundSteps = glm::vec3(Quantise(ground.r), Quantise(ground.g), Quantise(ground.b));
  const glm::vec3 dustSteps = kDust * 255.0f;
  const glm::vec3 span = dustSteps - groundSteps;
  constexpr int kPixels = 4000;
  CloudResult result;
  for (int pixel = 0; pixel < kPixels; ++pixel) {
    glm::vec3 frame = groundSteps;
    float exactRemaining = 1.0f;
    for (int layer = 0; layer < layers; ++layer) {
      const float alpha = PuffFragmentAlpha(unit(random), innerRadius + (1.0f - innerRadius) * unit(random));
      frame = Blend8(frame, kDust, drawn(alpha, unit(random)));
      exactRemaining *= 1.0f - alpha;
    }
    result.worstOffLine = std::max(result.worstOffLine, OffLine(frame, groundSteps, dustSteps));
    result.meanCover += glm::dot(frame - groundSteps, span) / glm::dot(span, span) / kPixels;
    result.meanCoverExact += (1.0f - exactRemaining) / kPixels;
  }
  return result;
}

struct Ground {
  const char* name;
  glm::vec3 colour;
};
constexpr Ground kGrounds[] = {
    {"road", {0.55f, 0.45f, 0.33f}},
    {"grass", {0.32f, 0.45f, 0.20f}},
    {"sky", {0.55f, 0.72f, 0.90f}},
};

TEST(PuffCover, ThickCloudsOfThinPuffsStayOnTheLineFromGroundToDust) {
  for (const Ground& ground : kGrounds) {
    for (float innerRadius : {0.0f, 0.6f, 0.8f, 0.9f}) {
      for (int layers : {10, 30, 60}) {
        const CloudResult cloud = BlendCloud(ground.colour, layers, innerRadius, host::DrawnPuffAlpha);
        EXPECT_LE(cloud.worstOffLine, 4.0f) << ground.name << ", " << layers << " layers from radius " << innerRadius;
      }
    }
  }
}

TEST(PuffCover, TheFloorKeepsTheCloudAsThickAsExactBlending) {
  for (const Ground& ground : kGrounds) {
    for (float innerRadius : {0.0f, 0.8f, 0.9f}) {
      for (int layers : {3, 10, 60}) {
        const CloudResult cloud = BlendCloud(ground.colour, layers, innerRadius, host::DrawnPuffAlpha);
        EXPECT_NEAR(cloud.meanCover, cloud.meanCoverExact, 0.03f)
            << ground.name << ", " << layers << " layers from radius " << innerRadius;
      }
    }
  }
}

TEST(PuffCover, ThinFragmentsAreDrawnAtTheFloorOnAMatchingShareOfPixels) {
  struct Case {
    float alpha;
    float noise;
    float drawn;
  };
  const float floor = host::kMinPuffAlpha;
  const Case cases[] = {
      {0.5f, 0.99f, 0.5f},            // thick enough: as it is
      {floor, 0.7f, floor},           // at the floor: as it is
      {floor * 0.25f, 0.2f, floor},   // a quarter of the floor: drawn on the lowest quarter
      {floor * 0.25f, 0.3f, 0.0f},    // ... and left out above it
      {0.0f, 0.0f, 0.0f},             // nothing stays nothing
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(host::DrawnPuffAlpha(c.alpha, c.noise), c.drawn) << c.alpha << " at noise " << c.noise;
  }
}

}  // namespace
