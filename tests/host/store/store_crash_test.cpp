// A writer killed at a random moment leaves a valid store holding every write it reported.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/store/key_value_store.h"
#include "host/store/sqlite_store.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using host::KeyValueStore;

constexpr const char* kFolderVariable = "DUSTLINE_STORE_CRASH_FOLDER";
constexpr const char* kReportVariable = "DUSTLINE_STORE_CRASH_REPORT_FD";
constexpr int32_t kWrites = 1000;

// The child: adds 1 to "Coins" kWrites times as the game does (read, add, write) and reports the
// number of completed writes on the pipe after each one. It never closes the store.
[[noreturn]] void AddCoins(const fs::path& folder, int reportFd) {
  auto store = KeyValueStore::OpenInFolder(folder);
  for (int32_t done = 1; done <= kWrites; ++done) {
    store->SetInt("Coins", store->GetInt("Coins", 0) + 1);
    if (write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) std::_Exit(3);
  }
  std::_Exit(0);
}

// Started again as the writer (see StartWriter), this program does its work before any test runs.
[[maybe_unused]] const bool kRanAsWriter = [] {
  const char* folder = std::getenv(kFolderVariable);
  const char* report = std::getenv(kReportVariable);
  if (!folder || !report) return false;
  AddCoins(folder, std::atoi(report));
}();

class StoreCrash : public testing::TestWithParam<unsigned> {};

TEST_P(StoreCrash, KilledWriterLeavesAValidStoreWithTheLastReportedCoins) {
  host::LogBuffer::SetEcho(false);
  host::LogBuffer::Clear();
  std::mt19937 random(GetParam());
  const int killAfter = 50 + static_cast<int>(random() % 851);  // 50..900 reports
  testing_support::TempFolder folder("store-crash");

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
  testing_support::KilledChild writer(testing_support::SpawnSelf(
      {{kFolderVariable, folder.path().string()}, {kReportVariable, std::to_string(pipeFds[1])}}));
  close(pipeFds[1]);

  int32_t last = 0;
  int reports = 0;
  while (reports < killAfter && testing_support::ReadReport(pipeFds[0], &last)) ++reports;
  writer.Kill();
  while (testing_support::ReadReport(pipeFds[0], &last)) {
  }  // reports written before the signal landed
  close(pipeFds[0]);

  ASSERT_EQ(reports, killAfter) << "the writer stopped early";
  ASSERT_TRUE(WIFSIGNALED(writer.status()) || (WIFEXITED(writer.status()) && WEXITSTATUS(writer.status()) == 0));
  EXPECT_TRUE(fs::exists(folder.path() / "progress.db-wal"));  // the writer never closed its store

  auto store = KeyValueStore::OpenInFolder(folder.path());
  ASSERT_NE(dynamic_cast<host::SqliteStore*>(store.get()), nullptr);
  EXPECT_THAT(host::LogBuffer::Lines(), testing::IsEmpty());
  const int32_t coins = store->GetInt("Coins");
  EXPECT_TRUE(coins == last || coins == last + 1) << "coins " << coins << ", last reported " << last;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoreCrash, testing::Values(1u, 7u, 42u, 2024u, 65537u, 987654321u));

}  // namespace
