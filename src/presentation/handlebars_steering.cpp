/*
 * Hands the axis reading unchanged to Turn, once per Update.
 */
#include "presentation/handlebars_steering.h"

#include "host/input/input.h"

namespace presentation {

void HandlebarsSteering::Update() { Turn(host::Input::GetAxis("Horizontal")); }

}  // namespace presentation
