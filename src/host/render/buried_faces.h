#pragma once
// Parts of one shape that overlap (a tree's crowns pushed into each other, the top of its trunk
// inside the crown): the triangles of a part that lie wholly inside another part can never be
// seen from outside the shape, yet every frame pays for them.

#include <vector>

#include "host/render/mesh.h"

namespace host {

// Copies of `parts`, all placed in one frame, each closed and convex (generated spheres,
// cylinders and boxes, however stretched and turned), each without the triangles whose corners
// all lie inside another of the parts, and without the vertices only those used. A triangle with
// every corner inside a convex part lies inside it whole.
std::vector<MeshPtr> WithoutBuriedFaces(const std::vector<const Mesh*>& parts);

}  // namespace host
