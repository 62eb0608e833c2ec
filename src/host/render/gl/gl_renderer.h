#pragma once
// The OpenGL 3.3 renderer (its shaders stay within OpenGL ES 3.0). Per camera: cull and batch
// the mesh renderers, draw opaque batches instanced and nearest first, then the terrain tiles,
// the sky behind them, transparent surfaces and the particles; the user interface goes on top
// of the last camera. While the world is held still the cameras' picture is kept once and put
// back under each frame's interface. Everything is drawn into an own frame buffer (MSAA when the quality
// settings ask), which a window backend then copies to the screen.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/render/gl/gl_instance_buffer.h"
#include "host/render/gl/gl_kept_picture.h"
#include "host/render/gl/gl_lit_pass.h"
#include "host/render/gl/gl_mesh_cache.h"
#include "host/render/gl/gl_particle_pass.h"
#include "host/render/gl/gl_pass_timer.h"
#include "host/render/gl/gl_render_target.h"
#include "host/render/gl/gl_sky_pass.h"
#include "host/render/gl/gl_textures.h"
#include "host/render/gl/gl_ui_pass.h"
#include "host/render/renderer.h"
#include "host/render/terrain_render_cache.h"

namespace host {

struct VisibleSet;
class FlushPacer;

class GlRenderer final : public Renderer {
 public:
  // Needs a current OpenGL context; null with the reason in `error` when shaders fail.
  static std::unique_ptr<GlRenderer> Create(std::string& error);

  const char* Name() const override { return "gl"; }
  void BeginFrame(int width, int height) override;
  void RenderCamera(const Scene& scene, const Camera& camera) override;
  void RenderUi(const UiDrawList& list, size_t first, size_t last) override;
  void EndFrame() override;
  bool ReadPixels(RgbaImage& out) override;
  bool PutBackKeptWorld(const KeptWorldKey& key) override;
  void KeepWorld(KeptWorldKey key) override;
  void DropKeptWorld() override { kept_.Drop(); }
  void HideWorldUnder(std::vector<ViewportRect> covered) override { coveredByUi_ = std::move(covered); }

  // Copies the finished frame into the window's frame buffer, scaled to its size.
  void PresentTo(int windowWidth, int windowHeight) const;
  // Waits until everything asked of the driver so far is drawn.
  void Finish() const;
  size_t meshesOnGpu() const { return meshes_.size(); }  ///< for tests of what the GPU keeps
  size_t trianglesPerPiece() const { return trianglesPerPiece_; }  ///< 0: the frame goes over whole

  // For measurements: draws one mesh with one look from the camera, with nothing else, inside
  // a frame (the floor the scene's cost is compared with). Its submeshes are drawn one after
  // another and handed to the driver in pieces, as the world's draws are.
  void DrawSingleMesh(const Scene& scene, const Camera& camera, const Mesh& mesh, const SurfaceLook& look);

 private:
  GlRenderer() = default;
  bool Init(std::string& error);
  // Where each group's matrices start in the instance buffer.
  struct InstanceRanges {
    std::vector<size_t> batches;
    size_t terrain = 0;
    size_t transparent = 0;
  };
  InstanceRanges UploadInstances(const VisibleSet& visible, const std::vector<TerrainTileDraw>& tiles);
  void Clear(const Camera& camera, const ViewportRect& viewport) const;
  void MarkCoveredPixels(const ViewportRect& viewport) const;
  void DrawOpaque(const VisibleSet& visible, const std::vector<size_t>& firsts, FlushPacer& pacer);
  void DrawTerrain(const std::vector<TerrainTileDraw>& tiles, const Scene& scene, size_t first, FlushPacer& pacer);
  void DrawTransparent(const VisibleSet& visible, size_t first, FlushPacer& pacer);
  static void SetSurfaceState();

  GlRenderTarget target_;
  GlMeshCache meshes_;
  GlTextures textures_;
  GlInstanceBuffer instances_;
  GlLitPass lit_;
  GlSkyPass sky_;
  GlParticlePass particles_;
  GlUiPass ui_;
  GlKeptPicture kept_;
  std::vector<ViewportRect> coveredByUi_;  // the interface paints these opaquely this frame
  TerrainRenderCache terrain_;
  GlPassTimer passTimer_;
  long frameIndex_ = 0;
  int width_ = 1, height_ = 1;
  size_t trianglesPerPiece_ = 0;  // the world's draws are handed to the driver in such pieces
};

}  // namespace host
