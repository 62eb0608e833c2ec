#pragma once
// The showroom turntable: its object orbits the target's position about the vertical axis and
// keeps facing it. Horizontal swipes orbit it (left one way, right the other) and leave some
// inertia that runs out over a fixed number of physics steps; with no inertia left it drifts
// slowly round by itself. Everything runs in the physics step, touches included; a touch that
// comes down in a frame without a physics step is kept for the next step, so its swipe is
// measured from where the finger came down.

#include <vector>

#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/input/input.h"

namespace menu {

class swiper final : public host::Component {
  DL_COMPONENT(swiper)
 public:
  static constexpr float kIdleSpinDegrees = 0.05f;  ///< idle orbit per physics step
  static constexpr float kSwipeDegrees = 2.0f;      ///< orbit per accepted swipe movement
  static constexpr int kInertiaSteps = 10;          ///< inertia steps added per accepted movement
  static constexpr float kLeftSpeedGain = 0.05f;    ///< inertia gained per leftward movement, degrees per step
  static constexpr float kRightSpeedGain = 0.5f;    ///< inertia gained per rightward movement, degrees per step
  static constexpr float kGainLimit = 1.0f;         ///< speed gains only while speed is at most this
  static constexpr float kDecay = 0.0002f;          ///< inertia lost per step ...
  static constexpr float kDecayFloor = 0.002f;      ///< ... while speed is at least this

  host::Ref<host::SceneObject> Target;  ///< the centre of every orbit
  float speed = 0.0f;                   ///< current inertia, degrees per physics step

  void FixedUpdate() override;
  void Update() override;

  void initialRotation();
  void StartSwiping();
  void leftRotation();
  void RightRotation();

  bool idleSpin() const { return initilRot; }
  int leftSteps() const { return LCount; }
  int rightSteps() const { return RCount; }

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("Target", self.Target);
    visit("initialTouch", std::vector<float>{self.initialTouch.position.x, self.initialTouch.position.y});
    visit("initialTouchPhase", static_cast<int>(self.initialTouch.phase));
    visit("speed", self.speed);
    visit("initilRot", self.initilRot);
    visit("LCount", self.LCount);
    visit("RCount", self.RCount);
  }

 private:
  // Rotates the own object, position and orientation together, about the vertical line through
  // the target, in the sense of a rotation about `axis` (straight down or straight up).
  void Orbit(const host::Vec3& axis, float degrees);
  void OnTouchBegan(const host::Touch& touch);
  void OnTouchMoved(const host::Touch& touch);
  void TakeTouchesThatBeganBetweenSteps();

  host::Touch initialTouch{};  ///< reference touch of the swipe under way; all zero when none
  bool initilRot = true;       ///< idle spin on
  int LCount = 0;              ///< remaining leftward inertia steps
  int RCount = 0;              ///< remaining rightward inertia steps
  std::vector<host::Touch> beganBetweenSteps_;  ///< touches that began in a frame without a step
};

}  // namespace menu
