#pragma once
// A scene system for visual-only work that parts skip in frames that are not drawn: the parts
// enrol while enabled, and before a dump of an undrawn run each one catches up (CatchUp), so
// the dump sees them as a drawn run would. In drawn frames the parts keep themselves current.

#include <algorithm>
#include <vector>

#include "host/core/frame_output.h"
#include "host/core/scene_system.h"

namespace host {

template <class Part>
class UndrawnCatchUp : public SceneSystem {
 public:
  void Add(Part& part) {
    if (std::find(parts_.begin(), parts_.end(), &part) == parts_.end()) parts_.push_back(&part);
  }
  void Remove(Part& part) { std::erase(parts_, &part); }

  void CatchUpPresentation() final {
    if (FrameOutput::drawn()) return;
    for (Part* part : parts_) CatchUp(*part);
  }

 protected:
  virtual void CatchUp(Part& part) = 0;

 private:
  std::vector<Part*> parts_;  // enabled parts, in the order they were enabled
};

}  // namespace host
