// The showroom turntable: the idle spin, swipes to either side with their inertia, vertical
// drags, a touch that stops the inertia, and a touch that comes down between physics steps.
// Physics steps are run one at a time, except where the frames of the engine decide them.

#include "menu/swiper.h"

#include <cmath>
#include <vector>

#include "host/core/transform.h"
#include "host/input/input.h"
#include "menu_test_support.h"

namespace menu_tests {
namespace {

using host::Vec2;
using host::Vec3;
using menu::swiper;

const Vec3 kTarget{1.0f, 0.5f, 2.0f};
const Vec3 kStart{1.0f, 2.0f, -4.0f};
const Vec3 kDown{0, -1, 0};
const Vec3 kUp{0, 1, 0};

class TurntableTest : public MenuTest {
 protected:
  TurntableTest() { LoadShowroom(); }

  // A fresh scene each time, so its physics clock starts with it.
  void LoadShowroom() {
    engine.Load("Menu", [this](host::Scene& scene) {
      host::SceneObject& target = scene.CreateObject("Target");
      target.transform().SetPosition(kTarget);
      host::SceneObject& rig = scene.CreateObject("CameraRig");
      rig.transform().SetPosition(kStart);
      turntable = &rig.AddComponent<swiper>();
      turntable->Target = &target;
    });
  }

  // One physics step after the given touch events have reached the input.
  void Step() {
    host::Input::BeginFrame(0.02f);
    turntable->FixedUpdate();
  }
  void Touch(host::TouchPhase phase, Vec2 at) {
    host::Input::TouchEvent(0, phase, at);
    Step();
  }

  Vec3 Position() const { return turntable->transform().position(); }
  // Where the start position ends up after orbiting `degrees` about `axis` through the target.
  static Vec3 Orbited(const Vec3& from, const Vec3& axis, float degrees) {
    return kTarget + host::math::AngleAxis(degrees, axis) * (from - kTarget);
  }
  void ExpectAt(const Vec3& expected, float tolerance = 1e-3f) const {
    const Vec3 p = Position();
    EXPECT_NEAR(p.x, expected.x, tolerance);
    EXPECT_NEAR(p.y, expected.y, tolerance);
    EXPECT_NEAR(p.z, expected.z, tolerance);
  }
  void ExpectFacingTheTarget() const {
    const Vec3 towards = host::math::Normalized(kTarget - Position());
    EXPECT_LT(host::math::Angle(turntable->transform().forward(), towards), 0.01f);
  }
  // Degrees the object has gone round the target about the downward axis since `from`,
  // measured in the horizontal plane.
  // (Headings from atan2 in double precision: an arc cosine of floats is too coarse for the
  // 0.05-degree idle step.)
  float DegreesDownFrom(const Vec3& from) const {
    const Vec3 now = Position();
    const double before = std::atan2(double(from.x) - kTarget.x, double(from.z) - kTarget.z);
    const double after = std::atan2(double(now.x) - kTarget.x, double(now.z) - kTarget.z);
    double turn = (after - before) * 180.0 / 3.14159265358979323846;
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    // A positive turn about +y takes +z towards +x, which raises the heading; down is the reverse.
    return static_cast<float>(-turn);
  }
  // Inertia orbited over `steps` steps from a speed of `gain`, decaying before each step.
  static float Inertia(float gain, int steps) {
    float total = 0, speed = gain;
    for (int i = 0; i < steps; ++i) total += (speed -= swiper::kDecay);
    return total;
  }

  swiper* turntable = nullptr;
};

TEST_F(TurntableTest, IdleSpinOrbitsAboutTheDownwardAxisFacingTheTarget) {
  for (int i = 0; i < 100; ++i) Step();
  ExpectAt(Orbited(kStart, kDown, 100 * swiper::kIdleSpinDegrees));
  EXPECT_NEAR(Position().y, kStart.y, 1e-4f);
  ExpectFacingTheTarget();
  EXPECT_TRUE(turntable->idleSpin());
}

TEST_F(TurntableTest, HorizontalSwipesOrbitWithInertiaOneWayOrTheOther) {
  // The idle spin is switched off only in the step a touch begins, so it keeps running under
  // the inertia of a swipe: every step after that adds its 0.05 degrees about the downward axis.
  struct Case {
    float toX;
    float sense;  // +1 about the downward axis, -1 about the upward one
    float gain;
    int leftSteps, rightSteps;
  };
  const Case cases[] = {{300, 1, swiper::kLeftSpeedGain, 9, 0}, {500, -1, swiper::kRightSpeedGain, 0, 9}};
  for (const Case& c : cases) {
    turntable->transform().SetPosition(kStart);
    Touch(host::TouchPhase::Began, {400, 300});
    const Vec3 before = Position();
    Touch(host::TouchPhase::Moved, {c.toX, 300});
    const float idle = swiper::kIdleSpinDegrees;
    EXPECT_NEAR(DegreesDownFrom(before), idle + c.sense * (swiper::kSwipeDegrees + Inertia(c.gain, 1)), 1e-3f);
    EXPECT_EQ(turntable->leftSteps(), c.leftSteps);
    EXPECT_EQ(turntable->rightSteps(), c.rightSteps);
    for (int i = 0; i < 9; ++i) Step();
    EXPECT_NEAR(DegreesDownFrom(before), 10 * idle + c.sense * (swiper::kSwipeDegrees + Inertia(c.gain, 10)), 2e-3f);
    EXPECT_EQ(turntable->leftSteps() + turntable->rightSteps(), 0);
    EXPECT_NEAR(Position().y, kStart.y, 1e-4f);
    ExpectFacingTheTarget();
    // Without inertia only the idle spin is left.
    const Vec3 settled = Position();
    Step();
    EXPECT_NEAR(DegreesDownFrom(settled), idle, 1e-3f);
    Touch(host::TouchPhase::Ended, {c.toX, 300});
  }
}

TEST_F(TurntableTest, WorkedFiguresOfOneSwipeEachWay) {
  // Leftward: 2 degrees and about 0.49 more; rightward: 2 and about 4.99 more (idle spin aside).
  EXPECT_NEAR(Inertia(swiper::kLeftSpeedGain, 10), 0.489f, 1e-4f);
  EXPECT_NEAR(Inertia(swiper::kRightSpeedGain, 10), 4.989f, 1e-4f);
  Touch(host::TouchPhase::Began, {400, 300});
  Vec3 before = Position();
  Touch(host::TouchPhase::Moved, {380, 300});
  for (int i = 0; i < 9; ++i) Step();
  EXPECT_NEAR(DegreesDownFrom(before), 0.5f + 2.489f, 2e-3f);
  Touch(host::TouchPhase::Ended, {380, 300});

  Touch(host::TouchPhase::Began, {400, 300});
  before = Position();
  Touch(host::TouchPhase::Moved, {420, 300});
  for (int i = 0; i < 9; ++i) Step();
  EXPECT_NEAR(DegreesDownFrom(before), 0.5f - 6.989f, 2e-3f);
}

TEST_F(TurntableTest, VerticalDragsNeverOrbit) {
  Touch(host::TouchPhase::Began, {400, 300});
  const Vec3 before = Position();
  for (float y : {340.0f, 420.0f, 380.0f, 200.0f}) {
    Touch(host::TouchPhase::Moved, {400, y});
    EXPECT_EQ(turntable->leftSteps(), 0);
    EXPECT_EQ(turntable->rightSteps(), 0);
  }
  // Only the idle spin, which is back on after the touch began.
  ExpectAt(Orbited(before, kDown, 4 * swiper::kIdleSpinDegrees));
}

TEST_F(TurntableTest, MovesThatGoMoreDownThanLeftOrMoreUpThanRightDoNotCount) {
  struct Case {
    Vec2 to;
    int leftSteps, rightSteps;
  };
  const Case cases[] = {
      {{390, 250}, 0, 0},  // 10 left, 50 down
      {{350, 290}, 9, 0},  // 50 left, 10 down
      {{410, 350}, 0, 0},  // 10 right, 50 up
      {{450, 310}, 0, 9},  // 50 right, 10 up
      {{350, 350}, 9, 0},  // left and up
  };
  for (const Case& c : cases) {
    Touch(host::TouchPhase::Began, {400, 300});
    Touch(host::TouchPhase::Moved, c.to);
    EXPECT_EQ(turntable->leftSteps(), c.leftSteps) << c.to.x << "," << c.to.y;
    EXPECT_EQ(turntable->rightSteps(), c.rightSteps) << c.to.x << "," << c.to.y;
    Touch(host::TouchPhase::Ended, c.to);
  }
}

TEST_F(TurntableTest, ARightSwipeEndsTheLeftInertiaAtOnce) {
  Touch(host::TouchPhase::Began, {400, 300});
  Touch(host::TouchPhase::Moved, {360, 300});
  Step();
  EXPECT_EQ(turntable->leftSteps(), 8);
  Touch(host::TouchPhase::Moved, {420, 300});
  EXPECT_EQ(turntable->leftSteps(), 0);
  EXPECT_EQ(turntable->rightSteps(), 9);
}

TEST_F(TurntableTest, ATouchStopsTheInertiaAndTheIdleSpinResumesWhileItRests) {
  Touch(host::TouchPhase::Began, {400, 300});
  Touch(host::TouchPhase::Moved, {500, 300});
  Touch(host::TouchPhase::Moved, {600, 300});
  ASSERT_GT(turntable->rightSteps(), 0);
  Touch(host::TouchPhase::Ended, {600, 300});

  Touch(host::TouchPhase::Began, {200, 200});
  EXPECT_EQ(turntable->speed, 0.0f);
  EXPECT_EQ(turntable->leftSteps(), 0);
  EXPECT_EQ(turntable->rightSteps(), 0);
  EXPECT_TRUE(turntable->idleSpin());  // off for that step, on again at its end
  const Vec3 resting = Position();
  for (int i = 0; i < 5; ++i) Step();  // the finger stays down without moving
  ExpectAt(Orbited(resting, kDown, 5 * swiper::kIdleSpinDegrees));
}

TEST_F(TurntableTest, ASwipeWhoseTouchBeganBetweenPhysicsStepsStartsFromWhereTheFingerCameDown) {
  // At 60 frames a second and 50 steps, about one frame in six runs no physics step; at 144 two
  // in a row can. A touch that comes down in such a frame is Moved by the next step; its first
  // movement must still be measured from where it began, not from an empty reference at the
  // screen's corner.
  struct Case {
    const char* name;
    Vec2 from;
    std::vector<Vec2> movesWithoutAStep;  // frames after the touch's own, still before any step
    Vec2 to;
    float sense;  // +1 about the downward axis (leftward), -1 about the upward one
    float gain;
    int leftSteps, rightSteps;
  };
  const Case cases[] = {
      {"left", {600, 300}, {}, {500, 300}, 1, swiper::kLeftSpeedGain, 9, 0},
      {"right", {200, 300}, {}, {300, 300}, -1, swiper::kRightSpeedGain, 0, 9},
      {"left, two frames without a step", {600, 300}, {{560, 300}}, {500, 300}, 1, swiper::kLeftSpeedGain, 9, 0},
  };
  for (const Case& c : cases) {
    LoadShowroom();
    host::Input::TouchEvent(0, host::TouchPhase::Began, c.from);
    engine.Frames(1, 0.005f);
    ASSERT_EQ(engine.scene().fixedStepsLastFrame(), 0) << c.name;
    for (const Vec2& at : c.movesWithoutAStep) {
      host::Input::TouchEvent(0, host::TouchPhase::Moved, at);
      engine.Frames(1, 0.005f);
      ASSERT_EQ(engine.scene().fixedStepsLastFrame(), 0) << c.name;
    }
    ExpectAt(kStart);
    host::Input::TouchEvent(0, host::TouchPhase::Moved, c.to);
    engine.Frames(1, 0.02f);
    ASSERT_EQ(engine.scene().fixedStepsLastFrame(), 1) << c.name;
    EXPECT_EQ(turntable->leftSteps(), c.leftSteps) << c.name;
    EXPECT_EQ(turntable->rightSteps(), c.rightSteps) << c.name;
    // The step's idle spin ran before it saw the touch, as it would have in the touch's own frame.
    EXPECT_NEAR(DegreesDownFrom(kStart),
                swiper::kIdleSpinDegrees + c.sense * (swiper::kSwipeDegrees + Inertia(c.gain, 1)), 1e-3f)
        << c.name;
    host::Input::TouchEvent(0, host::TouchPhase::Ended, c.to);
    engine.Frames(1);
  }
}

TEST_F(TurntableTest, SpeedGainsOnlyWhileAtMostOne) {
  Touch(host::TouchPhase::Began, {0, 300});
  float x = 0;
  for (int i = 0; i < 4; ++i) Touch(host::TouchPhase::Moved, {x += 10, 300});
  // 0.5 per movement while speed <= 1, less the decay of each step: never above 1.5.
  EXPECT_LE(turntable->speed, 1.5f);
  EXPECT_GT(turntable->speed, 1.0f);
}

}  // namespace
}  // namespace menu_tests
