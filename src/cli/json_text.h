#pragma once
// One JSON value as a line of output. A text of the value that is not valid UTF-8
// (a file name given as bytes) has its invalid bytes shown as \xNN
// (files/utf8.h EscapeInvalidUtf8) instead of stopping the program, as the
// library's own dump would.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "files/utf8.h"

namespace fundolo {

template <class Json>
Json WithValidTexts(const Json& j) {
  if (j.is_string()) return EscapeInvalidUtf8(j.template get_ref<const std::string&>());
  if (j.is_array()) {
    Json a = Json::array();
    for (const Json& e : j) a.push_back(WithValidTexts(e));
    return a;
  }
  if (j.is_object()) {
    Json o = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
      o[EscapeInvalidUtf8(it.key())] = WithValidTexts(it.value());
    return o;
  }
  return j;
}

template <class Json>
std::string JsonText(const Json& j) {
  try {
    return j.dump();
  } catch (const typename Json::type_error&) {
    return WithValidTexts(j).dump();
  }
}

// A ratio as FormatRatio shows it, as a JSON number with its two decimals; null
// without one, for "∞" (a demand against a zero capacity) and beyond the range of
// a JSON number.
template <class Json>
Json RatioJson(const std::string& shown) {
  if (shown.empty() || shown == "-") return nullptr;
  try {
    Json number = Json::parse(shown);
    if (number.is_number() && std::isfinite(number.template get<double>())) return number;
  } catch (const typename Json::exception&) {
  }
  return nullptr;
}

}  // namespace fundolo
