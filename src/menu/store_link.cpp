/*
 * Builds the store link from two untyped strings: AppDetailsUrl passes the host through
 * StoreHostOrDefault and the id through PercentEncode, so neither can add a path or query
 * parameter of its own.
 */
#include "menu/store_link.h"

#include <fmt/format.h>

#include "host/core/log.h"

namespace menu {
namespace {

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

bool IsValidStoreHost(std::string_view host) {
  constexpr size_t kLongestHostName = 253;
  if (host.empty() || host.size() > kLongestHostName) return false;
  // Rejects empty labels, which the character test below would let through: ".a", "a." and "a..b"
  // all fail here.
  if (host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos) return false;
  for (char c : host) {
    if (!IsHostCharacter(c)) return false;
  }
  return true;
}

std::string StoreHostOrDefault(std::string_view host) {
  if (IsValidStoreHost(host)) return std::string(host);
  host::LogWarning(fmt::format("store host '{}' is not a host name; using {}", host, kDefaultStoreHost));
  return std::string(kDefaultStoreHost);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // The cast makes the byte format as a number from 0 to 255, padded to two digits: a space
      // becomes %20, a newline %0A.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string AppDetailsUrl(std::string_view host, std::string_view applicationId) {
  return fmt::format("https://{}{}?id={}", StoreHostOrDefault(host), kAppDetailsPath, PercentEncode(applicationId));
}

}  // namespace menu
