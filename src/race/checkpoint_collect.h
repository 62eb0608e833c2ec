#pragma once
// A checkpoint gate along the route. The first body to enter it takes it: the race moves on to
// the next checkpoint, whoever took it scores (the player's vehicle by its tag "pick", the
// opponents by "enemy1".."enemy4"; anything else scores nothing), the checkpoint chime plays on
// the main camera, and the gate removes itself so it reacts to one entry only.

#include <string>

#include "host/core/component.h"

namespace race {

class CheckpointCollect final : public host::Component {
  DL_COMPONENT(CheckpointCollect)
 public:
  void OnTriggerEnter(host::Collider& other) override;

  // The score a tag raises, or null for tags that score nothing.
  static int* ScoreForTag(const std::string& tag);

  void Describe(host::FieldSink& out) const override;  // the director's counters it changes
};

}  // namespace race
