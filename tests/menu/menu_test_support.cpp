/*
 * Builds and inspects the small scenes the menu tests run on. The fixture's constructor puts
 * process-wide state back to known values before each test. The scene builders go through Child,
 * so what they make sits under the parent they are given. The log helpers read one shared buffer,
 * so a test that wants only its own lines clears it first.
 */
#include "menu_test_support.h"

#include <algorithm>

#include "host/audio/audio_system.h"
#include "host/core/log.h"
#include "host/render/quality_settings.h"
#include "race/game_manager.h"
#include "race/race_director.h"

namespace menu_tests {

MenuTest::MenuTest() {
  // The selection statics outlive scenes, and so outlive tests: every test starts from the
  // process-start selection.
  race::GameManager::SetModeFreeRide();
  race::GameManager::SetVehicleDodge1();
  race::checkpointDistance::simpleRace = false;
  race::checkpointDistance::survivalRace = false;
  host::QualitySettings::Reset();
  host::AudioSystem::SetBackend(nullptr);
}

MenuTest::~MenuTest() = default;

host::SceneObject& Child(host::Scene& scene, host::SceneObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

host::Button& AddButton(host::Scene& scene, host::SceneObject& parent, const std::string& name) {
  return Child(scene, parent, name).AddComponent<host::Button>();
}

host::Text& AddLabel(host::Scene& scene, host::SceneObject& parent, const std::string& name) {
  return Child(scene, parent, name).AddComponent<host::Text>();
}

host::SceneObject& AddNotEnoughMoneyPanel(host::Scene& scene, host::SceneObject& parent) {
  host::SceneObject& panel = Child(scene, parent, "NotEnoughMoney");
  // Starts hidden, so a test that finds it shown knows something opened it.
  panel.SetActive(false);
  return panel;
}

std::vector<const host::AudioClip*> ShopSounds() {
  return {&host::AudioClips::Click(), &host::AudioClips::Purchase(), &host::AudioClips::Refusal()};
}

// A null object counts as not shown, and so does an active object under a hidden parent.
bool Shown(const host::SceneObject* object) { return object && object->activeInHierarchy(); }

int LogCount(const std::string& line) { return static_cast<int>(host::LogBuffer::Count(line)); }

int FirstLogIndex(const std::string& fragment) {
  const auto lines = host::LogBuffer::Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
  }
  // No line matched. Callers that compare positions must allow for -1, which sorts before every
  // real index.
  return -1;
}

int LogLinesContaining(const std::string& fragment) {
  const auto lines = host::LogBuffer::Lines();
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

}  // namespace menu_tests
