#pragma once
// Whether this run's frames are drawn. A headless run draws nothing, so the work that only
// prepares a picture (painting the user interface, pointer hover, the riders' arm poses) is left
// out; a state dump first asks the scene's systems to bring what they skipped up to date
// (SceneSystem::CatchUpPresentation), so what it writes matches a drawn run's scene.

namespace host {

class FrameOutput {
 public:
  static bool drawn();
  static void SetDrawn(bool drawn);  // the backend says so when it opens
};

}  // namespace host
