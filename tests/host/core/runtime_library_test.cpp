#include "host/core/runtime_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace host {
namespace {

TEST(RuntimeLibraryTest, BindsAFunctionThatCallsLikeTheLinkedOne) {
  const auto libc = RuntimeLibrary::Open("libc.so.6");
  ASSERT_TRUE(libc.has_value());
  decltype(&getpid) boundGetpid = nullptr;
  ASSERT_TRUE(libc->Bind("getpid", boundGetpid));
  EXPECT_EQ(boundGetpid(), getpid());
}

TEST(RuntimeLibraryTest, AMissingLibraryOrSymbolIsReportedNotBound) {
  EXPECT_FALSE(RuntimeLibrary::Open("libdustline-no-such-library.so.0").has_value());
  const auto libc = RuntimeLibrary::Open("libc.so.6");
  ASSERT_TRUE(libc.has_value());
  decltype(&getpid) missing = &getpid;
  EXPECT_FALSE(libc->Bind("dustline_no_such_function", missing));
  EXPECT_EQ(missing, nullptr);
}

}  // namespace
}  // namespace host
