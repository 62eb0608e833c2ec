#pragma once
// A top-down picture of the track layout, for the designer: ground heights in grey, the road in
// brown, checkpoint gates as yellow dots, the finish in red, the start grid in blue and the
// waypoints in green. North (+z) is at the top.

#include <cstdint>
#include <vector>

#include "scenes/track/track_layout.h"

namespace scenes {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  ///< 3 bytes a pixel, rows from the top

  void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b);
};

RgbImage DrawTrackMap(const TrackLayout& layout, int pixelsPerSide);

}  // namespace scenes
