#pragma once

namespace host {

// A wheel's suspension spring. Compression is measured from full extension; the spring pushes
// with spring x (compression - targetPosition x travel) + damper x compression speed, and only
// ever pushes (the ground cannot pull a wheel down).
struct SuspensionSpring {
  float spring = 35000.0f;       ///< newtons per metre
  float damper = 4500.0f;        ///< newtons per metre per second
  float targetPosition = 0.5f;   ///< relaxed point as a share of the travel, from full extension
};

}  // namespace host
