#pragma once
// Free look on the tour ride. In tour mode the level manager switches the chase camera off and
// the camera rides along on an opponent (or stays behind the grid) with nobody turning it; this
// hands the view to the MouseLookCustom on the camera then, and only while the player sees that
// camera and the game runs: no intro camera covers it, and the cursor is hidden (the pause menu
// shows it for its buttons, so pointing at them leaves the view where it was). In every other
// mode the chase camera owns the view and the free look stays off. The look turns about the
// ride's up axis from a level heading, so the horizon stays level however far it turns.

#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "presentation/mouse_look_custom.h"
#include "presentation/smooth_follow_advanced.h"

namespace scenes {

class TourFreeLook final : public host::Component {
  DL_COMPONENT(TourFreeLook)
 public:
  host::Ref<presentation::MouseLookCustom> look;        ///< the free look on the camera, off at first
  host::Ref<presentation::SmoothFollowAdvanced> chase;  ///< the chase camera on the same camera
  std::vector<host::Ref<host::SceneObject>> coveredBy;  ///< cameras drawn over it while shown (the intro)

  void LateUpdate() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("look", self.look);
    visit("chase", self.chase);
    visit("coveredBy", self.coveredBy);
    visit("levelled", self.levelled);
  }

 private:
  bool ViewIsThePlayers() const;
  void LevelTheLook(presentation::MouseLookCustom& free);

  bool levelled = false;  ///< the look has been moved onto the ride's level heading
};

}  // namespace scenes
