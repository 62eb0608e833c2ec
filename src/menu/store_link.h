#pragma once
// The rate button's address: the platform store's app-details page for this application,
//   https://HOST/store/apps/details?id=APPLICATION_ID
// HOST is a setting (assets/main_menu.toml, or --store-host); only a plain host name is
// accepted, so a typo in the setting can never turn the link into something else.

#include <string>
#include <string_view>

namespace menu {

inline constexpr std::string_view kDefaultStoreHost = "store.dustline.game";
inline constexpr std::string_view kAppDetailsPath = "/store/apps/details";

// Letters, digits, dots and hyphens, in non-empty dot-separated labels, at most 253 characters.
bool IsValidStoreHost(std::string_view host);
// The host itself when valid; otherwise the default, with a log line naming the rejected value.
std::string StoreHostOrDefault(std::string_view host);
// Every byte outside the unreserved set (letters, digits, - . _ ~) as %XX. Application
// identifiers are reverse domain names, which come through unchanged.
std::string PercentEncode(std::string_view text);
std::string AppDetailsUrl(std::string_view host, std::string_view applicationId);

}  // namespace menu
