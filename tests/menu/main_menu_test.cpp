// The main menu flow on a small hand-made menu scene: menu start, the name prompt, the race
// modes, the vehicle switch, the level start, the ad requests, quality, quit and rate.

#include "menu/main_menu.h"

#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/platform/platform.h"
#include "host/render/quality_settings.h"
#include "host/ui/input_field.h"
#include "menu/car_textures.h"
#include "menu/daily_rewards.h"
#include "menu_test_support.h"
#include "progress/keys.h"
#include "progress/reward_clock.h"
#include "race/game_manager.h"
#include "race/race_director.h"

namespace menu_tests {
namespace {

using menu::MainMenu;

// Each Open builds the menu scene anew, so one test can visit the menu several times while the
// store and the race statics carry over. The menu and audio pointers then refer to the latest
// scene; paintShop and calendar stay null unless a test has them built.
class MainMenuTest : public MenuTest {
 protected:
  // The menu object with both panels, a hidden name prompt and the showroom objects; with
  // `withPaintShop` a paint shop before it, as in the game's scene.
  void Open(bool withPaintShop = true) {
    engine.Load("Main Menu", [this, withPaintShop](host::Scene& scene) {
      if (withPaintShop) BuildPaintShop(scene);
      BuildMenu(scene);
    });
    Frames(1);
  }

  void BuildPaintShop(host::Scene& scene) {
    host::SceneObject& root = scene.CreateObject("PaintShop");
    paintShop = &root.AddComponent<menu::CarTextures>();
    paintShop->playButtons = {&AddButton(scene, root, "ShopPlay0"), &AddButton(scene, root, "ShopPlay1")};
    paintShop->unlockMaterial = {&AddButton(scene, root, "Unlock0"), &AddButton(scene, root, "Unlock1")};
  }

  void BuildMenu(host::Scene& scene) {
    host::SceneObject& root = scene.CreateObject("Menu");
    audio = &root.AddComponent<host::AudioSource>();
    audio->playOnAwake = false;
    menu = &root.AddComponent<MainMenu>();
    menu->buttonClickSound = {&host::AudioClips::Click()};

    // The order in which the buttons are made below is the order the collecting test expects, so a
    // new visible button on either panel also needs a place in that list.
    host::SceneObject& mode = Child(scene, root, "ModePanel");
    menu->setMode = &mode;
    raceButton = &AddButton(scene, mode, "Race");
    AddButton(scene, mode, "Next");

    host::SceneObject& vehicle = Child(scene, root, "VehiclePanel");
    menu->setVehicle = &vehicle;
    AddButton(scene, vehicle, "Switch");
    // Each entry ties a field of the menu to an object name, and `menu->*field` then stores the
    // new group in that field. Only the first entry names std::pair, as the type of the list is
    // taken from it.
    for (auto [field, name] : {std::pair{&MainMenu::play1, "Play1"},
                               {&MainMenu::play2, "Play2"},
                               {&MainMenu::upgrade1, "Upgrade1"},
                               {&MainMenu::upgrade2, "Upgrade2"},
                               {&MainMenu::material1, "Material1"},
                               {&MainMenu::material2, "Material2"}}) {
      host::SceneObject& group = Child(scene, vehicle, name);
      AddButton(scene, group, std::string(name) + "Button");
      menu->*field = &group;
    }

    host::SceneObject& prompt = Child(scene, root, "NamePrompt");
    menu->NameInputPanel = &prompt;
    menu->name = &Child(scene, prompt, "Field").AddComponent<host::InputField>();
    saveButton = &AddButton(scene, prompt, "Save");
    // Hidden before the menu starts, so its Save button isn't among the collected ones. The menu
    // itself has to show the prompt on a first launch.
    prompt.SetActive(false);

    // A control the paint shop has hidden before the menu starts, as it hides the play button
    // while a locked paint is tried on.
    hiddenButton = &AddButton(scene, vehicle, "HiddenByPaintShop");
    hiddenButton->gameObject().SetActive(false);

    host::SceneObject& daily = Child(scene, root, "DailyPanel");
    menu->dailyRewardPanel = &daily;
    // The chests become children of the daily panel and so of the menu object, which is why
    // EveryMenuButton finds them too.
    if (withReadyCalendar) AddReadyCalendar(scene, daily);
    daily.SetActive(false);

    host::SceneObject& loading = scene.CreateObject("Loading");
    menu->loadingScreen = &loading;

    host::SceneObject& car1 = scene.CreateObject("Car1");
    car1.SetActive(false);  // the vehicle inactive as loaded is the one shown first
    menu->car1 = &car1;
    // Car2 starts active and Car1 inactive, so the menu has to swap them at its start for vehicle
    // 1 to be the one shown.
    menu->car2 = &scene.CreateObject("Car2");
  }

  // The daily calendar on its own object, its five chests on the menu's daily panel as in the
  // game's scene, with the first chest ready from the start.
  void AddReadyCalendar(host::Scene& scene, host::SceneObject& panel) {
    // There are 10,000,000 ticks to a second, so a day is 864,000,000,000. The ull suffix keeps
    // the product in 64 bits, as it doesn't fit a 32-bit int.
    constexpr uint64_t kTicksPerDay = 86'400ull * 10'000'000ull;
    // The last claim lies a day back and is stored before the calendar is created. The wait itself
    // is left at the calendar's default, so the test that uses this asserts that the first chest
    // is pressable before it goes on.
    store().SetString(progress::kLastChestOpen, progress::StampText(clock().NowTicks() - kTicksPerDay));
    calendar = &scene.CreateObject("DailyRewards").AddComponent<menu::dailyRewards>();
    calendar->DailyRewardPanel = &panel;
    for (int i = 0; i < 5; ++i) {
      host::Button& chest = AddButton(scene, panel, "Chest" + std::to_string(i + 1));
      calendar->chestButton.emplace_back(&chest);
      calendar->chestTimer.emplace_back(&AddLabel(scene, chest.gameObject(), "Status"));
    }
  }

  // Every button under the menu's own object, hidden or not.
  std::vector<host::Button*> EveryMenuButton() const {
    // The true asks for buttons on inactive objects too, so closed panels are covered.
    return menu->gameObject().GetComponentsInChildren<host::Button>(true);
  }

  bool ShownRef(const host::Ref<host::SceneObject>& object) const { return Shown(object.Get()); }

  MainMenu* menu = nullptr;
  menu::CarTextures* paintShop = nullptr;
  host::AudioSource* audio = nullptr;
  host::Button* raceButton = nullptr;
  host::Button* saveButton = nullptr;
  host::Button* hiddenButton = nullptr;
  menu::dailyRewards* calendar = nullptr;
  // Read while Open builds the scene, so a test sets it first.
  bool withReadyCalendar = false;
};

TEST_F(MainMenuTest, FirstLaunchOpensOnTheModePanelWithTheNamePrompt) {
  Open();
  EXPECT_TRUE(ShownRef(menu->setMode));
  EXPECT_FALSE(ShownRef(menu->setVehicle));
  EXPECT_TRUE(ShownRef(menu->NameInputPanel));
  EXPECT_FALSE(ShownRef(menu->loadingScreen));
  EXPECT_FALSE(ShownRef(menu->dailyRewardPanel));
}

TEST_F(MainMenuTest, ASavedNameIsStoredAndThePromptDoesNotReturn) {
  for (const std::string typed : {"Rider One", ""}) {
    // The round before set this to 1 by saving; back at 0, the prompt is shown again.
    store().SetInt(progress::kAskName, 0);
    Open();
    ASSERT_TRUE(ShownRef(menu->NameInputPanel));
    menu->name->SetTextWithoutNotify(typed);
    host::LogBuffer::Clear();
    menu->SaveButtonClick();
    // An empty name is stored as it is, not replaced by the default.
    EXPECT_EQ(store().GetString(progress::kName, "Player"), typed);
    EXPECT_EQ(store().GetInt(progress::kAskName), 1);
    EXPECT_FALSE(ShownRef(menu->NameInputPanel));
    EXPECT_EQ(LogCount(typed), 1);
    EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Click());

    Open();
    EXPECT_FALSE(ShownRef(menu->NameInputPanel)) << "'" << typed << "'";
    EXPECT_EQ(store().GetString(progress::kName, "Player"), typed);
  }
}

TEST_F(MainMenuTest, CollectsTheButtonsOfBothPanelsButNotOfTheHiddenPrompt) {
  Open();
  std::vector<std::string> names;
  for (const auto& button : menu->collectedButtons()) names.push_back(button->gameObject().name());
  // The vehicle panel's buttons are listed although that panel is hidden once the menu has
  // started. Save and HiddenByPaintShop are absent, as both were already hidden when the scene was
  // built.
  EXPECT_EQ(names, (std::vector<std::string>{"Race", "Next", "Switch", "Play1Button", "Play2Button", "Upgrade1Button",
                                             "Upgrade2Button", "Material1Button", "Material2Button"}));
}

TEST_F(MainMenuTest, StartLevelLocksEveryCollectedButtonAndAsksForTheInterstitialBeforeTheLoad) {
  ads.interstitialReady = true;
  Open();
  menu->NextMenu();  // the mode panel's buttons are hidden now, and still locked below
  host::LogBuffer::Clear();
  // Where the log stood when the interstitial was asked for.
  int logLinesAtInterstitial = -1;
  // The size of the log at that moment is the index the next line will get: with four lines
  // logged, the next one has index 4. The load line may therefore have exactly this index or a
  // later one, which is why the check below is LE and not LT.
  ads.onCall = [&](std::string_view call) {
    if (call == FakeAdService::kShowInterstitial) logLinesAtInterstitial = static_cast<int>(host::LogBuffer::Lines().size());
  };
  menu->StartLevel();
  for (const auto& button : menu->collectedButtons()) {
    EXPECT_FALSE(button->interactable) << button->gameObject().name();
  }
  EXPECT_FALSE(raceButton->interactable);
  // Buttons hidden at menu start were never collected, and are locked all the same.
  EXPECT_FALSE(saveButton->interactable);
  EXPECT_FALSE(hiddenButton->interactable);
  EXPECT_TRUE(ShownRef(menu->loadingScreen));
  EXPECT_EQ(ads.Count("ShowInterstitial"), 1);
  // Level1 isn't registered in this test engine, so the load request shows up as a log line.
  const int load = FirstLogIndex("'Level1'");
  const int starting = FirstLogIndex("Starting Ad");
  // Stops here if the ad was never asked for, as -1 would pass the next check. A missing load or
  // "Starting Ad" line also has index -1, and that fails one of the two comparisons.
  ASSERT_GE(logLinesAtInterstitial, 0);
  EXPECT_LE(logLinesAtInterstitial, load);
  EXPECT_LT(load, starting);
}

TEST_F(MainMenuTest, StartLevelWithoutAReadyInterstitialJustLoadsTheLevel) {
  engine.engine().scenes().Register("Level1", [](host::Scene& scene) { scene.CreateObject("Track"); });
  Open();
  menu->StartLevel();
  EXPECT_EQ(ads.Count("ShowInterstitial"), 0);
  // This line is logged with or without a ready ad, so it shows that StartLevel got that far, not
  // that an ad was shown.
  EXPECT_EQ(LogCount("Starting Ad"), 1);
  // The level takes two frames to replace the menu; the third leaves a margin.
  Frames(3);
  EXPECT_EQ(engine.scene().name(), "Level1");
}

TEST_F(MainMenuTest, UntilTheLevelReplacesTheMenuNoButtonCanBePressedAndASecondStartDoesNothing) {
  int builds = 0;
  engine.engine().scenes().Register("Level1", [&builds](host::Scene& scene) {
    ++builds;
    scene.CreateObject("Track");
  });
  withReadyCalendar = true;
  Open();
  ASSERT_TRUE(calendar->chestButton[0]->interactable);  // the calendar made its ready chest pressable
  menu->NextMenu();
  menu->StartLevel();
  const int clicks = audio->oneShotsPlayed();
  // The level is built at the end of this frame and replaces the menu at the end of the next.
  for (int frame = 0; frame < 2; ++frame) {
    hiddenButton->gameObject().SetActive(true);  // a control shown again is still locked
    // The second round runs after the calendar has had another frame, in which it could make its
    // ready chest pressable again, so the lock has to hold against that too.
    for (const host::Button* button : EveryMenuButton()) {
      EXPECT_FALSE(button->interactable) << button->gameObject().name() << " in frame " << frame;
    }
    menu->StartLevel();
    EXPECT_EQ(LogCount("Starting Ad"), 1) << frame;
    EXPECT_EQ(audio->oneShotsPlayed(), clicks) << frame;
    Frames(1);
  }
  // From here the menu scene is gone, so menu, audio and the button pointers must not be used any
  // more.
  ASSERT_EQ(engine.scene().name(), "Level1");
  // Two more frames give a second queued load time to run, which would raise builds to 2.
  Frames(2);
  EXPECT_EQ(builds, 1);
}

TEST_F(MainMenuTest, BannerIsRequestedAtTheTopTwoSecondsAfterMenuStart) {
  Open();
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"Initialize"}));
  // 1.9 s is short of the two seconds and 1.9 + 0.15 = 2.05 s is past them, so the request must
  // fall in that gap.
  Seconds(1.9f);
  EXPECT_EQ(ads.Count("ShowBanner top adaptive"), 0);
  Seconds(0.15f);
  EXPECT_EQ(ads.Count("ShowBanner top adaptive"), 1);
  EXPECT_EQ(ads.calls.size(), 2u);
}

TEST_F(MainMenuTest, NoSecondBannerWhenOneIsAlreadyShown) {
  ads.bannerShown = true;
  Open();
  // Goes past the two-second mark at which the banner would be requested. Both kinds are counted,
  // so a request for another placement is caught too.
  Seconds(3.0f);
  EXPECT_EQ(ads.Count("ShowBanner top adaptive") + ads.Count("ShowBanner other"), 0);
}

TEST_F(MainMenuTest, RunsAtNormalSpeedWhateverTimeScaleItArrivesWith) {
  // At this scale 2.05 s of real time move scaled time by only 0.0000205 s, so a banner or quality
  // preset waiting on scaled time would not come due unless the menu puts the scale back to 1.
  host::Time::SetTimeScale(0.00001f);
  Open();
  EXPECT_EQ(host::Time::TimeScale(), 1.0f);
  Seconds(2.05f);
  EXPECT_EQ(ads.Count("ShowBanner top adaptive"), 1);
  EXPECT_EQ(host::QualitySettings::GetQualityLevel(), 0);
}

TEST_F(MainMenuTest, AppliesTheQualityPresetOneSecondAfterMenuStart) {
  Open();
  Seconds(0.9f);
  EXPECT_EQ(host::QualitySettings::GetQualityLevel(), 1);  // untouched so far
  Seconds(0.15f);
  using host::QualitySettings;
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
  EXPECT_EQ(QualitySettings::anisotropicFiltering(), host::AnisotropicFiltering::Disable);
  EXPECT_FALSE(QualitySettings::softParticles());
  EXPECT_FALSE(QualitySettings::realtimeReflectionProbes());
  EXPECT_FALSE(QualitySettings::billboardsFaceCameraPosition());
  EXPECT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 0.0f);
  EXPECT_EQ(QualitySettings::shadows(), host::ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::skinWeights(), host::SkinWeights::OneBone);
  EXPECT_EQ(QualitySettings::vSyncCount(), 1);
}

TEST_F(MainMenuTest, ModeButtonsWriteTheRaceRules) {
  struct Case {
    void (MainMenu::*mode)();
    bool simpleRace, survivalRace;
  };
  // The order makes each call change at least one flag: from false/false to true/true, then
  // false/false, then true/false. A method that wrote nothing would fail in its own row.
  const Case cases[] = {{&MainMenu::SurvivalMode, true, true},
                        {&MainMenu::CheckPointMode, false, false},
                        {&MainMenu::RaceMode, true, false}};
  Open();
  int clicks = audio->oneShotsPlayed();
  for (const Case& c : cases) {
    (menu->*c.mode)();
    EXPECT_EQ(race::checkpointDistance::simpleRace, c.simpleRace);
    EXPECT_EQ(race::checkpointDistance::survivalRace, c.survivalRace);
    EXPECT_EQ(audio->oneShotsPlayed(), ++clicks);
  }
  // The scene mode is the level manager's: the rules leave it alone.
  EXPECT_TRUE(race::GameManager::modeFreeRide);
}

TEST_F(MainMenuTest, TheRaceRulesOutliveAVisitToTheMenu) {
  Open();
  menu->SurvivalMode();
  // This builds a new scene with a new menu. The rules are statics, and the menu's start must
  // leave them alone.
  Open();
  EXPECT_TRUE(race::checkpointDistance::simpleRace);
  EXPECT_TRUE(race::checkpointDistance::survivalRace);
}

TEST_F(MainMenuTest, NextAndBackMoveBetweenThePanels) {
  Open();
  menu->NextMenu();
  EXPECT_FALSE(ShownRef(menu->setMode));
  EXPECT_TRUE(ShownRef(menu->setVehicle));
  menu->Back();
  EXPECT_TRUE(ShownRef(menu->setMode));
  EXPECT_FALSE(ShownRef(menu->setVehicle));
  menu->OpenDailyRewardPanel();
  EXPECT_TRUE(ShownRef(menu->dailyRewardPanel));
  menu->CloseDailyRewardPanel();
  EXPECT_FALSE(ShownRef(menu->dailyRewardPanel));
  EXPECT_EQ(audio->oneShotsPlayed(), 4);
}

TEST_F(MainMenuTest, TheVehicleSwitchTwiceReturnsToTheFirstVehicleInPaintOneEachTime) {
  store().SetInt(progress::kMaterial2Car2, 1);
  Open();
  menu->NextMenu();
  // A snapshot of all eight objects, compared as a whole, so an object left showing from the other
  // vehicle turns up as a difference.
  struct Shows {
    bool car1, car2, play1, play2, upgrade1, upgrade2, material1, material2;
    bool operator==(const Shows&) const = default;
  };
  auto shows = [&] {
    return Shows{ShownRef(menu->car1),      ShownRef(menu->car2),     ShownRef(menu->play1),
                 ShownRef(menu->play2),     ShownRef(menu->upgrade1), ShownRef(menu->upgrade2),
                 ShownRef(menu->material1), ShownRef(menu->material2)};
  };
  // The play groups are crossed with the vehicles: Play2 goes with vehicle 1 and Play1 with
  // vehicle 2, while the upgrade and material groups carry the vehicle's own number.
  const Shows vehicle1{true, false, false, true, true, false, true, false};
  const Shows vehicle2{false, true, true, false, false, true, false, true};
  EXPECT_EQ(shows(), vehicle1);
  EXPECT_EQ(LogCount("car 2 is false"), 1);

  for (const auto& [expected, line] : {std::pair{vehicle2, "car 1 is false"}, {vehicle1, "car 2 is false"}}) {
    store().SetInt(progress::kCar2Material, 1);  // an owned paint 2 selected before the switch
    menu->ChangeCar();
    EXPECT_EQ(shows(), expected);
    EXPECT_EQ(FirstLogIndex(line) >= 0, true);
    EXPECT_EQ(store().GetInt(progress::kCar2Material), 0);
  }
  // Each switch also reset the paint shop as selecting vehicle 2's paint 1 does.
  EXPECT_FALSE(Shown(&paintShop->unlockMaterial[1]->gameObject()));
  EXPECT_TRUE(Shown(&paintShop->playButtons[0]->gameObject()));
}

TEST_F(MainMenuTest, TheVehicleSwitchWorksWithoutAPaintShop) {
  // With no paint shop in the scene, the switch must still show the other vehicle and leave the
  // stored paint at 0.
  Open(false);
  menu->ChangeCar();
  EXPECT_TRUE(ShownRef(menu->car2));
  EXPECT_EQ(store().GetInt(progress::kCar2Material), 0);
}

TEST_F(MainMenuTest, HidesAndShowsTheLevelManagersObjectsAsAGroup) {
  Open();
  std::vector<host::SceneObject*> objects;
  for (const char* name : {"ManagerA", "ManagerB"}) {
    host::SceneObject& object = engine.scene().CreateObject(name);
    auto& manager = object.AddComponent<race::GameManager>();
    manager.SetEnabled(false);  // only its object matters here
    // Only the manager goes on the list, yet it is the object carrying it that is hidden and
    // shown.
    menu->mainMenuObjectsToHide.emplace_back(&manager);
    objects.push_back(&object);
  }
  menu->mainMenuObjectsToHide.emplace_back(nullptr);  // an unset entry is skipped
  menu->HideMainMenuObjects();
  for (auto* object : objects) EXPECT_FALSE(object->activeSelf());
  menu->ShowMainMenuObjects();
  for (auto* object : objects) EXPECT_TRUE(object->activeSelf());
}

TEST_F(MainMenuTest, RateOpensTheStorePageOfThisApplication) {
  host::Platform::SetApplicationId("game.dustline.app");
  std::vector<std::string> opened;
  // The opener holds a reference to the local list, so it is taken out again at the end of the
  // test, before the list goes away.
  host::Platform::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  Open();
  menu->storeHost = "apps.example.org";
  menu->RateUsButton();
  // The space and the slash make this no valid host name, so the second page is expected on the
  // default host instead.
  menu->storeHost = "bad host/";
  menu->RateUsButton();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://apps.example.org/store/apps/details?id=game.dustline.app",
                                              "https://store.dustline.game/store/apps/details?id=game.dustline.app"}));
  EXPECT_EQ(audio->oneShotsPlayed(), 0);
  host::Platform::SetUrlOpener(nullptr);
}

TEST_F(MainMenuTest, QuitClicksFirstAndQuitButtonQuitsSilently) {
  Open();
  menu->QuitButton();
  EXPECT_TRUE(host::Platform::QuitRequested());
  EXPECT_EQ(audio->oneShotsPlayed(), 0);
  // Clears the first quit request; otherwise the check after Quit would pass whatever Quit did.
  host::Platform::Reset();
  menu->Quit();
  EXPECT_TRUE(host::Platform::QuitRequested());
  EXPECT_EQ(audio->oneShotsPlayed(), 1);
}

}  // namespace
}  // namespace menu_tests
