/*
 * Reports the light's colour, intensity and shadow mode to a field sink.
 */
#include "host/render/light.h"

namespace host {

void Light::Describe(FieldSink& out) const {
  out.Field("color", Vec3(color));
  out.Field("intensity", intensity);
  out.Field("shadows", shadows);
}

}  // namespace host
