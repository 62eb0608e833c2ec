#pragma once
// The camera-switch flash: a full-screen glow that brightens to its peak halfway through its
// showing and fades out again, so each intro cut happens at the brightest moment.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/ui/image.h"

namespace scenes {

class CameraFlash final : public host::Component {
  DL_COMPONENT(CameraFlash)
 public:
  host::Ref<host::Image> glow;  ///< the full-screen image whose opacity pulses
  float peakAlpha = 0.85f;      ///< opacity at the brightest moment
  float length = 1.0f;          ///< seconds of scaled time the flash is shown
  float elapsed = 0.0f;

  void OnEnable() override;
  void Update() override;
  // Opacity `seconds` into a flash: up to the peak at half its length and back down.
  float AlphaAt(float seconds) const;

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("glow", self.glow);
    visit("peakAlpha", self.peakAlpha);
    visit("length", self.length);
    visit("elapsed", self.elapsed);
  }

 private:
  void Apply();
};

}  // namespace scenes
