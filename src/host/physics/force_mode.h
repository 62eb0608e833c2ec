#pragma once

namespace host {

// How a force or torque handed to a Rigidbody acts.
enum class ForceMode {
  Force,           ///< newtons, spread over the next physics step, mass-dependent
  Acceleration,    ///< metres per second squared over the next step, whatever the mass
  Impulse,         ///< newton-seconds, at once, mass-dependent
  VelocityChange,  ///< metres per second, at once, whatever the mass
};

}  // namespace host
