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

// The quicker way takes nearly every call; the probes of the other way grow rarer while they
// keep confirming it (at the longest wait, about four in 4096 calls), but never stop.
TEST(HandOffChooserTest, KeepsToTheQuickerWayAndProbesTheOtherLessAndLessOften) {
  struct Case {
    double alone, shared;
  };
  for (const Case& c : {Case{10e-6, 30e-6}, Case{40e-6, 15e-6}}) {
    HandOffChooser chooser;
    const auto cost = [&](bool shared) { return shared ? c.shared : c.alone; };
    const bool handOffPays = c.shared < c.alone * HandOffChooser::kMargin;
    Drive(chooser, 6, 4000, cost);
    const int calls = 4 * static_cast<int>(HandOffChooser::kLongestWait);
    const int handedOff = Drive(chooser, 6, calls, cost);
    const int otherWay = handOffPays ? calls - handedOff : handedOff;
    EXPECT_GE(otherWay, 3) << c.alone << " alone, " << c.shared << " shared";
    EXPECT_LE(otherWay, 5) << c.alone << " alone, " << c.shared << " shared";
  }
}

// Jobs run on a worker leave their data in its cache, which the calling thread fetches back
// after the call: workers a little quicker within the call are slower for the run.
TEST(HandOffChooserTest, WorkersOnlyALittleQuickerAreNotHandedTheJobs) {
  HandOffChooser chooser;
  const int handedOff = Drive(chooser, 6, 2000, [](bool shared) { return shared ? 7e-6 : 10e-6; });
  EXPECT_LE(handedOff, 8);  // the first look and the probes at 32, 64 ... 1024 calls
}

// The workers were quicker until the machine got busy: the shared calls slow down and the pool
// goes back to the calling thread at once; when the machine quietens a probe brings it back.
TEST(HandOffChooserTest, FollowsAMachineThatBecomesBusyAndQuietAgain) {
  HandOffChooser chooser;
  double shared = 5e-6;
  const auto cost = [&](bool handedOff) { return handedOff ? shared : 20e-6; };
  EXPECT_GT(Drive(chooser, 12, 200, cost), 190);
  shared = 500e-6;  // a worker waits for a core
  EXPECT_LE(Drive(chooser, 12, 20, cost), 2);
  EXPECT_LE(Drive(chooser, 12, 320, cost), 4);
  shared = 5e-6;
  Drive(chooser, 12, static_cast<int>(HandOffChooser::kLongestWait), cost);
  EXPECT_GT(Drive(chooser, 12, 100, cost), 90);
}

// Each number of jobs is judged on its own: six wheels may not pay where forty arms do.
TEST(HandOffChooserTest, JudgesEachNumberOfJobsApart) {
  HandOffChooser chooser;
  Drive(chooser, 6, 100, [](bool shared) { return shared ? 30e-6 : 10e-6; });
  Drive(chooser, 40, 100, [](bool shared) { return shared ? 20e-6 : 60e-6; });
  EXPECT_LE(Drive(chooser, 6, 64, [](bool shared) { return shared ? 30e-6 : 10e-6; }), 1);
  EXPECT_GE(Drive(chooser, 40, 64, [](bool shared) { return shared ? 20e-6 : 60e-6; }), 63);
}

}  // namespace
}  // namespace host
