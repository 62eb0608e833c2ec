/*
 * Paints the layout in two passes: each pixel is first turned into a world point and coloured as
 * road or ground, then the markers are stamped on top. Both passes share one MapFrame, which keeps
 * markers aligned with the ground. Later markers cover earlier ones, so the drawing order shows in
 * the picture.
 */
#include "scenes/track/track_map_image.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

constexpr Rgb kRoad{150, 100, 55};
constexpr Rgb kCheckpoint{250, 215, 40};
constexpr Rgb kFinish{230, 40, 40};
constexpr Rgb kGridSlot{60, 120, 250};
constexpr Rgb kWaypoint{40, 200, 80};

// Maps world (x, z) to pixels and back; the world square fills the image.
struct MapFrame {
  host::Vec2 origin;
  float worldSize;
  int pixels;

  // Returns the pixel's centre, hence the added half. Rows run down while z runs up: for a 1000 m
  // world with origin (-500, -500) and 500 pixels, pixel (0, 0) lies at x = -499, z = 499.
  host::Vec2 World(int px, int py) const {
    const float scale = worldSize / static_cast<float>(pixels);
    return {origin.x + (static_cast<float>(px) + 0.5f) * scale, origin.y + worldSize - (static_cast<float>(py) + 0.5f) * scale};
  }
  void Pixel(const host::Vec3& world, int& px, int& py) const {
    const float scale = static_cast<float>(pixels) / worldSize;
    // A bare cast would round -0.5 to 0 and pull a point just outside the map onto its edge pixel;
    // floor gives -1.
    px = static_cast<int>(std::floor((world.x - origin.x) * scale));
    py = static_cast<int>(std::floor((origin.y + worldSize - world.z) * scale));
  }
};

// Grey by height, lit from the north-west so the hills read as hills.
Rgb Ground(const TerrainHeights& terrain, host::Vec2 p, float metresPerPixel) {
  const float h = terrain.HeightAt(p.x, p.y);
  // The lower limit avoids a division by zero on perfectly flat ground.
  const float range = std::max(terrain.maxHeight - terrain.minHeight, 1e-3f);
  const float level = (h - terrain.minHeight) / range;
  const float d = std::max(metresPerPixel, 1.0f);
  const float slopeX = (terrain.HeightAt(p.x + d, p.y) - terrain.HeightAt(p.x - d, p.y)) / (2 * d);
  const float slopeZ = (terrain.HeightAt(p.x, p.y + d) - terrain.HeightAt(p.x, p.y - d)) / (2 * d);
  const float shade = std::clamp(1.0f + 1.5f * (slopeZ - slopeX), 0.6f, 1.3f);
  // Clamped before the cast, since the highest ground at the strongest shade gives 210 x 1.3 =
  // 273, too much for a byte.
  const auto grey = static_cast<uint8_t>(std::clamp((60.0f + 150.0f * level) * shade, 0.0f, 255.0f));
  return {grey, grey, grey};
}

void Dot(RgbImage& image, const MapFrame& frame, const host::Vec3& at, int radius, Rgb colour) {
  int cx = 0, cy = 0;
  frame.Pixel(at, cx, cy);
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      // Keeps a disc out of the square being scanned. Set ignores pixels outside the image, so
      // markers near the border need no clipping here.
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) image.Set(x, y, colour.r, colour.g, colour.b);
    }
  }
}

}  // namespace

void RgbImage::Set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Widened before multiplying, so the index of a large image does not overflow int.
  const size_t k = (static_cast<size_t>(y) * width + x) * 3;
  pixels[k] = r;
  pixels[k + 1] = g;
  pixels[k + 2] = b;
}

RgbImage DrawTrackMap(const TrackLayout& layout, int pixelsPerSide) {
  const MapFrame frame{layout.config.terrain.origin, layout.config.terrain.worldSize(), pixelsPerSide};
  const float metresPerPixel = frame.worldSize / static_cast<float>(pixelsPerSide);
  const float halfWidth = 0.5f * layout.config.road.width;
  RgbImage image{pixelsPerSide, pixelsPerSide, std::vector<uint8_t>(static_cast<size_t>(pixelsPerSide) * pixelsPerSide * 3)};
  for (int py = 0; py < pixelsPerSide; ++py) {
    for (int px = 0; px < pixelsPerSide; ++px) {
      const host::Vec2 p = frame.World(px, py);
      const bool road = layout.centreline.Project(p.x, p.y, 2.0f * halfWidth).fromCentre <= halfWidth;
      const Rgb c = road ? kRoad : Ground(layout.terrain, p, metresPerPixel);
      image.Set(px, py, c.r, c.g, c.b);
    }
  }
  // Marker radius grows with the image: 800 pixels give 5, and anything below 480 gives 2.
  const int dot = std::max(2, pixelsPerSide / 160);
  for (const host::Vec3& w : layout.waypoints) Dot(image, frame, w, std::max(1, dot / 2), kWaypoint);
  // The first waypoint is drawn again at full radius to mark the start of the route; front() needs
  // a non-empty list.
  Dot(image, frame, layout.waypoints.front(), dot, kWaypoint);
  for (const RouteStation& slot : layout.startGrid) Dot(image, frame, slot.position, std::max(1, dot / 2), kGridSlot);
  for (const RouteStation& gate : layout.checkpoints) Dot(image, frame, gate.position, dot, kCheckpoint);
  Dot(image, frame, layout.finish.position, dot, kFinish);
  return image;
}

}  // namespace scenes
