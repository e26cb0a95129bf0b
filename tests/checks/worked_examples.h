#pragma once
// The inputs of the worked examples of both sheets, as a user types them.
#include <utility>
#include <vector>

namespace fundolo::test {

using Inputs = std::vector<std::pair<const char*, const char*>>;

inline const Inputs kStrip = {{"Edit1", "50"},   {"Edit2", "1000"}, {"Edit3", "45"},  {"Edit4", "30"},
                              {"Edit5", "24"},   {"Edit6", "15"},   {"Edit15", "15"}, {"Edit8", "20"},
                              {"Edit10", "364"}, {"Edit13", "60"}};
inline const Inputs kMat = {{"Edit20", "100"}, {"Edit21", "300"}, {"Edit22", "500"}, {"Edit25", "15"},
                            {"Edit26", "30"},  {"Edit23", "20"},  {"Edit28", "20"},  {"Edit31", "20"},
                            {"Edit30", "20"},  {"Edit42", "20"},  {"Edit33", "364"}, {"Edit35", "30"},
                            {"Edit36", "60"},  {"Edit44", "150"}};

}  // namespace fundolo::test
