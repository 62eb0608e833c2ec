#pragma once
// The pixels a dust billboard can touch. The dust is drawn once per rectangle of the view that
// the interface leaves open, under a scissor; a puff that lies wholly outside one of them need
// not be sent with that draw, and on a software rasteriser every billboard sent costs its vertices
// and its triangles' setup on one thread, wherever its pixels end up.

#include <glm/vec3.hpp>

#include "host/render/view.h"

namespace host {

// The screen box (pixels, origin bottom-left, clipped to nothing) around the square
// centre ± right·half ± up·half, a pixel wider each way than its corners' projection; the whole
// viewport when a corner lies at or behind the eye, where a projection says nothing.
ViewportRect PuffScreenBox(const View& view, glm::vec3 centre, glm::vec3 right, glm::vec3 up, float half);

}  // namespace host
