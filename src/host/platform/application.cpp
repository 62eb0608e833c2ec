#include "host/platform/application.h"

#include <cstdlib>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "host/math/noise.h"
#include "host/platform/data_folder.h"
#include "host/platform/frame_watchdog.h"
#include "host/platform/platform.h"
#include "host/settings/settings.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"

namespace host {
namespace {
// Built on first use, so a factory can be registered during static initialisation in any order.
Application::BackendFactory& graphicalFactory() {
  static Application::BackendFactory factory;
  return factory;
}

// An offscreen SDL driver counts as no display even when DISPLAY is set, so Auto then picks
// headless.
bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string_view(driver) == "offscreen") return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}
}  // namespace

Application::Application(AppOptions options, SceneRegistrar registrar)
    : options_(std::move(options)), registrar_(std::move(registrar)) {}

Application::~Application() {
  // The scene goes before the services its components use.
  engine_.scenes().UnloadAll();
  if (backend_) backend_->Close();
  Services::Clear();
}

void Application::SetGraphicalBackendFactory(BackendFactory factory) {
  graphicalFactory() = std::move(factory);
}

std::unique_ptr<PlatformBackend> Application::OpenBackend(const AppOptions& options) {
  Backend wanted = options.backend;
  if (wanted == Backend::Auto) wanted = DisplayAvailable() ? Backend::Window : Backend::Headless;
  // Without a registered factory even an explicit Window request ends up headless, with no
  // warning.
  if (wanted != Backend::Headless && graphicalFactory()) {
    if (auto backend = graphicalFactory()(wanted); backend && backend->Open(options)) return backend;
    LogWarning(fmt::format("The {} backend could not start; running headless",
                    wanted == Backend::Window ? "window" : "offscreen"));
  }
  auto headless = std::make_unique<HeadlessBackend>();
  headless->Open(options);
  return headless;
}

void Application::AddModule(std::unique_ptr<EngineModule> module) {
  // The engine gets a reference while modules_ owns the object; growing the vector moves only the
  // pointer, not the module.
  engine_.AddModule(*module);
  modules_.push_back(std::move(module));
}

void Application::ProvideServices() {
  store_ = KeyValueStore::OpenInFolder(ResolveDataFolder(options_.dataDir));
  Services::Provide<KeyValueStore>(store_.get());
  systemClock_ = std::make_unique<SystemWallClock>();
  clock_ = std::make_unique<OffsetWallClock>(*systemClock_, options_.clockOffsetSeconds);
  Services::Provide<WallClock>(clock_.get());
  // Asked for on the command line, the frame statistics also go into the race report.
  if (options_.frameStats) Services::Provide<FrameStats>(&frameStats_);
  frameStats_.KeepEveryFrame(options_.frameStats);
  math::Random::Shared().Seed(options_.seed);
}

bool Application::RunFrame(long index, FrameWatchdog* watchdog) {
  const double start = FrameWatchdog::SteadySeconds();
  if (watchdog) watchdog->FrameBegins(index);
  engine_.Tick(backend_->NextFrameSeconds());
  const double seconds = FrameWatchdog::SteadySeconds() - start;
  // Added before the watchdog's verdict, so the frame that breaks the limit is counted too.
  frameStats_.Add(seconds);
  if (!watchdog) return true;
  const std::optional<std::string> overLimit = watchdog->FrameEnded(index, seconds);
  if (!overLimit) return true;
  LogError(*overLimit);
  Platform::Quit(1);
  return false;
}

// Returns 2 for an unknown scene, 1 when the watchdog ends the run, otherwise Platform's exit
// code.
int Application::Run() {
  Platform::Reset();
  Input::Reset();
  VirtualInput::Reset();
  ProvideServices();
  backend_ = OpenBackend(options_);
  // Scripts feed input before the backend applies it, so the backend goes after the modules.
  engine_.AddModule(*backend_);
  // The driving axes follow the input the backend has just applied.
  AddModule(std::make_unique<VirtualInputModule>());
  AddModule(std::make_unique<SettingsModule>());
  Settings::Apply();  // the resets above cleared the sensitivity
  registrar_(engine_.scenes());
  for (auto& hook : readyHooks_) hook(*this);

  if (!engine_.scenes().Has(options_.scene)) {
    LogError(fmt::format("Unknown scene '{}'", options_.scene));
    return 2;
  }
  engine_.scenes().LoadNow(options_.scene);
  std::unique_ptr<FrameWatchdog> watchdog;
  if (options_.maxFrameSeconds) watchdog = std::make_unique<FrameWatchdog>(*options_.maxFrameSeconds);
  for (long frame = 0; !Platform::QuitRequested() && !backend_->CloseRequested(); ++frame) {
    // The tolerance absorbs rounding in summed frame times: with a limit of 1.0, a clock at
    // 0.9999999999 stops here instead of running one more frame.
    if (options_.seconds && Time::UnscaledTime() >= *options_.seconds - 1e-9) break;
    if (!RunFrame(frame, watchdog.get())) return 1;
  }
  if (options_.frameStats) fmt::print("{}\n", FrameStats::Describe(frameStats_.Summary()));
  return Platform::ExitCode();
}

}  // namespace host
