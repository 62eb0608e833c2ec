#include "host/ui/minimap_overlay.h"

#include <algorithm>

#include "host/ui/segment_clip.h"

namespace host {
namespace {

constexpr float kInset = 6;  // canvas units between the map's edge and what it draws

UiRect Inset(const UiRect& r, float by) { return {r.min + Vec2{by, by}, r.max - Vec2{by, by}}; }

Vec2 XZ(const Vec3& v) { return {v.x, v.z}; }

}  // namespace

MinimapOverlay::MinimapOverlay() {
  color = {0.05f, 0.07f, 0.1f, 0.55f};  // the map's backing
  raycastTarget = false;                // touches pass through to the controls under it
}

// The tracked transform wins; without one the middle of the route's bounding box is used, and with
// no route either, the world origin.
Vec2 MinimapOverlay::centre() const {
  if (const Transform* player = playerTransform.Get()) return XZ(player->position());
  if (route.empty()) return {0, 0};
  // Nothing tracked yet: frame the whole route.
  Vec2 low = route.front(), high = route.front();
  for (const Vec2& p : route) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return (low + high) * 0.5f;
}

Vec2 MinimapOverlay::MapPoint(const UiRect& rect, Vec2 worldXZ) const {
  const Vec2 size = rect.max - rect.min;
  // The shorter side sets the scale for both axes, so distances are not distorted. In a 300 x 200
  // rectangle with viewRadius 150 a metre is 100 / 150 = 0.67 units, and a point 150 m north lands
  // on the top edge. The floor of 1 keeps a zero radius from dividing by zero.
  const float unitsPerMetre = std::min(size.x, size.y) * 0.5f / std::max(viewRadius, 1.0f);
  // +x to the right and +z (north) up, as the world is seen from above.
  return (rect.min + rect.max) * 0.5f + (worldXZ - centre()) * unitsPerMetre;
}

void MinimapOverlay::PaintRoute(const UiRect& rect, UiDrawList& out) const {
  if (route.size() < 2) return;
  const UiRect inner = Inset(rect, kInset);
  for (size_t i = 0; i < route.size(); ++i) {
    Vec2 a = MapPoint(rect, route[i]);
    Vec2 b = MapPoint(rect, route[(i + 1) % route.size()]);  // the route is closed
    // Clipping moves a and b to the inset border, so a line that is partly outside still shows its
    // inner part.
    if (!ClipSegment(inner, a, b)) continue;
    UiDrawCommand line;
    line.kind = UiDrawCommand::Kind::Line;
    line.from = a;
    line.to = b;
    line.thickness = 4;
    line.color = routeColor * tint;
    out.commands.push_back(std::move(line));
  }
}

void MinimapOverlay::PaintDot(const UiRect& rect, Vec2 worldXZ, float radius, const Color& dotColor,
                              UiDrawList& out) const {
  const Vec2 p = MapPoint(rect, worldXZ);
  if (!Inset(rect, kInset).Contains(p)) return;
  UiDrawCommand dot;
  dot.kind = UiDrawCommand::Kind::Circle;
  dot.rect = {p - Vec2{radius, radius}, p + Vec2{radius, radius}};
  dot.color = dotColor * tint;
  out.commands.push_back(std::move(dot));
}

void MinimapOverlay::Paint(const UiRect& rect, UiDrawList& out) const {
  UiDrawCommand backing;
  backing.kind = UiDrawCommand::Kind::Quad;
  backing.rect = rect;
  backing.color = DrawColor();
  backing.cornerRadius = 14;
  out.commands.push_back(std::move(backing));
  PaintRoute(rect, out);
  for (const TransformRef& competitor : competitors) {
    const Transform* t = competitor.Get();
    if (t && t->gameObject().activeInHierarchy()) PaintDot(rect, XZ(t->position()), 6, competitorColor, out);
  }
  if (const Transform* player = playerTransform.Get()) {
    // Goes in ahead of the 7-unit dot, which then covers all but a 3-unit rim.
    PaintDot(rect, XZ(player->position()), 10, colors::kWhite, out);  // a ring makes it stand out
    PaintDot(rect, XZ(player->position()), 7, playerColor, out);
    const Vec3 heading = player->forward();
    UiDrawCommand nose;
    nose.kind = UiDrawCommand::Kind::Line;
    nose.from = MapPoint(rect, XZ(player->position()));
    // The tiny x offset keeps normalize from dividing by zero when the player faces straight up or
    // down. The line is 16 units long whatever the map scale.
    nose.to = nose.from + glm::normalize(Vec2{heading.x, heading.z} + Vec2{1e-6f, 0}) * 16.0f;
    nose.thickness = 3;
    nose.color = playerColor * tint;
    out.commands.push_back(std::move(nose));
  }
}

void MinimapOverlay::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
