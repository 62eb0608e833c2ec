/*
 * Gives each Object a registry slot and a generation, the pair that Ref stores. The constructor
 * reuses a freed slot or appends one, the destructor empties and frees it, and Resolve returns the
 * object only while the generations match. The first object in a new slot gets generation 1, its
 * destruction leaves 2, and the next object there gets 3.
 */
#include "host/core/object.h"

#include <vector>

namespace host {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

// Slots are reused; each reuse bumps the generation so old handles miss.
struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeList;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

Object::Object() {
  Registry& r = registry();
  if (!r.freeList.empty()) {
    slot_ = r.freeList.back();
    r.freeList.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  Slot& slot = r.slots[slot_];
  slot.generation += 1;
  // Zero is skipped on wrap-around because Ref treats it as null.
  if (slot.generation == 0) slot.generation = 1;
  slot.object = this;
  generation_ = slot.generation;
}

Object::~Object() {
  Registry& r = registry();
  r.slots[slot_].object = nullptr;
  r.slots[slot_].generation += 1;
  if (r.slots[slot_].generation == 0) r.slots[slot_].generation = 1;
  r.freeList.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  const Registry& r = registry();
  if (slot >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace host
