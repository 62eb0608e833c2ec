#pragma once
// Boxes known to hold none of the parts of a static set (a fence's wall), kept per moving body.
// A bike riding beside a fence is clear of its boxes step after step; walking the set's tree each
// step to prove it again is most of what the wall costs. A box a little larger than the bike's,
// once proven clear, proves every later step whose bike box stays inside it, exactly: a box
// inside a clear box meets no part either. The boxes are in the set's own frame, where its parts
// stay put when the set is moved, so a slot is trusted while the set's parts are the ones it was
// proven for (same broadphase proxy, same shape revision).

#include <LinearMath/btVector3.h>

namespace host::bullet {

// The set's parts as they are now, to tell whether a remembered box still speaks for them.
struct StaticSetState {
  int proxyId = -1;  // the set's broadphase proxy (a set taken out and put back gets a new one)
  int revision = 0;  // btCompoundShape::getUpdateRevision: parts added, moved or removed

  bool operator==(const StaticSetState& o) const { return proxyId == o.proxyId && revision == o.revision; }
};

class ClearBoxCache {
 public:
  static constexpr int kSlots = 4;  // a bike is near both walls of the road, rarely more sets

  // Whether the box lo..hi (in the set's frame) lies within a box proven clear of `set`.
  bool Covers(const StaticSetState& set, const btVector3& lo, const btVector3& hi) const {
    for (const Slot& slot : slots_) {
      if (slot.used && slot.set == set && Inside(lo, hi, slot.lo, slot.hi)) return true;
    }
    return false;
  }

  // Remembers lo..hi (in the set's frame) as clear of `set`, in place of what was known of it.
  void Remember(const StaticSetState& set, const btVector3& lo, const btVector3& hi) {
    Slot* target = nullptr;
    for (Slot& slot : slots_) {
      if (slot.used && slot.set.proxyId == set.proxyId) target = &slot;
    }
    if (target == nullptr) {
      target = &slots_[next_];
      next_ = (next_ + 1) % kSlots;
    }
    *target = Slot{true, set, lo, hi};
  }

 private:
  struct Slot {
    bool used = false;
    StaticSetState set;
    btVector3 lo{0, 0, 0};
    btVector3 hi{0, 0, 0};
  };

  static bool Inside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo, const btVector3& outerHi) {
    return lo.x() >= outerLo.x() && lo.y() >= outerLo.y() && lo.z() >= outerLo.z() && hi.x() <= outerHi.x() &&
           hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
  }

  Slot slots_[kSlots];
  int next_ = 0;
};

}  // namespace host::bullet
