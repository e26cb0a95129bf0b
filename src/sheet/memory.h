#pragma once
// The remembered values: program-wide doubles that the steps write and the
// listings, files and report read. All start at zero; resets never clear them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fundolo {

class NameIndex;

class Memory {
 public:
  Memory();
  ~Memory();
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;

  void declare(const std::vector<std::string>& names);
  // The same for a list that lives as long as the program (the sheets' own lists):
  // the index by name is made once for each sequence of such lists and shared by
  // every window declaring them.
  void declareProgramList(const std::vector<std::string>& names);
  bool has(const std::string& name) const { return find(name) >= 0; }
  double& operator[](const std::string& name);
  double operator[](const std::string& name) const;
  // Every value by name.
  std::map<std::string, double> all() const;


 private:
  void declare(const std::vector<std::string>& names, bool shared);
  int find(std::string_view name) const;
  // In declaration order: every window declares its ~110 values, always from the
  // same lists, so the names and the open-addressing table that finds them are
  // kept apart from the values, and a window only makes its block of doubles.
  std::vector<double> values_;
  std::vector<const std::vector<std::string>*> lists_;
  bool allShared_ = true;
  std::vector<std::unique_ptr<std::vector<std::string>>> ownLists_;
  std::unique_ptr<NameIndex> ownIndex_;
  const NameIndex* index_ = nullptr;
};

}  // namespace fundolo
