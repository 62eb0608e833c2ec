#pragma once
// Particles of every visible system, sorted back to front together (so smoke from two wheels
// blends correctly) and drawn as instanced, alpha-blended billboards, one call per rectangle the
// interface leaves of the world, under a scissor, with the billboards that can reach into that
// rectangle: every pixel gets the same billboards in the same order as from one call over the
// whole view, so the picture is the same. Each billboard
// is an octagon around its round puff: the square's corners are transparent, and on a software
// rasteriser a blended pixel costs whether it changes anything or not. For the same reason it
// is drawn only out to where its soft edge still moves the frame's colour by half a step
// (PuffReach), and a puff too faint to move any pixel is not drawn at all.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "host/render/gl/gl_program.h"
#include "host/render/scene_lighting.h"
#include "host/render/view.h"

namespace host {

class ParticleSystem;

class GlParticlePass {
 public:
  ~GlParticlePass();
  bool Init(std::string& error);
  // Returns the number of particles drawn. `shown` are the pixels of the view to draw into, as
  // disjoint rectangles (UncoveredRects): the whole viewport when the interface covers none of it.
  // A puff's pixels whose blend weight is below `unseenWeight` (UnseenBlendWeight of the frame's
  // channels) are left out; 0 draws every puff whole.
  int Draw(const std::vector<const ParticleSystem*>& systems, const View& view, const SceneLighting& lighting,
           const std::vector<ViewportRect>& shown, float unseenWeight);

 private:
  struct Instance {
    glm::vec4 centreSize;
    glm::vec4 color;
    float reach;  // PuffReach: of the radius, the part drawn
  };
  void Gather(const std::vector<const ParticleSystem*>& systems, const View& view, float unseenWeight);
  // The billboards each rectangle of `shown` gets, back to front, one after another in `sent_`:
  // those whose screen box (PuffScreenBox) meets the rectangle. Returns where each one's start.
  std::vector<size_t> SortIntoRects(const View& view, const std::vector<ViewportRect>& shown);
  void PointAttributesAt(size_t firstInstance) const;

  GlProgram program_;
  GLuint vertexArray_ = 0, buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<std::pair<float, Instance>> sorted_;
  std::vector<Instance> instances_;
  std::vector<Instance> sent_;
  GLint viewProjection_ = -1, cameraPosition_ = -1, cameraRight_ = -1, cameraUp_ = -1, faceCameraPosition_ = -1;
  GLint fogColor_ = -1, fog_ = -1;
};

}  // namespace host
