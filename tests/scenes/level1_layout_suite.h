#pragma once
// A test suite over the shipped Level1 track layout, loaded once for all the suite's tests.

#include <gtest/gtest.h>

#include "scenes/track/track_layout.h"

namespace scenes_test {

class Level1LayoutSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { layout_ = new scenes::TrackLayout(scenes::LoadTrackLayout(scenes::Level1TrackFile())); }
  static void TearDownTestSuite() {
    delete layout_;
    layout_ = nullptr;
  }
  static const scenes::TrackLayout& Layout() { return *layout_; }

 private:
  static inline scenes::TrackLayout* layout_ = nullptr;
};

}  // namespace scenes_test
