/*
 * Compiles a vertex and a fragment shader behind a shared preamble, links them and looks up
 * uniform locations by name. Build stops at the first stage that fails, frees what it made and
 * passes on the driver's log. Use and Uniform need a successful Build first.
 */
#include "host/render/gl/gl_program.h"

#include <vector>

namespace host {
namespace {

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminating null and is 0 when there is no log; one zeroed
  // byte at least keeps log.data() a valid string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::string ShaderPreamble(std::string_view defines) {
  // GLSL wants the version line ahead of everything else, so the defines can only be added after
  // it.
  std::string text = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
  text += "precision highp float;\nprecision highp int;\n";
  text += defines;
  text += "\n";
  return text;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines,
                      std::string& error) {
  const std::string preamble = ShaderPreamble(defines);
  const GLuint vs = Compile(GL_VERTEX_SHADER, preamble + std::string(vertexSource), error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, preamble + std::string(fragmentSource), error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion here and goes when the program does, on the
  // failure path as well.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  GLint length = 0;
  glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetProgramInfoLog(id_, length, nullptr, log.data());
  error = std::string("link: ") + log.data();
  glDeleteProgram(id_);
  // Zero tells the destructor that there is nothing left to delete.
  id_ = 0;
  return false;
}

GLint GlProgram::Uniform(const char* name) const {
  auto it = uniforms_.find(name);
  // A location of -1 is cached like any other, so a missing name asks the driver only once.
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(id_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace host
