#pragma once
// The drive model of every vehicle: turns the four driving inputs into steer angles and motor
// and brake torques on the four wheel colliders, helps the steering, caps the speed, shifts
// gears, works out engine revs for the sound, presses the vehicle onto the road, runs traction
// control and starts and stops each wheel's skid effects. It has no physics step of its own: the
// vehicle's active driver (player input or computer) calls Move once per physics step.
//
// Wheel slots: 0 and 1 are the front wheels (the steered ones), 2 and 3 the rear wheels (the
// handbrake ones).

#include <array>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "vehicle/car_drive_types.h"
#include "vehicle/car_tuning.h"
#include "vehicle/visit_tunables.h"

namespace host {
class Rigidbody;
class SceneObject;
class WheelCollider;
class WheelEffects;
}  // namespace host

namespace vehicle {

class CarController final : public host::Component, public CarTuning {
  DL_COMPONENT(CarController)
 public:
  static inline int NoOfGears = 5;  ///< gears of every vehicle

  // --- set in the level (scene content); the tunables come from CarTuning ------------------
  std::array<host::Ref<host::WheelCollider>, 4> m_WheelColliders;  ///< physics wheels by slot
  std::array<host::Ref<host::SceneObject>, 4> m_WheelMeshes;       ///< visible wheels by slot
  std::array<host::Ref<host::WheelEffects>, 4> m_WheelEffects;     ///< skid smoke and sound by slot

  // The level's tuning of this vehicle, all tunables at once.
  void Tune(const CarTuning& tuning) { static_cast<CarTuning&>(*this) = tuning; }
  const CarTuning& tuning() const { return *this; }

  // --- read and written by other components ---------------------------------------------------
  int m_GearNum = 0;    ///< current gear, 0 .. NoOfGears - 1 (shown as m_GearNum + 1)
  float speed = 0.0f;   ///< speed measured in the last step, in the unit of m_SpeedType

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The single entry point, once per physics step: steering -1..1 (negative left), accel 0..1,
  // footbrake -1..0 (the negative half of the accelerator axis), handbrake 0..1; clamped.
  void Move(float steering, float accel, float footbrake, float handbrake);

  float CurrentSpeed() const;  ///< miles per hour, whatever m_SpeedType says
  float MaxSpeed() const { return m_Topspeed; }
  float CurrentSteerAngle() const { return m_SteerAngle; }
  float Revs() const { return revs_; }              ///< engine revs, 0..1
  float AccelInput() const { return accelInput_; }  ///< last accelerator after clamping, 0..1
  float BrakeInput() const { return brakeInput_; }  ///< last footbrake after clamping, 0..1

  // Puts the visible wheels where the wheel colliders are. Every step of a drawn run does; an
  // undrawn run leaves it to a dump (WheelMeshPoses).
  void PlaceWheelMeshes();

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("NoOfGears", self.NoOfGears);
    VisitTunables(static_cast<const CarTuning&>(self), visit);
    visit("m_WheelColliders", self.m_WheelColliders);
    visit("m_WheelMeshes", self.m_WheelMeshes);
    visit("m_WheelEffects", self.m_WheelEffects);
    visit("m_SteerAngle", self.m_SteerAngle);
    visit("m_GearNum", self.m_GearNum);
    visit("m_GearFactor", self.m_GearFactor);
    visit("m_OldRotation", self.m_OldRotation);
    visit("m_CurrentTorque", self.m_CurrentTorque);
    visit("m_Rigidbody", self.m_Rigidbody);
    visit("BrakeInput", self.brakeInput_);
    visit("Revs", self.revs_);
    visit("AccelInput", self.accelInput_);
    visit("reverse", self.reverse);
    visit("reverseChecked", self.reverseChecked);
    visit("speed", self.speed);
  }

 private:
  void SteerHelper();
  void ApplyDrive(float accel, float footbrake);
  void ApplyFootbrake(int slot, float accel, float footbrake, float mph, bool forward, bool rollingBack);
  void CapSpeed();
  void CalculateGearFactor();
  void CalculateRevs();
  void GearChanging();
  void AddDownForce();
  void CheckForWheelSpin();
  bool AnySkidSoundPlaying() const;
  void TractionControl();
  void AdjustTorque(float forwardSlip);
  host::Vec3 BodyVelocity() const;

  float m_SteerAngle = 0.0f;       ///< current front steer angle, degrees
  float m_GearFactor = 0.0f;       ///< smoothed place of the speed in the gear's band, 0..1
  float m_OldRotation = 0.0f;      ///< yaw at the last steering-help pass, degrees
  float m_CurrentTorque = 0.0f;    ///< drive torque after traction control; may dip below 0
  host::Ref<host::Rigidbody> m_Rigidbody;
  float brakeInput_ = 0.0f;
  float revs_ = 0.0f;
  float accelInput_ = 0.0f;
  bool reverse = false;            ///< the footbrake drives backwards (advanced gears)
  bool reverseChecked = false;     ///< the reverse decision is taken for this footbrake press
};

}  // namespace vehicle
