/*
 * Forwards ray casts to the current scene's PhysicsWorld and keeps one layer matrix for the whole
 * process. Edits to the matrix raise a revision number that worlds can compare with the one they
 * last saw.
 */
#include "host/physics/physics.h"

#include <array>

#include "host/core/scene_manager.h"
#include "host/physics/physics_world.h"

namespace host {
namespace {

struct LayerMatrix {
  std::array<LayerMask, Physics::kLayerCount> ignored{};  // bit b of row a: a and b never meet
  uint64_t revision = 1;
};

LayerMatrix& matrix() {
  static LayerMatrix instance;
  return instance;
}

// Guards both the array index and the shift in LayerBit, since shifting a 32-bit value by 32 or
// more is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit) {
  Scene* scene = SceneManager::Current().current();
  if (!scene) return false;
  return scene->System<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
  return Raycast(origin, direction, maxDistance, kAllLayers, hit);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  LayerMatrix& m = matrix();
  // Setting a pair to the state it already has leaves the revision alone, so it causes no needless
  // refiltering.
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  if (ignore) {
    // Both rows are written to keep the matrix symmetric: ignoring 3 and 8 sets bit 8 in row 3 and
    // bit 3 in row 8.
    m.ignored[layerA] |= LayerBit(layerB);
    m.ignored[layerB] |= LayerBit(layerA);
  } else {
    m.ignored[layerA] &= ~LayerBit(layerB);
    m.ignored[layerB] &= ~LayerBit(layerA);
  }
  ++m.revision;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (matrix().ignored[layerA] & LayerBit(layerB)) != 0;
}

void Physics::ResetLayerCollisions() {
  LayerMatrix& m = matrix();
  m.ignored.fill(0);
  ++m.revision;
}

uint64_t Physics::layerMatrixRevision() { return matrix().revision; }

}  // namespace host
