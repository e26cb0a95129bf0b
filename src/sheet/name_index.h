#pragma once
// Positions by name for the name tables (controls, remembered values): the names in
// the order they came, each once, and an open-addressing table that finds them (a
// power of two in size, at most half full). A slot keeps the name's key, so finding
// a name of up to 16 bytes reads nothing else. Built once, then only read: windows
// on any thread share one. The names are short ASCII words looked up all the time by
// the steps, the readers and the writers, so they are hashed eight bytes at a time.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
inline std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}
}  // namespace name_hash

// A name of up to 16 bytes as two words that, with its length, stand for it exactly
// (the words of a longer name stand for its first and last eight bytes only).
struct NameKey {
  std::uint64_t a = 0, b = 0;
  std::size_t length = 0;

  explicit NameKey(std::string_view name) : length(name.size()) {
    using name_hash::Load4;
    using name_hash::Load8;
    const char* p = name.data();
    const std::size_t n = name.size();
    if (n >= 8) {
      a = Load8(p);
      b = Load8(p + n - 8);  // overlapping the first word when n < 16
    } else if (n >= 4) {
      a = (Load4(p) << 32) | Load4(p + n - 4);
    } else if (n > 0) {
      const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
      a = (byte(0) << 16) | (byte(n / 2) << 8) | byte(n - 1);
    }
  }
  bool whole() const { return length <= 16; }
  bool operator==(const NameKey& o) const { return a == o.a && b == o.b && length == o.length; }
};

// The hash of a name of up to 16 bytes from its key; a longer one takes in every
// eight bytes.
inline std::size_t NameHash(std::string_view name, const NameKey& key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.length;
  if (!key.whole()) {
    for (std::size_t i = 0; i + 8 < name.size(); i += 8) {
      h = (h ^ name_hash::Load8(name.data() + i)) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
  }
  h ^= key.a;
  h = (h * 0xFF51AFD7ED558CCDull) ^ key.b;
  // Every byte reaches the low bits, which pick the slot.
  return static_cast<std::size_t>(name_hash::Mix(h));
}


class NameIndex {
 public:
  // Room for count names.
  explicit NameIndex(std::size_t count) {
    std::size_t slots = 64;
    while (slots < 2 * count) slots *= 2;
    slots_.resize(slots);
    names_.reserve(count);
  }

  // The position of name, and whether it is new; name must outlive the index.
  std::pair<int, bool> add(const std::string& name) {
    const NameKey key(name);
    const std::size_t hash = NameHash(name, key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (; slots_[at].position >= 0; at = (at + 1) & mask)
      if (holds(slots_[at], hash, key, name)) return {slots_[at].position, false};
    const int position = static_cast<int>(names_.size());
    slots_[at] = {hash, position, key};
    names_.push_back(&name);
    return {position, true};
  }

  // The position of name, or -1.
  int find(std::string_view name) const {
    const NameKey key(name);
    const std::size_t hash = NameHash(name, key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].position >= 0; at = (at + 1) & mask)
      if (holds(slots_[at], hash, key, name)) return slots_[at].position;
    return -1;
  }

  std::size_t size() const { return names_.size(); }
  const std::string& name(std::size_t position) const { return *names_[position]; }

 private:
  struct Slot {
    std::size_t hash = 0;
    int position = -1;
    NameKey key{std::string_view()};
  };
  bool holds(const Slot& s, std::size_t hash, const NameKey& key, std::string_view name) const {
    if (s.hash != hash || !(s.key == key)) return false;
    return key.whole() || *names_[static_cast<std::size_t>(s.position)] == name;
  }
  std::vector<Slot> slots_;
  std::vector<const std::string*> names_;  // by position
};

}  // namespace fundolo
