#include "host/render/ui_batches.h"

#include <algorithm>

namespace host {
namespace {

bool Touch(const PixelBox& a, const PixelBox& b) {
  return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
}

}  // namespace

std::vector<UiBatch> BatchByShader(const std::vector<UiPiece>& pieces) {
  std::vector<UiBatch> batches;
  std::vector<size_t> batchOf(pieces.size(), 0);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The last batch this piece must not be drawn before.
    size_t after = 0;
    for (size_t j = 0; j < i; ++j) {
      if (Touch(pieces[i].box, pieces[j].box)) after = std::max(after, batchOf[j]);
    }
    size_t chosen = after;
    while (chosen < batches.size() && batches[chosen].shader != pieces[i].shader) ++chosen;
    if (chosen == batches.size()) batches.push_back({pieces[i].shader, {}});
    batches[chosen].pieces.push_back(i);
    batchOf[i] = chosen;
  }
  return batches;
}

}  // namespace host
