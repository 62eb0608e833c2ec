#pragma once
// Draws the user interface's draw list over the frame in one call: every command becomes
// triangles of one vertex format (shapes measured by a distance field, glyphs from the atlas),
// in list order, so later commands cover earlier ones. A quad is drawn only around what later
// opaque quads cover (ui_visible_parts.h): under them its pixels are never seen.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "host/render/draw_list.h"
#include "host/render/gl/gl_program.h"
#include "host/render/view.h"

namespace host {

class GlTextures;

class GlUiPass {
 public:
  ~GlUiPass();
  bool Init(std::string& error);
  // Commands [first, last) of the list; canvas units become pixels by the screen size over the
  // list's canvas size.
  void Draw(const UiDrawList& list, size_t first, size_t last, int width, int height, GlTextures& textures);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    uint8_t color[4];
    glm::vec4 shape;
  };
  void AddQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color, const glm::vec4& shape);
  // `coveredLater`: pixels that later commands paint opaquely, left out.
  void AddRect(const UiDrawCommand& c, glm::vec2 scale, const std::vector<ViewportRect>& coveredLater);
  void AddCircle(const UiDrawCommand& c, glm::vec2 scale, const std::vector<ViewportRect>& coveredLater);
  void AddLine(const UiDrawCommand& c, glm::vec2 scale);
  void AddText(const UiDrawCommand& c, glm::vec2 scale);

  GlProgram program_;
  GLuint vertexArray_ = 0, buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<Vertex> vertices_;
  GLint screenSize_ = -1, atlas_ = -1;
};

}  // namespace host
