#include "menu/swiper.h"

#include <vector>

#include "host/core/scene.h"
#include "host/core/transform.h"

namespace menu {
namespace {

const host::Vec3 kDown{0, -1, 0};
const host::Vec3 kUp{0, 1, 0};

}  // namespace

void swiper::FixedUpdate() {
  if (initilRot) initialRotation();
  StartSwiping();
  if (LCount >= 1) leftRotation();
  if (RCount >= 1) RightRotation();
  if (LCount == 0 && RCount == 0) initilRot = true;
}

void swiper::Update() {
  // A Began lasts one frame. When that frame ran no physics step, the next step would see the
  // touch already Moved and measure it from an empty reference, turning the wrong way.
  if (scene().fixedStepsLastFrame() > 0) return;
  for (const host::Touch& touch : host::Input::touches()) {
    if (touch.phase == host::TouchPhase::Began) beganBetweenSteps_.push_back(touch);
  }
}

void swiper::initialRotation() { Orbit(kDown, kIdleSpinDegrees); }

void swiper::StartSwiping() {
  if (Target) transform().LookAt(Target->transform().position());
  TakeTouchesThatBeganBetweenSteps();
  for (const host::Touch& touch : host::Input::touches()) {
    switch (touch.phase) {
      case host::TouchPhase::Began:
        OnTouchBegan(touch);
        break;
      case host::TouchPhase::Moved:
        OnTouchMoved(touch);
        break;
      case host::TouchPhase::Ended:
        initialTouch = host::Touch{};  // every field zero (Began is the first phase)
        break;
      case host::TouchPhase::Stationary:
      case host::TouchPhase::Canceled:
        break;
    }
  }
}

// They come first, as if the step had fallen in the frame they began in.
void swiper::TakeTouchesThatBeganBetweenSteps() {
  for (const host::Touch& touch : beganBetweenSteps_) OnTouchBegan(touch);
  beganBetweenSteps_.clear();
}

void swiper::OnTouchBegan(const host::Touch& touch) {
  // A finger coming down stops any inertia at once.
  initilRot = false;
  initialTouch = touch;
  speed = 0.0f;
  LCount = 0;
  RCount = 0;
}

void swiper::OnTouchMoved(const host::Touch& touch) {
  const float dx = initialTouch.position.x - touch.position.x;
  const float dy = initialTouch.position.y - touch.position.y;
  // A leftward movement counts unless it goes more down than left; a rightward one unless it
  // goes more up than right. Purely vertical drags never orbit.
  if (dx > dy) {
    if (initialTouch.position.x <= touch.position.x) return;
    if (speed <= kGainLimit) speed += kLeftSpeedGain;
    RCount = 0;
    LCount += kInertiaSteps;
    Orbit(kDown, kSwipeDegrees);
    initialTouch = touch;
  } else if (dx < dy) {
    if (initialTouch.position.x >= touch.position.x) return;
    if (speed <= kGainLimit) speed += kRightSpeedGain;
    RCount += kInertiaSteps;
    LCount = 0;
    Orbit(kUp, kSwipeDegrees);
    initialTouch = touch;
  }
}

void swiper::leftRotation() {
  if (speed >= kDecayFloor) speed -= kDecay;
  Orbit(kDown, speed);
  --LCount;
}

void swiper::RightRotation() {
  if (speed >= kDecayFloor) speed -= kDecay;
  Orbit(kUp, speed);
  --RCount;
}

void swiper::Orbit(const host::Vec3& axis, float degrees) {
  if (!Target) return;
  transform().RotateAround(Target->transform().position(), axis, degrees);
}

void swiper::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
