#include "menu/quit_prompt.h"

#include "host/input/input.h"
#include "menu/main_menu.h"

namespace menu {

void QuitPrompt::Start() { SetShown(panel, false); }

// Escape reaches here only when no screen's back or close button took it first.
void QuitPrompt::Update() {
  const bool home = homeScreen && homeScreen->activeInHierarchy();
  if (!isOpen() && home && host::Input::GetKeyDown(host::Key::Escape)) Open();
}

void QuitPrompt::Open() { SetShown(panel, true); }
void QuitPrompt::Stay() { SetShown(panel, false); }

void QuitPrompt::Confirm() {
  SetShown(panel, false);
  if (mainMenu) mainMenu->Quit();
}

bool QuitPrompt::isOpen() const { return panel && panel->activeSelf(); }

void QuitPrompt::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
