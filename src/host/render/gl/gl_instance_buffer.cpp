/*
 * Collects model matrices on the CPU and sends them to one GL buffer. The order is Clear, Add per
 * batch, Upload, then Point with the index Add returned.
 */
#include "host/render/gl/gl_instance_buffer.h"

#include <algorithm>

namespace host {

GlInstanceBuffer::~GlInstanceBuffer() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

size_t GlInstanceBuffer::Add(const glm::mat4* models, size_t count) {
  const size_t first = staged_.size();
  staged_.insert(staged_.end(), models, models + count);
  return first;
}

void GlInstanceBuffer::Upload() {
  if (!buffer_) glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = staged_.size() * sizeof(glm::mat4);
  // At least doubling keeps regrowth rare as the count creeps up.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // A fresh store each time (orphaning) lets the driver finish with the last frame's copy.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staged_.data());
}

void GlInstanceBuffer::Point(size_t first) const {
  // glVertexAttribPointer records the buffer bound at the call.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(glm::mat4));
  for (GLuint column = 0; column < 4; ++column) {
    // For first = 2 and column 1: 2 * 64 + 16 = 144 bytes.
    const size_t offset = first * sizeof(glm::mat4) + column * sizeof(glm::vec4);
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  }
}

}  // namespace host
