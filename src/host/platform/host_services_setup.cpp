#include "host/platform/host_services_setup.h"

#include <memory>
#include <string_view>

#include "host/ads/house_ad_service.h"
#include "host/ads/no_ad_service.h"
#include "host/audio/audio_system.h"
#include "host/core/engine.h"
#include "host/core/services.h"
#include "host/platform/application.h"
#include "host/settings/settings.h"
#include "host/ui/frame_rate_overlay.h"
#include "host/ui/text_input.h"
#include "host/ui/ui_modules.h"

namespace host {
namespace {

// Owns the ad service and the audio device for the application's run. Modules outlive the
// scene, so every audio source has stopped before the device closes.
class HostServicesModule final : public EngineModule {
 public:
  HostServicesModule(bool ads, bool silent) {
    if (ads) {
      auto house = std::make_unique<HouseAdService>();
      houseAds_ = house.get();
      ads_ = std::move(house);
    } else {
      ads_ = std::make_unique<NoAdService>();
    }
    Services::Provide<AdService>(ads_.get());
    AudioSystem::Open(silent);
  }
  ~HostServicesModule() override {
    if (Services::Find<AdService>() == ads_.get()) Services::Provide<AdService>(nullptr);
    Settings::SetFrameRateHook(nullptr);  // the read-out goes with the application
    AudioSystem::Close();
    TextInput::Reset();
  }
  // After the backend has applied the frame's input, before the game reads it.
  void BeginFrame() override {
    if (houseAds_) houseAds_->HandleKeys();
  }
  HostServicesModule(const HostServicesModule&) = delete;
  HostServicesModule& operator=(const HostServicesModule&) = delete;

 private:
  std::unique_ptr<AdService> ads_;
  HouseAdService* houseAds_ = nullptr;
};

// Events must run after the backend has read the frame's input, painting before it renders.
void InstallUserInterface(Application& application) {
  application.AddModule(std::make_unique<UiPaintModule>());
  // Ready hooks run once the backend is in the frame loop, so this module comes after it.
  application.OnReady([](Application& app) { app.AddModule(std::make_unique<UiEventModule>()); });
}

}  // namespace

void InstallHostServices(Application& application) {
  InstallUserInterface(application);
  application.OnReady([](Application& app) {
    // The backend is open by now: headless runs stay silent.
    const bool silent = std::string_view(app.backendName()) == "headless";
    app.AddModule(std::make_unique<HostServicesModule>(app.options().ads, silent));
    auto overlay = std::make_unique<FrameRateOverlay>(app.frameStats());
    // The "show frame rate" setting shows it from the start and whenever it changes; F3 still toggles.
    FrameRateOverlay* readOut = overlay.get();
    Settings::SetFrameRateHook([readOut](bool shown) { readOut->SetVisible(shown); });
    app.AddModule(std::move(overlay));
  });
}

}  // namespace host
