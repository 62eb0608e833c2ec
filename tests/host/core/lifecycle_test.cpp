#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/scene.h"
#include "host/core/time.h"
#include "support/test_engine.h"

namespace host {
namespace {

// Records every hook it receives, in order, into a shared journal.
class Recorder final : public Component {
  DL_COMPONENT(Recorder)
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string label = "r")
      : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    ++fixedUpdates;
    fixedDeltas.push_back(Time::DeltaTime());
  }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  int fixedUpdates = 0;
  int updates = 0;
  std::vector<float> fixedDeltas;

 private:
  void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine: OnDestroy writes to it at unload
  testing_support::TestEngine host;
};

TEST_F(LifecycleTest, AwakeAndOnEnableAtLoadThenStartBeforeTheFirstUpdate) {
  Scene& scene = host.Load("L", [this](Scene& s) {
    s.CreateObject("A").AddComponent<Recorder>(&journal, "a");
    s.CreateObject("B").AddComponent<Recorder>(&journal, "b");
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  host.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
  (void)scene;
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenShownAndDisabledComponentsDoNotRun) {
  Scene& scene = host.Load("L");
  SceneObject& hidden = scene.CreateObject("Hidden");
  hidden.SetActive(false);
  auto& r = hidden.AddComponent<Recorder>(&journal);
  EXPECT_TRUE(journal.empty());
  host.Frames(2);
  EXPECT_EQ(r.updates, 0);

  hidden.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  r.SetEnabled(false);
  host.Frames(2);
  EXPECT_EQ(r.updates, 0);
  EXPECT_FALSE(r.started());
  r.SetEnabled(true);
  host.Frames(1);
  EXPECT_TRUE(r.started());
  EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, HidingAParentDisablesItsChildren) {
  Scene& scene = host.Load("L");
  SceneObject& parent = scene.CreateObject("Parent");
  auto& child = scene.CreateObject("Child", &parent.transform()).AddComponent<Recorder>(&journal);
  journal.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_FALSE(child.isActiveAndEnabled());
}

// At time scale 1 a 1/60 s frame holds 0.8 steps of 0.02 s; with the step scaled along with time
// (as the level does in pause and slow motion) the count per frame stays the same.
TEST_F(LifecycleTest, FixedUpdatesFollowScaledTime) {
  struct Case {
    float timeScale;
    float fixedStep;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0f, 0.02f, 60, 50},               // one second: 50 steps
      {0.025f, 0.02f, 240, 5},             // slow motion, unscaled step: 4 s real = 0.1 s game
      {0.025f, 0.02f * 0.025f, 60, 50},    // slow motion with the step following the scale
      {0.00001f, 0.02f * 0.00001f, 60, 50} // pause with the step following the scale
  };
  for (const Case& c : cases) {
    testing_support::TestEngine local;
    Scene& scene = local.Load("L");
    auto& r = scene.CreateObject("R").AddComponent<Recorder>(&journal);
    Time::SetTimeScale(c.timeScale);
    Time::SetFixedDeltaTime(c.fixedStep);
    local.Frames(c.frames);
    EXPECT_NEAR(r.fixedUpdates, c.expectedSteps, 1) << "time scale " << c.timeScale;
    for (float dt : r.fixedDeltas) EXPECT_FLOAT_EQ(dt, c.fixedStep);  // frame time inside a step
  }
}

TEST_F(LifecycleTest, DestroyedObjectsGoAtTheEndOfTheFrameWithTheirChildren) {
  Scene& scene = host.Load("L");
  SceneObject& parent = scene.CreateObject("Parent");
  SceneObject& child = scene.CreateObject("Child", &parent.transform());
  auto& recorder = child.AddComponent<Recorder>(&journal);
  Ref<SceneObject> parentRef(&parent);
  Ref<SceneObject> childRef(&child);
  Ref<Recorder> recorderRef(&recorder);
  host.Frames(1);
  journal.clear();

  scene.Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there for the rest of this frame
  EXPECT_EQ(scene.FindByPath("Parent"), nullptr);
  scene.EndFrame();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner final : Component {
    DL_COMPONENT(Spawner)
   public:
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      scene().CreateObject("Spawned").AddComponent<Recorder>(journal, "s");
    }
  };
  Scene& scene = host.Load("L");
  scene.CreateObject("Spawner").AddComponent<Spawner>().journal = &journal;
  host.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  host.Frames(1);
  EXPECT_EQ(journal[2], "s.Start");
  EXPECT_EQ(journal[3], "s.Update");
}

// The scene walks only components that declare a per-frame hook; one declared by a base class
// between the component and Component counts.
TEST_F(LifecycleTest, HooksInheritedFromABaseBehaviourStillRun) {
  struct Counting : Component {
    DL_COMPONENT(Counting)
   public:
    int updates = 0;
    int lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
  };
  struct Derived final : Counting {
    DL_COMPONENT(Derived)
  };
  struct Idle final : Component {
    DL_COMPONENT(Idle)
  };
  Scene& scene = host.Load("L");
  SceneObject& object = scene.CreateObject("Object");
  object.AddComponent<Idle>();
  Derived& derived = object.AddComponent<Derived>();
  host.Frames(3);
  EXPECT_EQ(derived.updates, 3);
  EXPECT_EQ(derived.lateUpdates, 3);
}

}  // namespace
}  // namespace host
