#include "host/render/quality_settings.h"

#include <gtest/gtest.h>

namespace {

using host::QualitySettings;

class QualitySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { QualitySettings::Reset(); }
  void TearDown() override { QualitySettings::Reset(); }
};

// The level manager's preset, in its order.
TEST_F(QualitySettingsTest, PresetValuesReadBack) {
  // The level goes first: applied with true it also sets the level's own sample count, which would
  // overwrite a value chosen earlier.
  QualitySettings::SetQualityLevel(0, true);
  QualitySettings::SetAntiAliasing(0);
  QualitySettings::SetAnisotropicFiltering(host::AnisotropicFiltering::Disable);
  QualitySettings::SetSoftParticles(false);
  QualitySettings::SetRealtimeReflectionProbes(false);
  QualitySettings::SetBillboardsFaceCameraPosition(false);
  QualitySettings::SetResolutionScalingFixedDPIFactor(0.0f);
  QualitySettings::SetShadows(host::ShadowQuality::Disable);
  QualitySettings::SetSkinWeights(host::SkinWeights::OneBone);
  QualitySettings::SetVSyncCount(1);

  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::names()[0], "Fastest");
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
  EXPECT_EQ(QualitySettings::anisotropicFiltering(), host::AnisotropicFiltering::Disable);
  EXPECT_FALSE(QualitySettings::softParticles());
  EXPECT_FALSE(QualitySettings::realtimeReflectionProbes());
  EXPECT_FALSE(QualitySettings::billboardsFaceCameraPosition());
  EXPECT_FLOAT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 0.0f);
  EXPECT_EQ(QualitySettings::shadows(), host::ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::skinWeights(), host::SkinWeights::OneBone);
  EXPECT_EQ(QualitySettings::vSyncCount(), 1);
}

TEST_F(QualitySettingsTest, AntiAliasingRoundsDownToAFrameBufferSampleCount) {
  // Each pair is the count asked for and the count kept, the largest of 0, 2, 4 and 8 that does
  // not exceed it: 3 becomes 2, 6 becomes 4, 16 stops at 8. A single sample counts as none, and
  // negatives end at 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {6, 4}, {8, 8}, {16, 8}, {-3, 0}};
  for (auto [asked, kept] : cases) {
    QualitySettings::SetAntiAliasing(asked);
    EXPECT_EQ(QualitySettings::antiAliasing(), kept) << asked;
  }
}

TEST_F(QualitySettingsTest, LevelWithoutExpensiveChangesKeepsTheSampleCount) {
  QualitySettings::SetAntiAliasing(2);
  QualitySettings::SetQualityLevel(2, false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(QualitySettings::antiAliasing(), 2);
  QualitySettings::SetPreciseFrameColor(false);
  QualitySettings::SetQualityLevel(1, false);
  EXPECT_FALSE(QualitySettings::preciseFrameColor()) << "kept as well: it rebuilds the frame buffers too";
  QualitySettings::SetQualityLevel(2, true);
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  EXPECT_TRUE(QualitySettings::preciseFrameColor());
  for (int level : {0, 1}) {
    QualitySettings::SetQualityLevel(level, true);
    EXPECT_TRUE(QualitySettings::preciseFrameColor()) << "10-bit colour at every level: " << level;
  }
  QualitySettings::SetQualityLevel(99, true);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "clamped to the last level";
}

TEST_F(QualitySettingsTest, ChangesBumpTheRevisionAndRepeatsDoNot) {
  const uint64_t start = QualitySettings::revision();
  // Counts as a change only because the value after a reset is not 0.
  QualitySettings::SetVSyncCount(0);
  const uint64_t changed = QualitySettings::revision();
  EXPECT_GT(changed, start);
  QualitySettings::SetVSyncCount(0);
  EXPECT_EQ(QualitySettings::revision(), changed);
}

}  // namespace
