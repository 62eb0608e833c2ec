#include "host/core/object.h"

namespace host {

Object::Object() {
  if (!freeSlots_.empty()) {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[slot_];
  slot.generation += 1;
  if (slot.generation == 0) slot.generation = 1;
  slot.object = this;
  generation_ = slot.generation;
}

Object::~Object() {
  Slot& slot = slots_[slot_];
  slot.object = nullptr;
  slot.generation += 1;
  if (slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(slot_);
}

}  // namespace host
