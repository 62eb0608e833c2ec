// The paint shop: selecting, previewing and buying paint 2, leaving the paint screen, and the
// restore at scene start.

#include "menu/car_textures.h"

#include <array>
#include <string>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/log.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "menu_test_support.h"
#include "progress/keys.h"

namespace menu_tests {
namespace {

using menu::CarTextures;

// Builds a small paint shop with two vehicles, two paints each, and reads back everything a player
// would notice: paint names, visible buttons, labels, sounds and stored values. Tests put their
// starting values in the store, call Open, then call the shop's handlers directly instead of
// clicking.
class PaintShopTest : public MenuTest {
 protected:
  // The shop's fields are filled inside the load callback, before the frame at the end runs Start,
  // which restores paints from the store. Store values that the restore should see must therefore
  // be set before this call. Calling it again builds a new shop and points shop and audio at the
  // new components, so earlier copies of those pointers must not be used.
  void Open() {
    engine.Load("Menu", [this](host::Scene& scene) {
      auto& materials = scene.System<host::MaterialLibrary>();
      host::SceneObject& root = scene.CreateObject("PaintShop");
      audio = &root.AddComponent<host::AudioSource>();
      audio->playOnAwake = false;
      shop = &root.AddComponent<CarTextures>();
      shop->car1body = &Body(scene, root, "Car1Body");
      shop->car2body = {&Body(scene, root, "Car2Fenders"), &Body(scene, root, "Car2Tank")};
      shop->materialCar1 = {&materials.Create("car1 paint 1"), &materials.Create("car1 paint 2")};
      shop->materialCar2 = {&materials.Create("car2 paint 1"), &materials.Create("car2 paint 2")};
      shop->playButtons = {&AddButton(scene, root, "Play0"), &AddButton(scene, root, "Play1")};
      shop->unlockMaterial = {&AddButton(scene, root, "Unlock0"), &AddButton(scene, root, "Unlock1")};
      // The order matters to the expected tables: 0 and 1 select paints 1 and 2 of vehicle 1, and
      // 2 and 3 do the same for vehicle 2.
      for (int i = 0; i < 4; ++i)
        shop->MaterialSelectionButton.emplace_back(&AddButton(scene, root, "Select" + std::to_string(i)));
      shop->coins = &AddLabel(scene, root, "Coins");
      shop->coins2 = &AddLabel(scene, root, "Coins2");
      shop->notEnoughMoney = &AddNotEnoughMoneyPanel(scene, root);
      shop->buttonClickSound = ShopSounds();
    });
    Frames(1);
  }

  static host::SceneObject& Body(host::Scene& scene, host::SceneObject& root, const std::string& name) {
    host::SceneObject& body = Child(scene, root, name);
    // The renderer starts with no material, so PaintOf returns "none" until the shop has applied a
    // paint.
    body.AddComponent<host::MeshRenderer>(host::meshes::Box(), nullptr);
    return body;
  }

  static std::string PaintOf(const host::Ref<host::SceneObject>& body) {
    const host::Material* m = body->GetComponent<host::MeshRenderer>()->sharedMaterial();
    return m ? m->name : "none";
  }
  std::string Car1Paint() const { return PaintOf(shop->car1body); }
  // Vehicle 2 has two painted parts that must change together; "mixed" makes a test fail when only
  // one of them did.
  std::string Car2Paint() const {
    const std::string first = PaintOf(shop->car2body[0]);
    return PaintOf(shop->car2body[1]) == first ? first : "mixed";
  }

  // Shown flags of the two unlock buttons and the two play buttons, and which selection buttons
  // can be pressed.
  struct Buttons {
    std::array<bool, 2> unlock, play;
    std::array<bool, 4> selectable;
    // The defaulted comparison lets a test check all eight flags with one EXPECT_EQ, so a button
    // that changes unexpectedly is caught too.
    bool operator==(const Buttons&) const = default;
  };
  Buttons State() const {
    Buttons b{};
    for (int i = 0; i < 2; ++i) {
      b.unlock[i] = Shown(&shop->unlockMaterial[i]->gameObject());
      b.play[i] = Shown(&shop->playButtons[i]->gameObject());
    }
    for (int i = 0; i < 4; ++i) b.selectable[i] = shop->MaterialSelectionButton[i]->interactable;
    return b;
  }

  bool PanelShown() const { return Shown(shop->notEnoughMoney.Get()); }

  CarTextures* shop = nullptr;
  host::AudioSource* audio = nullptr;
};

// The component is added and no frame is run, so this sees the state between Awake and Start.
// Other code may rely on instance from that moment, before the shop has restored anything.
TEST_F(PaintShopTest, InstanceIsSetWhenCreatedBeforeAnySceneStart) {
  engine.Load("Menu", [](host::Scene& scene) { scene.CreateObject("PaintShop").AddComponent<CarTextures>(); });
  // Awake has run, Start has not yet.
  ASSERT_TRUE(CarTextures::instance);
  EXPECT_FALSE(CarTextures::instance->started());
  EXPECT_EQ(CarTextures::instance->gameObject().name(), "PaintShop");
}

TEST_F(PaintShopTest, FreshInstallShowsPaintOneOnBothVehicles) {
  Open();
  EXPECT_EQ(Car1Paint(), "car1 paint 1");
  EXPECT_EQ(Car2Paint(), "car2 paint 1");
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 0);
  EXPECT_EQ(store().GetInt(progress::kCar2Material), 0);
  // The restore ends by showing play button 1 and hiding play button 0.
  EXPECT_EQ(State(), (Buttons{{false, false}, {false, true}, {true, true, false, true}}));
}

// Each row opens a new shop, because the button flags left by one selection would carry over into
// the next. With nothing owned, choosing a paint 2 shows that vehicle's unlock button and hides
// both play buttons; choosing a paint 1 does the reverse. The button of the paint just chosen is
// the one that cannot be pressed.
TEST_F(PaintShopTest, SelectionTableWithoutOwnedPaints) {
  struct Case {
    // Pointer to the member function that handles the selection, called on the shop that Open has
    // just built.
    void (CarTextures::*select)();
    const char *car1, *car2;
    Buttons buttons;
  };
  const Case cases[] = {
      {&CarTextures::ChangeMaterial1Car1,
       "car1 paint 1",
       "car2 paint 1",
       {{false, false}, {true, true}, {false, true, true, true}}},
      {&CarTextures::ChangeMaterial2Car1,
       "car1 paint 2",
       "car2 paint 1",
       {{true, false}, {false, false}, {true, false, true, true}}},
      {&CarTextures::ChangeMaterial1Car2,
       "car1 paint 1",
       "car2 paint 1",
       {{false, false}, {true, true}, {true, true, false, true}}},
      {&CarTextures::ChangeMaterial2Car2,
       "car1 paint 1",
       "car2 paint 2",
       {{false, true}, {false, false}, {true, true, true, false}}},
  };
  for (const Case& c : cases) {
    Open();
    (shop->*c.select)();
    EXPECT_EQ(Car1Paint(), c.car1);
    EXPECT_EQ(Car2Paint(), c.car2);
    EXPECT_EQ(State(), c.buttons) << c.car1 << " / " << c.car2;
    // A preview stores nothing.
    EXPECT_EQ(store().GetInt(progress::kCar1Material), 0);
    EXPECT_EQ(store().GetInt(progress::kCar2Material), 0);
    EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Click());
  }
}

// Choosing an owned paint 2 writes 1 to that vehicle's material key at once, with no unlock button
// shown.
TEST_F(PaintShopTest, OwnedPaintTwoIsStoredAndOnlyVehicleOneShowsThePlayButtons) {
  store().SetInt(progress::kMaterial2Car1, 1);
  store().SetInt(progress::kMaterial2Car2, 1);
  Open();
  shop->ChangeMaterial2Car1();
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 1);
  EXPECT_EQ(State(), (Buttons{{false, false}, {true, true}, {true, false, true, true}}));

  // Selecting on vehicle 1 has just shown both play buttons. Hiding button 0 by hand reveals
  // whether vehicle 2's selection brings it back; the expected flags say that it does not.
  shop->playButtons[0]->gameObject().SetActive(false);
  shop->ChangeMaterial2Car2();
  EXPECT_EQ(store().GetInt(progress::kCar2Material), 1);
  EXPECT_EQ(Car2Paint(), "car2 paint 2");
  EXPECT_EQ(State(), (Buttons{{false, false}, {false, true}, {true, true, true, false}}));
}

// Tests both sides of the price: 199 coins are refused and change nothing in the store, while
// exactly 200 are accepted and leave 0.
TEST_F(PaintShopTest, PaintTwoPurchaseNeedsTwoHundredCoins) {
  store().SetInt(progress::kCoins, 199);
  Open();
  shop->ChangeMaterial2Car1();
  shop->UnlockCar1Material2();
  EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Refusal());
  EXPECT_EQ(LogCount("Purchased Failed 1"), 1);
  // Equal indexes mean that the first balance line in the log is the one that reports 199.
  EXPECT_EQ(FirstLogIndex("cash is :199"), FirstLogIndex("cash is :"));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(store().GetInt(progress::kMaterial2Car1), 0);
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 0);
  EXPECT_EQ(store().GetInt(progress::kCoins), 199);
  // The panel hides itself after about a second, so the wait goes slightly past that.
  Seconds(1.05f);
  EXPECT_FALSE(PanelShown());

  store().SetInt(progress::kCoins, 200);
  // The refusal has already played sounds, so the purchase is measured from here.
  const int soundsBefore = audio->oneShotsPlayed();
  shop->UnlockCar1Material2();
  EXPECT_EQ(store().GetInt(progress::kCoins), 0);
  EXPECT_EQ(store().GetInt(progress::kMaterial2Car1), 1);
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 1);
  EXPECT_EQ(shop->coins->text, "0");
  EXPECT_EQ(shop->coins2->text, "0");
  EXPECT_EQ(Car1Paint(), "car1 paint 2");
  EXPECT_EQ(State(), (Buttons{{false, false}, {true, true}, {true, false, true, true}}));
  // The purchase sound, then the click of the selection that stores the paint.
  EXPECT_EQ(audio->oneShotsPlayed(), soundsBefore + 2);
}

// 450 coins less the price of 200 leaves 250. Play button 0 was hidden by the preview and stays
// hidden after the purchase, unlike a purchase for vehicle 1, which shows both.
TEST_F(PaintShopTest, VehicleTwoPurchaseShowsOnlyItsOwnPlayButton) {
  store().SetInt(progress::kCoins, 450);
  Open();
  shop->ChangeMaterial2Car2();
  shop->UnlockCar2Material2();
  EXPECT_EQ(store().GetInt(progress::kCoins), 250);
  EXPECT_EQ(store().GetInt(progress::kMaterial2Car2), 1);
  EXPECT_EQ(store().GetInt(progress::kCar2Material), 1);
  EXPECT_EQ(State(), (Buttons{{false, false}, {false, true}, {true, true, true, false}}));
  // Only vehicle 1's purchase writes the balance line.
  EXPECT_EQ(FirstLogIndex("cash is :"), -1);
}

// Both vehicles show a paint 2 that is not owned, and leaving has to put both back to paint 1. The
// expected flags are those of choosing vehicle 1's paint 1, so its revert is the one that decides
// the final button state.
TEST_F(PaintShopTest, LeavingThePaintScreenRevertsPreviewsOfPaintsNotOwned) {
  Open();
  shop->ChangeMaterial2Car1();
  shop->ChangeMaterial2Car2();
  const int soundsBefore = audio->oneShotsPlayed();
  shop->NextClick();
  EXPECT_EQ(Car1Paint(), "car1 paint 1");
  EXPECT_EQ(Car2Paint(), "car2 paint 1");
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 0);
  EXPECT_EQ(store().GetInt(progress::kCar2Material), 0);
  EXPECT_EQ(State(), (Buttons{{false, false}, {true, true}, {false, true, true, true}}));
  EXPECT_EQ(audio->oneShotsPlayed(), soundsBefore + 3);  // its own click and one per revert
}

// The counterpart of the test above: an owned paint 2 must survive leaving, both on the vehicle
// and in the store.
TEST_F(PaintShopTest, LeavingKeepsAnOwnedPaintTwo) {
  store().SetInt(progress::kMaterial2Car1, 1);
  store().SetInt(progress::kCar1Material, 1);
  Open();
  shop->NextClick();
  EXPECT_EQ(Car1Paint(), "car1 paint 2");
  EXPECT_EQ(store().GetInt(progress::kCar1Material), 1);
}

// Runs the restore at Start against different stored values. Each row writes its three keys before
// Open, since a later write would not be seen by the restore, and overwrites what the row before
// it left behind.
TEST_F(PaintShopTest, SceneStartRestoresTheStoredPaints) {
  struct Case {
    // owns1 is the ownership flag for vehicle 1's paint 2; it is separate from car1Material, the
    // paint that was last stored.
    int car1Material, car2Material, owns1;
    const char *car1, *car2;
    // Whether vehicle 1's unlock button is still visible once both vehicles have been restored. It
    // is expected only in the row where vehicle 2's stored value is 7, which selects no paint.
    bool unlock0;
  };
  const Case cases[] = {
      {1, 0, 1, "car1 paint 2", "car2 paint 1", false},
      {0, 0, 0, "car1 paint 1", "car2 paint 1", false},
      // Paint 2 stored but not owned (an edited store): shown as a preview; vehicle 2's restore
      // that follows hides every unlock button again, unless it changes nothing itself.
      {1, 0, 0, "car1 paint 2", "car2 paint 1", false},
      {1, 7, 0, "car1 paint 2", "none", true},
      // Values other than 0 and 1 leave the scene's own paint.
      {5, 0, 0, "none", "car2 paint 1", false},
  };
  for (const Case& c : cases) {
    store().SetInt(progress::kCar1Material, c.car1Material);
    store().SetInt(progress::kCar2Material, c.car2Material);
    store().SetInt(progress::kMaterial2Car1, c.owns1);
    Open();
    EXPECT_EQ(Car1Paint(), c.car1) << c.car1Material;
    EXPECT_EQ(Car2Paint(), c.car2) << c.car1Material;
    EXPECT_EQ(State().unlock[0], c.unlock0) << c.car1Material;
    // The same for every row, even where a preview was restored: the end of the restore sets both
    // play buttons whatever was stored.
    EXPECT_EQ(State().play, (std::array<bool, 2>{false, true}));
  }
}

}  // namespace
}  // namespace menu_tests
