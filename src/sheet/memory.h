#pragma once
// The remembered values: program-wide doubles that the steps write and the
// listings, files and report read. All start at zero; resets never clear them.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fundolo {

class Memory {
 public:
  void declare(const std::vector<std::string>& names);
  bool has(const std::string& name) const { return find(name) != nullptr; }
  double& operator[](const std::string& name);
  double operator[](const std::string& name) const;
  // Every value by name.
  std::map<std::string, double> all() const;

 private:
  const std::pair<std::string, double>* find(std::string_view name) const;
  void rehash(size_t slots);
  // In declaration order: every window declares its ~110 values, and one block for
  // them all is far cheaper to build and to drop than a tree node per value. The
  // steps look values up all the time: an open-addressing table of positions in
  // values_ (a power of two in size, at most half full, -1 for empty) finds them.
  std::vector<std::pair<std::string, double>> values_;
  struct Slot {
    int position = -1;
    std::uint32_t hash = 0;  // the low bits of the name's hash: most probes end here
  };
  std::vector<Slot> slots_;
};

}  // namespace fundolo
