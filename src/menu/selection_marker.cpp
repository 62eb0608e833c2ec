#include "menu/selection_marker.h"

#include "menu/scene_refs.h"
#include "race/game_manager.h"
#include "race/race_director.h"

namespace menu {

bool SelectionMarker::IsSelected(Choice which) {
  using race::checkpointDistance;
  using race::GameManager;
  // Survival sets simpleRace as well, so Race must also test that survivalRace is off or both
  // cards would be marked. survivalRace without simpleRace matches no race card.
  switch (which) {
    case Choice::Race:
      return GameManager::modeRace && checkpointDistance::simpleRace && !checkpointDistance::survivalRace;
    case Choice::Checkpoint:
      return GameManager::modeRace && !checkpointDistance::simpleRace && !checkpointDistance::survivalRace;
    case Choice::Survival:
      return GameManager::modeRace && checkpointDistance::simpleRace && checkpointDistance::survivalRace;
    case Choice::FreeRide:
      return GameManager::modeFreeRide;
  }
  return false;
}

void SelectionMarker::Update() { SetShown(marker, IsSelected(choice)); }

void SelectionMarker::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
