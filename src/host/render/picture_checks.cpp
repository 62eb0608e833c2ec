/*
 * Measures RGBA pictures and turns the numbers into verdicts. MeanColor averages a region and
 * MeanDifference compares two whole pictures; the checks hold such figures against limits and
 * return a sentence naming the problem, or nullopt for a pass. ReadPng fills the image the checks
 * work on. Nothing is kept between calls, so the checks can run in any order.
 */
#include "host/render/picture_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <stb/stb_image.h>

namespace host {
namespace {

// Measured on Level1's pictures: brightness spread 40..70, neighbour steps 3..12; a cleared or
// black frame has no spread, noise steps about 85.
constexpr double kMinimumSpread = 12.0;
constexpr double kMaximumNeighbourStep = 30.0;
constexpr double kMaximumBlackShare = 0.5;
// On the 0..255 luminance scale. The comparison is strict and applies to single pixels, while
// kMaximumBlackShare limits how many of them a picture may hold.
constexpr float kNearBlack = 12.0f;

float Luminance(const uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; }

// Half-open bounds: x1 and y1 are the first column and row outside the region, so x1 - x0 is its
// width.
struct PixelRange {
  int x0, y0, x1, y1;
};

// Rounds each fraction to the nearest pixel edge and clamps it to the picture: 0.25..0.75 of a 200
// pixel width gives columns 50 to 149.
PixelRange Pixels(const RgbaImage& image, const PictureRegion& r) {
  const auto at = [](float f, int size) { return std::clamp(static_cast<int>(std::lround(f * size)), 0, size); };
  PixelRange p{at(r.x0, image.width), at(r.y0, image.height), at(r.x1, image.width), at(r.y1, image.height)};
  // Widens a region that rounds to nothing to one pixel, so there is something to average. The
  // inner min keeps it inside the picture, so a region starting at the far edge stays empty.
  p.x1 = std::max(p.x1, std::min(p.x0 + 1, image.width));
  p.y1 = std::max(p.y1, std::min(p.y0 + 1, image.height));
  return p;
}

std::string Rgb(glm::vec3 c) { return fmt::format("({:.0f}, {:.0f}, {:.0f})", c.r, c.g, c.b); }

}  // namespace

glm::vec3 MeanColor(const RgbaImage& image, const PictureRegion& region) {
  const PixelRange p = Pixels(image, region);
  // Summed in doubles, since a float stops counting exactly past about 16.7 million, which a large
  // picture exceeds.
  glm::dvec3 sum(0.0);
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) {
      const uint8_t* px = image.At(x, y);
      sum += glm::dvec3(px[0], px[1], px[2]);
    }
  }
  const double count = static_cast<double>(p.x1 - p.x0) * (p.y1 - p.y0);
  // An empty region yields black instead of a division by zero.
  return count > 0 ? glm::vec3(sum / count) : glm::vec3(0.0f);
}

// Returns 0 for pictures of unequal size as well as for equal ones, so a caller that must tell
// these apart compares the sizes first.
double MeanDifference(const RgbaImage& a, const RgbaImage& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 0.0;
  double sum = 0.0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) sum += std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
  }
  // Four bytes per pixel but three compared channels, as alpha is left out. Two pixels, one of
  // them off by 30 in each channel, give 90 / 6 = 15.
  return sum / (static_cast<double>(a.rgba.size()) / 4.0 * 3.0);
}

std::optional<std::string> NotARenderedScene(const RgbaImage& image) {
  // Two columns are the least that have a neighbour step; with one, the division by width - 1
  // below would be by zero.
  if (image.width < 2 || image.height < 2) return "the picture is empty";
  double sum = 0, squares = 0, steps = 0;
  size_t black = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float l = Luminance(image.At(x, y));
      sum += l;
      squares += static_cast<double>(l) * l;
      if (l < kNearBlack) ++black;
      // Steps are taken along rows only, so each row adds width - 1 of them.
      if (x > 0) steps += std::abs(l - Luminance(image.At(x - 1, y)));
    }
  }
  const double count = static_cast<double>(image.width) * image.height;
  const double mean = sum / count;
  // Standard deviation as the root of mean square minus squared mean: half the pixels at 0 and
  // half at 100 give sqrt(5000 - 2500) = 50. Rounding can push a flat picture's difference just
  // below zero, and the max keeps the root from becoming NaN.
  const double spread = std::sqrt(std::max(0.0, squares / count - mean * mean));
  const double step = steps / (static_cast<double>(image.width - 1) * image.height);
  // Tested before the spread, because a black picture is flat too and this message says more.
  if (black / count > kMaximumBlackShare) return fmt::format("{:.0f}% of the picture is black", 100.0 * black / count);
  if (spread < kMinimumSpread) return fmt::format("the picture is flat (brightness spread {:.1f})", spread);
  if (step > kMaximumNeighbourStep) return fmt::format("the picture is noise (neighbour step {:.1f})", step);
  return std::nullopt;
}

std::optional<std::string> NoSkyAboveGround(const RgbaImage& image) {
  const glm::vec3 sky = MeanColor(image, {0.0f, 0.0f, 1.0f, 0.12f});
  const glm::vec3 ground = MeanColor(image, {0.25f, 0.55f, 0.75f, 0.75f});
  // A sky of (140, 170, 210) has blueness 55 and brightness 173; a ground of (170, 150, 120) has
  // -40 and 147. That passes: 55 is above -32, and 173 is above 103.
  const auto blueness = [](glm::vec3 c) { return c.b - (c.r + c.g) / 2.0f; };
  const auto brightness = [](glm::vec3 c) { return (c.r + c.g + c.b) / 3.0f; };
  // The top band also holds the HUD's dark cards (minimap, timers, pause button), which pull its
  // mean down; a dark or missing sky still fails, since it falls far below the ground's brightness.
  if (blueness(sky) > blueness(ground) + 8.0f && brightness(sky) > 0.7f * brightness(ground)) return std::nullopt;
  return fmt::format("no sky above the ground: top {} against lower middle {}", Rgb(sky), Rgb(ground));
}

std::optional<std::string> RegionNotOfColor(const RgbaImage& image, const PictureRegion& region, glm::vec3 rgb,
                                            float tolerance) {
  const glm::vec3 mean = MeanColor(image, region);
  const glm::vec3 off = glm::abs(mean - rgb);
  // The channel furthest off decides, and a difference equal to the tolerance still passes.
  if (std::max({off.r, off.g, off.b}) <= tolerance) return std::nullopt;
  return fmt::format("region mean {} is not within {:.0f} of {}", Rgb(mean), tolerance, Rgb(rgb));
}

std::optional<std::string> PicturesTooAlike(const RgbaImage& a, const RgbaImage& b, double minimum) {
  // Must come before MeanDifference, whose 0 for unequal sizes would read as a frozen frame.
  if (a.width != b.width || a.height != b.height) return std::nullopt;  // different pictures by size alone
  const double difference = MeanDifference(a, b);
  if (difference >= minimum) return std::nullopt;
  return fmt::format("the pictures differ by {:.2f} on average, less than {}", difference, minimum);
}

bool ReadPng(const std::filesystem::path& path, RgbaImage& out) {
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb expand the pixels to RGBA whatever the file holds, which the size
  // computed below relies on; `channels` only receives the file's own count.
  stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) return false;
  out.width = width;
  out.height = height;
  // Copies the pixels, so stb's buffer can be freed right after. A failed load returns earlier and
  // leaves `out` as it was.
  out.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace host
