#pragma once
// The design assist's advice as JSON: one line of `fundolo-cli suggest --json`
// and the answer of the script command `suggest`.
#include <nlohmann/json.hpp>
#include <string>

#include "assist/design_assist.h"

namespace fundolo {

// The advice of a sheet, headed by the file's name when there is one.
nlohmann::ordered_json AdviceJson(const std::string& file, const assist::DesignAdvice& a);

}  // namespace fundolo
