#pragma once
// Things drawn over every canvas that are not scene objects, such as the house ads. Overlays
// paint after the canvases and see the pointer before them; a modal overlay (a full-screen ad)
// keeps every press away from the scene's user interface.

#include <vector>

#include "host/math/math.h"
#include "host/render/draw_list.h"

namespace host {

class UiOverlay {
 public:
  virtual ~UiOverlay() = default;
  virtual void Paint(UiDrawList& out) const = 0;
  // A press or a release at a canvas point; true when the overlay took it.
  virtual bool HandlePointer(Vec2 canvasPoint, bool pressed) = 0;
  virtual bool IsModal() const { return false; }
};

class UiOverlays {
 public:
  static void Add(UiOverlay* overlay);
  static void Remove(UiOverlay* overlay);
  static const std::vector<UiOverlay*>& All();
  static bool AnyModal();
};

}  // namespace host
