#include "host/platform/graphical_backends.h"

#include <memory>

#include "host/platform/application.h"
#include "host/platform/offscreen_backend.h"
#include "host/platform/window_backend.h"

namespace host {

void RegisterGraphicalBackends() {
  Application::SetGraphicalBackendFactory([](Backend wanted) -> std::unique_ptr<PlatformBackend> {
    if (wanted == Backend::Offscreen) return std::make_unique<OffscreenBackend>();
    return std::make_unique<WindowBackend>();
  });
}

}  // namespace host
