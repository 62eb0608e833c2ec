#pragma once
// The sky: a gradient from horizon to zenith with a glow around the sun, drawn behind everything.

#include <string>

#include "host/render/gl/gl_program.h"
#include "host/render/scene_lighting.h"
#include "host/render/view.h"

namespace host {

class GlSkyPass {
 public:
  ~GlSkyPass();
  bool Init(std::string& error);
  // Call after the opaque surfaces: it fills only pixels still at the far plane.
  void Draw(const View& view, const SceneLighting& lighting);

 private:
  GlProgram program_;
  GLuint emptyArray_ = 0;  // core profiles draw only with a vertex array bound
  GLint inverseViewProjection_ = -1, zenith_ = -1, horizon_ = -1, ground_ = -1, towardsSun_ = -1, sunTint_ = -1, eye_ = -1;
};

}  // namespace host
