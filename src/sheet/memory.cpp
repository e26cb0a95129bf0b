#include "sheet/memory.h"

#include "sheet/name_hash.h"

#include <stdexcept>

namespace fundolo {

void Memory::rehash(size_t slots) {
  slots_.assign(slots, Slot{});
  for (size_t i = 0; i < values_.size(); ++i) {
    const size_t hash = NameHash(values_[i].first);
    size_t at = hash & (slots - 1);
    while (slots_[at].position >= 0) at = (at + 1) & (slots - 1);
    slots_[at] = Slot{static_cast<int>(i), static_cast<std::uint32_t>(hash)};
  }
}

void Memory::declare(const std::vector<std::string>& names) {
  values_.reserve(values_.size() + names.size());
  size_t slots = slots_.empty() ? 64 : slots_.size();
  while (slots < 2 * (values_.size() + names.size())) slots *= 2;
  if (slots != slots_.size()) rehash(slots);
  const size_t mask = slots - 1;
  for (const std::string& n : names) {
    const size_t hash = NameHash(n);
    size_t at = hash & mask;
    bool known = false;
    for (; slots_[at].position >= 0 && !known; at = (at + 1) & mask)
      known = slots_[at].hash == static_cast<std::uint32_t>(hash) &&
              values_[slots_[at].position].first == n;
    if (known) continue;  // a name declared again keeps its value
    slots_[at] = Slot{static_cast<int>(values_.size()), static_cast<std::uint32_t>(hash)};
    values_.emplace_back(n, 0.0);
  }
}

const std::pair<std::string, double>* Memory::find(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  const size_t hash = NameHash(name);
  for (size_t at = hash & mask; slots_[at].position >= 0; at = (at + 1) & mask)
    if (slots_[at].hash == static_cast<std::uint32_t>(hash) &&
        values_[slots_[at].position].first == name)
      return &values_[slots_[at].position];
  return nullptr;
}

double& Memory::operator[](const std::string& name) {
  auto* v = find(name);
  if (!v) throw std::logic_error("no remembered value " + name);
  return const_cast<std::pair<std::string, double>*>(v)->second;
}

double Memory::operator[](const std::string& name) const {
  return const_cast<Memory*>(this)->operator[](name);
}

std::map<std::string, double> Memory::all() const {
  return std::map<std::string, double>(values_.begin(), values_.end());
}

}  // namespace fundolo
