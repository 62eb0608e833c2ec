#pragma once
// Draws frames of a scene. A frame is: BeginFrame with the screen size, every camera in depth
// order, the user interface on top, EndFrame. RenderFrame does all of it; while the world is held
// still (FrozenWorld) a renderer that can keeps the cameras' picture and puts it back instead.
// Implementations: the GL 3.3 renderer (window and offscreen) and the null renderer (same
// culling, no pixels).

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "host/render/draw_list.h"
#include "host/render/frozen_world.h"
#include "host/render/rgba_image.h"
#include "host/render/view.h"

namespace host {

class Camera;
class MeshRenderer;
class Scene;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  size_t triangles = 0;          ///< submitted this frame, all cameras, UI excluded
  int terrainTiles = 0;
  int particles = 0;
  int uiCommands = 0;
  bool keptWorld = false;        ///< the world was the picture kept while it is held still
  // Renderers that passed culling for the last camera of the frame.
  std::vector<const MeshRenderer*> visibleRenderers;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual const char* Name() const = 0;

  virtual void BeginFrame(int width, int height) = 0;  ///< pixels
  virtual void RenderCamera(const Scene& scene, const Camera& camera) = 0;
  // Commands [first, last) of the list, over what is drawn so far.
  virtual void RenderUi(const UiDrawList& list, size_t first, size_t last) = 0;
  virtual void EndFrame() {}
  // The finished frame, top row first; false when this renderer makes no pixels.
  virtual bool ReadPixels(RgbaImage& /*out*/) { return false; }

  // While the world is held still: draws the picture kept under `key` over the whole frame and
  // returns true, or returns false when none was kept under it (the cameras are drawn then).
  virtual bool PutBackKeptWorld(const KeptWorldKey& /*key*/) { return false; }
  // Keeps what the cameras drew this frame, before the interface, under `key`.
  virtual void KeepWorld(KeptWorldKey /*key*/) {}
  // The world moves again: the kept picture is no use any more.
  virtual void DropKeptWorld() {}
  // Pixels of this frame the interface paints over opaquely (OpaqueUiRects): cameras drawn from
  // now on may leave the world there unshaded. Empty: every pixel is drawn.
  virtual void HideWorldUnder(std::vector<ViewportRect> /*covered*/) {}

  // One whole frame: the enabled cameras of the scene by depth (ties in scene order), or their
  // kept picture while the world is held still, then the UI.
  void RenderFrame(const Scene& scene, const UiDrawList& ui, int width, int height);

  const RenderStats& stats() const { return stats_; }

  // Size of text in the units of `size` (canvas units for the UI): the widest line and the
  // height of all lines. The same with every renderer and without one.
  static glm::vec2 MeasureText(std::string_view text, float size, float maxWidth = 0.0f);

 protected:
  RenderStats stats_;

 private:
  // The cameras, or their kept picture; returns the first UI command still to draw (those
  // before it are held with the world and already drawn).
  size_t DrawWorld(const Scene& scene, const std::vector<const Camera*>& cameras, const UiDrawList& ui, int width,
                   int height);
};

// The cameras of a scene in the order they draw, leaving out those a later camera draws over
// entirely (one over the whole screen that clears its colour).
std::vector<const Camera*> CamerasInDrawOrder(const Scene& scene);

}  // namespace host
