#pragma once
// The tables of the two sheets (strip_rules.cpp, mat_rules.cpp).
#include <vector>

#include "rules/rules.h"

namespace fundolo::rules {

const std::vector<Rule>& StripRuleTable();
const std::vector<Rule>& MatRuleTable();

}  // namespace fundolo::rules
