#pragma once
// Everything a renderer needs to know about one camera's view of a frame.

#include <algorithm>

#include <glm/mat4x4.hpp>

#include "host/render/camera.h"
#include "host/render/frustum.h"

namespace host {

struct ViewportRect {
  int x = 0, y = 0, width = 1, height = 1;  // pixels, origin bottom-left
};

// The pixels two rectangles share: no width or no height (0 or less) when they share none.
inline ViewportRect Intersection(const ViewportRect& a, const ViewportRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether two pixel rectangles share a pixel (touching edges share none).
inline bool Overlaps(const ViewportRect& a, const ViewportRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct View {
  const Camera* camera = nullptr;
  ViewportRect viewport;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  Vec3 position{0, 0, 0};
  Vec3 forward{0, 0, 1};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Frustum frustum;

  // Distance used for layer culling: along the view axis, or from the eye when spherical.
  float CullingDistance(const Bounds& worldBox) const;
  // From the eye to the box's nearest point; 0 inside it.
  float DistanceTo(const Bounds& worldBox) const;
};

// The camera's view of a screen of the given size in pixels.
View MakeView(const Camera& camera, int screenWidth, int screenHeight);
// The world matrix of a transform, composed through its parents (exact under non-uniform scale).
glm::mat4 WorldMatrix(const Transform& transform);

}  // namespace host
