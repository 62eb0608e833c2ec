#include "host/render/gl/gl_renderer.h"

#include <fmt/format.h>
#include <cstdlib>
#include <thread>
#include <utility>
#include <glm/gtc/type_ptr.hpp>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/flush_pacer.h"
#include "host/render/material.h"
#include "host/render/particle_system.h"
#include "host/render/puff_reach.h"
#include "host/render/quality_settings.h"
#include "host/render/render_settings.h"
#include "host/render/scene_lighting.h"
#include "host/render/uncovered_rects.h"
#include "host/render/visible_set.h"

namespace host {
namespace {

size_t Triangles(const Mesh& mesh, uint32_t submesh, size_t instances) {
  return mesh.submesh(submesh).triangleCount() * instances;
}

// The terrain's look when the scene sets none: sandy ground with some noise.
const Material& DefaultTerrainMaterial() {
  // Made on first use and kept until the program ends, so the returned reference stays valid.
  static const std::unique_ptr<Material> material = [] {
    auto m = std::make_unique<Material>("Terrain");
    m->color = {0.62f, 0.55f, 0.40f, 1.0f};
    m->texture = ProceduralTexture::Noise;
    m->textureScale = 40.0f;
    return m;
  }();
  return *material;
}

// Far away the detail texture averages out; the base map is its mean brightness, flat.
SurfaceLook BaseMapLook(const Material& m) {
  SurfaceLook look = SurfaceLook::Of(m);
  if (look.texture != ProceduralTexture::None) {
    // The noise mean is worked out once and kept, as the default terrain material uses that
    // pattern.
    static const float noiseMean = GenerateTexture(ProceduralTexture::Noise, 64).Mean();
    const float mean = m.texture == ProceduralTexture::Noise ? noiseMean : GenerateTexture(m.texture, 64).Mean();
    const float brightness = mean * 1.4f;  // the lit shader's texture gain
    // The factor is applied squared to the linear colour, with alpha left alone: a mean of 0.5
    // gives a brightness of 0.7, so the colour is scaled by 0.49.
    look.color = glm::vec4(glm::vec3(look.color) * brightness * brightness, look.color.a);
    look.texture = ProceduralTexture::None;
  }
  return look;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(std::string& error) {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  trianglesPerPiece_ = TrianglesPerPieceFor(renderer ? renderer : "", std::getenv("LP_NUM_THREADS"),
                                            std::thread::hardware_concurrency());
  return lit_.Init(error) && sky_.Init(error) && particles_.Init(error) && ui_.Init(error);
}

void GlRenderer::BeginFrame(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  stats_ = {};
  coveredByUi_.clear();  // each frame's interface says anew what it covers
  passTimer_.BeginFrame(frameIndex_++);
  textures_.ApplyQuality();
  target_.Prepare(width_, height_, QualitySettings::antiAliasing(), FrameColorFormat(QualitySettings::preciseFrameColor()));
  target_.BindForDrawing();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  passTimer_.Mark("clear");
}

void GlRenderer::SetSurfaceState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes wind counter-clockwise around their outward normals in world space; the view's
  // mirrored z turns that clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
}

void GlRenderer::Clear(const Camera& camera, const ViewportRect& vp) const {
  // With the Nothing flag no bit gets set, and the camera draws over the colour and depth already
  // there.
  GLbitfield bits = 0;
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const glm::vec4 c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (camera.clearFlags != CameraClearFlags::Nothing) {
    bits = GL_DEPTH_BUFFER_BIT;  // the sky covers every pixel the scene leaves
  }
  if (!bits) return;
  // The scissor box limits the clear to this camera's viewport, which keeps what other cameras
  // drew elsewhere on the target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glDepthMask(GL_TRUE);
  glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

// The covered pixels get the nearest depth there is: every fragment of the world fails the depth
// test there (the sky's too, drawn at the far plane), and a rasteriser that tests depth before
// shading skips them. What the camera cleared them to stays under the interface's paint.
void GlRenderer::MarkCoveredPixels(const ViewportRect& vp) const {
  if (coveredByUi_.empty()) return;
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearDepthf(0.0f);
  for (const ViewportRect& r : coveredByUi_) {
    const ViewportRect shared = Intersection(r, vp);
    if (shared.width <= 0 || shared.height <= 0) continue;
    glScissor(shared.x, shared.y, shared.width, shared.height);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glClearDepthf(1.0f);
  glDisable(GL_SCISSOR_TEST);
}

GlRenderer::InstanceRanges GlRenderer::UploadInstances(const VisibleSet& visible,
                                                     const std::vector<TerrainTileDraw>& tiles) {
  // Every matrix of the camera in one upload: opaque batches, terrain tiles, transparent draws.
  InstanceRanges ranges;
  instances_.Clear();
  // Each batch keeps its own first index, while tiles and transparent draws take one matrix each
  // and are found by adding their position to the start of their range. Batches of 3 and 5
  // matrices followed by 4 tiles put the batches at 0 and 3, the terrain at 8 and the transparent
  // draws at 12.
  for (const DrawBatch& b : visible.opaque) ranges.batches.push_back(instances_.Add(b.models.data(), b.models.size()));
  ranges.terrain = instances_.size();
  for (const TerrainTileDraw& t : tiles) instances_.Add(&t.model, 1);
  ranges.transparent = instances_.size();
  for (const TransparentDraw& d : visible.transparent) instances_.Add(&d.model, 1);
  instances_.Upload();
  return ranges;
}

void GlRenderer::RenderCamera(const Scene& scene, const Camera& camera) {
  const View view = MakeView(camera, width_, height_);
  const SceneLighting lighting = GatherLighting(scene);
  VisibleSet visible = CollectVisible(scene, view);
  const std::vector<TerrainTileDraw> tiles = terrain_.Collect(scene, view);
  const InstanceRanges ranges = UploadInstances(visible, tiles);
  const std::string& name = camera.gameObject().name();
  passTimer_.Mark("cull+upload", name);

  target_.BindForDrawing();
  glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
  Clear(camera, view.viewport);
  MarkCoveredPixels(view.viewport);
  SetSurfaceState();
  lit_.BeginView(view, lighting);
  FlushPacer pacer(trianglesPerPiece_);
  DrawOpaque(visible, ranges.batches, pacer);
  passTimer_.Mark("opaque", fmt::format("{} ({} batches)", name, visible.opaque.size()));
  DrawTerrain(tiles, scene, ranges.terrain, pacer);
  passTimer_.Mark("terrain", fmt::format("{} ({} tiles)", name, tiles.size()));
  const bool sky = camera.clearFlags == CameraClearFlags::Skybox;
  if (sky) sky_.Draw(view, lighting);
  passTimer_.Mark("sky", name);
  SetSurfaceState();
  DrawTransparent(visible, ranges.transparent, pacer);
  passTimer_.Mark("transparent", fmt::format("{} ({} draws)", name, visible.transparent.size()));
  // The dust skips only what large opaque interface covers (the results card): each rectangle
  // left costs the pass another draw of every billboard, more than the HUD's small opaque bits
  // (the rev meter's segments, the pause sign) save. Into a multisampled frame it is drawn whole:
  // there llvmpipe's pixels along a scissor edge came out a few steps off the picture drawn
  // without one.
  const int largeEnough = view.viewport.width * view.viewport.height / 16;
  const std::vector<ViewportRect> shown =
      target_.samples() > 0 ? std::vector<ViewportRect>{view.viewport}
                            : UncoveredRects(view.viewport, coveredByUi_, largeEnough);
  const int particles = particles_.Draw(visible.particleSystems, view, lighting, shown,
                                         UnseenBlendWeight(FrameColorBits(target_.colorFormat())));
  passTimer_.Mark("particles", fmt::format("{} ({} in {} rectangles)", name, particles, shown.size()));

  ++stats_.cameras;
  stats_.drawCalls += lit_.drawCalls() + (sky ? 1 : 0) + (particles > 0 ? static_cast<int>(shown.size()) : 0);
  stats_.particles += particles;
  stats_.triangles += visible.triangles;
  for (const TerrainTileDraw& t : tiles) stats_.triangles += t.mesh->triangleCount();
  stats_.terrainTiles += static_cast<int>(tiles.size());
  stats_.visibleRenderers = std::move(visible.renderers);
}

void GlRenderer::DrawOpaque(const VisibleSet& visible, const std::vector<size_t>& firsts, FlushPacer& pacer) {
  for (size_t i = 0; i < visible.opaque.size(); ++i) {
    const DrawBatch& b = visible.opaque[i];
    if (pacer.BeforeDraw(Triangles(*b.mesh, b.submesh, b.models.size()))) glFlush();
    lit_.Draw(*b.mesh, b.submesh, SurfaceLook::Of(*b.material), firsts[i], b.models.size(), meshes_, textures_,
              instances_);
    if (passTimer_.perDraw()) passTimer_.Mark("draw", fmt::format("{}/{} x{}", b.mesh->name(), b.submesh, b.models.size()));
  }
}

void GlRenderer::DrawTerrain(const std::vector<TerrainTileDraw>& tiles, const Scene& scene, size_t first,
                             FlushPacer& pacer) {
  if (tiles.empty()) return;
  const RenderSettings* settings = scene.FindSystem<RenderSettings>();
  const Material* chosen = settings ? settings->terrainMaterial.Get() : nullptr;
  const Material& material = chosen ? *chosen : DefaultTerrainMaterial();
  const SurfaceLook near = SurfaceLook::Of(material);
  const SurfaceLook far = BaseMapLook(material);
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (pacer.BeforeDraw(Triangles(*tiles[i].mesh, 0, 1))) glFlush();
    lit_.Draw(*tiles[i].mesh, 0, tiles[i].basemap ? far : near, first + i, 1, meshes_, textures_, instances_);
    if (passTimer_.perDraw()) passTimer_.Mark("tile", tiles[i].mesh->name());
  }
}

void GlRenderer::DrawTransparent(const VisibleSet& visible, size_t first, FlushPacer& pacer) {
  if (visible.transparent.empty()) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < visible.transparent.size(); ++i) {
    const TransparentDraw& d = visible.transparent[i];
    if (pacer.BeforeDraw(Triangles(*d.mesh, d.submesh, 1))) glFlush();
    lit_.Draw(*d.mesh, d.submesh, SurfaceLook::Of(*d.material), first + i, 1, meshes_, textures_, instances_);
    if (passTimer_.perDraw()) passTimer_.Mark("draw", d.mesh->name());
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

bool GlRenderer::PutBackKeptWorld(const KeptWorldKey& key) {
  if (!kept_.PutBack(target_, key)) return false;
  passTimer_.Mark("kept world");
  ++stats_.drawCalls;
  return true;
}

void GlRenderer::KeepWorld(KeptWorldKey key) {
  kept_.Keep(target_, std::move(key));
  passTimer_.Mark("keep world");
}

void GlRenderer::RenderUi(const UiDrawList& list, size_t first, size_t last) {
  if (first >= last) return;
  target_.BindForDrawing();
  ui_.Draw(list, first, last, width_, height_, textures_);
  passTimer_.Mark("ui", fmt::format("({} commands in {} draws)", last - first, ui_.draws()));
  stats_.uiCommands += static_cast<int>(last - first);
  stats_.drawCalls += ui_.draws();
}

void GlRenderer::EndFrame() {
  // ReadPixels and PresentTo read the single-sample buffer, so with MSAA they have to come after
  // this.
  target_.Resolve();
  // Moves the cache's frame count on, which is what lets it drop meshes that have gone undrawn for
  // long enough.
  meshes_.EndFrame();
  terrain_.EndFrame();
  passTimer_.Mark("resolve");
  // Comes after the last mark so that the logged line includes the resolve.
  passTimer_.EndFrame();
}

bool GlRenderer::ReadPixels(RgbaImage& out) {
  target_.Read(out);
  return true;
}

void GlRenderer::PresentTo(int windowWidth, int windowHeight) const { target_.BlitToDefault(windowWidth, windowHeight); }

void GlRenderer::Finish() const { glFinish(); }

void GlRenderer::DrawSingleMesh(const Scene& scene, const Camera& camera, const Mesh& mesh, const SurfaceLook& look) {
  const View view = MakeView(camera, width_, height_);
  const glm::mat4 identity(1.0f);
  instances_.Clear();
  instances_.Add(&identity, 1);
  instances_.Upload();
  target_.BindForDrawing();
  SetSurfaceState();
  lit_.BeginView(view, GatherLighting(scene));
  FlushPacer pacer(trianglesPerPiece_);
  for (uint32_t s = 0; s < mesh.submeshCount(); ++s) {
    if (pacer.BeforeDraw(Triangles(mesh, s, 1))) glFlush();
    lit_.Draw(mesh, s, look, 0, 1, meshes_, textures_, instances_);
    ++stats_.drawCalls;
  }
  stats_.triangles += mesh.triangleCount();
}

}  // namespace host
