#pragma once
// Every key of the player's progress store. Keys are exact and case-sensitive; the spellings are
// part of the saved data ("Ugrade" and the capitals of "car1Material" / "Material2Car1" included)
// and must never change. Integer reads pass 0 as the default.

#include <array>
#include <string_view>

namespace progress {

inline constexpr std::string_view kCoins = "Coins";  ///< coin balance, never negative, no cap

// Vehicle 1 (selected while typeDodge is false).
inline constexpr std::string_view kEngineUgradecar1 = "engineUgradecar1";      ///< engine level, 0..5
inline constexpr std::string_view kTopSpeedUgradecar1 = "topSpeedUgradecar1";  ///< top-speed level, 0..5
inline constexpr std::string_view kHandlingUgradecar1 = "handlingUgradecar1";  ///< handling level, 0..3
inline constexpr std::string_view kCar1Material = "car1Material";    ///< selected paint: 0 paint 1, 1 paint 2
inline constexpr std::string_view kMaterial2Car1 = "Material2Car1";  ///< 1 once paint 2 is bought, never cleared

// Vehicle 2 (selected while typeDodge is true).
inline constexpr std::string_view kEngineUgradecar2 = "engineUgradecar2";      ///< engine level, 0..5
inline constexpr std::string_view kTopSpeedUgradecar2 = "topSpeedUgradecar2";  ///< top-speed level, 0..5
inline constexpr std::string_view kHandlingUgradecar2 = "handlingUgradecar2";  ///< handling level, 0..3
inline constexpr std::string_view kCar2Material = "car2Material";    ///< selected paint: 0 paint 1, 1 paint 2
inline constexpr std::string_view kMaterial2Car2 = "Material2Car2";  ///< 1 once paint 2 is bought, never cleared

inline constexpr std::string_view kName = "Name";            ///< text: the player's name as typed, may be empty
inline constexpr std::string_view kNameDefault = "Player";   ///< what "Name" reads before it is ever written
inline constexpr std::string_view kAskName = "AskName";      ///< 1 once a name was saved; the prompt opens until then
inline constexpr std::string_view kLastChestOpen = "LastChestOpen";    ///< text stamp: last daily-calendar claim (or its first start)
inline constexpr std::string_view kLastChestOpen1 = "LastChestOpen1";  ///< text stamp: last timed-chest claim (or its first start)
inline constexpr std::string_view kChestsOpened = "ChestsOpened";      ///< daily chest claimed next, 0..4

// The keys of one player vehicle, by its number (1 or 2).
struct VehicleKeys {
  std::string_view engine;
  std::string_view topSpeed;
  std::string_view handling;
  std::string_view material;
  std::string_view material2;
};
inline constexpr VehicleKeys kVehicle1Keys{kEngineUgradecar1, kTopSpeedUgradecar1, kHandlingUgradecar1, kCar1Material,
                                           kMaterial2Car1};
inline constexpr VehicleKeys kVehicle2Keys{kEngineUgradecar2, kTopSpeedUgradecar2, kHandlingUgradecar2, kCar2Material,
                                           kMaterial2Car2};
constexpr const VehicleKeys& KeysOfVehicle(int vehicle) { return vehicle == 2 ? kVehicle2Keys : kVehicle1Keys; }

// Every key the game reads or writes, for tools and checks.
inline constexpr auto kAllKeys = std::to_array<std::string_view>({
    kCoins, kEngineUgradecar1, kTopSpeedUgradecar1, kHandlingUgradecar1, kCar1Material, kMaterial2Car1,
    kEngineUgradecar2, kTopSpeedUgradecar2, kHandlingUgradecar2, kCar2Material, kMaterial2Car2, kName, kAskName,
    kLastChestOpen, kLastChestOpen1, kChestsOpened,
});

}  // namespace progress
