#pragma once
// The remembered values: program-wide doubles that the steps write and the
// listings, files and report read. All start at zero; resets never clear them.
#include <map>
#include <string>
#include <vector>

namespace fundolo {

class Memory {
 public:
  void declare(const std::vector<std::string>& names);
  bool has(const std::string& name) const { return values_.count(name) != 0; }
  double& operator[](const std::string& name);
  double operator[](const std::string& name) const;
  const std::map<std::string, double>& all() const { return values_; }

 private:
  std::map<std::string, double> values_;
};

}  // namespace fundolo
