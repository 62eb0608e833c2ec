#include "host/render/frozen_world.h"

#include <cmath>
#include <cstddef>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "host/render/quality_settings.h"
#include "host/render/view.h"

namespace host {
namespace {

struct HoldState {
  bool held = false;
  uint64_t holds = 0;
};

HoldState& state() {
  static HoldState s;
  return s;
}

}  // namespace

void FrozenWorld::Hold() {
  if (state().held) return;
  state().held = true;
  ++state().holds;
}

void FrozenWorld::Release() { state().held = false; }

bool FrozenWorld::held() { return state().held; }

uint64_t FrozenWorld::holdCount() { return state().holds; }

namespace {

constexpr float kUnseenMove = 1e-3f;  // metres
constexpr float kUnseenTurn = 1e-5f;  // radians, as a change of a unit direction

bool SameView(const KeptWorldKey::CameraView& a, const KeptWorldKey::CameraView& b) {
  return a.camera == b.camera && a.projection == b.projection && glm::distance(a.position, b.position) <= kUnseenMove &&
         glm::distance(a.forward, b.forward) <= kUnseenTurn && glm::distance(a.up, b.up) <= kUnseenTurn;
}

constexpr float kUnseenShift = 0.05f;          // canvas units: a twentieth of a pixel at 720 high
constexpr float kUnseenShade = 1.0f / 512.0f;  // half a step of an 8-bit channel

bool Near(glm::vec2 a, glm::vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec2(kUnseenShift))); }
bool Near(float a, float b) { return std::abs(a - b) <= kUnseenShift; }

// The same command apart from changes too small to see. The minimap under the pause menu follows
// the player's bike, which still creeps at the pause's time scale by millionths of a unit.
bool SameCommand(const UiDrawCommand& a, const UiDrawCommand& b) {
  return a.kind == b.kind && a.text == b.text && a.alignment == b.alignment && Near(a.rect.min, b.rect.min) &&
         Near(a.rect.max, b.rect.max) && Near(a.from, b.from) && Near(a.to, b.to) &&
         Near(a.cornerRadius, b.cornerRadius) && Near(a.fontSize, b.fontSize) && Near(a.thickness, b.thickness) &&
         glm::all(glm::lessThanEqual(glm::abs(a.color - b.color), glm::vec4(kUnseenShade)));
}

}  // namespace

bool KeptWorldKey::Matches(const KeptWorldKey& kept) const {
  if (hold != kept.hold || width != kept.width || height != kept.height || qualityRevision != kept.qualityRevision ||
      canvasSize != kept.canvasSize || cameras.size() != kept.cameras.size() ||
      heldInterface.size() != kept.heldInterface.size()) {
    return false;
  }
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (!SameView(cameras[i], kept.cameras[i])) return false;
  }
  for (size_t i = 0; i < heldInterface.size(); ++i) {
    if (!SameCommand(heldInterface[i], kept.heldInterface[i])) return false;
  }
  return true;
}

KeptWorldKey KeyOfFrame(const std::vector<const Camera*>& cameras, int width, int height, const UiDrawList& ui,
                        size_t held) {
  KeptWorldKey key;
  key.canvasSize = ui.canvasSize;
  key.heldInterface.assign(ui.commands.begin(), ui.commands.begin() + static_cast<std::ptrdiff_t>(held));
  key.hold = FrozenWorld::holdCount();
  key.width = width;
  key.height = height;
  key.qualityRevision = QualitySettings::revision();
  for (const Camera* camera : cameras) {
    const View view = MakeView(*camera, width, height);
    key.cameras.push_back({camera, view.position, view.forward, view.up, view.projection});
  }
  return key;
}

}  // namespace host
