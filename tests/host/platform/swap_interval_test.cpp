// The swap interval follows the quality settings' v-sync; a driver that declines is named once
// however often the setting flips (a level's start flips it off and on again).

#include "host/platform/swap_interval.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/core/log.h"

namespace host {
namespace {

constexpr const char* kDeclined = "v-sync setting declined by the driver";

class SwapIntervalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogBuffer::SetEcho(false);
    LogBuffer::Clear();
  }
  void TearDown() override { LogBuffer::Clear(); }

  std::vector<int> asked_;
  bool accepts_ = true;
  SwapIntervalFollower follower_{[this](int interval) {
    asked_.push_back(interval);
    return accepts_ || interval == 0;  // like a driver that can only switch v-sync off
  }};
};

TEST_F(SwapIntervalTest, TheDriverIsAskedOnlyWhenTheWishChanges) {
  for (int wanted : {1, 1, 0, 0, 1}) follower_.Follow(wanted);
  EXPECT_EQ(asked_, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(LogBuffer::Count(kDeclined), 0u);
}

TEST_F(SwapIntervalTest, ADeclineIsNamedOnceHoweverOftenTheSettingFlips) {
  accepts_ = false;
  for (int wanted : {1, 0, 1, 0, 1, 0, 1, 0, 1}) follower_.Follow(wanted);
  EXPECT_EQ(asked_.size(), 9u) << "each change is still asked for: a driver may take it later";
  EXPECT_EQ(LogBuffer::Count(kDeclined), 1u);
}

}  // namespace
}  // namespace host
