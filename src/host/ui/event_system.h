#pragma once
// Routes the pointer (mouse) and every touch to the user interface, once per frame after input
// has been read. Each press hits the top-most element under it (later in the hierarchy and
// higher canvas order is on top; only active objects and raycastTarget graphics); the nearest
// selectable at or above the hit takes the press. A button clicks when the press is released
// over the same button, and only if it is still interactable, enabled and active.

#include <map>
#include <vector>

#include "host/core/object.h"
#include "host/math/math.h"

namespace host {

class Scene;
class SceneObject;
class Selectable;

struct UiHit {
  SceneObject* object = nullptr;  ///< the top-most hit element
  Selectable* selectable = nullptr;  ///< the selectable that takes its presses, if any
};

// The top-most element at a canvas point, or an empty hit.
UiHit RaycastUi(const Scene& scene, Vec2 canvasPoint);

class EventSystem {
 public:
  // Reads the pointer and the touches of this frame and delivers presses and clicks.
  void Process(Scene& scene);
  // Forgets every press in progress (scene change).
  void Reset();

  static constexpr int kMousePointerId = -1;  ///< touches use their finger ids

 private:
  struct PointerPress {
    Ref<Selectable> target;
  };
  void Press(Scene& scene, int pointerId, Vec2 canvasPoint);
  void Release(Scene& scene, int pointerId, Vec2 canvasPoint, bool canceled);
  void UpdateHover(Scene& scene, Vec2 canvasPoint);
  void RefreshPressedStates();
  void ProcessMouse(Scene& scene);
  void ProcessTouches(Scene& scene);

  std::map<int, PointerPress> presses_;
  Ref<Selectable> hovered_;
  bool mouseWasHeld_ = false;
  const Scene* scene_ = nullptr;
  std::vector<const Selectable*> clickedThisFrame_;  // a mouse click emulated as a touch counts once
};

}  // namespace host
