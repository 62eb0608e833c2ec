#pragma once
// The player's driving input: every physics step it hands the smoothed "Horizontal" and
// "Vertical" axes of the virtual input layer to the vehicle's drive model. The vertical axis
// feeds both the accelerator (its positive half) and the footbrake (its negative half).

#include "host/core/component.h"
#include "host/core/object.h"

namespace vehicle {

class CarController;

class CarUserControl final : public host::Component {
  DL_COMPONENT(CarUserControl)
 public:
  void Awake() override;
  void FixedUpdate() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("m_Car", self.m_Car);
  }

 private:
  host::Ref<CarController> m_Car;  ///< the drive model on the same object, found when created
};

}  // namespace vehicle
