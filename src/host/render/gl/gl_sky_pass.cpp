/*
 * Draws the sky as one triangle at the far plane, with no vertex buffer, from the view's inverse
 * matrix and the scene's lighting colours. Init must succeed before Draw, which changes depth and
 * culling state for its single draw call and then sets the values that surface drawing uses.
 */
#include "host/render/gl/gl_sky_pass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/exponential.hpp>
#include <glm/matrix.hpp>

#include "host/render/gl/gl_shader_sources.h"

namespace host {

GlSkyPass::~GlSkyPass() {
  if (emptyArray_) glDeleteVertexArrays(1, &emptyArray_);
}

bool GlSkyPass::Init(std::string& error) {
  if (!program_.Build(shaders::kSkyVertex, shaders::kSkyFragment, "", error)) return false;
  // Created only after the program builds, so a failed Init leaves 0 and the destructor skips it.
  glGenVertexArrays(1, &emptyArray_);
  inverseViewProjection_ = program_.Uniform("uInverseViewProjection");
  zenith_ = program_.Uniform("uZenith");
  horizon_ = program_.Uniform("uHorizon");
  ground_ = program_.Uniform("uGround");
  towardsSun_ = program_.Uniform("uTowardsSun");
  sunTint_ = program_.Uniform("uSunTint");
  eye_ = program_.Uniform("uEye");
  return true;
}

void GlSkyPass::Draw(const View& view, const SceneLighting& lighting) {
  program_.Use();
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(zenith_, 1, glm::value_ptr(lighting.skyZenith));
  glUniform3fv(horizon_, 1, glm::value_ptr(lighting.skyHorizon));
  // Under fog, whatever lies below the horizon past the far clip is fogged through: it takes the
  // fog's colour, so ground that ends there fades out instead of showing an edge.
  const bool fogged = lighting.fog.x > 0.5f;
  // The sky shader writes colours unencoded, so linear fog gets the square root here: 0.25 becomes
  // 0.5.
  const glm::vec3 below = fogged ? glm::sqrt(lighting.fogColor) : lighting.ground;
  glUniform3fv(ground_, 1, glm::value_ptr(below));
  glUniform3fv(towardsSun_, 1, glm::value_ptr(lighting.towardsSun));
  const glm::vec3 tint = glm::sqrt(lighting.sunColor);
  glUniform3fv(sunTint_, 1, glm::value_ptr(tint));
  glUniform3fv(eye_, 1, glm::value_ptr(view.position));
  glDepthMask(GL_FALSE);
  // The triangle has depth exactly 1, equal to a cleared depth buffer, and GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // These are fixed values, not the state found on entry.
  glEnable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

}  // namespace host
