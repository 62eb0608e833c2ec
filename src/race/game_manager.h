#pragma once
// The level manager of "Level1". Its static fields are the scene-mode and vehicle part of the
// menu selection: the menu's buttons write them through the setters below, the level reads them
// at its scene start. They outlive scene loads and are never persisted.
// The level-side members are added with the level manager.

#include "host/core/component.h"

namespace race {

class GameManager : public host::Component {
  DL_COMPONENT(GameManager)
 public:
  /// scene mode with the four opponents shown
  static inline bool modeRace = false;
  /// free ride: the player drives alone (the selection at process start)
  static inline bool modeFreeRide = true;
  /// tour: the camera rides on an opponent
  static inline bool modeTour = false;
  /// player vehicle: false vehicle 1 (level object Dodge2), true vehicle 2 (Dodge)
  static inline bool typeDodge = false;

  // Each scene-mode setter leaves exactly one of the three mode flags true.
  static void SetModeRace() {
    modeRace = true;
    modeFreeRide = false;
    modeTour = false;
  }
  static void SetModeFreeRide() {
    modeRace = false;
    modeFreeRide = true;
    modeTour = false;
  }
  static void SetModeTour() {
    modeRace = false;
    modeFreeRide = false;
    modeTour = true;
  }
  static void SetVehicleDodge() { typeDodge = true; }    // vehicle 2
  static void SetVehicleDodge1() { typeDodge = false; }  // vehicle 1

  void Describe(host::FieldSink& out) const override {
    out.Field("modeRace", modeRace);
    out.Field("modeFreeRide", modeFreeRide);
    out.Field("modeTour", modeTour);
    out.Field("typeDodge", typeDodge);
  }
};

}  // namespace race
