/*
 * Stores named doubles in one block and finds each through an index from name to position. Each
 * declaration appends a list, takes an index over all lists so far and grows the block to match,
 * so names must be declared before they are read or written.
 */
#include "sheet/memory.h"

#include "sheet/name_index.h"

#include <mutex>
#include <stdexcept>

namespace fundolo {

namespace {

using Lists = std::vector<const std::vector<std::string>*>;

// A name declared again keeps its place, and so its value.
std::unique_ptr<NameIndex> BuildIndex(const Lists& lists) {
  std::size_t count = 0;
  for (const auto* l : lists) count += l->size();
  auto index = std::make_unique<NameIndex>(count);
  for (const auto* l : lists)
    for (const std::string& n : *l) index->add(n);
  return index;
}

const NameIndex& SharedIndex(const Lists& lists) {
  // Keyed by the lists' addresses in order, not their contents. Entries are never dropped, so the
  // returned reference outlives the lock.
  static std::mutex mutex;
  static std::map<Lists, std::unique_ptr<NameIndex>> indexes;
  std::lock_guard lock(mutex);
  auto& slot = indexes[lists];
  if (!slot) slot = BuildIndex(lists);
  return *slot;
}

}  // namespace

Memory::Memory() = default;
Memory::~Memory() = default;

void Memory::declare(const std::vector<std::string>& names) {
  // The index keeps pointers to the strings, so it needs a copy that stays put.
  ownLists_.push_back(std::make_unique<std::vector<std::string>>(names));
  declare(*ownLists_.back(), false);
}

void Memory::declareProgramList(const std::vector<std::string>& names) { declare(names, true); }

void Memory::declare(const std::vector<std::string>& names, bool shared) {
  lists_.push_back(&names);
  if (allShared_ && shared) {
    index_ = &SharedIndex(lists_);
  } else {
    // Once one list is private, every later index is too. Re-adding in order keeps old positions:
    // {a, b} then {b, c} gives a=0, b=1, c=2.
    ownIndex_ = BuildIndex(lists_);
    index_ = ownIndex_.get();
    allShared_ = false;
  }
  // Values declared before keep theirs; the new names start at zero.
  values_.resize(index_->size(), 0.0);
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
  for (std::size_t i = 0; i < values_.size(); ++i) out.emplace(index_->name(i), values_[i]);
  return out;
}

}  // namespace fundolo
