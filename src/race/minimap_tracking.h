#pragma once
// The minimap follows the player's bike: whichever of the two player vehicles is shown. Vehicle 1
// wins when both happen to be shown; with neither shown the map keeps what it tracked.

namespace host {
class MinimapOverlay;
class SceneObject;
}  // namespace host

namespace race {

void TrackPlayerOnMinimap(host::MinimapOverlay& map, host::SceneObject* vehicle1, host::SceneObject* vehicle2);

}  // namespace race
