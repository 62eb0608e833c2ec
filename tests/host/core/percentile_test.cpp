// The nearest-rank percentile that frame statistics and the frame benchmarks share.

#include "host/core/percentile.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(NearestRankTest, PicksTheSmallestValueWithTheFractionAtOrBelowIt) {
  std::vector<double> hundred;
  for (int k = 1; k <= 100; ++k) hundred.push_back(k);
  const std::vector<double> four{1, 2, 3, 4};
  const std::vector<double> one{7};
  struct Case {
    const std::vector<double>* sorted;
    double fraction;
    double expected;
  };
  for (const Case& c : {Case{&hundred, 0.99, 99}, Case{&hundred, 0.5, 50}, Case{&hundred, 1.0, 100},
                        Case{&hundred, 0.001, 1}, Case{&hundred, 0.0, 1}, Case{&four, 0.5, 2}, Case{&four, 0.51, 3},
                        Case{&four, 0.99, 4}, Case{&one, 0.99, 7}, Case{&one, 0.0, 7}}) {
    EXPECT_EQ(host::NearestRank<double>(*c.sorted, c.fraction), c.expected)
        << c.sorted->size() << " values at " << c.fraction;
  }
}

TEST(NearestRankTest, NinetyNinthOfTwoHundredFramesIsTheHundredNinetyEighth) {
  std::vector<float> frames;
  for (int k = 0; k < 200; ++k) frames.push_back(static_cast<float>(k));
  EXPECT_EQ(host::NearestRank<float>(frames, 0.99), 197.0f);
}

}  // namespace
