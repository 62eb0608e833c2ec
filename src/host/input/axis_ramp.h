#pragma once
// How a digital control (a key, an on-screen button) becomes an analogue axis: the value rises
// towards the pressed direction at one speed and returns to centre at another, so a short tap
// moves the axis a little and holding it moves it all the way.

namespace host {

struct AxisRamp {
  float rise = 1.0f;    ///< units per second towards a pressed direction
  float fall = 1.0f;    ///< units per second back to 0 once released

  // The value after `seconds` heading for `target` (-1, 0 or 1, or a script's hold). Reversing
  // the direction drops the value to 0 first, so the turn the other way starts at once.
  float Step(float value, float target, float seconds) const;
  AxisRamp Scaled(float factor) const { return {rise * factor, fall * factor}; }
};

}  // namespace host
