#include "host/render/ui_occluders.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace host {
namespace {

// The pixels whose whole square lies inside [lo, hi] on both axes; these are the pixels whose
// centre lies at least half a pixel inside the edge, where the interface's shape is fully opaque.
void AddWholePixels(size_t command, glm::vec2 lo, glm::vec2 hi, std::vector<UiCover>& out) {
  const int x0 = static_cast<int>(std::ceil(lo.x)), y0 = static_cast<int>(std::ceil(lo.y));
  const int x1 = static_cast<int>(std::floor(hi.x)), y1 = static_cast<int>(std::floor(hi.y));
  if (x1 > x0 && y1 > y0) out.push_back({command, {x0, y0, x1 - x0, y1 - y0}});
}

bool IsOpaqueQuad(const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Quad && c.color.a >= 1.0f; }

}  // namespace

std::vector<ViewportRect> OpaqueUiRects(const UiDrawList& list, size_t first, size_t last, int width, int height) {
  std::vector<ViewportRect> rects;
  for (const UiCover& cover : OpaqueUiCovers(list, first, last, width, height)) rects.push_back(cover.rect);
  return rects;
}

std::vector<UiCover> OpaqueUiCovers(const UiDrawList& list, size_t first, size_t last, int width, int height) {
  std::vector<UiCover> covers;
  const glm::vec2 canvas = glm::max(list.canvasSize, glm::vec2(1.0f));
  const glm::vec2 scale(static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y);
  const glm::vec2 frameLo(0.0f), frameHi(static_cast<float>(width), static_cast<float>(height));
  for (size_t i = first; i < last && i < list.commands.size(); ++i) {
    const UiDrawCommand& c = list.commands[i];
    if (!IsOpaqueQuad(c)) continue;
    // Clipped to the frame, as the quad is when drawn; the corners stay where the shape has them.
    const glm::vec2 lo = c.rect.min * scale, hi = c.rect.max * scale;
    const glm::vec2 half = (hi - lo) * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) continue;
    // The same radius the interface's shader rounds the quad with.
    const float radius = std::clamp(c.cornerRadius * std::min(scale.x, scale.y), 0.0f, std::min(half.x, half.y));
    const glm::vec2 across(radius, 0.0f), down(0.0f, radius);
    AddWholePixels(i, glm::max(lo + across, frameLo), glm::min(hi - across, frameHi), covers);
    if (radius > 0.0f) AddWholePixels(i, glm::max(lo + down, frameLo), glm::min(hi - down, frameHi), covers);
  }
  return covers;
}

}  // namespace host
