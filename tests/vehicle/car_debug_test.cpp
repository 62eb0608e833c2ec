/*
 * Casts downward rays on a grid over flat grounds of four sizes and prints how many miss and how
 * far hits stray from height zero. It asserts nothing, so the result is read from the output.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "host/physics/physics.h"
#include "host/physics/raycast_hit.h"
#include "host/physics/physics_world.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"

TEST(Dbg, Ray) {
  for (float size : {10.0f, 100.0f, 1000.0f, 4000.0f}) {
  testing_support::TestEngine te;
  te.Load("Drive", [&](host::Scene& s) { testing_support::BuildFlatGround(s, size); });
  host::RaycastHit hit;
  int miss = 0, n = 0; double worst = 0;
  for (float x = -size*0.45f; x < size*0.45f; x += size/97) for (float z = -size*0.45f; z < size*0.45f; z += size/101) {
    ++n;
    // Starting at 0.65 with reach 0.8, each ray can go 0.15 below height zero.
    bool ok = te.scene().System<host::PhysicsWorld>().Raycast({x, 0.65f, z}, {0, -1, 0}, 0.8f, host::Physics::kAllLayers, hit);
    if (!ok) ++miss; else worst = std::max(worst, (double)std::abs(hit.point.y));
  }
  std::printf("size %g rays %d miss %d worst %g\n", size, n, miss, worst);
  }
}
