#pragma once
// The user interface's draw list for the frame being rendered.
//
// One process-wide UiDrawList: the UI clears and fills it every frame (in LateUpdate or in its
// module's Render hook, which runs before the platform backend's), and the renderer draws it
// over the 3D image once all cameras are done. Whatever is in it at render time is drawn, so a
// UI that stops filling it must Clear() it. Headless runs fill it just the same; nothing reads it.
//
// Canvas units map to pixels by the screen size over the list's canvasSize (720 units high).

#include "host/render/draw_list.h"

namespace host {

class UiFrame {
 public:
  static UiDrawList& Current();
};

}  // namespace host
