/*
 * Keeps one shared list of overlay pointers in the order they were added, without duplicates. The
 * list owns nothing, so an overlay must be removed before it is destroyed.
 */
#include "host/ui/ui_overlay.h"

#include <algorithm>

namespace host {
namespace {

std::vector<UiOverlay*>& overlays() {
  static std::vector<UiOverlay*> list;
  return list;
}

}  // namespace

void UiOverlays::Add(UiOverlay* overlay) {
  if (overlay && std::find(overlays().begin(), overlays().end(), overlay) == overlays().end()) {
    overlays().push_back(overlay);
  }
}

void UiOverlays::Remove(UiOverlay* overlay) { std::erase(overlays(), overlay); }

const std::vector<UiOverlay*>& UiOverlays::All() { return overlays(); }

bool UiOverlays::AnyModal() {
  return std::any_of(overlays().begin(), overlays().end(), [](const UiOverlay* o) { return o->IsModal(); });
}

}  // namespace host
