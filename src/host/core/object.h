#pragma once
// Every scene object and component is an Object: it has a registry slot, and references to it are
// handles (slot index + generation) that read as null once it is destroyed, never dangling.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace host {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t slotIndex() const { return slot_; }
  uint32_t generation() const { return generation_; }

  // Looks up the live object in a slot; null when the generation no longer matches. Inline:
  // every Ref read in every frame comes through here.
  static Object* Resolve(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  // Slots are reused; each reuse bumps the generation so old handles miss. Constant-initialised,
  // so it is there before any object and outlives every one.
  static constinit inline std::vector<Slot> slots_;
  static constinit inline std::vector<uint32_t> freeSlots_;

  uint32_t slot_;
  uint32_t generation_;
};

// A weak, checked reference. `if (ref)` is false after the target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
  Ref(T* target) {        // NOLINT(google-explicit-constructor)
    if (target) {
      const Object* object = target;
      slot_ = object->slotIndex();
      generation_ = object->generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Object::Resolve(slot_, generation_));
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& other) const {
    return slot_ == other.slot_ && generation_ == other.generation_;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace host
