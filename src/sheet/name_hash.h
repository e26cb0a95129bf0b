#pragma once
// The hash of the name tables (controls, remembered values): FNV-1a. The names are
// short, and this is cheaper than the library's hash.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fundolo {

inline std::size_t NameHash(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace fundolo
