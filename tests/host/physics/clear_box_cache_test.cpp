// The boxes a body remembers as clear of a static set speak only for boxes inside them, and only
// for the set's parts as they were when they were proven.

#include "host/physics/bullet/clear_box_cache.h"

#include <gtest/gtest.h>

namespace {

using host::bullet::ClearBoxCache;
using host::bullet::StaticSetState;

StaticSetState Set(int proxyId) { return {proxyId, 3}; }

TEST(ClearBoxCacheTest, CoversOnlyBoxesInsideAClearBoxOfTheSameSet) {
  ClearBoxCache cache;
  cache.Remember(Set(7), {0, 0, 0}, {4, 4, 4});
  StaticSetState rebuilt = Set(7);
  rebuilt.revision = 4;
  struct Case {
    const char* name;
    StaticSetState set;
    btVector3 lo, hi;
    bool covered;
  } cases[] = {
      {"Inside", Set(7), {1, 1, 1}, {3, 3, 3}, true},
      {"TheWholeClearBox", Set(7), {0, 0, 0}, {4, 4, 4}, true},
      {"OutByAHairOnX", Set(7), {1, 1, 1}, {4.001f, 3, 3}, false},
      {"OutBelowOnY", Set(7), {1, -0.001f, 1}, {3, 3, 3}, false},
      {"OutOnZ", Set(7), {1, 1, -1}, {3, 3, 1}, false},
      {"AnotherSet", Set(8), {1, 1, 1}, {3, 3, 3}, false},
      {"TheSetsPartsChanged", rebuilt, {1, 1, 1}, {3, 3, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cache.Covers(c.set, c.lo, c.hi), c.covered);
  }
}

TEST(ClearBoxCacheTest, ANewBoxForASetReplacesItsOldOneAndTheOldestSetMakesRoom) {
  ClearBoxCache cache;
  cache.Remember(Set(1), {0, 0, 0}, {4, 4, 4});
  cache.Remember(Set(1), {10, 0, 0}, {14, 4, 4});
  EXPECT_FALSE(cache.Covers(Set(1), {1, 1, 1}, {2, 2, 2})) << "the body has moved on from there";
  EXPECT_TRUE(cache.Covers(Set(1), {11, 1, 1}, {12, 2, 2}));
  for (int id = 2; id <= ClearBoxCache::kSlots; ++id) cache.Remember(Set(id), {0, 0, 0}, {4, 4, 4});
  EXPECT_TRUE(cache.Covers(Set(1), {11, 1, 1}, {12, 2, 2})) << "every set still has its slot";
  cache.Remember(Set(ClearBoxCache::kSlots + 1), {0, 0, 0}, {4, 4, 4});
  EXPECT_FALSE(cache.Covers(Set(1), {11, 1, 1}, {12, 2, 2})) << "the first set made room";
  for (int id = 2; id <= ClearBoxCache::kSlots + 1; ++id) EXPECT_TRUE(cache.Covers(Set(id), {1, 1, 1}, {2, 2, 2}));
}

}  // namespace
