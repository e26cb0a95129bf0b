#pragma once
// The hash of the name tables (controls, remembered values). The names are short
// ASCII words looked up all the time by the steps, the readers and the writers, so
// they are taken eight bytes at a time rather than byte by byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fundolo {

namespace name_hash {
inline std::uint64_t Load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
inline std::uint64_t Load4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}
}  // namespace name_hash

inline std::size_t NameHash(std::string_view name) {
  using name_hash::Load4;
  using name_hash::Load8;
  const char* p = name.data();
  const std::size_t n = name.size();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      h = (h ^ Load8(p + i)) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    h ^= Load8(p + n - 8);  // the last eight bytes, overlapping the word before
  } else if (n >= 4) {
    h ^= (Load4(p) << 32) | Load4(p + n - 4);
  } else if (n > 0) {
    const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    h ^= (byte(0) << 16) | (byte(n / 2) << 8) | byte(n - 1);
  }
  // Every byte reaches the low bits, which pick the slot.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return static_cast<std::size_t>(h);
}

}  // namespace fundolo
