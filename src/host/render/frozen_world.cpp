#include "host/render/frozen_world.h"

#include <glm/geometric.hpp>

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

}  // namespace

bool KeptWorldKey::Matches(const KeptWorldKey& kept) const {
  if (hold != kept.hold || width != kept.width || height != kept.height || qualityRevision != kept.qualityRevision ||
      cameras.size() != kept.cameras.size()) {
    return false;
  }
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (!SameView(cameras[i], kept.cameras[i])) return false;
  }
  return true;
}

KeptWorldKey KeyOfFrame(const std::vector<const Camera*>& cameras, int width, int height) {
  KeptWorldKey key;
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
