#pragma once
// The finish line. Any body entering it ends the race for everybody: the results panel comes up
// and the computer takes over the player vehicles; the race director's next ranking pass turns
// into the results. It stays in place, so a later entry only repeats what is already so.

#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"

namespace race {

class RaceComplete final : public host::Component {
  DL_COMPONENT(RaceComplete)
 public:
  host::Ref<host::SceneObject> levelCompletePanel;   ///< the results panel (the director's too)
  std::vector<host::Ref<host::SceneObject>> player;  ///< both player vehicles

  void OnTriggerEnter(host::Collider& other) override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("levelCompletePanel", self.levelCompletePanel);
    visit("player", self.player);
  }
};

}  // namespace race
