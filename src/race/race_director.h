#pragma once
// The race director of "Level1". Its static fields are the race-rule part of the menu
// selection, written by the main menu's mode buttons and read at the level's scene start:
//   race mode: simpleRace true, survivalRace false
//   checkpoint mode: both false
//   survival mode: both true
// They outlive scene loads and are never persisted.
// The level-side members are added with the race director.

#include "host/core/component.h"

namespace race {

class checkpointDistance : public host::Component {
  DL_COMPONENT(checkpointDistance)
 public:
  /// the race ends at the finish line; false with survivalRace false means checkpoint scoring
  static inline bool simpleRace = false;
  /// timed eliminations on top of the simple race
  static inline bool survivalRace = false;

  void Describe(host::FieldSink& out) const override {
    out.Field("simpleRace", simpleRace);
    out.Field("survivalRace", survivalRace);
  }
};

}  // namespace race
