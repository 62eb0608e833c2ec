// Where the settings and the log go: the desktop's base folders, or their usual places in the
// home folder when the variables are not set.

#include "host/core/xdg_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/core/log.h"
#include "host/settings/settings_file.h"

namespace host {
namespace {

// Sets (or, with nullopt, unsets) a variable for one test and puts it back afterwards.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(XdgFolderTest, TheVariableWinsAndTheHomeFolderIsTheFallback) {
  const EnvironmentOverride home("HOME", "/home/rider");
  {
    const EnvironmentOverride state("XDG_STATE_HOME", "/tmp/state-here");
    const EnvironmentOverride config("XDG_CONFIG_HOME", "/tmp/config-here");
    EXPECT_EQ(DefaultLogFolder(), std::filesystem::path("/tmp/state-here/dustline"));
    EXPECT_EQ(DefaultSettingsFile(), std::filesystem::path("/tmp/config-here/dustline/settings.toml"));
  }
  const EnvironmentOverride state("XDG_STATE_HOME", std::nullopt);
  const EnvironmentOverride config("XDG_CONFIG_HOME", "");  // set but empty counts as unset
  EXPECT_EQ(DefaultLogFolder(), std::filesystem::path("/home/rider/.local/state/dustline"));
  EXPECT_EQ(DefaultSettingsFile(), std::filesystem::path("/home/rider/.config/dustline/settings.toml"));
}

}  // namespace
}  // namespace host
