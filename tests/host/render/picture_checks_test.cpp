/*
 * Tries the picture checks on small images painted in memory, so no renderer is needed. The checks
 * return nothing when a picture passes and a description of the problem when it fails, and the
 * tests read both outcomes. Landscape() is the picture that passes; the failing ones are mostly
 * spoilt copies of it or flat fills.
 */
#include "host/render/picture_checks.h"

#include <gtest/gtest.h>

#include "host/math/noise.h"
#include "support/temp_folder.h"

namespace {

using host::RgbaImage;

// Channels are given as 0..255, not 0..1, and alpha is left at 255.
RgbaImage Filled(int width, int height, glm::vec3 rgb) {
  RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>(rgb[c]);
  }
  return image;
}

// x1 and y1 are exclusive. Nothing is clipped, so the rectangle must lie within the image.
void Paint(RgbaImage& image, int x0, int y0, int x1, int y1, glm::vec3 rgb) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(rgb[c]);
    }
  }
}

// A picture the way the level looks: pale blue sky over green and brown ground, a dark panel.
RgbaImage Landscape() {
  // Painted back to front, later rectangles covering earlier ones: sky in rows 0 to 39, ground
  // below, then a brown strip and the dark panel on it.
  RgbaImage image = Filled(160, 90, {150, 180, 215});
  Paint(image, 0, 40, 160, 90, {95, 125, 60});
  Paint(image, 60, 50, 100, 90, {140, 110, 75});
  Paint(image, 60, 75, 100, 88, {42, 51, 60});
  return image;
}

// Copies whole rows, so left and right stay as they are: of 90 rows, row 0 goes to row 89.
RgbaImage UpsideDown(const RgbaImage& image) {
  RgbaImage flipped = image;
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.rgba[y * row], row, &flipped.rgba[(image.height - 1 - y) * row]);
  }
  return flipped;
}

TEST(PictureChecks, ALandscapeIsASceneWithItsSkyAbove) {
  EXPECT_EQ(host::NotARenderedScene(Landscape()), std::nullopt);
  EXPECT_EQ(host::NoSkyAboveGround(Landscape()), std::nullopt);
}

TEST(PictureChecks, BlackFlatAndNoisyPicturesAreNotScenes) {
  RgbaImage noise = Filled(160, 90, {0, 0, 0});
  // A fixed seed gives the same noise on each run.
  host::math::Random random(3);
  for (uint8_t& byte : noise.rgba) byte = static_cast<uint8_t>(random.Range(0, 256));
  RgbaImage mostlyBlack = Landscape();
  // Blackens 60 of the 90 rows, so a picture that still shows some ground must also be called
  // black.
  Paint(mostlyBlack, 0, 0, 160, 60, {0, 0, 0});
  const std::pair<RgbaImage, const char*> cases[] = {
      {Filled(160, 90, {0, 0, 0}), "black"},
      {mostlyBlack, "black"},
      {Filled(160, 90, {128, 128, 128}), "flat"},
      {noise, "noise"},
  };
  for (const auto& [picture, word] : cases) {
    const auto problem = host::NotARenderedScene(picture);
    ASSERT_TRUE(problem.has_value()) << word;
    // The word ties each picture to its own fault; being rejected for another reason is not
    // enough.
    EXPECT_NE(problem->find(word), std::string::npos) << *problem;
  }
}

TEST(PictureChecks, AnUpsideDownOrSkylessPictureHasNoSkyAboveTheGround) {
  EXPECT_TRUE(host::NoSkyAboveGround(UpsideDown(Landscape())).has_value());
  EXPECT_TRUE(host::NoSkyAboveGround(Filled(160, 90, {95, 125, 60})).has_value());
}

TEST(PictureChecks, RegionColourIsTheMeanWithinTheTolerance) {
  const RgbaImage image = Landscape();
  // Regions are fractions of the picture's size. This one lies 2 pixels inside the panel on each
  // side, so no neighbouring colour enters the mean.
  const host::PictureRegion panel{62.0f / 160, 77.0f / 90, 98.0f / 160, 86.0f / 90};
  EXPECT_EQ(host::RegionNotOfColor(image, panel, {42, 51, 60}, 2), std::nullopt);
  // Red is 8 away from the panel's 42, inside the tolerance of 10.
  EXPECT_EQ(host::RegionNotOfColor(image, panel, {50, 51, 60}, 10), std::nullopt);
  const auto off = host::RegionNotOfColor(image, panel, {224, 122, 46}, 12);
  ASSERT_TRUE(off.has_value());
  // The message must give the colour that was measured, not just the one expected.
  EXPECT_NE(off->find("(42, 51, 60)"), std::string::npos) << *off;
}

TEST(PictureChecks, TheSamePictureTwiceIsFrozen) {
  const RgbaImage a = Landscape();
  RgbaImage b = a;
  EXPECT_TRUE(host::PicturesTooAlike(a, b, 1.0).has_value());
  // Repaints the left half, which lifts the mean difference well above the limit of 1.
  Paint(b, 0, 0, 80, 90, {200, 40, 40});
  EXPECT_EQ(host::PicturesTooAlike(a, b, 1.0), std::nullopt);
  EXPECT_GT(host::MeanDifference(a, b), 30.0);
}

TEST(PictureChecks, APngReadsBackAsWritten) {
  testing_support::TempFolder folder("pictures");
  const RgbaImage written = Landscape();
  ASSERT_TRUE(host::WritePng(folder.path() / "p.png", written));
  RgbaImage read;
  ASSERT_TRUE(host::ReadPng(folder.path() / "p.png", read));
  EXPECT_EQ(read.width, written.width);
  // PNG is lossless, so the bytes must match exactly, alpha included.
  EXPECT_EQ(read.rgba, written.rgba);
  EXPECT_FALSE(host::ReadPng(folder.path() / "missing.png", read));
}

}  // namespace
