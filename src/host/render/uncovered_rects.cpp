#include "host/render/uncovered_rects.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

using Span = std::pair<int, int>;  // [first, end) along x

// The covered rectangles clipped to the viewport; those left smaller than `minPixels` are dropped.
std::vector<ViewportRect> ClippedTo(const ViewportRect& viewport, const std::vector<ViewportRect>& covered,
                                    int minPixels) {
  std::vector<ViewportRect> clipped;
  for (const ViewportRect& r : covered) {
    const ViewportRect shared = Intersection(r, viewport);
    if (shared.width > 0 && shared.height > 0 &&
        static_cast<long>(shared.width) * shared.height >= std::max(minPixels, 1)) {
      clipped.push_back(shared);
    }
  }
  return clipped;
}

// The stretches of [from, to) that no clipped rectangle crossing row band [y0, y1) covers.
std::vector<Span> OpenSpans(const std::vector<ViewportRect>& clipped, int y0, int y1, int from, int to) {
  std::vector<Span> shut;
  for (const ViewportRect& r : clipped) {
    if (r.y <= y0 && r.y + r.height >= y1) shut.push_back({r.x, r.x + r.width});
  }
  std::sort(shut.begin(), shut.end());
  std::vector<Span> open;
  int x = from;
  for (const Span& s : shut) {
    if (s.first > x) open.push_back({x, s.first});
    x = std::max(x, s.second);
  }
  if (x < to) open.push_back({x, to});
  return open;
}

}  // namespace

std::vector<ViewportRect> UncoveredRects(const ViewportRect& viewport, const std::vector<ViewportRect>& covered,
                                         int minCoveredPixels) {
  const std::vector<ViewportRect> clipped = ClippedTo(viewport, covered, minCoveredPixels);
  if (clipped.empty()) return {viewport};
  // Every covered rectangle starts and ends on one of these rows, so each band between two
  // neighbours is crossed whole or not at all.
  std::vector<int> rows{viewport.y, viewport.y + viewport.height};
  for (const ViewportRect& r : clipped) {
    rows.push_back(r.y);
    rows.push_back(r.y + r.height);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

  std::vector<ViewportRect> out;
  std::vector<Span> previous;            // the band below's open stretches ...
  std::vector<size_t> previousRects;     // ... and the output rectangle each one grows
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const int y0 = rows[i], y1 = rows[i + 1];
    const std::vector<Span> open = OpenSpans(clipped, y0, y1, viewport.x, viewport.x + viewport.width);
    std::vector<size_t> rects;
    for (const Span& s : open) {
      const auto same = std::find(previous.begin(), previous.end(), s);
      if (same != previous.end()) {
        const size_t grown = previousRects[static_cast<size_t>(same - previous.begin())];
        out[grown].height += y1 - y0;
        rects.push_back(grown);
      } else {
        rects.push_back(out.size());
        out.push_back({s.first, y0, s.second - s.first, y1 - y0});
      }
    }
    previous = open;
    previousRects = std::move(rects);
  }
  return out;
}

}  // namespace host
