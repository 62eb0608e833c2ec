#include "host/ui/segment_clip.h"

namespace host {

bool ClipSegment(const UiRect& rect, Vec2& a, Vec2& b) {
  const Vec2 d = b - a;
  float enter = 0, leave = 1;
  // Each edge as p * t <= q: the segment's parameter range left inside that edge.
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x - rect.min.x, rect.max.x - a.x, a.y - rect.min.y, rect.max.y - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > enter) enter = t;
    } else if (t < leave) {
      leave = t;
    }
    if (enter > leave) return false;
  }
  const Vec2 start = a + d * enter;
  b = a + d * leave;
  a = start;
  return true;
}

}  // namespace host
