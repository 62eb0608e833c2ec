#pragma once
// The game's word that its world stands still (the pause menu over a race): nothing the cameras
// see moves until it is released. A renderer may then draw the cameras once, keep that picture
// and put it back under every later frame's interface instead of drawing the world again, which
// on a software rasteriser is most of a frame. Process-wide, like the quality settings.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace host {

class Camera;
class Scene;

class FrozenWorld {
 public:
  static void Hold();     ///< from the next frame on the world is still; a hold already on stays
  static void Release();  ///< the world moves again: every frame is drawn afresh
  static bool held();
  // Counts the holds, never back, so a picture kept in one pause is never shown in the next.
  static uint64_t holdCount();
};

// Everything a kept picture of the world depends on besides the world itself: the hold it was
// kept in, the frame's size, the quality settings and what every camera saw from where. A picture
// is put back only under a frame whose key matches the one it was kept with.
struct KeptWorldKey {
  struct CameraView {
    const Camera* camera = nullptr;
    glm::vec3 position{0.0f}, forward{0.0f}, up{0.0f};
    glm::mat4 projection{1.0f};
  };
  uint64_t hold = 0;
  int width = 0, height = 0;
  uint64_t qualityRevision = 0;
  std::vector<CameraView> cameras;

  // The same frame apart from camera moves too small to see. A following camera still creeps
  // towards its target at the pause's time scale, by a few millionths of a metre a frame; a
  // millimetre of place or a hundred-thousandth of a radian of turn is under a tenth of a pixel.
  bool Matches(const KeptWorldKey& kept) const;
};

// The key of a frame of `width` x `height` pixels drawn by `cameras`.
KeptWorldKey KeyOfFrame(const std::vector<const Camera*>& cameras, int width, int height);

}  // namespace host
