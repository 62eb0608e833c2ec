#pragma once
// Whether the angle between two vectors is below a fixed limit, exactly as
// math::Angle(from, to) < limit says, without the arc cosine. The arc cosine falls as the cosine
// rises, so the angles below the limit are those of the cosines from one float up: that float is
// found once, when the limit is made, by bisection over the floats with the same arc cosine, and
// each question is then one comparison. (The drive model asks two such questions every step.)

#include "host/math/math.h"

namespace host::math {

class AngleBelow {
 public:
  explicit AngleBelow(float degrees);

  bool operator()(const Vec3& from, const Vec3& to) const;

  // The smallest cosine whose angle is below the limit (above 1 when none is).
  float lowestCosine() const { return lowestCosine_; }
  // What Angle() < limit says for an angle of the given cosine, with the arc cosine.
  bool CosineBelow(float cosine) const;

 private:
  float degrees_;
  float lowestCosine_;
};

}  // namespace host::math
