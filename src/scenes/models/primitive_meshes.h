#pragma once
// Unit primitives the models are assembled from, generated once and shared: they are only ever
// copied into assembled meshes, never changed.

#include "host/render/mesh.h"

namespace scenes::primitives {

const host::Mesh& UnitBox();       ///< 1 x 1 x 1, centred
const host::Mesh& UnitCylinder();  ///< radius 0.5, along y from -0.5 to 0.5
const host::Mesh& UnitSphere();    ///< radius 0.5
// The same two with a fraction of the faces, for things seen from far off.
const host::Mesh& CoarseUnitCylinder();
const host::Mesh& CoarseUnitSphere();

// A capsule of the given radius whose two cap centres lie `length` apart along y, centred.
host::MeshPtr Capsule(float radius, float length);

}  // namespace scenes::primitives
