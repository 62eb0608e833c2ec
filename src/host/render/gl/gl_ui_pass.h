#pragma once
// Draws the user interface's draw list over the frame: every command becomes triangles of one
// vertex format, drawn by the shapes' program (a distance field) or the glyphs' (the atlas), in
// as few draws as the commands' overlaps allow (ui_batches.h): every pixel gets its commands in
// list order, so later commands cover earlier ones. A quad is drawn only around what later
// opaque quads cover (ui_visible_parts.h): under them its pixels are never seen.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "host/render/draw_list.h"
#include "host/render/gl/gl_program.h"
#include "host/render/ui_batches.h"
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
  int draws() const { return draws_; }  ///< of the last Draw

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

  struct Program {
    GlProgram program;
    GLint screenSize = -1, atlas = -1;
  };
  static bool Build(Program& p, const char* defines, std::string& error);
  // Marks the vertices added since `start` as one command's, drawn by `shader`.
  void EndCommand(size_t start, UiShader shader);
  // The commands' vertices in batch order into `ordered_`; each batch's first vertex and count.
  std::vector<std::pair<size_t, size_t>> OrderIntoBatches(const std::vector<UiBatch>& batches);

  Program shapes_, glyphs_;
  GLuint vertexArray_ = 0, buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<Vertex> vertices_, ordered_;
  std::vector<UiPiece> pieces_;
  std::vector<std::pair<size_t, size_t>> pieceVertices_;  // first vertex and end of each piece
  int draws_ = 0;
};

}  // namespace host
