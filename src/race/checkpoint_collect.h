#pragma once
// A checkpoint gate along the route. The first body to enter it takes it: the race moves on to
// the next checkpoint, whoever took it scores (the player's vehicle by its tag "pick", the
// opponents by "enemy1".."enemy4"; anything else scores nothing), the checkpoint chime plays on
// the main camera, and the gate removes itself so it reacts to one entry only.

#include <string>

#include "host/core/component.h"
#include "race/race_director.h"

namespace race {

class CheckpointCollect final : public host::Component {
  DL_COMPONENT(CheckpointCollect)
 public:
  void OnTriggerEnter(host::Collider& other) override;

  // The score a tag raises, or null for tags that score nothing.
  static int* ScoreForTag(const std::string& tag);

  void Describe(host::FieldSink& out) const override;
  // The director's counters it changes, as a state dump shows them (Describe writes this list).
  template <class Self, class Visit>
  static void ForEachField(Self&, Visit&& visit) {
    visit("i", checkpointDistance::i);
    visit("checkpointScorePlayer", checkpointDistance::checkpointScorePlayer);
    visit("checkpointScoreEnemy1", checkpointDistance::checkpointScoreEnemy1);
    visit("checkpointScoreEnemy2", checkpointDistance::checkpointScoreEnemy2);
    visit("checkpointScoreEnemy3", checkpointDistance::checkpointScoreEnemy3);
    visit("checkpointScoreEnemy4", checkpointDistance::checkpointScoreEnemy4);
  }
};

}  // namespace race
