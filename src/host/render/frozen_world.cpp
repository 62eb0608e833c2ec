#include "host/render/frozen_world.h"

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

KeptWorldKey KeyOfFrame(const std::vector<const Camera*>& cameras, int width, int height) {
  KeptWorldKey key;
  key.hold = FrozenWorld::holdCount();
  key.width = width;
  key.height = height;
  key.qualityRevision = QualitySettings::revision();
  for (const Camera* camera : cameras) key.cameras.push_back({camera, MakeView(*camera, width, height).viewProjection});
  return key;
}

}  // namespace host
