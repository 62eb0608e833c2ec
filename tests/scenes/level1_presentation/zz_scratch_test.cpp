/*
 * Prints, for spots on both sides of the road from 30 to 110 ahead of the pole slot, the road
 * clearance, height, distance and viewing angle. It asserts nothing: the table is there to be
 * read.
 */
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include "scenes/level1/level1_scene.h"
#include "scenes/track/track_layout.h"
TEST(Scratch, Candidates) {
  const auto& L = scenes::Level1Layout();
  const auto& pole = L.startGrid.front();
  const host::Vec3 eye = pole.position - pole.forward * 8.25f;
  for (float ahead = 30; ahead <= 110; ahead += 10) {
    const auto s = L.centreline.At(pole.distance + ahead);
    for (float side : {-1.f, 1.f}) for (float aside = 24; aside <= 48; aside += 6) {
      host::Vec3 p = s.position + s.right * (side * aside);
      p.y = L.terrain.HeightAt(p.x, p.z);
      host::Vec3 d = p - eye; float flat = std::sqrt(d.x*d.x + d.z*d.z);
      // The offset is flattened first, so a spot's height does not tilt its direction.
      float ang = host::math::SignedAngle(pole.forward, {d.x, 0, d.z}, host::math::kUp);
      std::printf("ahead %3.0f side %+2.0f aside %2.0f: clear %5.1f h %+5.1f dist %5.1f angle %+5.1f\n", ahead, side, aside, L.RoadDistanceAt(p.x,p.z), p.y - pole.position.y, flat, ang);
    }
  }
}
