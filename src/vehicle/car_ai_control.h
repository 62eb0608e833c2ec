#pragma once
// The computer driver of a vehicle. Every physics step it works out a steering input and one
// combined accelerator/brake input from the target its route tracker moves ahead of it, the
// vehicle's speed and a little smooth noise, and hands them to the drive model. It slows down
// for sharp or near targets and for spinning, weaves slightly, and while it touches another
// computer-driven vehicle drops behind it or swerves past it.
//
// Every driving AI driver publishes its latest steering input in the one static `steer`, which
// the opponents' handlebars follow.

#include <cstdint>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/transform_ref.h"
#include "vehicle/car_ai_tuning.h"
#include "vehicle/visit_tunables.h"

namespace host {
class Collision;
class Rigidbody;
}  // namespace host

namespace vehicle {

class CarController;

class CarAIControl final : public host::Component, public CarAITuning {
  DL_COMPONENT(CarAIControl)
 public:
  /// last steering input any AI driver computed, -1..1, positive to the right; starts at 0 and
  /// outlives scene loads
  static inline float steer = 0.0f;

  CarAIControl();

  // --- set in the level; the tunables come from CarAITuning --------------------------------
  void Tune(const CarAITuning& tuning) { static_cast<CarAITuning&>(*this) = tuning; }
  bool m_Driving = false;                        ///< drives; when false it stands on the brakes
  host::TransformRef m_Target;                   ///< the aim: the route tracker's target
  bool m_StopWhenTargetReached = false;          ///< stops driving once within m_ReachTargetThreshold
  float m_ReachTargetThreshold = 2.0f;           ///< metres

  // Aims at `target` and starts driving.
  void SetTarget(host::Transform* target);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionStay(host::Collision& contact) override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("steer", self.steer);
    VisitTunables(static_cast<const CarAITuning&>(self), visit);
    visit("m_Driving", self.m_Driving);
    visit("m_Target", self.m_Target);
    visit("m_StopWhenTargetReached", self.m_StopWhenTargetReached);
    visit("m_ReachTargetThreshold", self.m_ReachTargetThreshold);
    visit("m_RandomPerlin", self.m_RandomPerlin);
    visit("m_CarController", self.m_CarController);
    visit("m_AvoidOtherCarTime", self.m_AvoidOtherCarTime);
    visit("m_AvoidOtherCarSlowdown", self.m_AvoidOtherCarSlowdown);
    visit("m_AvoidPathOffset", self.m_AvoidPathOffset);
    visit("m_Rigidbody", self.m_Rigidbody);
  }

  // --- run-time state, read-only ---------------------------------------------------------------
  float RandomPerlin() const { return m_RandomPerlin; }
  float AvoidOtherCarTime() const { return m_AvoidOtherCarTime; }
  float AvoidOtherCarSlowdown() const { return m_AvoidOtherCarSlowdown; }
  float AvoidPathOffset() const { return m_AvoidPathOffset; }

 private:
  void StandOnTheBrakes();
  host::Vec3 HeadingReference() const;
  float DesiredSpeed(const host::Vec3& heading, const host::Transform& target) const;
  float SpinMeasure() const;
  host::Vec3 AimPoint(const host::Transform& target, float gameTime, float& desiredSpeed) const;
  float AccelInput(float desiredSpeed, float gameTime) const;

  float m_RandomPerlin = 0.0f;          ///< noise offset 0..100, drawn once so vehicles weave apart
  host::Ref<CarController> m_CarController;
  float m_AvoidOtherCarTime = 0.0f;     ///< game time until which the avoidance offset applies, seconds
  float m_AvoidOtherCarSlowdown = 0.0f; ///< desired-speed multiplier while avoiding (0.5 or 1)
  float m_AvoidPathOffset = 0.0f;       ///< sideways aim shift while avoiding, metres (negative = left)
  host::Ref<host::Rigidbody> m_Rigidbody;
};

}  // namespace vehicle
