#pragma once
// Marks the mode card of the current menu selection: shows its marker object while the race
// rules and scene mode it stands for are the ones selected, hides it otherwise. It only reads
// the selection statics, so a choice made in an earlier visit to the menu shows at once.

#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace menu {

class SelectionMarker final : public host::Component {
  DL_COMPONENT(SelectionMarker)
 public:
  enum class Choice { Race, Checkpoint, Survival, FreeRide };

  Choice choice = Choice::Race;         ///< the selection this card stands for
  host::Ref<host::SceneObject> marker;  ///< shown while that selection holds

  static bool IsSelected(Choice choice);

  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("choice", self.choice);
    visit("marker", self.marker);
  }
};

}  // namespace menu
