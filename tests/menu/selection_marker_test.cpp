// The mode cards' marker: which card the current menu selection marks.

#include "menu/selection_marker.h"

#include "menu_test_support.h"
#include "race/game_manager.h"
#include "race/race_director.h"

namespace menu_tests {
namespace {

using Choice = menu::SelectionMarker::Choice;

// The selection lives in static state: a scene mode plus two rule flags. Each case sets all three,
// so nothing carries over from the case before.
TEST(SelectionMarker, MarksTheCardOfTheSelectedRulesAndSceneMode) {
  struct Case {
    void (*sceneMode)();
    bool simpleRace, survivalRace;
    Choice marked;
  };
  // The survival flag outranks simpleRace when both are on, and free ride ignores simpleRace: its
  // card is marked with the flag on or off.
  const Case cases[] = {
      {&race::GameManager::SetModeRace, true, false, Choice::Race},
      {&race::GameManager::SetModeRace, false, false, Choice::Checkpoint},
      {&race::GameManager::SetModeRace, true, true, Choice::Survival},
      {&race::GameManager::SetModeFreeRide, true, false, Choice::FreeRide},
      {&race::GameManager::SetModeFreeRide, false, false, Choice::FreeRide},
  };
  for (const Case& c : cases) {
    c.sceneMode();
    race::checkpointDistance::simpleRace = c.simpleRace;
    race::checkpointDistance::survivalRace = c.survivalRace;
    // Asking about all four cards proves that exactly one is marked, not merely that the right one
    // is.
    for (Choice choice : {Choice::Race, Choice::Checkpoint, Choice::Survival, Choice::FreeRide}) {
      EXPECT_EQ(menu::SelectionMarker::IsSelected(choice), choice == c.marked)
          << static_cast<int>(c.marked) << " vs " << static_cast<int>(choice);
    }
  }
  // Tour mode belongs to no card.
  race::GameManager::SetModeTour();
  // Both flags are still off from the last case, which in race mode would mark the checkpoint
  // card; tour mode overrides that.
  for (Choice choice : {Choice::Race, Choice::Checkpoint, Choice::Survival, Choice::FreeRide}) {
    EXPECT_FALSE(menu::SelectionMarker::IsSelected(choice));
  }
  // Statics outlive the test, so it ends on free ride with both flags off, a selection under which
  // the survival card is unmarked.
  race::GameManager::SetModeFreeRide();
  race::checkpointDistance::simpleRace = false;
  race::checkpointDistance::survivalRace = false;
}

// A separate suite name is needed because GoogleTest does not let TEST and TEST_F share one suite.
class SelectionMarkerTest : public MenuTest {};

TEST_F(SelectionMarkerTest, ShowsItsMarkerOnlyWhileItsChoiceHolds) {
  menu::SelectionMarker* card = nullptr;
  engine.Load("Menu", [&](host::Scene& scene) {
    host::SceneObject& object = scene.CreateObject("SurvivalCard");
    card = &object.AddComponent<menu::SelectionMarker>();
    card->choice = Choice::Survival;
    card->marker = &Child(scene, object, "Selected");
  });
  Frames(1);
  EXPECT_FALSE(card->marker->activeSelf());
  // Nothing is called on the card itself: changing the static selection and running one frame must
  // be enough to show the marker.
  race::GameManager::SetModeRace();
  race::checkpointDistance::simpleRace = true;
  race::checkpointDistance::survivalRace = true;
  Frames(1);
  EXPECT_TRUE(card->marker->activeSelf());
}

}  // namespace
}  // namespace menu_tests
