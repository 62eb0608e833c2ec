/*
 * Keeps one shared on/off flag and a handler that is told only when the flag flips, so repeated
 * Start or Stop calls reach it once.
 */
#include "host/ui/text_input.h"

#include <utility>

namespace host {
namespace {

struct TextInputState {
  std::function<void(bool)> handler;
  bool active = false;
};

TextInputState& state() {
  static TextInputState instance;
  return instance;
}

void SetActive(bool active) {
  TextInputState& s = state();
  if (s.active == active) return;
  s.active = active;
  if (s.handler) s.handler(active);
}

}  // namespace

void TextInput::SetHandler(std::function<void(bool active)> handler) { state().handler = std::move(handler); }
void TextInput::Start() { SetActive(true); }
void TextInput::Stop() { SetActive(false); }
bool TextInput::active() { return state().active; }

void TextInput::Reset() {
  // Dropped after Stop, so the handler still hears that input ended.
  Stop();
  state().handler = nullptr;
}

}  // namespace host
