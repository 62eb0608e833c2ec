#pragma once
// Runs the riders' arm solves after every LateUpdate of the frame, several arms at once on the
// worker pool. Each arm moves only its own bones (the upper arm's subtree) and reads its grip
// and the bones above its shoulder, so arms are independent once those are brought up to date
// first; a rig where one arm hangs under another's bones, or reaches for a grip there, is solved
// one arm after another instead.

#include <cstddef>
#include <vector>

#include "host/core/scene_system.h"

namespace host {
class Scene;
}  // namespace host

namespace presentation {

class IKControl;

class ArmSolveBatch final : public host::SceneSystem {
 public:
  explicit ArmSolveBatch(host::Scene& scene) : scene_(scene) {}

  void Add(IKControl& arm);
  void Remove(IKControl& arm);
  // Skipped while frames are not drawn: nothing in the game reads the arms' pose.
  void AfterLateUpdate() override;
  // A dump of an undrawn run: the arms settle onto the grips as over several drawn frames, after
  // the handlebars the grips sit on have settled (HandlebarPoses), whichever system came first.
  void CatchUpPresentation() override;

  // Passes of the catch-up; the elbow settles within a few frames.
  static constexpr int kCatchUpPasses = 8;

 private:
  void SolveAll();
  bool ArmsAreIndependent(const std::vector<IKControl*>& arms);

  host::Scene& scene_;
  std::vector<IKControl*> arms_;     // enabled arms, in the order they were enabled
  std::vector<IKControl*> running_;  // this frame's arms to solve
  // The independence check holds until the hierarchy or the set of arms changes.
  unsigned long long checkedHierarchy_ = 0;
  size_t checkedArms_ = 0;
  bool independent_ = false;
  bool armsChanged_ = true;
};

}  // namespace presentation
