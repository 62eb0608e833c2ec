#include "scenes/track/track_map_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stb_image_write.h>

namespace {

int CountPixels(const scenes::RgbImage& image, uint8_t r, uint8_t g, uint8_t b) {
  int count = 0;
  for (size_t k = 0; k < image.pixels.size(); k += 3) {
    if (image.pixels[k] == r && image.pixels[k + 1] == g && image.pixels[k + 2] == b) ++count;
  }
  return count;
}

// Draws the Level1 layout. With DUSTLINE_SHOT_DIR set the picture is also written there as
// track_layout.png, for the designer to look at.
TEST(TrackMapImageTest, DrawsTheRoadAndGatesOfLevel1) {
  const scenes::TrackLayout layout = scenes::LoadTrackLayout(scenes::Level1TrackFile());
  const scenes::RgbImage image = scenes::DrawTrackMap(layout, 1000);

  ASSERT_EQ(image.pixels.size(), 1000u * 1000u * 3u);
  // At one metre a pixel the road covers about its width times its length.
  const float roadArea = layout.config.road.width * layout.centreline.length();
  EXPECT_NEAR(CountPixels(image, 150, 100, 55), roadArea, 0.15f * roadArea);
  EXPECT_GT(CountPixels(image, 250, 215, 40), 0);
  EXPECT_GT(CountPixels(image, 230, 40, 40), 0);

  if (const char* folder = std::getenv("DUSTLINE_SHOT_DIR")) {
    std::filesystem::create_directories(folder);
    const std::string file = (std::filesystem::path(folder) / "track_layout.png").string();
    EXPECT_NE(stbi_write_png(file.c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3), 0);
  }
}

}  // namespace
