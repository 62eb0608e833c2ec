#include "host/render/flush_pacer.h"

#include <cstdlib>

namespace host {
namespace {

// Measured on Level1 at 1280 x 720 with five rasteriser threads: pieces of 6 to 15 thousand
// triangles cut the chase's frame by a fifth, pieces of 3 thousand lose part of that to the
// hand-overs. With no rasteriser threads pieces cost 2-4 % instead.
constexpr size_t kLlvmpipeTrianglesPerPiece = 12000;

long LlvmpipeThreads(const char* lpNumThreads, unsigned processors) {
  const long byDefault = processors > 1 ? static_cast<long>(processors) : 0;
  if (!lpNumThreads) return byDefault;
  char* end = nullptr;
  const long asked = std::strtol(lpNumThreads, &end, 0);
  return end == lpNumThreads ? byDefault : asked;
}

}  // namespace

size_t TrianglesPerPieceFor(std::string_view renderer, const char* lpNumThreads, unsigned processors) {
  if (renderer.find("llvmpipe") == std::string_view::npos) return 0;
  return LlvmpipeThreads(lpNumThreads, processors) > 0 ? kLlvmpipeTrianglesPerPiece : 0;
}

bool FlushPacer::BeforeDraw(size_t triangles) {
  if (budget_ == 0) return false;
  const bool handOver = gathered_ >= budget_;
  if (handOver) gathered_ = 0;
  gathered_ += triangles;
  return handOver;
}

}  // namespace host
