#include "host/render/gl/gl_ui_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "host/render/font.h"
#include "host/render/gl/gl_shader_sources.h"
#include "host/render/gl/gl_textures.h"
#include "host/render/glyph_atlas.h"
#include "host/render/text_layout.h"
#include "host/render/ui_occluders.h"
#include "host/render/ui_visible_parts.h"

namespace host {
namespace {

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128.
uint8_t ColorByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A cover smaller than this is not cut around: the pieces' extra triangles would cost more than
// the few pixels they spare.
constexpr int kLeastCutPixels = 32 * 32;

// The rectangles that commands after `command` paint opaquely.
std::vector<ViewportRect> CoveredAfter(const std::vector<UiCover>& covers, size_t command) {
  std::vector<ViewportRect> rects;
  for (const UiCover& cover : covers) {
    if (cover.command > command) rects.push_back(cover.rect);
  }
  return rects;
}

}  // namespace

GlUiPass::~GlUiPass() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool GlUiPass::Build(Program& p, const char* defines, std::string& error) {
  if (!p.program.Build(shaders::kUiVertex, shaders::kUiFragment, defines, error)) return false;
  p.screenSize = p.program.Uniform("uScreenSize");
  p.atlas = p.program.Uniform("uAtlas");
  return true;
}

bool GlUiPass::Init(std::string& error) {
  if (!Build(shapes_, "", error) || !Build(glyphs_, "#define GLYPHS 1", error)) return false;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
  return true;
}

// Corners must go round the outline, because the two triangles share the diagonal from corner 0 to
// corner 2. The uvs follow the same order.
void GlUiPass::AddQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                       const glm::vec4& shape) {
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) {
    Vertex v{corners[i], uvs[i], {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)}, shape};
    vertices_.push_back(v);
  }
}

void GlUiPass::AddRect(const UiDrawCommand& c, glm::vec2 scale, const std::vector<ViewportRect>& coveredLater) {
  const glm::vec2 lo = c.rect.min * scale, hi = c.rect.max * scale;
  const glm::vec2 half = (hi - lo) * 0.5f;
  if (half.x <= 0.0f || half.y <= 0.0f) return;
  const float radius = std::clamp(c.cornerRadius * std::min(scale.x, scale.y), 0.0f, std::min(half.x, half.y));
  // Each part's corners measured from the whole quad's centre, so the distance field is the
  // whole quad's; lo - lo - half is -half to the bit, as is hi - lo - half half.
  for (const PixelBox& part : VisibleParts(lo, hi, coveredLater, kLeastCutPixels)) {
    const glm::vec2 corners[4] = {part.lo, {part.hi.x, part.lo.y}, part.hi, {part.lo.x, part.hi.y}};
    glm::vec2 uvs[4];
    for (int k = 0; k < 4; ++k) uvs[k] = corners[k] - lo - half;
    AddQuad(corners, uvs, c.color, {half, radius, 0.0f});
  }
}

void GlUiPass::AddCircle(const UiDrawCommand& c, glm::vec2 scale, const std::vector<ViewportRect>& coveredLater) {
  UiDrawCommand round = c;
  round.cornerRadius = std::max(c.rect.max.x - c.rect.min.x, c.rect.max.y - c.rect.min.y);
  AddRect(round, scale, coveredLater);
}

void GlUiPass::AddLine(const UiDrawCommand& c, glm::vec2 scale) {
  // Scaling comes before the direction is taken, so the line's sides stay perpendicular in pixels
  // even when the two scales differ.
  const glm::vec2 a = c.from * scale, b = c.to * scale;
  const float length = glm::length(b - a);
  // A line without length has no direction, and the division below would fail.
  if (length <= 1e-4f) return;
  const glm::vec2 along = (b - a) / length, across(-along.y, along.x);
  // Lines are at least one pixel thick: 0.25 units at scale 2 would be 0.5 and becomes 1.
  const glm::vec2 half(length * 0.5f, std::max(c.thickness * scale.y, 1.0f) * 0.5f);
  const glm::vec2 centre = (a + b) * 0.5f;
  const glm::vec2 corners[4] = {centre - along * half.x - across * half.y, centre + along * half.x - across * half.y,
                                centre + along * half.x + across * half.y, centre - along * half.x + across * half.y};
  // Offsets are in the line's own axes, so the shader measures a slanted line as an upright
  // rectangle.
  const glm::vec2 uvs[4] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  AddQuad(corners, uvs, c.color, {half, 0.0f, 0.0f});
}

void GlUiPass::AddText(const UiDrawCommand& c, glm::vec2 scale) {
  const auto quads = LayoutText(Font::Default(), GlyphAtlas::Default(), c.text, c.fontSize, c.rect, c.alignment, scale.y);
  for (const GlyphQuad& q : quads) {
    const glm::vec2 lo = q.min * scale, hi = q.max * scale;
    const glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    // Atlas rows run downwards, the canvas upwards.
    const glm::vec2 uvs[4] = {{q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}, q.uvMin};
    // The final 1 selects the atlas lookup; the size and radius are not read for glyphs.
    AddQuad(corners, uvs, c.color, {0.0f, 0.0f, 0.0f, 1.0f});
  }
}

void GlUiPass::EndCommand(size_t start, UiShader shader) {
  if (vertices_.size() == start) return;
  glm::vec2 lo = vertices_[start].position, hi = lo;
  for (size_t v = start; v < vertices_.size(); ++v) {
    lo = glm::min(lo, vertices_[v].position);
    hi = glm::max(hi, vertices_[v].position);
  }
  // A pixel to spare each way: no pixel whose centre a triangle holds lies outside.
  pieces_.push_back({shader, {lo - 1.0f, hi + 1.0f}});
  pieceVertices_.push_back({start, vertices_.size()});
}

std::vector<std::pair<size_t, size_t>> GlUiPass::OrderIntoBatches(const std::vector<UiBatch>& batches) {
  ordered_.clear();
  std::vector<std::pair<size_t, size_t>> ranges;
  for (const UiBatch& batch : batches) {
    const size_t start = ordered_.size();
    for (size_t piece : batch.pieces) {
      const auto [from, to] = pieceVertices_[piece];
      ordered_.insert(ordered_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(from),
                      vertices_.begin() + static_cast<std::ptrdiff_t>(to));
    }
    ranges.push_back({start, ordered_.size() - start});
  }
  return ranges;
}

void GlUiPass::Draw(const UiDrawList& list, size_t first, size_t last, int width, int height, GlTextures& textures) {
  vertices_.clear();
  pieces_.clear();
  pieceVertices_.clear();
  draws_ = 0;
  const glm::vec2 canvas = glm::max(list.canvasSize, glm::vec2(1.0f));
  const glm::vec2 scale(static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y);
  // What later opaque quads paint over is not drawn under them: the results panel's dim under
  // its card would be a third of the screen blended for nothing.
  const std::vector<UiCover> covers = OpaqueUiCovers(list, first, last, width, height);
  for (size_t i = first; i < last && i < list.commands.size(); ++i) {
    const UiDrawCommand& c = list.commands[i];
    if (c.color.a <= 0.0f) continue;
    const size_t start = vertices_.size();
    switch (c.kind) {
      case UiDrawCommand::Kind::Quad: AddRect(c, scale, CoveredAfter(covers, i)); break;
      case UiDrawCommand::Kind::Circle: AddCircle(c, scale, CoveredAfter(covers, i)); break;
      case UiDrawCommand::Kind::Line: AddLine(c, scale); break;
      case UiDrawCommand::Kind::Text: AddText(c, scale); break;
    }
    EndCommand(start, c.kind == UiDrawCommand::Kind::Text ? UiShader::Glyph : UiShader::Shape);
  }
  if (vertices_.empty()) return;
  const std::vector<UiBatch> batches = BatchByShader(pieces_);
  const std::vector<std::pair<size_t, size_t>> ranges = OrderIntoBatches(batches);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = ordered_.size() * sizeof(Vertex);
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), ordered_.data());

  for (const Program* p : {&shapes_, &glyphs_}) {
    p->program.Use();
    glUniform2f(p->screenSize, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(p->atlas, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures.Atlas(GlyphAtlas::Default()));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  for (size_t b = 0; b < batches.size(); ++b) {
    (batches[b].shader == UiShader::Glyph ? glyphs_ : shapes_).program.Use();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(ranges[b].first), static_cast<GLsizei>(ranges[b].second));
  }
  draws_ = static_cast<int>(batches.size());
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace host
