#include "host/render/flush_pacer.h"

namespace host {

bool FlushPacer::BeforeDraw(size_t triangles) {
  if (budget_ == 0) return false;
  const bool handOver = gathered_ >= budget_;
  if (handOver) gathered_ = 0;
  gathered_ += triangles;
  return handOver;
}

}  // namespace host
