#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/audio/audio_clip.h"

namespace host {
namespace {

int Peak(const AudioClip& clip) {
  int peak = 0;
  // Taken as int because -32768 has the magnitude 32768, which int16_t cannot hold. A clip without
  // samples gives 0.
  for (int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Rising zero crossings per second over a stretch of the clip: a rough pitch.
double CrossingRate(const AudioClip& clip, float from, float to) {
  const auto& s = clip.samples();
  const size_t a = static_cast<size_t>(from * AudioClip::kSampleRate);
  const size_t b = std::min(s.size(), static_cast<size_t>(to * AudioClip::kSampleRate));
  int crossings = 0;
  // Starts at a + 1 because each step looks back one sample. Only the upward crossing counts, so
  // one cycle adds one: 35 of them between 0.01 s and 0.08 s give a rate of 500.
  for (size_t i = a + 1; i < b; ++i) crossings += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
  return crossings / static_cast<double>(to - from);
}

struct ClipCase {
  const char* name;
  float minSeconds, maxSeconds;
  bool loops;
};

// Test names show the case, not its bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class BuiltInClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(BuiltInClipTest, IsFoundByNameWithASensibleLengthAndLevel) {
  const ClipCase& c = GetParam();
  const AudioClip* clip = AudioClips::Find(c.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), c.name);
  EXPECT_GE(clip->length(), c.minSeconds);
  EXPECT_LE(clip->length(), c.maxSeconds);
  EXPECT_EQ(clip->seamlessLoop(), c.loops);
  // The length is told before the clip is made; the recipe must make just that many samples.
  EXPECT_EQ(clip->samples().size(), clip->sampleCount());
  EXPECT_GT(Peak(*clip), 12000);  // audible
  EXPECT_LT(Peak(*clip), 32000);  // never clipped
  // Sounds that do not loop start and end in silence, without a click.
  if (!c.loops) {
    EXPECT_LT(std::abs(clip->samples().front()), 800);
    EXPECT_LT(std::abs(clip->samples().back()), 800);
  }
}

INSTANTIATE_TEST_SUITE_P(Library, BuiltInClipTest,
                         ::testing::Values(ClipCase{"click", 0.02f, 0.1f, false},
                                           ClipCase{"purchase", 0.3f, 0.6f, false},
                                           ClipCase{"refusal", 0.25f, 0.5f, false},
                                           ClipCase{"checkpoint", 0.8f, 2.0f, false},
                                           ClipCase{"engine", 0.2f, 1.0f, true},
                                           ClipCase{"skid", 0.5f, 1.5f, true}),
                         [](const auto& test) { return std::string(test.param.name); });

int recipeRuns = 0;
std::vector<int16_t> CountedRecipe() {
  ++recipeRuns;
  return std::vector<int16_t>(4410, 1000);
}

// A run without a sound device plays by length alone: asking the length does not synthesise, and
// the first use of the samples synthesises once.
TEST(AudioClipTest, SynthesisedOnceOnFirstUseOfItsSamples) {
  recipeRuns = 0;
  const AudioClip clip("tone", 4410, CountedRecipe);
  EXPECT_FLOAT_EQ(clip.length(), 0.1f);
  EXPECT_EQ(recipeRuns, 0);
  EXPECT_EQ(clip.samples().size(), 4410u);
  EXPECT_EQ(clip.samples()[17], 1000);
  EXPECT_EQ(recipeRuns, 1);
}

TEST(BuiltInClips, UnknownNamesAreNotFound) { EXPECT_EQ(AudioClips::Find("horn"), nullptr); }

TEST(BuiltInClips, ThePurchaseJingleRisesAndTheRefusalIsLow) {
  const AudioClip& purchase = AudioClips::Purchase();
  // Both stretches must lie inside the clip, as the rate divides by the full stretch even where
  // samples run out. The later one ends at 0.3 s, the shortest length the table above allows for
  // this clip.
  EXPECT_LT(CrossingRate(purchase, 0.01f, 0.08f), CrossingRate(purchase, 0.15f, 0.3f));
  EXPECT_LT(CrossingRate(AudioClips::Refusal(), 0.01f, 0.14f), 400);
}

TEST(BuiltInClips, LoopsJoinWithoutASeam) {
  for (const AudioClip* clip : {&AudioClips::Engine(), &AudioClips::Skid()}) {
    const auto& s = clip->samples();
    const int jump = std::abs(s.front() - s.back());
    int typical = 0;
    // The largest step between neighbours, not an average: inner steps of 3, 9 and 5 give 9, so a
    // wrap of 9 passes and one of 10 fails.
    for (size_t i = 1; i < s.size(); ++i) typical = std::max(typical, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(jump, typical) << clip->name();  // the wrap is no bigger than any step inside
  }
}

}  // namespace
}  // namespace host
