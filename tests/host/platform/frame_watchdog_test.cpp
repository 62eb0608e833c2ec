#include "host/platform/frame_watchdog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

using host::FrameWatchdog;

// A clock the test moves, and a record of what the watchdog's thread reported.
struct Harness {
  std::atomic<double> now{100.0};
  std::mutex mutex;
  std::condition_variable reported;
  std::vector<std::string> stalls;

  FrameWatchdog Make(double limit) {
    return FrameWatchdog(limit, [this] { return now.load(); }, [this](const std::string& line) {
      std::lock_guard lock(mutex);
      stalls.push_back(line);
      reported.notify_all();
    });
  }
  // Waits (in real time, generously) for the thread to report; false when it never did.
  bool WaitForStall(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex);
    return reported.wait_for(lock, patience, [this] { return !stalls.empty(); });
  }
};

TEST(FrameWatchdogTest, AFrameThatEndedOverTheLimitGivesTheLine) {
  Harness h;
  FrameWatchdog watchdog = h.Make(0.5);
  const std::pair<long, double> cases[] = {{0, 30.0}, {1, 0.5}, {2, 0.2}};
  for (auto [frame, seconds] : cases) {
    watchdog.FrameBegins(frame);
    EXPECT_FALSE(watchdog.FrameEnded(frame, seconds)) << "frame " << frame;
  }
  watchdog.FrameBegins(3);
  EXPECT_EQ(watchdog.FrameEnded(3, 0.75).value_or(""), "frame 3 took 0.750 s (limit 0.5 s)");
}

TEST(FrameWatchdogTest, AFrameStillRunningOverTheLimitIsReportedFromTheThread) {
  Harness h;
  FrameWatchdog watchdog = h.Make(0.05);
  watchdog.FrameBegins(7);
  h.now = 100.04;
  EXPECT_FALSE(h.WaitForStall(std::chrono::milliseconds(100))) << "still within the limit";
  h.now = 102.5;
  ASSERT_TRUE(h.WaitForStall(std::chrono::seconds(10)));
  EXPECT_EQ(h.stalls.front(), "frame 7 took 2.500 s and has not ended (limit 0.05 s)");
}

TEST(FrameWatchdogTest, TheFirstFrameAndTheTimeBetweenFramesAreNotWatched) {
  Harness h;
  FrameWatchdog watchdog = h.Make(0.05);
  watchdog.FrameBegins(0);
  h.now = 200.0;  // a slow first frame: the scene is built, shaders compile
  EXPECT_FALSE(h.WaitForStall(std::chrono::milliseconds(150)));
  watchdog.FrameEnded(0, 100.0);
  h.now = 400.0;  // between frames, e.g. the run has ended
  EXPECT_FALSE(h.WaitForStall(std::chrono::milliseconds(150)));
}

// Only the real clock and the default action: the process ends with exit code 1 and the line.
TEST(FrameWatchdogDeathTest, AStalledFrameEndsTheProcessWithExitCodeOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FrameWatchdog watchdog(0.05);
        watchdog.FrameBegins(4);
        std::this_thread::sleep_for(std::chrono::seconds(30));
      },
      ::testing::ExitedWithCode(1), "frame 4 took 0\\.[0-9]+ s and has not ended");
}

}  // namespace
