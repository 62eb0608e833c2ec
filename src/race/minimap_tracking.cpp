#include "race/minimap_tracking.h"

#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/ui/minimap_overlay.h"

namespace race {

void TrackPlayerOnMinimap(host::MinimapOverlay& map, host::SceneObject* vehicle1, host::SceneObject* vehicle2) {
  if (vehicle2 && vehicle2->activeInHierarchy()) map.playerTransform = &vehicle2->transform();
  if (vehicle1 && vehicle1->activeInHierarchy()) map.playerTransform = &vehicle1->transform();
}

}  // namespace race
