#include "sheet/memory.h"

#include <stdexcept>

namespace fundolo {

void Memory::declare(const std::vector<std::string>& names) {
  for (const auto& n : names) values_.emplace(n, 0.0);
}

double& Memory::operator[](const std::string& name) {
  auto it = values_.find(name);
  if (it == values_.end()) throw std::logic_error("no remembered value " + name);
  return it->second;
}

double Memory::operator[](const std::string& name) const {
  return const_cast<Memory*>(this)->operator[](name);
}

}  // namespace fundolo
