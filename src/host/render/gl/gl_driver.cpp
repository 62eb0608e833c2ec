/*
 * Recognises software rasterizers by their renderer name and derives the anisotropy limit from
 * that and the driver's extensions; the queries need a current GL context.
 */
#include "host/render/gl/gl_driver.h"

#include <epoxy/gl.h>

namespace host {
namespace {
constexpr GLenum kMaxAnisotropyLimit = 0x84FF;  // same value in the EXT and ARB extensions
}  // namespace

bool IsSoftwareRendererName(std::string_view renderer) {
  return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

bool IsSoftwareRasterizer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString returns null on error, which counts as not software.
  return name && IsSoftwareRendererName(name);
}

float UsableAnisotropy() {
  if (IsSoftwareRasterizer()) return 1.0f;
  if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
      !epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
    return 1.0f;
  }
  // Stays 1 if the query fails.
  GLfloat limit = 1.0f;
  glGetFloatv(kMaxAnisotropyLimit, &limit);
  return limit;
}

}  // namespace host
