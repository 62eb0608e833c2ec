// The rate button's address: which store hosts are accepted, how the application id is encoded.

#include "menu/store_link.h"

#include <gtest/gtest.h>

#include "host/core/log.h"

namespace {

TEST(StoreLink, AcceptsPlainHostNamesOnly) {
  struct Case {
    const char* host;
    bool valid;
  };
  // Letters, digits, hyphens and single inner dots pass. A path, user part, port, space or
  // non-ASCII byte fails, as does a dot that is leading, trailing or doubled.
  const Case cases[] = {
      {"store.dustline.game", true},
      {"apps-2.example.org", true},
      {"localhost", true},
      {"", false},
      {"store.dustline.game/evil", false},
      {"user@store.dustline.game", false},
      {"store.dustline.game:8080", false},
      {"store dustline", false},
      {".store.dustline.game", false},
      {"store..dustline.game", false},
      {"store.dustline.game.", false},
      {"st\xC3\xB6re.game", false},
  };
  for (const Case& c : cases) EXPECT_EQ(menu::IsValidStoreHost(c.host), c.valid) << "'" << c.host << "'";
  // The limit is 253 characters for the whole name. The accepted one is a single run of 253
  // letters, so the length of one label is not checked.
  EXPECT_FALSE(menu::IsValidStoreHost(std::string(254, 'a')));
  EXPECT_TRUE(menu::IsValidStoreHost(std::string(253, 'a')));
}

TEST(StoreLink, FallsBackToTheDefaultHostWithOneLogLine) {
  host::LogBuffer::SetEcho(false);
  // The log buffer is shared by the whole process; clearing it first makes the counts of zero and
  // one belong to these calls.
  host::LogBuffer::Clear();
  EXPECT_EQ(menu::StoreHostOrDefault("apps.example.org"), "apps.example.org");
  EXPECT_TRUE(host::LogBuffer::Lines().empty());
  EXPECT_EQ(menu::StoreHostOrDefault("http://bad host"), menu::kDefaultStoreHost);
  // Asserted rather than expected, because the next line indexes the first entry.
  ASSERT_EQ(host::LogBuffer::Lines().size(), 1u);
  EXPECT_NE(host::LogBuffer::Lines()[0].find("'http://bad host'"), std::string::npos);
}

TEST(StoreLink, PercentEncodesAllButUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // Encoding works byte by byte with uppercase hex digits, so the two UTF-8 bytes of one accented
  // letter become two escapes. A space becomes %20, not a plus sign.
  const Case cases[] = {
      {"game.dustline.app", "game.dustline.app"},
      {"A-z_0~9", "A-z_0~9"},
      {"a b&c=d", "a%20b%26c%3Dd"},
      {"x/y?z#", "x%2Fy%3Fz%23"},
      {"\xC3\xA9", "%C3%A9"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(menu::PercentEncode(c.text), c.encoded) << c.text;
}

// Covers both helpers working together: the id is percent-encoded into the query, and a host that
// fails the check is replaced by the default while the id is kept.
TEST(StoreLink, BuildsTheAppDetailsAddress) {
  EXPECT_EQ(menu::AppDetailsUrl("store.dustline.game", "game.dustline.app"),
            "https://store.dustline.game/store/apps/details?id=game.dustline.app");
  EXPECT_EQ(menu::AppDetailsUrl("apps.example.org", "my app"),
            "https://apps.example.org/store/apps/details?id=my%20app");
  EXPECT_EQ(menu::AppDetailsUrl("not a host", "id"), "https://store.dustline.game/store/apps/details?id=id");
}

}  // namespace
