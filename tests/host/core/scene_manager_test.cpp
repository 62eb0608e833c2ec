#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_manager.h"
#include "support/test_engine.h"

namespace host {
namespace {

// Stands in for a menu selection: a static of a game class.
struct Selection {
  static inline int chosenVehicle = 1;
};

class Counter final : public Component {
  DL_COMPONENT(Counter)
 public:
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

TEST(SceneManagerTest, AsyncLoadKeepsTheOldSceneRunningThenSwapsAtAFrameEnd) {
  testing_support::TestEngine host;
  SceneManager& scenes = host.engine().scenes();
  scenes.Register("Next", [](Scene& s) { s.CreateObject("NextThing"); });
  Scene& first = host.Load("First", [](Scene& s) { s.CreateObject("Menu").AddComponent<Counter>(); });
  (void)first;
  Counter::destroyed = 0;
  Selection::chosenVehicle = 2;

  auto load = scenes.LoadSceneAsync("Next");
  EXPECT_FALSE(load->isDone);
  host.Frames(1);  // the request frame ends: the new scene is built, the old one still current
  EXPECT_EQ(scenes.currentName(), "First");
  EXPECT_EQ(Counter::destroyed, 0);
  EXPECT_GT(load->progress, 0.0f);
  host.Frames(1);
  EXPECT_EQ(scenes.currentName(), "Next");
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Counter::destroyed, 1);
  ASSERT_NE(host.scene().FindByName("NextThing"), nullptr);
  EXPECT_EQ(Selection::chosenVehicle, 2);  // statics outlive the load
}

TEST(SceneManagerTest, UnknownScenesAreLoggedAndNothingChanges) {
  testing_support::TestEngine host;
  host.Load("Only");
  auto load = host.engine().scenes().LoadSceneAsync("Missing");
  host.Frames(3);
  EXPECT_EQ(host.engine().scenes().currentName(), "Only");
  EXPECT_FALSE(load->isDone);
  EXPECT_TRUE(LogBuffer::Contains("Missing"));
}

}  // namespace
}  // namespace host
