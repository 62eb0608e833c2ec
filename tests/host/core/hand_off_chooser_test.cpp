#include "host/core/hand_off_chooser.h"

#include <gtest/gtest.h>

#include <functional>

namespace host {
namespace {

// Runs `calls` calls of `count` jobs, each way taking the time `cost` gives it; returns how many
// were handed to the workers.
int Drive(HandOffChooser& chooser, size_t count, int calls, const std::function<double(bool)>& cost) {
  int handedOff = 0;
  for (int i = 0; i < calls; ++i) {
    const bool handOff = chooser.HandOff(count);
    handedOff += handOff ? 1 : 0;
    chooser.Record(count, handOff, cost(handOff));
  }
  return handedOff;
}

TEST(HandOffChooserTest, MeasuresBothWaysFirst) {
  HandOffChooser chooser;
  EXPECT_FALSE(chooser.HandOff(6));
  chooser.Record(6, false, 1e-5);
  EXPECT_TRUE(chooser.HandOff(6));
}

// The quicker way takes all calls but every 32nd, which checks on the other.
TEST(HandOffChooserTest, KeepsToTheQuickerWayAndNowAndThenTriesTheOther) {
  struct Case {
    double alone, shared;
    int expectedHandedOff;  // of 320 calls: the first two measure, calls 32, 64 ... 320 probe
  };
  for (const Case& c : {Case{10e-6, 30e-6, 1 + 10}, Case{40e-6, 15e-6, 320 - 1 - 10}}) {
    HandOffChooser chooser;
    const int handedOff = Drive(chooser, 6, 320, [&](bool shared) { return shared ? c.shared : c.alone; });
    EXPECT_EQ(handedOff, c.expectedHandedOff) << c.alone << " alone, " << c.shared << " shared";
  }
}

// The workers were quicker until the machine got busy: the shared calls slow down and the pool
// goes back to the calling thread within a few calls; when the machine quietens the probes bring
// it back.
TEST(HandOffChooserTest, FollowsAMachineThatBecomesBusyAndQuietAgain) {
  HandOffChooser chooser;
  double shared = 5e-6;
  const auto cost = [&](bool handedOff) { return handedOff ? shared : 20e-6; };
  EXPECT_GT(Drive(chooser, 12, 200, cost), 190);
  shared = 500e-6;  // a worker waits for a core
  Drive(chooser, 12, 20, cost);
  EXPECT_LT(Drive(chooser, 12, 320, cost), 12);
  shared = 5e-6;
  Drive(chooser, 12, 200, cost);
  EXPECT_GT(Drive(chooser, 12, 100, cost), 90);
}

// Each number of jobs is judged on its own: six wheels may not pay where forty arms do.
TEST(HandOffChooserTest, JudgesEachNumberOfJobsApart) {
  HandOffChooser chooser;
  Drive(chooser, 6, 100, [](bool shared) { return shared ? 30e-6 : 10e-6; });
  Drive(chooser, 40, 100, [](bool shared) { return shared ? 20e-6 : 60e-6; });
  EXPECT_LT(Drive(chooser, 6, 64, [](bool shared) { return shared ? 30e-6 : 10e-6; }), 4);
  EXPECT_GT(Drive(chooser, 40, 64, [](bool shared) { return shared ? 20e-6 : 60e-6; }), 60);
}

}  // namespace
}  // namespace host
