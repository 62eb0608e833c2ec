#pragma once
// Checks on rendered pictures that tell a real frame of the game from a broken one: black or
// flat (nothing drawn, a cleared buffer), garbled (noise from memory nobody drew into), frozen
// (the same picture again), upside down or without its sky, a user interface in the wrong
// colours. Each check returns what is wrong, or nothing when the picture passes.

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "host/render/rgba_image.h"

namespace host {

// A part of a picture in fractions of its size, from the top-left corner, so a check holds at
// any resolution.
struct PictureRegion {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

glm::vec3 MeanColor(const RgbaImage& image, const PictureRegion& region);  ///< 0..255 per channel
// Mean absolute difference of two pictures of the same size, 0..255 over all channels.
double MeanDifference(const RgbaImage& a, const RgbaImage& b);

// Something drawn: enough spread of brightness, not mostly black, and smooth between
// neighbouring pixels the way rendered surfaces are (noise is not).
std::optional<std::string> NotARenderedScene(const RgbaImage& image);
// The top of the picture is sky: brighter and bluer than the lower middle, where the ground is.
std::optional<std::string> NoSkyAboveGround(const RgbaImage& image);
// The region's mean colour is within `tolerance` (0..255, largest channel difference) of `rgb`.
std::optional<std::string> RegionNotOfColor(const RgbaImage& image, const PictureRegion& region, glm::vec3 rgb,
                                            float tolerance);
// The two pictures differ by at least `minimum` on average (a frozen frame does not).
std::optional<std::string> PicturesTooAlike(const RgbaImage& a, const RgbaImage& b, double minimum);

// Reads a PNG written by a screenshot; false when the file cannot be read.
bool ReadPng(const std::filesystem::path& path, RgbaImage& out);

}  // namespace host
