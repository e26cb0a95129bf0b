#pragma once
// Positions by name for the name tables (controls, remembered values): the names in
// the order they came, each once, and an open-addressing table that finds them (a
// power of two in size, at most half full). A slot keeps the name's key, so finding
// a name of up to 16 bytes reads nothing else. Built once, then only read: windows
// on any thread share one.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/name_hash.h"

namespace fundolo {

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
