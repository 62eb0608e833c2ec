#pragma once
// The controls of the menu's panels that the menu components are wired to, as the panel
// builders hand them back.

#include <array>
#include <vector>

namespace host {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace host

namespace scenes {

struct TopBarWidgets {
  host::Text* coins = nullptr;       ///< the coin label every shop and chest refreshes
  host::Button* daily = nullptr;     ///< opens the daily reward panel
  host::Text* dailyTimer = nullptr;  ///< the calendar's summary label
  host::Button* timedChest = nullptr;
  host::Text* timedChestTimer = nullptr;
  host::Button* rate = nullptr;
  host::Button* settings = nullptr;  ///< opens the settings panel
  host::Button* quit = nullptr;
};

struct ModePanelWidgets {
  host::SceneObject* panel = nullptr;
  host::Button* race = nullptr;
  host::Button* checkpoint = nullptr;
  host::Button* survival = nullptr;
  host::Button* freeRide = nullptr;
  host::Button* next = nullptr;
};

struct UpgradeRowWidgets {
  host::Button* buy = nullptr;
  std::vector<host::SceneObject*> indicators;  ///< one per level, from level 0
};

// One vehicle's shop controls: shown while that vehicle stands in the showroom.
struct VehicleShopWidgets {
  host::SceneObject* upgrades = nullptr;  ///< the upgrade controls group
  host::SceneObject* paints = nullptr;    ///< the paint controls group
  UpgradeRowWidgets engine, topSpeed, handling;
  host::Button* paint1 = nullptr;
  host::Button* paint2 = nullptr;
  host::Button* unlock = nullptr;  ///< buys paint 2
};

struct VehiclePanelWidgets {
  host::SceneObject* panel = nullptr;
  std::array<VehicleShopWidgets, 2> vehicles;  ///< vehicle 1, vehicle 2
  host::SceneObject* playVehicle1 = nullptr;   ///< play control shown with vehicle 1
  host::SceneObject* playVehicle2 = nullptr;   ///< play control shown with vehicle 2
  host::Button* playButtonVehicle1 = nullptr;
  host::Button* playButtonVehicle2 = nullptr;
  host::Button* previous = nullptr;  ///< vehicle switch, either arrow
  host::Button* next = nullptr;
  host::Button* back = nullptr;
};

struct DailyPanelWidgets {
  host::SceneObject* panel = nullptr;
  host::Button* close = nullptr;
  host::Text* coins = nullptr;
  std::array<host::Button*, 5> chests{};
  std::array<host::Text*, 5> status{};
};

struct NamePromptWidgets {
  host::SceneObject* panel = nullptr;
  host::InputField* field = nullptr;
  host::Button* save = nullptr;
};

struct QuitPromptWidgets {
  host::SceneObject* panel = nullptr;
  host::Button* stay = nullptr;  ///< Escape
  host::Button* quit = nullptr;  ///< Enter
};

struct MoneyToastWidgets {
  host::SceneObject* panel = nullptr;
  host::Text* coins = nullptr;
};

}  // namespace scenes
