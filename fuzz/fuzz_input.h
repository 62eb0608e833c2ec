#pragma once
// What every fuzz target defines: libFuzzer calls it with each generated input, and the normal
// test suite's replay driver calls it with each file of the target's corpus. An input that
// breaks a rule the target checks ends the process (abort), so both notice.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A rule the code under test must keep, whatever its input.
inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: rule broken: %s\n", rule);
  std::abort();
}

}  // namespace fuzz
