#include "host/physics/terrain.h"

#include "host/core/scene_object.h"

namespace host {

Vec3 Terrain::GetPosition() const { return transform().position(); }

float Terrain::SampleHeight(const Vec3& worldPosition) const {
  const Vec3 local = worldPosition - GetPosition();
  const Vec3& size = data_.size();
  // For a tile 100 m wide based at x = 200, world x 250 becomes 0.5.
  return data_.GetInterpolatedHeight(local.x / size.x, local.z / size.z);
}

void Terrain::SetNeighbors(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom) {
  // Links are one-way: the neighbours' own links must be set on them separately.
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

void Terrain::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
