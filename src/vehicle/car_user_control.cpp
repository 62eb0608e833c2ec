#include "vehicle/car_user_control.h"

#include "host/core/scene_object.h"
#include "host/input/virtual_input.h"
#include "vehicle/car_controller.h"

namespace vehicle {

void CarUserControl::Awake() { m_Car = gameObject().GetComponent<CarController>(); }

void CarUserControl::FixedUpdate() {
  CarController* car = m_Car.Get();
  if (!car) return;
  const float h = host::VirtualInput::GetAxis("Horizontal");
  const float v = host::VirtualInput::GetAxis("Vertical");
  // Move clamps each copy of v to its own half: -0.4 gives accelerator 0 and brake input 0.4.
  car->Move(h, v, v, 0.0f);
}

void CarUserControl::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle
