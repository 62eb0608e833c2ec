#pragma once
// Shared pieces of the menu tests: a fixture with a recording ad service, a hand-pumped engine (in-memory store, fake wall clock) and small scene-building helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ads/ad_service.h"
#include "host/audio/audio_clip.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "support/fake_ad_service.h"
#include "support/test_engine.h"

namespace menu_tests {

using testing_support::FakeAdService;

class MenuTest : public ::testing::Test {
 protected:
  MenuTest();
  ~MenuTest() override;

  host::KeyValueStore& store() { return engine.store(); }
  host::FakeWallClock& clock() { return engine.clock(); }
  void Frames(int count) { engine.Frames(count); }
  void Seconds(float seconds) { engine.Seconds(seconds); }

  testing_support::TestEngine engine;
  FakeAdService ads;

 private:
  host::ScopedService<host::AdService> provided_{&ads};
};

// Scene-building helpers for the hand-made test scenes.
host::SceneObject& Child(host::Scene& scene, host::SceneObject& parent, const std::string& name);
host::Button& AddButton(host::Scene& scene, host::SceneObject& parent, const std::string& name);
host::Text& AddLabel(host::Scene& scene, host::SceneObject& parent, const std::string& name);
// The shops' hidden "NotEnoughMoney" panel and their three sounds: click, purchase, refusal.
host::SceneObject& AddNotEnoughMoneyPanel(host::Scene& scene, host::SceneObject& parent);
std::vector<const host::AudioClip*> ShopSounds();
// The object's active flag in the hierarchy, for readable expectations.
bool Shown(const host::SceneObject* object);
// Log lines reading exactly `line`; the index of the first line containing `fragment` (-1 when
// none does); the lines containing it.
int LogCount(const std::string& line);
int FirstLogIndex(const std::string& fragment);
int LogLinesContaining(const std::string& fragment);

}  // namespace menu_tests
