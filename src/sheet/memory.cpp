#include "sheet/memory.h"

#include "sheet/name_hash.h"

#include <mutex>
#include <stdexcept>

namespace fundolo {

// The names in declaration order, each once, and the table that finds them: a power
// of two in size, at most half full.
struct Memory::Index {
  struct Slot {
    std::size_t hash = 0;
    int position = -1;
    NameKey key{std::string_view()};
  };
  std::vector<const std::string*> names;  // by position
  std::vector<Slot> slots;

  int find(std::string_view name) const {
    if (slots.empty()) return -1;
    const NameKey key(name);
    const std::size_t hash = NameHash(name, key);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask; slots[at].position >= 0; at = (at + 1) & mask) {
      const Slot& s = slots[at];
      if (s.hash == hash && s.key == key && (key.whole() || *names[s.position] == name))
        return s.position;
    }
    return -1;
  }
};

namespace {

using Lists = std::vector<const std::vector<std::string>*>;

// A name declared again keeps its place, and so its value.
std::unique_ptr<Memory::Index> BuildIndex(const Lists& lists) {
  auto index = std::make_unique<Memory::Index>();
  std::size_t count = 0;
  for (const auto* l : lists) count += l->size();
  std::size_t slots = 64;
  while (slots < 2 * count) slots *= 2;
  index->slots.resize(slots);
  const std::size_t mask = slots - 1;
  for (const auto* l : lists)
    for (const std::string& n : *l) {
      const NameKey key(n);
      const std::size_t hash = NameHash(n, key);
      std::size_t at = hash & mask;
      bool known = false;
      for (; index->slots[at].position >= 0 && !known; at = (at + 1) & mask) {
        const Memory::Index::Slot& s = index->slots[at];
        known = s.hash == hash && s.key == key && *index->names[s.position] == n;
      }
      if (known) continue;
      index->slots[at] = {hash, static_cast<int>(index->names.size()), key};
      index->names.push_back(&n);
    }
  return index;
}

const Memory::Index& SharedIndex(const Lists& lists) {
  static std::mutex mutex;
  static std::map<Lists, std::unique_ptr<Memory::Index>> indexes;
  std::lock_guard lock(mutex);
  auto& slot = indexes[lists];
  if (!slot) slot = BuildIndex(lists);
  return *slot;
}

}  // namespace

Memory::Memory() = default;
Memory::~Memory() = default;

void Memory::declare(const std::vector<std::string>& names) {
  ownLists_.push_back(std::make_unique<std::vector<std::string>>(names));
  declare(*ownLists_.back(), false);
}

void Memory::declareProgramList(const std::vector<std::string>& names) { declare(names, true); }

void Memory::declare(const std::vector<std::string>& names, bool shared) {
  lists_.push_back(&names);
  if (allShared_ && shared) {
    index_ = &SharedIndex(lists_);
  } else {
    ownIndex_ = BuildIndex(lists_);
    index_ = ownIndex_.get();
    allShared_ = false;
  }
  // Values declared before keep theirs; the new names start at zero.
  values_.resize(index_->names.size(), 0.0);
}

int Memory::find(std::string_view name) const { return index_ ? index_->find(name) : -1; }

double& Memory::operator[](const std::string& name) {
  const int at = find(name);
  if (at < 0) throw std::logic_error("no remembered value " + name);
  return values_[static_cast<std::size_t>(at)];
}

double Memory::operator[](const std::string& name) const {
  return const_cast<Memory*>(this)->operator[](name);
}

std::map<std::string, double> Memory::all() const {
  std::map<std::string, double> out;
  if (!index_) return out;
  for (std::size_t i = 0; i < values_.size(); ++i) out.emplace(*index_->names[i], values_[i]);
  return out;
}

}  // namespace fundolo
