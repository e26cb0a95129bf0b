#pragma once
// What a click, a change of selection or a menu command runs, by name. A window
// sets some fifty of these as it is made (a batch run makes a window per file), so
// they sit in one block rather than a tree node each; a name is looked up only when
// the user or a script acts.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace fundolo {

class Handlers {
 public:
  using Handler = std::function<void()>;

  // The handler of name, an empty one added if there was none. References stay
  // valid as others are added.
  Handler& operator[](std::string_view name) {
    if (Handler* h = find(name)) return *h;
    return entries_.emplace_back(std::string(name), Handler()).second;
  }
  Handler* find(std::string_view name) {
    for (auto& [n, h] : entries_)
      if (n == name) return &h;
    return nullptr;
  }
  const Handler* find(std::string_view name) const {
    return const_cast<Handlers*>(this)->find(name);
  }
  std::size_t count(std::string_view name) const { return find(name) ? 1 : 0; }

 private:
  std::deque<std::pair<std::string, Handler>> entries_;
};

}  // namespace fundolo
