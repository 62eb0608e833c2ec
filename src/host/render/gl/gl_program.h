#pragma once
// A linked GLSL program. Sources are written once in the common subset of GLSL 3.30 and
// GLSL ES 3.00; Build() puts the version line of the running context in front, so the same
// shaders run on desktop GL 3.3 and on phones' OpenGL ES 3.0.

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

// "#version 330 core" or "#version 300 es", plus default precisions and the given defines.
std::string ShaderPreamble(std::string_view defines = {});

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure returns false and leaves the compiler's message in `error`.
  bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines,
             std::string& error);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const;  ///< -1 for names the compiler dropped
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace host
