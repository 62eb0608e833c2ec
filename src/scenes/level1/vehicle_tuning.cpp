#include "scenes/level1/vehicle_tuning.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "host/platform/asset_folder.h"
#include "scenes/config/hex_color.h"

namespace scenes {
namespace {

// Where a value sits in the file, for error messages: "opponents[2].ai.steer_sensitivity".
struct Place {
  std::string path;
  // The empty path is the file's root, where a key stands without a leading dot. Below it the
  // parts chain up: place "base", Sub("wheel"), then Key("mass") gives "base.wheel.mass".
  std::string Key(std::string_view key) const { return path.empty() ? std::string(key) : path + "." + std::string(key); }
  Place Sub(std::string_view name) const { return {Key(name)}; }
};

// Never returns, which is why callers use the optional or pointer they just tested without an else
// branch.
[[noreturn]] void Reject(const Place& at, std::string_view key, std::string_view what) {
  throw std::runtime_error(fmt::format("vehicle data: '{}' must be {}", at.Key(key), what));
}

// No tuning number is larger than this either way; NaN and infinities are refused too.
constexpr double kLargest = 1e6;

// A usable tuning number: finite and within ±kLargest (NaN fails the test as written).
std::optional<float> Usable(const toml::node& node) {
  // Whole numbers convert as well, so 300 in the file reads as 300.0; text gives no number and is
  // refused below.
  const auto number = node.value<double>();
  if (!number || !(std::abs(*number) <= kLargest)) return std::nullopt;
  return static_cast<float>(*number);
}

// Leaves `value` untouched when the key is absent, which is what lets sections inherit. A key that
// is present must hold a usable number, or the whole load stops.
void Read(const toml::table& t, const Place& at, std::string_view key, float& value) {
  const toml::node* node = t.get(key);
  if (!node) return;
  const auto number = Usable(*node);
  if (!number) Reject(at, key, fmt::format("a number from {} to {}", -kLargest, kLargest));
  value = *number;
}

// N comes from the caller's array, so the list must match its length exactly: a short list is
// refused rather than filled up from inherited values.
template <size_t N>
void ReadNumbers(const toml::table& t, const Place& at, std::string_view key, float (&values)[N]) {
  const toml::node* node = t.get(key);
  if (!node) return;
  const toml::array* list = node->as_array();
  if (!list || list->size() != N) Reject(at, key, fmt::format("a list of {} numbers", N));
  for (size_t i = 0; i < N; ++i) {
    const auto number = Usable((*list)[i]);
    if (!number) Reject(at, key, fmt::format("a list of {} numbers from {} to {}", N, -kLargest, kLargest));
    values[i] = *number;
  }
}

void ReadVector(const toml::table& t, const Place& at, std::string_view key, host::Vec3& value) {
  // Seeded with the current vector, so an absent key writes the same numbers back. Working on a
  // copy also means a bad third number throws before `value` has changed at all.
  float xyz[3] = {value.x, value.y, value.z};
  ReadNumbers(t, at, key, xyz);
  value = {xyz[0], xyz[1], xyz[2]};
}

// [extremum slip, extremum value, asymptote slip, asymptote value, stiffness]
void ReadCurve(const toml::table& t, const Place& at, std::string_view key, host::WheelFrictionCurve& curve) {
  // The order here, in the braces below and in the file's list must stay the same, since the five
  // numbers are matched by position alone.
  float v[5] = {curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue, curve.stiffness};
  ReadNumbers(t, at, key, v);
  curve = {v[0], v[1], v[2], v[3], v[4]};
}

glm::vec4 ParseColour(const toml::node& node, const Place& at, std::string_view key) {
  glm::vec4 colour;
  const auto text = node.value<std::string>();
  // The test for text comes first: a node that isn't a string leaves `text` empty, and
  // dereferencing it for the parser would be undefined.
  if (!text || !ParseHexColor(*text, colour)) Reject(at, key, "a colour \"#RRGGBB\"");
  return colour;
}

void ReadColour(const toml::table& t, const Place& at, std::string_view key, glm::vec4& value) {
  if (const toml::node* node = t.get(key)) value = ParseColour(*node, at, key);
}

void ReadWheel(const toml::table& t, const Place& at, WheelTuning& w) {
  Read(t, at, "mass", w.mass);
  Read(t, at, "damping_rate", w.dampingRate);
  Read(t, at, "suspension_distance", w.suspensionDistance);
  Read(t, at, "force_app_point_distance", w.forceAppPointDistance);
  Read(t, at, "mount_height", w.mountHeight);
  Read(t, at, "spring", w.spring.spring);
  Read(t, at, "damper", w.spring.damper);
  Read(t, at, "target_position", w.spring.targetPosition);
  ReadCurve(t, at, "forward_friction", w.forwardFriction);
  ReadCurve(t, at, "sideways_friction", w.sidewaysFriction);
  Read(t, at, "rear_sideways_stiffness", w.rearSidewaysStiffness);
}

void ReadDrive(const toml::table& t, const Place& at, BodyTuning& body, vehicle::CarTuning& drive) {
  Read(t, at, "mass", body.mass);
  Read(t, at, "angular_drag", body.angularDrag);
  // The tuning type lists its own fields and their file keys, so a field added to that list is
  // read here without another line. A float or vector with an empty key can't be set from the
  // file, and fields of other types keep the value they had.
  vehicle::CarTuning::ForEachTunable(drive, [&](std::string_view, std::string_view key, auto& value) {
    using Value = std::remove_cvref_t<decltype(value)>;
    // Has to be decided at compile time: the lambda is instantiated for each field type, and Read
    // would not compile for a vector.
    if constexpr (std::is_same_v<Value, float>) {
      if (!key.empty()) Read(t, at, key, value);
    } else if constexpr (std::is_same_v<Value, host::Vec3>) {
      if (!key.empty()) ReadVector(t, at, key, value);
    }
  });
  // Checked after the merge, so an inherited value is tested along with one named here. A mass of
  // 0.5 passes Read's wide limits but is refused at this point.
  if (!(body.mass >= 1.0f && body.mass <= 100000.0f)) Reject(at, "mass", "a number from 1 to 100000");
  if (!(drive.m_Topspeed >= 1.0f && drive.m_Topspeed <= 1000.0f)) Reject(at, "top_speed", "a number from 1 to 1000");
}

// An absent key keeps the inherited condition, but a misspelt name stops the load instead of
// quietly leaving the old behaviour in place.
void ReadBrakeCondition(const toml::table& t, const Place& at, std::string_view key, vehicle::BrakeCondition& value) {
  const toml::node* node = t.get(key);
  if (!node) return;
  const std::string text = node->value<std::string>().value_or("");
  if (text == "never") {
    value = vehicle::BrakeCondition::NeverBrake;
  } else if (text == "target_direction_difference") {
    value = vehicle::BrakeCondition::TargetDirectionDifference;
  } else if (text == "target_distance") {
    value = vehicle::BrakeCondition::TargetDistance;
  } else {
    Reject(at, key, "\"never\", \"target_direction_difference\" or \"target_distance\"");
  }
}

void ReadAi(const toml::table& t, const Place& at, vehicle::CarAITuning& ai) {
  vehicle::CarAITuning::ForEachTunable(ai, [&](std::string_view, std::string_view key, auto& value) {
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, vehicle::BrakeCondition>) {
      ReadBrakeCondition(t, at, key, value);
    } else {
      Read(t, at, key, value);
    }
  });
}

void ReadTracker(const toml::table& t, const Place& at, vehicle::TrackerTuning& tracker) {
  vehicle::TrackerTuning::ForEachTunable(tracker, [&](std::string_view, std::string_view key, float& value) {
    Read(t, at, key, value);
  });
}

void ReadLooks(const toml::table& t, const Place& at, VehicleTuning& v) {
  if (const toml::node* paints = t.get("paints")) {
    const toml::array* list = paints->as_array();
    if (!list || list->size() != 2) Reject(at, "paints", "two colours [paint 1, paint 2]");
    for (size_t i = 0; i < 2; ++i) v.paints[i] = ParseColour(*list->get(i), at, "paints");
  }
  // Read after "paints", so a section with both keys ends up with the single colour in both
  // places.
  if (const toml::node* paint = t.get("paint")) v.paints[0] = v.paints[1] = ParseColour(*paint, at, "paint");
  if (const toml::table* rider = t["rider"].as_table()) {
    const Place riderAt = at.Sub("rider");
    ReadColour(*rider, riderAt, "suit", v.rider.suit);
    ReadColour(*rider, riderAt, "trim", v.rider.trim);
    ReadColour(*rider, riderAt, "helmet", v.rider.helmet);
  }
}

// Applies whatever the table names on top of `v`.
void ReadTuning(const toml::table& t, const Place& at, VehicleTuning& v) {
  if (const toml::table* wheel = t["wheel"].as_table()) ReadWheel(*wheel, at.Sub("wheel"), v.wheel);
  if (const toml::table* drive = t["drive"].as_table()) ReadDrive(*drive, at.Sub("drive"), v.body, v.drive);
  if (const toml::table* ai = t["ai"].as_table()) ReadAi(*ai, at.Sub("ai"), v.ai);
  if (const toml::table* tracker = t["tracker"].as_table()) ReadTracker(*tracker, at.Sub("tracker"), v.tracker);
  // The colours sit directly in the section rather than in a sub-table, hence the undivided table
  // and place.
  ReadLooks(t, at, v);
}

const toml::table& Section(const toml::table& root, std::string_view name) {
  // Static because a reference to it is returned. A missing section then reads as one that names
  // nothing, and its tuning stays equal to the one it was copied from.
  static const toml::table empty;
  const toml::table* section = root[name].as_table();
  return section ? *section : empty;
}

// An opponent's engine torque belongs to the race: the ranking pass sets it from the standings
// every two seconds from the first second on, long before the opponents leave the grid, so a
// value written here would never be driven with. Refused rather than silently dropped.
void RefuseOpponentTorque(const toml::table& opponent, const Place& at) {
  const toml::table* drive = opponent["drive"].as_table();
  if (drive && drive->contains("full_torque")) {
    throw std::runtime_error(fmt::format(
        "vehicle data: '{}': an opponent's engine torque is set by the race's ranking every two "
        "seconds, not here",
        at.Sub("drive").Key("full_torque")));
  }
}

VehicleFleet FromTable(const toml::table& root) {
  VehicleTuning base;
  ReadTuning(Section(root, "base"), {"base"}, base);
  VehicleTuning player = base;
  ReadTuning(Section(root, "player"), {"player"}, player);

  VehicleFleet fleet;
  fleet.vehicle1 = fleet.vehicle2 = player;
  ReadTuning(Section(root, "vehicle1"), {"vehicle1"}, fleet.vehicle1);
  ReadTuning(Section(root, "vehicle2"), {"vehicle2"}, fleet.vehicle2);

  const toml::array* opponents = root["opponents"].as_array();
  if (!opponents || opponents->size() != fleet.opponents.size()) {
    throw std::runtime_error("vehicle data: 'opponents' must list four opponents");
  }
  for (size_t i = 0; i < fleet.opponents.size(); ++i) {
    const toml::table* entry = opponents->get(i)->as_table();
    if (!entry) throw std::runtime_error("vehicle data: 'opponents' entries must be tables");
    const Place at{fmt::format("opponents[{}]", i)};
    RefuseOpponentTorque(*entry, at);
    fleet.opponents[i] = base;
    ReadTuning(*entry, at, fleet.opponents[i]);
  }
  return fleet;
}

}  // namespace

// Fields not set here keep CarTuning's own defaults.
vehicle::CarTuning QuadBikeDrive() {
  vehicle::CarTuning d;
  d.m_CarDriveType = vehicle::CarDriveType::FourWheelDrive;
  d.m_CentreOfMassOffset = {0.0f, -0.3f, 0.1f};
  d.m_MaximumSteerAngle = 25.0f;
  d.m_SteerHelper = 0.7f;
  d.m_TractionControl = 1.0f;
  d.m_FullTorqueOverAllWheels = 2500.0f;
  d.m_ReverseTorque = 300.0f;
  d.m_Downforce = 100.0f;
  // The upgrade table's top speeds (182.5 .. 260) are kilometres per hour.
  d.m_SpeedType = vehicle::SpeedType::KPH;
  d.m_Topspeed = 182.5f;
  d.m_RevRangeBoundary = 1.0f;
  d.m_SlipLimit = 0.3f;
  d.m_BrakeTorque = 250.0f;
  d.advancedGears = true;
  return d;
}

VehicleFleet ParseVehicleFleet(std::string_view tomlText) {
  try {
    // Only syntax errors are reworded below; a rejected value already carries the "vehicle data"
    // prefix and passes through as it is.
    return FromTable(toml::parse(tomlText));
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("vehicle data: {}", error.description()));
  }
}

VehicleFleet LoadVehicleFleet(const std::filesystem::path& file) {
  try {
    return FromTable(toml::parse_file(file.string()));
  } catch (const toml::parse_error& error) {
    // This handler must stay ahead of the next one: parse_error derives from runtime_error, so the
    // broader handler would catch it first.
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.description()));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::filesystem::path VehiclesFile() { return host::AssetFile("vehicles.toml"); }

}  // namespace scenes
