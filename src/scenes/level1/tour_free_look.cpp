#include "scenes/level1/tour_free_look.h"

#include "host/input/input.h"

namespace scenes {

bool TourFreeLook::ViewIsThePlayers() const {
  if (chase && chase->enabled()) return false;
  for (const auto& camera : coveredBy) {
    if (camera && camera->activeInHierarchy()) return false;
  }
  return !host::Input::cursorVisible();
}

void TourFreeLook::LateUpdate() {
  // Decided after every Update and delayed call of the frame (the pause key, the intro's end),
  // for the next frame: a pause never lets one more pointer movement through. Switched on, the
  // free look starts in the next frame and takes the camera's orientation on its ride then.
  presentation::MouseLookCustom* free = look.Get();
  const bool wanted = ViewIsThePlayers();
  if (free && free->enabled() != wanted) free->SetEnabled(wanted);
}

void TourFreeLook::Describe(host::FieldSink& out) const {
  out.Field("look", look);
  out.Field("chase", chase);
  out.Field("coveredBy", coveredBy);
}

}  // namespace scenes
