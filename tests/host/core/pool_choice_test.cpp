// The choice between the worker pool and the calling thread, fed made-up call times.

#include "host/core/pool_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// Runs `calls` calls, each taking `alone` seconds on the calling thread or `shared` on the pool;
// returns how many went to the pool.
int Drive(PoolChoice& choice, int calls, double alone, double shared) {
  int pooled = 0;
  for (int i = 0; i < calls; ++i) {
    const bool workers = choice.UseWorkers();
    pooled += workers;
    choice.Took(workers ? shared : alone);
  }
  return pooled;
}

struct Machine {
  const char* name;
  double alone, shared;
  bool workersWin;
};

class PoolChoiceTest : public ::testing::TestWithParam<Machine> {};

// After the first probe the quicker way is used; the pool only between probes when it won.
TEST_P(PoolChoiceTest, SettlesOnTheQuickerWay) {
  const Machine m = GetParam();
  PoolChoice choice;
  Drive(choice, PoolChoice::kProbeCalls, m.alone, m.shared);
  ASSERT_FALSE(choice.probing());
  EXPECT_EQ(choice.UseWorkers(), m.workersWin);
  const int pooled = Drive(choice, PoolChoice::kFirstExploit - 1, m.alone, m.shared);
  EXPECT_EQ(pooled, m.workersWin ? static_cast<int>(PoolChoice::kFirstExploit) - 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, PoolChoiceTest,
                         ::testing::Values(Machine{"Quiet", 10e-6, 4e-6, true},
                                           Machine{"Busy", 10e-6, 13e-6, false},
                                           Machine{"OneCore", 10e-6, 2e-3, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A pool call many times slower than the thread alone ends the probe at once: on a machine
// where the pool always loses, few calls are spent on it, fewer and fewer as the probes spread.
TEST(PoolChoiceLosingTest, AHopelessPoolIsProbedRarelyAndBriefly) {
  PoolChoice choice;
  const int calls = 200000;
  const int pooled = Drive(choice, calls, 10e-6, 5e-3);
  EXPECT_LT(pooled, 20);
  EXPECT_GT(choice.callsBetweenProbes(), 16 * PoolChoice::kFirstExploit);
  EXPECT_LE(choice.callsBetweenProbes(), PoolChoice::kLongestExploit);
}

// A machine that quietens down gets its pool back at the next probe.
TEST(PoolChoiceLosingTest, APoolThatStartsWinningIsTakenAgain) {
  PoolChoice choice;
  Drive(choice, 5000, 10e-6, 15e-6);
  ASSERT_FALSE(choice.UseWorkers());
  Drive(choice, static_cast<int>(PoolChoice::kLongestExploit) + 2 * PoolChoice::kProbeCalls, 10e-6, 3e-6);
  EXPECT_TRUE(choice.UseWorkers());
  EXPECT_EQ(choice.callsBetweenProbes(), PoolChoice::kFirstExploit);
}

}  // namespace
}  // namespace host
