#pragma once
// Scene-wide physics queries and settings: ray casts against the current scene, and the
// matrix of which collision layers meet.

#include <cstdint>
#include <limits>

#include "host/math/math.h"

namespace host {

struct RaycastHit;

// A set of collision layers, one bit per layer (bit n = layer n).
using LayerMask = uint32_t;

class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static inline const Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  static constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

  // Casts a ray through the current scene and reports the nearest collider on a layer of
  // `layerMask` within `maxDistance` (which may be kInfinity). Trigger volumes are not hit.
  // Needs a running engine with a current scene; false when nothing is hit.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit);
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity);

  // The collision matrix, shared by every scene: bodies and colliders on two ignored layers pass
  // through each other, never touch, never enter each other's triggers, and wheels of one do not
  // stand on the other. Layers outside 0..31 are ignored.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static bool LayersCollide(int layerA, int layerB) { return !GetIgnoreLayerCollision(layerA, layerB); }
  // Every layer meets every layer again (tests, start-up).
  static void ResetLayerCollisions();
  // Changes whenever the matrix changes, so worlds know to refilter their pairs.
  static uint64_t layerMatrixRevision();
};

}  // namespace host
