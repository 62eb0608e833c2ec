#pragma once
// Keeps a bike's wheels down while it scrapes along a wall (a fence, say). A bike hitting a wall
// takes the push at its body, well above its low centre of mass, and that push alone would roll
// it over even in a glancing hit, or tip it up onto its tail in a steep one. While it touches
// static geometry whose surface faces sideways, after every physics step its spin is replaced by
// a turn that, within about `rightingTime`, brings it back level and swings its heading round
// along the wall (a fast bike may leave it at a shallow angle, a slow one turns away freely); it
// loses its speed into the wall but none of its speed along it, so it runs on beside the wall
// instead of flipping, bouncing off it or stopping dead.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/math/math.h"

namespace host {
class Rigidbody;
}

namespace vehicle {

class WallScrape final : public host::Component {
  DL_COMPONENT(WallScrape)
 public:
  /// contacts whose normal leans at most this far from level count as a wall, as a cosine
  /// against world up (0.5: steeper than 60 degrees)
  float wallSteepness = 0.5f;
  float rightingTime = 0.25f;  ///< seconds: the turn rate is the angle still to turn over this
  float leaveAngle = 3.0f;     ///< degrees: the steepest a fast bike heads away from the wall
  float slowSpeed = 8.0f;      ///< metres per second: below this a bike heading away keeps its turn
  float pushOffSpeed = 1.5f;   ///< metres per second: the fastest the wall sends a bike away from it

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionStay(host::Collision& contact) override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("wallSteepness", self.wallSteepness);
    visit("rightingTime", self.rightingTime);
    visit("leaveAngle", self.leaveAngle);
    visit("slowSpeed", self.slowSpeed);
    visit("pushOffSpeed", self.pushOffSpeed);
    visit("body", self.body_);
    visit("velocityBeforeStep", self.velocityBeforeStep_);
    visit("scrapes", self.scrapes_);
  }

  int scrapes() const { return scrapes_; }

 private:
  host::Vec3 WallNormal(const host::Collision& contact) const;
  float YawRate(const host::Rigidbody& body, const host::Vec3& normal) const;
  host::Vec3 SlideVelocity(const host::Vec3& velocity, const host::Vec3& normal) const;

  host::Ref<host::Rigidbody> body_;
  host::Vec3 velocityBeforeStep_{0, 0, 0};
  bool handledThisStep_ = false;  ///< one wall contact per step is enough
  int scrapes_ = 0;  ///< steps spent touching a wall
};

}  // namespace vehicle
