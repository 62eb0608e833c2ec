#include "host/render/light.h"

namespace host {

void Light::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
