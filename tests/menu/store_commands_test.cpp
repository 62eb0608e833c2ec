// The script commands the menu's end-to-end scripts set up saved state and time with:
// set-store KEY VALUE and clock-offset SECONDS.

#include "host/store/store_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "host/automation/script.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"

namespace {

class StoreCommandsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the registration runs again every time and
  // has to tolerate repeats.
  StoreCommandsTest() { host::RegisterStoreCommands(); }

  // Parses and runs one line; the command's error, empty on success.
  std::string Run(const std::string& text) {
    // The text must hold one registered command: at(0) throws when there is no line, and the
    // result of Find is dereferenced unchecked. `line` refers into `script`, which therefore has
    // to outlive the handler call.
    const host::ParsedScript script = host::ParseScript(text);
    if (!script.error.empty()) return script.error;
    const host::ScriptLine& line = script.lines.at(0);
    return host::ScriptCommands::Find(line.command)->handler(line).error;
  }

  // Declared before providedStore, so it is destroyed after it and the service never points at a
  // deleted store.
  std::unique_ptr<host::KeyValueStore> store = host::KeyValueStore::InMemory();
  host::ScopedService<host::KeyValueStore> providedStore{store.get()};
};

TEST_F(StoreCommandsTest, SetStoreWritesIntegersAsIntegersAndTheRestAsText) {
  struct Case {
    const char* line;
    const char* key;
    std::optional<std::string> described;
    bool integer;
  };
  const Case cases[] = {
      {"set-store Coins 250", "Coins", "250", true},
      {"set-store Coins -7", "Coins", "-7", true},
      {"set-store Name Dusty", "Name", "Dusty", false},
      {"set-store Name \"Dune Rider\"", "Name", "Dune Rider", false},
      {"set-store Name \"\"", "Name", "", false},
      // Too long for 32 bits, as stored time stamps are: text.
      {"set-store LastChestOpen 638396640000000000", "LastChestOpen", "638396640000000000", false},
  };
  // The cases share one store, so later lines also prove overwriting: Coins goes from 250 to -7,
  // and Name ends up empty.
  for (const Case& c : cases) {
    ASSERT_EQ(Run(c.line), "") << c.line;
    EXPECT_EQ(store->DescribeValue(c.key), c.described) << c.line;
    if (c.integer) {
      // The fallbacks 12345 and "unset" match no case, so a missing key cannot pass for a stored
      // value, not even for the empty Name.
      EXPECT_EQ(std::to_string(store->GetInt(c.key, 12345)), *c.described) << c.line;
    } else {
      EXPECT_EQ(store->GetString(c.key, "unset"), *c.described) << c.line;
    }
  }
  EXPECT_NE(Run("set-store Coins"), "");
}

TEST_F(StoreCommandsTest, ClockOffsetShiftsTheRunsWallClock) {
  host::FakeWallClock real(1'000'000'000'000);
  host::OffsetWallClock shifted(real, 0.0);
  host::ScopedService<host::WallClock> provided(&shifted);
  ASSERT_EQ(Run("clock-offset 20000"), "");
  EXPECT_EQ(shifted.NowTicks(), real.NowTicks() + 20000 * host::WallClock::kTicksPerSecond);
  // The offset is measured from the real clock and replaces the previous one: the result is 1.5 s
  // behind real time, not 19998.5 s ahead. The expected value uses 15 / 10 to stay in whole ticks.
  ASSERT_EQ(Run("clock-offset -1.5"), "");
  EXPECT_EQ(shifted.NowTicks(), real.NowTicks() - 15 * host::WallClock::kTicksPerSecond / 10);
  EXPECT_NE(Run("clock-offset soon"), "");
}

TEST_F(StoreCommandsTest, ClockOffsetNeedsAClockThatCanBeShifted) {
  // A plain fake clock has no offset to set, so the command must report an error and leave the
  // time at 5 ticks.
  host::FakeWallClock fixed(5);
  host::ScopedService<host::WallClock> provided(&fixed);
  EXPECT_NE(Run("clock-offset 10"), "");
  EXPECT_EQ(fixed.NowTicks(), 5u);
}

}  // namespace
