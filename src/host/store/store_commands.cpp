#include "host/store/store_commands.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "host/automation/script.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"

namespace host {
namespace {

// The value as a 32-bit integer when it is written as one (optional minus, digits only).
std::optional<int32_t> AsInteger(std::string_view text) {
  if (!IsWrittenAsInteger(text)) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

CommandOutcome SetStore(const ScriptLine& line) {
  auto* store = Services::Find<KeyValueStore>();
  if (!store) return CommandOutcome::Fail("no progress store");
  const std::string& key = line.args[0];
  const std::string& value = line.args[1];
  if (auto number = AsInteger(value)) {
    store->SetInt(key, *number);
  } else {
    // Digits too long for 32 bits (a stored time stamp) are text, as the game stores them.
    store->SetString(key, value);
  }
  return CommandOutcome::Done();
}

CommandOutcome ClockOffset(const ScriptLine& line) {
  const auto seconds = ParseScriptNumber(line.args[0]);
  if (!seconds) return CommandOutcome::Fail("expected a number of seconds, found '" + line.args[0] + "'");
  auto* clock = dynamic_cast<OffsetWallClock*>(Services::Find<WallClock>());
  if (!clock) return CommandOutcome::Fail("the wall clock of this run cannot be shifted");
  clock->SetOffsetSeconds(*seconds);
  return CommandOutcome::Done();
}

CommandOutcome ExpectStore(const ScriptLine& line) {
  auto* store = Services::Find<KeyValueStore>();
  if (!store) return CommandOutcome::Fail("no progress store");
  const std::string& key = line.args[0];
  const std::string& expected = line.args[1];
  // A key never written reads as the game's default: 0 for numbers, empty for texts.
  const std::string found = store->DescribeValue(key).value_or(IsWrittenAsInteger(expected) ? "0" : "");
  if (found != expected) {
    return CommandOutcome::Fail(fmt::format("expected store key '{}' to be '{}', found '{}'", key, expected, found));
  }
  return CommandOutcome::Done();
}

}  // namespace

void RegisterStoreCommands() {
  ScriptCommands::Register("set-store", 2, "set-store KEY VALUE", SetStore);
  ScriptCommands::Register("clock-offset", 1, "clock-offset SECONDS", ClockOffset);
  ScriptCommands::Register("expect-store", 2, "expect-store KEY VALUE", ExpectStore);
}

}  // namespace host
