#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "host/core/worker_pool.h"

namespace host {
namespace {

class WorkerPoolTest : public ::testing::TestWithParam<unsigned> {};

// Every job runs exactly once per call and has finished when Run returns, call after call (the
// workers fall asleep and wake up in between).
TEST_P(WorkerPoolTest, RunsEveryJobOnceAndReturnsWhenAllHaveFinished) {
  WorkerPool pool(GetParam());
  EXPECT_EQ(pool.workers(), GetParam());
  for (size_t count : {0u, 1u, 2u, 6u, 37u}) {
    for (int call = 0; call < 200; ++call) {
      std::vector<std::atomic<int>> runs(count);
      pool.Run(count, [&](size_t i) { runs[i].fetch_add(1); });
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << "job " << i << " of " << count;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Workers, WorkerPoolTest, ::testing::Values(0u, 1u, 3u));

TEST(WorkerPoolLifetimeTest, APoolThatNeverRanStopsCleanly) {
  for (int i = 0; i < 20; ++i) WorkerPool pool(2);
}

}  // namespace
}  // namespace host
