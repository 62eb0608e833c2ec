#include "host/core/frame_output.h"

namespace host {
namespace {
bool& drawnFlag() {
  static bool drawn = true;  // tests and graphical runs draw; the headless backend says otherwise
  return drawn;
}
}  // namespace

bool FrameOutput::drawn() { return drawnFlag(); }
void FrameOutput::SetDrawn(bool drawn) { drawnFlag() = drawn; }

}  // namespace host
