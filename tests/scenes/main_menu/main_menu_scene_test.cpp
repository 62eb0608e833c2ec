// The whole "Main Menu" scene as the game builds it: what a first launch shows, the wiring of
// every component and button, the settings it takes from its data and the command line, and
// a player's path through it pressed as taps would press it.

#include "scenes/main_menu/main_menu_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/audio/audio_system.h"
#include "host/core/field_sink.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/input/input.h"
#include "host/render/mesh_renderer.h"
#include "host/store/wall_clock.h"
#include "host/ui/input_field.h"
#include "host/ui/ui_commands.h"
#include "menu/car_textures.h"
#include "menu/daily_rewards.h"
#include "menu/main_menu.h"
#include "menu/reward_script.h"
#include "menu/selection_marker.h"
#include "menu/swiper.h"
#include "menu/upgrade_script.h"
#include "progress/keys.h"
#include "race/game_manager.h"
#include "race/race_director.h"
#include "scenes/launch_options.h"
#include "support/field_reader.h"
#include "support/test_engine.h"
#include "support/listed_fields.h"

namespace {

// Asks about the whole chain of parents, not just the object's own flag. Null counts as not shown,
// so expecting something hidden also holds when nothing is at the path.
bool Shown(const host::SceneObject* object) { return object && object->activeInHierarchy(); }

// The built scene on a hand-pumped engine (in-memory store, fake wall clock) without an ad
// service: the menu's ad requests are fire-and-forget.
class MenuSceneTest : public ::testing::Test {
 protected:
  // Mode, vehicle and rules are statics that outlive a scene, so a choice made by an earlier test
  // would carry over. They are set to the starting selection before each test.
  MenuSceneTest() {
    race::GameManager::SetModeFreeRide();
    race::GameManager::SetVehicleDodge1();
    race::checkpointDistance::simpleRace = false;
    race::checkpointDistance::survivalRace = false;
    host::AudioSystem::SetBackend(nullptr);
  }
  // Default options replace whatever a test applied, such as a store host, before the next test
  // runs.
  ~MenuSceneTest() override { scenes::ApplyLaunchOptions({}); }

  host::KeyValueStore& store() { return engine.store(); }
  host::FakeWallClock& clock() { return engine.clock(); }
  void Frames(int count) { engine.Frames(count); }

  // Kept out of the constructor so that a test can first fill the store, swap the clock or apply
  // launch options. The scene's first frame runs here as well.
  void Open() {
    engine.Load("Main Menu", [](host::Scene& scene) { scenes::BuildMainMenuScene(scene); });
    Frames(1);
  }

  // Finds the scene's single component of a type. A wrong count is recorded without stopping, and
  // at() throws on an empty result instead of reading past its end.
  template <class T>
  T& Only() {
    auto found = engine.scene().FindComponents<T>(true);
    EXPECT_EQ(found.size(), 1u);
    return *found.at(0);
  }

  host::SceneObject* At(const std::string& path) { return engine.scene().FindByPath(path); }
  // ClickAtPath answers with an error text, empty when the click went through. The ASSERT leaves
  // only this helper, so after a failed click the test itself carries on.
  void Click(const std::string& path) {
    const std::string error = host::ClickAtPath(engine.scene(), path);
    ASSERT_TRUE(error.empty()) << error;
  }
  std::string TextAt(const std::string& path) { return At(path)->GetComponent<host::Text>()->text; }

  // Ends in a slash, so paths are appended to it directly.
  static inline const std::string kCanvas = "MenuCanvas/";
  static inline const std::string kVehicle1 = "MenuCanvas/VehiclePanel/Vehicle1Upgrades/";

  testing_support::TestEngine engine;
};

TEST_F(MenuSceneTest, FirstLaunchShowsTheModePanelUnderTheNamePrompt) {
  Open();
  EXPECT_TRUE(Shown(At(kCanvas + "ModePanel")));
  EXPECT_TRUE(Shown(At(kCanvas + "NameInputPanel")));
  EXPECT_FALSE(Shown(At(kCanvas + "VehiclePanel")));
  EXPECT_FALSE(Shown(At(kCanvas + "DailyRewardPanel")));
  EXPECT_FALSE(Shown(At(kCanvas + "NotEnoughMoney")));
  EXPECT_FALSE(Shown(At("LoadingCanvas/LoadingScreen")));
  EXPECT_EQ(TextAt(kCanvas + "TopBar/Coins/CoinLabel"), "0");
  // Vehicle 1 stands in the showroom first, with its shop controls.
  EXPECT_TRUE(Shown(At("ShowroomBike1")));
  EXPECT_FALSE(Shown(At("ShowroomBike2")));
  // The vehicle panel is still hidden, which makes everything under it inactive in the hierarchy.
  // Only the object's own flag tells which vehicle's shop is set to appear.
  EXPECT_TRUE(At(kCanvas + "VehiclePanel/Vehicle1Upgrades")->activeSelf());
  EXPECT_FALSE(At(kCanvas + "VehiclePanel/Vehicle2Upgrades")->activeSelf());
  // Free ride is the selection a fresh process starts with.
  EXPECT_TRUE(Shown(At(kCanvas + "ModePanel/Card/FreeRide/Selected")));
  EXPECT_FALSE(Shown(At(kCanvas + "ModePanel/Card/RaceMode/Selected")));
}

TEST_F(MenuSceneTest, EveryComponentIsWiredAndEveryButtonBound) {
  Open();
  const auto& menuComponent = Only<menu::MainMenu>();
  // The references share one type, so their addresses can go through a single loop.
  for (const auto* ref : {&menuComponent.setMode, &menuComponent.dailyRewardPanel, &menuComponent.NameInputPanel,
                          &menuComponent.setVehicle, &menuComponent.car1, &menuComponent.car2, &menuComponent.play1,
                          &menuComponent.play2, &menuComponent.upgrade1, &menuComponent.upgrade2,
                          &menuComponent.material1, &menuComponent.material2, &menuComponent.loadingScreen}) {
    EXPECT_TRUE(*ref);
  }
  EXPECT_TRUE(menuComponent.name);
  const auto& paints = Only<menu::CarTextures>();
  EXPECT_EQ(paints.MaterialSelectionButton.size(), 4u);
  // The static instance must point into this scene and not at a component of a scene built by an
  // earlier test.
  EXPECT_EQ(menu::CarTextures::instance.Get(), &paints);
  const auto& upgrades = Only<menu::upgradeScript>();
  EXPECT_EQ(upgrades.upgradeEngineCar1.size(), 6u);
  EXPECT_EQ(upgrades.topSpeedEngineCar2.size(), 6u);
  EXPECT_EQ(upgrades.handlingEngineCar2.size(), 4u);
  const auto& calendar = Only<menu::dailyRewards>();
  EXPECT_EQ(calendar.chestButton.size(), 5u);
  EXPECT_EQ(calendar.chestTimer.size(), 5u);
  // The shipped file's waits, a day here and four hours for the chest below, must have reached the
  // components.
  EXPECT_EQ(calendar.msToWait, 86'400'000.0f);
  EXPECT_EQ(Only<menu::RewardScript>().msToWait, 14'400'000.0f);
  EXPECT_EQ(Only<menu::swiper>().Target.Get(), At("ShowroomCentre"));

  // Goes through the buttons found in the scene rather than a list, so a button added later
  // without a listener fails here and is named by its path.
  for (host::Button* button : engine.scene().FindComponents<host::Button>(true)) {
    EXPECT_GT(button->onClick.listenerCount(), 0u) << button->gameObject().Path();
  }
}

TEST_F(MenuSceneTest, EveryMenuComponentDescribesAllItsFields) {
  Open();
  testing_support::ExpectDescribesItsFieldList(Only<menu::MainMenu>());
  testing_support::ExpectDescribesItsFieldList(Only<menu::upgradeScript>());
  testing_support::ExpectDescribesItsFieldList(Only<menu::CarTextures>());
  testing_support::ExpectDescribesItsFieldList(Only<menu::dailyRewards>());
  testing_support::ExpectDescribesItsFieldList(Only<menu::RewardScript>());
  testing_support::ExpectDescribesItsFieldList(Only<menu::swiper>());
  for (const auto* marker : engine.scene().FindComponents<menu::SelectionMarker>(true)) {
    testing_support::ExpectDescribesItsFieldList(*marker);
  }
  // Names the design fixes as they are spelled.
  EXPECT_TRUE(testing_support::FieldReader(Only<menu::swiper>()).Has("initilRot"));
  EXPECT_TRUE(testing_support::FieldReader(Only<menu::dailyRewards>()).Has("lastChestOpen"));
}

TEST_F(MenuSceneTest, APlayerNamesThemselvesPicksRulesAndBuysAnEngineLevel) {
  // Stored before the scene is opened, as a returning player's coins would be. 250 pays for the
  // first engine level at 100 but leaves 150, too little for the second at 200.
  store().SetInt(progress::kCoins, 250);
  Open();
  Click(kCanvas + "NameInputPanel/Card/NameField");
  // The click on the field comes first so that the typing has somewhere to go, and a frame runs
  // before Save so that the text is taken in.
  host::Input::TypeText("Dusty");
  Frames(1);
  Click(kCanvas + "NameInputPanel/Card/Save");
  EXPECT_EQ(store().GetString(progress::kName, "Player"), "Dusty");
  EXPECT_FALSE(Shown(At(kCanvas + "NameInputPanel")));

  Click(kCanvas + "ModePanel/Card/CheckpointMode");
  // Checkpoint rules have no flag of their own here: they are race mode with both simpleRace and
  // survivalRace false.
  EXPECT_TRUE(race::GameManager::modeRace);
  EXPECT_FALSE(race::checkpointDistance::simpleRace);
  EXPECT_FALSE(race::checkpointDistance::survivalRace);
  // The click changes the selection at once, but the Selected marks are looked at only after
  // another frame.
  Frames(1);
  EXPECT_TRUE(Shown(At(kCanvas + "ModePanel/Card/CheckpointMode/Selected")));
  EXPECT_FALSE(Shown(At(kCanvas + "ModePanel/Card/FreeRide/Selected")));

  Click(kCanvas + "ModePanel/Next");
  Click(kVehicle1 + "Engine/Buy");
  EXPECT_EQ(store().GetInt(progress::kEngineUgradecar1), 1);
  EXPECT_EQ(store().GetInt(progress::kCoins), 150);
  EXPECT_EQ(TextAt(kCanvas + "TopBar/Coins/CoinLabel"), "150");
  // The row keeps one object per level, and buying swaps which of them is shown. The price on
  // Level1 is that of the next step.
  EXPECT_TRUE(Shown(At(kVehicle1 + "Engine/Level1")));
  EXPECT_FALSE(Shown(At(kVehicle1 + "Engine/Level0")));
  EXPECT_EQ(TextAt(kVehicle1 + "Engine/Level1/Price"), "200");

  Click(kVehicle1 + "Engine/Buy");  // 150 < 200: refused
  EXPECT_TRUE(Shown(At(kCanvas + "NotEnoughMoney")));
  EXPECT_EQ(TextAt(kCanvas + "NotEnoughMoney/CoinLabel"), "150");
}

TEST_F(MenuSceneTest, SwitchingVehicleShowsTheOtherBikeAndItsShopAndEndsPreviews) {
  Open();
  Click(kCanvas + "NameInputPanel/Card/Save");
  Click(kCanvas + "ModePanel/Next");
  // The store is fresh, so this paint is not owned and choosing it only previews it. The Unlock
  // button then takes the place of Play.
  Click(kCanvas + "VehiclePanel/Vehicle1Paints/PaintRow/Paint2");
  EXPECT_TRUE(Shown(At(kCanvas + "VehiclePanel/Vehicle1Paints/Unlock")));
  EXPECT_FALSE(Shown(At(kCanvas + "VehiclePanel/Vehicle1Play/PlayButton")));

  Click(kCanvas + "VehiclePanel/NextVehicle");
  EXPECT_TRUE(Shown(At("ShowroomBike2")));
  EXPECT_FALSE(Shown(At("ShowroomBike1")));
  EXPECT_TRUE(Shown(At(kCanvas + "VehiclePanel/Vehicle2Upgrades")));
  EXPECT_TRUE(Shown(At(kCanvas + "VehiclePanel/Vehicle2Play/PlayButton")));
  EXPECT_FALSE(Shown(At(kCanvas + "VehiclePanel/Vehicle1Play")));
  // The preview of vehicle 1's unowned paint 2 ended with the switch; the last selection run
  // was vehicle 2's paint 1, whose button is the one locked now.
  const auto& paints = Only<menu::CarTextures>();
  // Both vehicles share this list: index 1 is vehicle 1's paint 2, and index 2 is vehicle 2's
  // paint 1.
  EXPECT_TRUE(paints.MaterialSelectionButton[1]->interactable);
  EXPECT_FALSE(paints.MaterialSelectionButton[2]->interactable);
  // Read from its own flag, because a hidden parent would make Shown false even if the preview had
  // not ended.
  EXPECT_FALSE(At(kCanvas + "VehiclePanel/Vehicle1Paints/Unlock")->activeSelf());
  // 0 stands for the first paint: previewing must not write a selection to the store, and the same
  // holds for vehicle 2 below.
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 0);

  Click(kCanvas + "VehiclePanel/PreviousVehicle");
  EXPECT_TRUE(Shown(At("ShowroomBike1")));
  EXPECT_EQ(store().GetInt(progress::kCar2Material), 0);
}

TEST_F(MenuSceneTest, PlayingVehicleTwoSelectsItAndShowsTheLoadingScreen) {
  Open();
  Click(kCanvas + "NameInputPanel/Card/Save");
  Click(kCanvas + "ModePanel/Card/SurvivalMode");
  Click(kCanvas + "ModePanel/Next");
  Click(kCanvas + "VehiclePanel/NextVehicle");
  Click(kCanvas + "VehiclePanel/Vehicle2Play/PlayButton");
  EXPECT_TRUE(race::GameManager::typeDodge);
  EXPECT_TRUE(race::GameManager::modeRace);
  EXPECT_TRUE(race::checkpointDistance::survivalRace);
  EXPECT_TRUE(Shown(At("LoadingCanvas/LoadingScreen")));
  // The count is exact, so a single press that logged this twice would fail.
  EXPECT_EQ(host::LogBuffer::Count("Starting Ad"), 1u);
  for (const auto& button : Only<menu::MainMenu>().collectedButtons()) EXPECT_FALSE(button->interactable);
  // A non-empty error means the click was refused, so the player cannot go back once the level is
  // starting.
  EXPECT_FALSE(host::ClickAtPath(engine.scene(), kCanvas + "VehiclePanel/Back").empty());
}

TEST_F(MenuSceneTest, TheTimedChestAndTheCalendarOpenAfterTheirShippedWaits) {
  Open();
  Click(kCanvas + "NameInputPanel/Card/Save");
  // With nothing in the store both waits begin when the menu first opens, and the fake clock does
  // not move by itself, so the labels show the full four and twenty-four hours.
  EXPECT_FALSE(Only<menu::RewardScript>().chestButton->interactable);
  EXPECT_EQ(TextAt(kCanvas + "TopBar/TimedChest/ChestTimer"), " 4h 00m 00s");
  EXPECT_EQ(TextAt(kCanvas + "TopBar/Daily/MainTimer"), " 24h 00m 00s");

  // The wait is 4 * 3600 = 14,400 seconds. The extra second puts the clock clearly past it, so the
  // test does not depend on what happens exactly at the limit.
  clock().AdvanceSeconds(4 * 3600.0 + 1);
  Frames(1);
  EXPECT_EQ(TextAt(kCanvas + "TopBar/TimedChest/ChestTimer"), "Claim");
  Click(kCanvas + "TopBar/TimedChest");
  EXPECT_EQ(store().GetInt(progress::kCoins), 50);
  EXPECT_EQ(TextAt(kCanvas + "TopBar/Coins/CoinLabel"), "50");
  // The calendar runs on the same clock: 24 h less 4 h and 1 s leaves 19 h 59 min 59 s, and the
  // first five characters hold the hours.
  EXPECT_EQ(TextAt(kCanvas + "TopBar/Daily/MainTimer").substr(0, 5), " 19h ");

  // Together with the first step this makes 24 hours and one second, just past the calendar's
  // wait.
  clock().AdvanceSeconds(20 * 3600.0);
  Frames(1);
  Click(kCanvas + "TopBar/Daily");
  Click(kCanvas + "DailyRewardPanel/Card/Chest1");
  // The timed chest's 50 plus 100 for the first day. The panel has a coin label of its own, which
  // must follow as well.
  EXPECT_EQ(store().GetInt(progress::kCoins), 150);
  EXPECT_EQ(TextAt(kCanvas + "DailyRewardPanel/Card/Coins/CoinLabel"), "150");
  EXPECT_EQ(TextAt(kCanvas + "DailyRewardPanel/Card/Chest1/Status"), "collected");
}

TEST_F(MenuSceneTest, AClockOffsetPastTheWaitMakesTheChestClaimable) {
  // What --clock-offset does: the engine's wall clock is the real one shifted by the offset.
  host::OffsetWallClock shifted(clock(), 0.0);
  // Provided before the scene opens, so the first reading of the time already comes from the
  // shifted clock. It is declared after the clock it points to and so is destroyed first, while
  // that clock still exists.
  host::ScopedService<host::WallClock> provided(&shifted);
  Open();
  EXPECT_NE(TextAt(kCanvas + "TopBar/TimedChest/ChestTimer"), "Claim");
  // 20,000 seconds is 5 h 33 min 20 s, past the chest's 4 hours. The label is brought up to date
  // by the next frame.
  shifted.SetOffsetSeconds(20000);
  Frames(1);
  EXPECT_EQ(TextAt(kCanvas + "TopBar/TimedChest/ChestTimer"), "Claim");
  EXPECT_TRUE(Only<menu::RewardScript>().chestButton->interactable);
}

// Three cases: no flag uses the shipped host, a plain host name replaces it, and a value with a
// path behind the host is refused as a whole, with a log line, leaving the shipped host in use.
TEST_F(MenuSceneTest, TheStoreHostComesFromTheCommandLineWhenGiven) {
  struct Case {
    std::optional<std::string> flag;
    const char* host;
    bool logged;
  };
  const Case cases[] = {{std::nullopt, "store.dustline.game", false},
                        {"apps.example.org", "apps.example.org", false},
                        {"apps.example.org/../x", "store.dustline.game", true}};
  for (const Case& c : cases) {
    scenes::LaunchOptions options;
    options.storeHost = c.flag;
    // Has to come before Open, because the host is settled while the scene is being built.
    scenes::ApplyLaunchOptions(options);
    // Cleared for each case, so a complaint from one cannot count for the next.
    host::LogBuffer::Clear();
    Open();
    EXPECT_EQ(Only<menu::MainMenu>().storeHost, c.host);
    EXPECT_EQ(host::LogBuffer::Contains("is not a host name"), c.logged);
  }
}

TEST_F(MenuSceneTest, ThePaintShopPaintsTheShowroomBikes) {
  // Owning a paint and having it selected are separate keys. The selection counts from 0, so the 1
  // stored below means paint 2.
  store().SetInt(progress::kMaterial2Car1, 1);
  store().SetInt(progress::kCar1Material, 1);
  Open();
  const auto& paints = Only<menu::CarTextures>();
  // Paints are told apart by the name of the material the part currently wears.
  auto paintOf = [](const host::Ref<host::SceneObject>& part) {
    return part->GetComponent<host::MeshRenderer>()->sharedMaterial()->name;
  };
  ASSERT_TRUE(paints.car1body);
  // The part must belong to the bike that stands in the showroom, or a paint change would not be
  // seen on it.
  EXPECT_TRUE(paints.car1body->transform().IsChildOf(At("ShowroomBike1")->transform()));
  EXPECT_EQ(paintOf(paints.car1body), "Vehicle1Paint2");  // the owned paint 2 stored as selected
  ASSERT_EQ(paints.car2body.size(), 3u);                  // body and both fenders
  for (const auto& part : paints.car2body) {
    EXPECT_TRUE(part->transform().IsChildOf(At("ShowroomBike2")->transform()));
    EXPECT_EQ(paintOf(part), "Vehicle2Paint1");
  }
  Click(kCanvas + "NameInputPanel/Card/Save");
  Click(kCanvas + "ModePanel/Next");
  Click(kCanvas + "VehiclePanel/NextVehicle");
  Click(kCanvas + "VehiclePanel/Vehicle2Paints/PaintRow/Paint2");
  for (const auto& part : paints.car2body) EXPECT_EQ(paintOf(part), "Vehicle2Paint2");  // a preview
}

}  // namespace

namespace {

// The pointer sways the showroom view; after the turntable has orbited, centring the pointer
// brings the camera back to exactly its resting angle on the rig.
TEST_F(MenuSceneTest, ThePointerSwaysTheShowroomViewWithoutDriftingItOffItsRig) {
  Open();
  host::SceneObject* camera = engine.scene().FindByPath("CameraRig/MainCamera");
  ASSERT_NE(camera, nullptr);
  const auto centre = host::Vec2(host::Input::screenWidth() / 2, host::Input::screenHeight() / 2);
  host::Input::MoveMouse(centre);
  Frames(2);
  // Taken relative to the rig, so the orbit of the turntable does not count as a change of angle.
  const host::Quat rest = camera->transform().localRotation();

  host::Input::MoveMouse({static_cast<float>(host::Input::screenWidth()), static_cast<float>(host::Input::screenHeight())});
  // Long enough for the sway to build up and for any error added frame by frame to become visible.
  Frames(120);  // the turntable keeps spinning meanwhile
  const float swayed = host::math::Angle(rest, camera->transform().localRotation());
  EXPECT_GT(swayed, 1.0f);
  // Two degrees about each of two axes combine to about 2.8, which is why the limit is 3 and not
  // 2.
  EXPECT_LT(swayed, 3.0f);  // two degrees each way at the corner

  host::Input::MoveMouse(centre);
  Frames(2);
  // Would fail if the sway were added to the current angle each frame instead of being worked out
  // from the resting one.
  EXPECT_LT(host::math::Angle(rest, camera->transform().localRotation()), 1e-3f);
}

}  // namespace
