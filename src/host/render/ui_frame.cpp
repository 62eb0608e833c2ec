/*
 * Hands out one shared draw list, created on first use.
 */
#include "host/render/ui_frame.h"

namespace host {

UiDrawList& UiFrame::Current() {
  static UiDrawList list;
  return list;
}

}  // namespace host
