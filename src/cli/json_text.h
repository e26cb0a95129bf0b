#pragma once
// One JSON value as a line of output. A text of the value that is not valid UTF-8
// (a file name given as bytes) has its invalid bytes shown as \xNN
// (files/utf8.h EscapeInvalidUtf8) instead of stopping the program, as the
// library's own dump would.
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

}  // namespace fundolo
