#pragma once
// Unit primitives the models are assembled from, generated once and shared: they are only ever
// copied into assembled meshes, never changed. Each comes at two levels of detail: as it is, and
// with a fraction of the faces for things seen from far off.

#include "host/render/mesh.h"

namespace scenes::primitives {

enum class Detail { Near, Far };

const host::Mesh& UnitBox();                                   ///< 1 x 1 x 1, centred
const host::Mesh& UnitCylinder(Detail detail = Detail::Near);  ///< radius 0.5, along y from -0.5 to 0.5
const host::Mesh& UnitSphere(Detail detail = Detail::Near);    ///< radius 0.5
const host::Mesh& CoarseUnitCylinder();                        ///< UnitCylinder(Detail::Far)
const host::Mesh& CoarseUnitSphere();                          ///< UnitSphere(Detail::Far)

// A capsule of the given radius whose two cap centres lie `length` apart along y, centred.
host::MeshPtr Capsule(float radius, float length, Detail detail = Detail::Near);
// A round part drawn with `nearSides` sides close up: half of them far off, never under six.
int RoundSides(int nearSides, Detail detail);

}  // namespace scenes::primitives
