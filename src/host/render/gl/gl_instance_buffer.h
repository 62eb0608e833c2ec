#pragma once
// Per-instance model matrices of one camera's draws, uploaded in one go. Each batch remembers
// where its matrices start and points the instance attributes (locations 3..6) there.

#include <epoxy/gl.h>

#include <vector>

#include <glm/mat4x4.hpp>

namespace host {

class GlInstanceBuffer {
 public:
  GlInstanceBuffer() = default;
  ~GlInstanceBuffer();
  GlInstanceBuffer(const GlInstanceBuffer&) = delete;
  GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

  void Clear() { staged_.clear(); }
  size_t size() const { return staged_.size(); }
  // Appends matrices; returns the index of the first.
  size_t Add(const glm::mat4* models, size_t count);
  void Upload();
  // Binds the instance attributes of the current vertex array to matrices from `first` on.
  void Point(size_t first) const;

 private:
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<glm::mat4> staged_;
};

}  // namespace host
