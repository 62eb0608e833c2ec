#pragma once
// The end of a race for a player vehicle: the player's input goes off and the computer driver
// with its route tracker takes over from wherever the vehicle is.

namespace host {
class SceneObject;
}

namespace race {

void HandToComputer(host::SceneObject& vehicle);

}  // namespace race
